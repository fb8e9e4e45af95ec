// The sampling analyses on their boundary cases with a generator whose numbers the test chooses
// (it records the seed of every draw): the seeds of a fresh and of a restarted importance
// sampling, the plain fraction of failed samples at s = 1 about the origin, and the samples of
// a run that finds no failure; the line sampling's contributions and its restart; the Monte Carlo
// response sampling without samples and after a restart.

#include <gtest/gtest.h>
#include <tcl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/ImportanceSamplingAnalysis.h"
#include "reliability/analysis/MonteCarloResponseAnalysis.h"
#include "reliability/analysis/OrthogonalPlaneSamplingAnalysis.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/randomvibration/Analyzer.h"
#include "reliability/randomvibration/CrossingRateAnalyzer.h"
#include "reliability/randomvibration/LinearLimitStateSplit.h"
#include "reliability/numerics/RandomNumberGenerator.h"

namespace {

// Hands out the rows of `rows` in turn (the last one again when they run out) and records the
// seed of every draw; its seed after a draw is the number of draws so far plus 100.
class ChosenNumbers : public RandomNumberGenerator {
  public:
    std::vector<std::vector<double>> rows;
    std::vector<int> seeds;
    int generateStandardNormals(int n, int seed) override {
        seeds.push_back(seed);
        const std::vector<double> &row = rows[std::min(seeds.size(), rows.size()) - 1];
        numbers.resize(n);
        for (int i = 0; i < n; i++)
            numbers(i) = row[i];
        return 0;
    }
    int generateUniforms(int, double, double, int) override { return -1; }
    const Vector &getGeneratedNumbers() override { return numbers; }
    int getSeed() override { return 100 + static_cast<int>(seeds.size()); }
    double getOneStandardNormal() override { return 0.0; }
    double getOneUniform(double, double) override { return 0.0; }
    void setSeed(int) override {}

  private:
    Vector numbers;
};

class SamplingShell : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_sampling_cases_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
        // g1 = 1 - x1 with x standard normal (x = u): a sample fails when z1 > 1; g2 and g3 are
        // the line-sampling cases (safe at the origin)
        run("model basic -ndm 1 -ndf 1; reliability\n"
            "randomVariable 1 normal -mean 0 -stdv 1; randomVariable 2 normal -mean 0 -stdv 1\n"
            "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
            "performanceFunction 1 {1.0 - $par(1)}\n"
            "performanceFunction 2 {3.0 - $par(2) + 10.0 * $par(1) * $par(1)}\n"
            "performanceFunction 3 {3.0 - $par(2)}\n"
            "functionEvaluator Tcl; probabilityTransformation AllIndependent\n");
    }
    void TearDown() override {
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    void run(const std::string &script) {
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp);
    }
    ImportanceSamplingAnalysis sampling(int maxNum, int print, const std::string &file = "is.out") {
        ReliabilityCommandSet *set = ReliabilityCommandSet::current();
        return ImportanceSamplingAnalysis(set->getReliabilityDomain(), set->getStructuralDomain(),
                                          set->theProbabilityTransformation, set->theGFunEvaluator, &numbers, maxNum,
                                          1e-12, 1.0, print, file, 1);
    }
    ChosenNumbers numbers;
    Tcl_Interp *interp = nullptr;
    std::filesystem::path old, dir;
};

}  // namespace

// A fresh run seeds its first draw with 1 and continues the sequence (seed 0) after it; with
// s = 1 about u* = 0 every failed sample weighs exactly 1, so the estimate is the fraction of
// failed samples (2 of 4).
TEST_F(SamplingShell, FreshRunSeedsWithOneAndCountsTheFailedFraction) {
    numbers.rows = {{2.0, 0.0}, {0.0, 0.0}, {3.0, -1.0}, {-0.5, 0.5}};
    ImportanceSamplingAnalysis is = sampling(4, 0);
    ASSERT_EQ(is.analyze(), 0);
    EXPECT_EQ(numbers.seeds, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(is.getNumberOfSimulations(), 4);
    EXPECT_EQ(is.getEstimate(0), 0.5);
}

// A restart file written after sample 7 (k 7, seed 4242, estimate 0.5, c.o.v. 0.3): the next run
// begins with sample 8 and draws first with the stored seed; the sums rebuilt from the file
// continue the estimate: (7 0.5 + 1) / 8 after a failed eighth sample.
TEST_F(SamplingShell, RestartBeginsAfterTheStoredSampleWithTheStoredSeed) {
    {
        std::ofstream restart("restart_is.out");
        restart << "7\n4242\n   0.5000000000     0.3000000000 \n   0.0000000000     0.0000000000 \n"
                << "   0.0000000000     0.0000000000 \n";
    }
    numbers.rows = {{2.0, 0.0}};
    ErrorStreamCapture capture;
    ImportanceSamplingAnalysis is = sampling(8, 2);
    ASSERT_EQ(is.analyze(), 0);
    EXPECT_EQ(numbers.seeds, (std::vector<int>{4242}));
    EXPECT_NE(capture.text().find("Sample #8:\n"), std::string::npos) << capture.text();
    EXPECT_EQ(capture.text().find("Sample #1:"), std::string::npos);
    EXPECT_EQ(is.getNumberOfSimulations(), 8);
    EXPECT_DOUBLE_EQ(is.getEstimate(0), (7 * 0.5 + 1.0) / 8.0);
    std::ifstream written("restart_is.out");
    int k = 0, seed = 0;
    written >> k >> seed;
    EXPECT_EQ(k, 8);
    EXPECT_EQ(seed, 101);  // the generator's seed after the draw
}

// No sample fails: the warning, and the run goes on to the largest number of samples (the
// c.o.v. stays 999), taking two when that number is 1 or 0.
TEST_F(SamplingShell, NoFailureRunsToTheLargestNumberAndAtLeastTwo) {
    numbers.rows = {{0.0, 0.0}};
    for (int maxNum : {0, 1, 12}) {
        numbers.seeds.clear();
        ErrorStreamCapture capture;
        ImportanceSamplingAnalysis is = sampling(maxNum, 0);
        ASSERT_EQ(is.analyze(), 0);
        int expected = maxNum < 2 ? 2 : maxNum;
        EXPECT_EQ(is.getNumberOfSimulations(), expected);
        EXPECT_EQ(numbers.seeds.size(), static_cast<size_t>(expected));
        EXPECT_NE(capture.text().find("WARNING: Failure did not occur for any of the limit-state functions. \n"),
                  std::string::npos);
    }
    std::ifstream report("is.out");
    std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("#  Failure did not occur, or zero response!                           #"), std::string::npos);
}

// Line sampling of g = 3 - x2 + 10 x1^2 about its design point (0, 3): the line through
// (0, 0) meets the surface at the tangent-plane point itself (g = 0, Phi(-3) without a search);
// the line through (1, 0) is still safe at beta + 2 (g = 8) and contributes 0.
TEST_F(SamplingShell, LineSamplingContributionsWithoutASearch) {
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    ReliabilityDomain *rd = set->getReliabilityDomain();
    rd->setTagOfActiveLimitStateFunction(2);
    set->getStructuralDomain()->getParameterFromIndex(1)->update(3.0);
    set->theGFunEvaluator->setExpression("3.0 - $par(2) + 10.0 * $par(1) * $par(1)");
    Vector designPoint(2);
    designPoint(1) = 3.0;
    numbers.rows = {{0.0, 0.7}, {1.0, 0.0}};
    OrthogonalPlaneSamplingAnalysis ls(rd, set->getStructuralDomain(), set->theProbabilityTransformation,
                                       set->theGFunEvaluator, &numbers, 2, 20, 1e-12, 0, "ls.out", designPoint, 1,
                                       1e-5, 1e-3, 0.001);
    ASSERT_EQ(ls.analyze(), 0);
    EXPECT_EQ(ls.getNumberOfSimulations(), 2);
    EXPECT_DOUBLE_EQ(ls.getFailureProbability(), 0.5 * RandomVariable::standardNormalPhi(-3.0));
}

// A restart file written after sample 5: the run goes on with sample 6 and draws first with the
// stored seed 777.
TEST_F(SamplingShell, LineSamplingRestartUsesTheStoredSeed) {
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    ReliabilityDomain *rd = set->getReliabilityDomain();
    rd->setTagOfActiveLimitStateFunction(3);
    set->getStructuralDomain()->getParameterFromIndex(1)->update(3.0);
    set->theGFunEvaluator->setExpression("3.0 - $par(2)");
    {
        std::ofstream restart("_restart.tmp");
        restart << "0.00134989803\n0.5\n5\n777\n5\n";  // a c.o.v. above the target
    }
    Vector designPoint(2);
    designPoint(1) = 3.0;
    numbers.rows = {{0.3, 0.0}};
    ErrorStreamCapture capture;
    OrthogonalPlaneSamplingAnalysis ls(rd, set->getStructuralDomain(), set->theProbabilityTransformation,
                                       set->theGFunEvaluator, &numbers, 6, 20, 0.05, 2, "ls.out", designPoint, 1,
                                       1e-5, 1e-3, 0.001);
    ASSERT_EQ(ls.analyze(), 0);
    EXPECT_EQ(numbers.seeds, (std::vector<int>{777}));
    EXPECT_NE(capture.text().find("Sample #6:"), std::string::npos) << capture.text();
    EXPECT_EQ(capture.text().find("Sample #1:"), std::string::npos);
    EXPECT_EQ(ls.getNumberOfSimulations(), 6);
}

// No samples: an empty output file and only the start and completion messages. A restart file
// holding seed 7 and count 40: samples 40 and 41 of 42, drawn on without re-seeding.
TEST_F(SamplingShell, MonteCarloResponseWithoutSamplesAndAfterARestart) {
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    auto make = [&](int n, int print) {
        return MonteCarloResponseAnalysis(set->getReliabilityDomain(), set->getStructuralDomain(), set->getScriptHost(),
                                          set->theProbabilityTransformation, &numbers, n, print, "mc.out", "", 1);
    };
    numbers.rows = {{0.25, -0.5}};
    {
        ErrorStreamCapture capture;
        MonteCarloResponseAnalysis none = make(0, 0);
        ASSERT_EQ(none.analyze(), 0);
        EXPECT_EQ(capture.text(), "Monte Carlo Response Analysis is running ... \n\nSimulation Analysis completed.\n");
        EXPECT_TRUE(numbers.seeds.empty());
        std::ifstream out("mc.out");
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>()), "");
    }
    {
        std::ofstream restart("_restart.tmp");
        restart << "7\n40\n";
    }
    ErrorStreamCapture capture;
    MonteCarloResponseAnalysis resumed = make(42, 2);
    ASSERT_EQ(resumed.analyze(), 0);
    EXPECT_EQ(numbers.seeds, (std::vector<int>{0, 0}));
    EXPECT_NE(capture.text().find("Sample #40:\nSample #41:\n"), std::string::npos) << capture.text();
    std::ifstream out("mc.out");
    std::vector<double> values;
    for (double v; out >> v;)
        values.push_back(v);
    EXPECT_EQ(values, (std::vector<double>{0.25, -0.5, 0.25, -0.5}));
}

// crossingrateanalyzer without options: Koo's method, littleDt 0.1, no log. With -twosearches and
// no design-point search the command refuses with its message and builds nothing.
TEST_F(SamplingShell, CrossingRateAnalyzerDefaultsAndRefusal) {
    run("crossingrateanalyzer");
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    ASSERT_TRUE(set->theCrossingRateAnalyzer);
    EXPECT_EQ(set->theCrossingRateAnalyzer->getAnalysisType(), 2);
    EXPECT_EQ(set->theCrossingRateAnalyzer->getLittleDt(), 0.1);
    EXPECT_FALSE(std::filesystem::exists("CrossingRateAnalyzer.txt"));
    ErrorStreamCapture capture;
    EXPECT_EQ(Tcl_Eval(interp, "crossingrateanalyzer -twosearches"), TCL_ERROR);
    EXPECT_NE(capture.text().find("Need FindDesignPointAlgorithm before a CrossingRateAnalyzer can be created\n"), std::string::npos) << capture.text();
    EXPECT_FALSE(set->theCrossingRateAnalyzer);
    run("crossingrateanalyzer -print");
    EXPECT_TRUE(std::filesystem::exists("CrossingRateAnalyzer.txt"));
}

// An analyzer over a model without load patterns saves none. A limit state without a braced
// displacement splits into its value and no coefficient.
TEST_F(SamplingShell, AnalyzerWithoutPatternsAndASplitWithoutDisplacements) {
    run("constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10\n"
        "algorithm Linear; integrator NewmarkWithSensitivity 0.5 0.25\n"
        "sensitivityIntegrator -definedAbove; sensitivityAlgorithm -computeAtEachStep; analysis ReliabilityTransient\n"
        "analyzer -definedabove -step 1 -delta 0.01");
    ReliabilityCommandSet *set = ReliabilityCommandSet::current();
    ASSERT_TRUE(set->theAnalyzer);
    EXPECT_TRUE(set->theAnalyzer->getOrgPatternTags().empty());
    double g0 = -1.0;
    std::vector<LinearLimitStateSplit::Term> terms{{1, 1, 3.0}};
    ASSERT_EQ(LinearLimitStateSplit::split(set->getScriptHost(), "0.15 + 2.0 * 3.0", g0, terms), 0);
    EXPECT_EQ(g0, 6.15);
    EXPECT_TRUE(terms.empty());
}
