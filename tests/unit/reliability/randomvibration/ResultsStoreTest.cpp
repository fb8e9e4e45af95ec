/*
 * These tests check the grid of output times, the store of design-point results with its binary
 * file, the running fragility estimates, and what the initial-point and first-passage base classes
 * do on construction. Stored values are numbered so that a swapped field, point or vector entry
 * shows up as a wrong number. The file tests write real files, so they share a fixture that moves
 * each of them into its own scratch directory. Refused input is checked three ways: the return
 * code or validity flag, the text on stderr, and the state left behind.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "domain/Domain.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/randomvibration/FirstPassageAnalyzer.h"
#include "reliability/randomvibration/FragilityStatistics.h"
#include "reliability/randomvibration/InitialPointBuilder.h"
#include "reliability/randomvibration/OutCrossingResults.h"
#include "reliability/randomvibration/ThresholdIncInitialPointBuilder.h"
#include "reliability/randomvibration/TimePoints.h"

namespace {

// Stores open their files by relative name, so changing the working directory is enough to keep a
// test's files apart. The process id and test name in the path stop test processes running side by
// side from sharing a directory.
class DesignPointsInScratch : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("tremvale_ocr_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        // The working directory is restored before the removal; otherwise the process would be
        // left standing in a deleted directory and later relative paths would fail.
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path old, dir;
};

// Consecutive values make each position recognisable: filled(4, 100.0) gives 100, 101, 102, 103.
Vector filled(int n, double first) {
    Vector v(n);
    for (int i = 0; i < n; i++)
        v(i) = first + i;
    return v;
}

// Fills every field of every point with a value that tells the point and the field apart.
void fill(OutCrossingResults &r) {
    // Points are numbered from 1. Integers become 10 * i plus a field digit and reals i plus a
    // tenth, so point 2 holds Lsf 21 and beta 2.2. A failed ASSERT here leaves only this helper;
    // the calling test goes on.
    for (int i = 1; i <= r.getNumPoints(); i++) {
        ASSERT_EQ(r.setLsf(i, 10 * i + 1), 0);
        r.setNumSteps(i, 10 * i + 2);
        r.setNumAna(i, 10 * i + 3);
        r.setNumAnaIncSens(i, 10 * i + 4);
        r.setNumLinSearch(i, 10 * i + 5);
        r.setIresult(i, 10 * i + 6);
        r.setThresholdVal(i, i + 0.1);
        r.setBetaPoints(i, i + 0.2);
        r.setPfPoints(i, i + 0.3);
        r.setNuPoints(i, i + 0.4);
        r.setResTime(i, i + 0.5);
        r.setCheck1(i, i + 0.6);
        r.setCheck2(i, i + 0.7);
        r.setCheck1Init(i, i + 0.8);
        r.setXDesPoints(i, filled(r.getNumRV(), 100.0 * i));
        r.setUDesPoints(i, filled(r.getNumRV(), 200.0 * i));
        r.setAlphaPoints(i, filled(r.getNumRV(), 300.0 * i));
        r.setHfuncs(i, filled(r.getNumRV(), 400.0 * i));
    }
}

struct NoEvaluator : public FunctionEvaluator {
    int setVariables() override { return 0; }
    int setExpression(const char *) override { return 0; }
    double evaluateExpression() override { return 0.0; }
    int runAnalysis() override { return 0; }
    // The analyzer test expects this step back from getDelta, which shows that the analyzer takes
    // its step from the evaluator.
    double getDt() override { return 0.02; }
};

// Minimal concrete class, so that the base constructor can be run and the means it collects read
// back through getMeans.
struct Builder : public InitialPointBuilder {
    using InitialPointBuilder::InitialPointBuilder;
    Vector buildInitialPoint(int) override { return xmean; }
    void setPreviousResults(int, double, double, Vector) override {}
    int getNumLineSearches() override { return 0; }
    void clearResults() override {}
    void setMirrorImageExcitation(int, Vector) override {}
    int getType() override { return 1; }
    void setOutCrossingResults(int, OutCrossingResults *) override {}
};

// The passage calculations are stubbed out; what the test exercises is the inherited constructor
// and setComponentResult.
struct Analyzer : public FirstPassageAnalyzer {
    using FirstPassageAnalyzer::FirstPassageAnalyzer;
    Vector componentFisrtPassage(Vector *, Vector *, Vector *, Vector *, double, double, double, int, TimePoints *,
                                 int, int, std::ostream &) override {
        return Vector();
    }
    void systemFisrtPassage() override {}
    bool isStationary() override { return true; }
};

}  // namespace

TEST(TimePointsTest, StepsOfTheWindow) {
    // Expected steps are time / delta. With interval 0.3 the window end is added after 90,
    // although 90 + 30 would overshoot 100. A window of zero length yields its step twice. The
    // start 0.0999999 / 0.01 = 9.99999 must round to 10, where truncation would give 9.
    struct Case {
        double start, end, interval, delta;
        std::vector<int> steps;
    } cases[] = {
        {0.0, 1.0, 0.1, 0.01, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {0.0, 1.0, 0.3, 0.01, {0, 30, 60, 90, 100}},
        {0.5, 0.5, 0.1, 0.01, {50, 50}},
        {0.0999999, 0.3, 0.1, 0.01, {10, 20, 30}},
        {1.0, 10.0, 1.0, 0.01, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
    };
    for (const Case &c : cases) {
        TimePoints points(c.start, c.end, c.interval, c.delta);
        ASSERT_TRUE(points.isValid());
        // Must stop the test on a mismatch, because the loop below indexes c.steps by the number
        // of points.
        ASSERT_EQ(points.getNumPoints(), static_cast<int>(c.steps.size())) << c.start << " " << c.end;
        for (int i = 0; i < points.getNumPoints(); i++) {
            EXPECT_EQ(points.getStep(i), c.steps[i]);
            // Times are recomputed from the whole step, not copied from the input: the window
            // starting at 0.0999999 reports 0.1 as its first time.
            EXPECT_DOUBLE_EQ(points.getTime(i), c.steps[i] * c.delta);
            EXPECT_EQ(points.getOrder(i), i);
        }
    }
    std::ostringstream list;
    TimePoints(0.0, 1.0, 0.3, 0.01).printTimePoints(list);
    EXPECT_NE(list.str().find("number of time points......5"), std::string::npos) << list.str();
    // The last row holds order 4, step 100 and time 1, the window end that is not a multiple of
    // 0.3.
    EXPECT_NE(list.str().find("         4       100           1"), std::string::npos) << list.str();
}

TEST(TimePointsTest, BadInputIntervalsAndStepsRefused) {
    // An interval shorter than one step is refused, as are zero and negative values of either
    // number. NAN needs its own case because comparisons such as delta <= 0 are false for it.
    struct {
        double interval, delta;
    } cases[] = {{0.005, 0.01}, {0.0, 0.01}, {-0.1, 0.01}, {0.1, 0.0}, {0.1, -0.01}, {0.1, NAN}};
    for (auto c : cases) {
        // The capture has to start before the constructor, which is where the message is written.
        // Only one stderr capture may be open at a time, so each one is closed before the next
        // begins.
        testing::internal::CaptureStderr();
        TimePoints points(0.0, 1.0, c.interval, c.delta);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(points.isValid()) << c.interval << " " << c.delta;
        EXPECT_EQ(points.getNumPoints(), 0);
        EXPECT_FALSE(err.empty());
    }
}

TEST_F(DesignPointsInScratch, DesignPointFileRoundTrip) {
    OutCrossingResults written(2, 3, 4);
    ASSERT_EQ(written.getNumPoints(), 6);
    fill(written);
    ASSERT_EQ(written.writeDesignPoints(), 0);
    // The header is four 4-byte counts. Each point adds six integers and seven doubles, 24 + 56 =
    // 80 bytes, and four vectors of 8-byte entries, 32 bytes per random variable: 16 + 480 + 768 =
    // 1264.
    EXPECT_EQ(std::filesystem::file_size("designpoints.bin"), 1264u);  // 16 + 80 * 6 + 32 * 6 * 4
    EXPECT_FALSE(std::filesystem::exists("designpoints.bin.tmp"));

    // Built with other dimensions on purpose, so the sizes checked below can only have come from
    // the file.
    OutCrossingResults read(1, 1, 1);
    ASSERT_EQ(read.readDesignPoints(), 0);
    EXPECT_EQ(read.getNumLsf(), 2);
    EXPECT_EQ(read.getNumFragility(), 3);
    ASSERT_EQ(read.getNumPoints(), 6);
    ASSERT_EQ(read.getNumRV(), 4);
    for (int i = 1; i <= 6; i++) {
        EXPECT_EQ(read.getLsf(i), 10 * i + 1);
        EXPECT_EQ(read.getNumSteps(i), 10 * i + 2);
        EXPECT_EQ(read.getNumAna(i), 10 * i + 3);
        EXPECT_EQ(read.getNumAnaIncSens(i), 10 * i + 4);
        EXPECT_EQ(read.getNumLinSearch(i), 10 * i + 5);
        EXPECT_EQ(read.getIresult(i), 10 * i + 6);
        // Exact comparison of doubles is right here: the file holds their binary form, and both
        // sides evaluate the same expression.
        EXPECT_EQ(read.getThresholdVal(i), i + 0.1);
        EXPECT_EQ(read.getBetaPoints(i), i + 0.2);
        EXPECT_EQ(read.getPfPoints(i), i + 0.3);
        EXPECT_EQ(read.getNuPoints(i), i + 0.4);
        EXPECT_EQ(read.getResTime(i), i + 0.5);
        EXPECT_EQ(read.getCheck1(i), i + 0.6);
        EXPECT_EQ(read.getCheck2(i), i + 0.7);
        EXPECT_EQ(read.getCheck1Init(i), 0.0);  // not stored
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(read.getXDesPoints(i)(k), 100.0 * i + k);
            EXPECT_EQ(read.getUDesPoints(i)(k), 200.0 * i + k);
            EXPECT_EQ(read.getAlphaPoints(i)(k), 300.0 * i + k);
            EXPECT_EQ(read.getHfuncs(i)(k), 400.0 * i + k);
        }
    }
    // The layout: counts first, then the step numbers, little-endian.
    std::ifstream raw("designpoints.bin", std::ios::binary);
    // Twenty bytes cover the four counts and the first step number. All five values are below 256,
    // so each one sits in the first byte of its group of four; the last is 10 * 1 + 2 = 12, the
    // steps of point 1.
    unsigned char head[20];
    raw.read(reinterpret_cast<char *>(head), 20);
    EXPECT_EQ(head[0], 6);
    EXPECT_EQ(head[4], 2);
    EXPECT_EQ(head[8], 3);
    EXPECT_EQ(head[12], 4);
    EXPECT_EQ(head[16], 12);
}

TEST_F(DesignPointsInScratch, BadInputForeignTruncatedOrMissingFilesRefused) {
    OutCrossingResults good(2, 3, 4, "good.bin");
    fill(good);
    ASSERT_EQ(good.writeDesignPoints(), 0);
    std::string bytes;
    {
        std::ifstream in("good.bin", std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    auto writeFile = [](const char *name, const std::string &content) {
        std::ofstream out(name, std::ios::binary);
        out << content;
    };
    std::string wrongProduct = bytes;
    wrongProduct[0] = 7;  // 7 points for 2 x 3
    // Four 0xff bytes at offset 12 make the number of random variables -1.
    std::string negative = bytes;
    negative[12] = '\xff';
    negative[13] = '\xff';
    negative[14] = '\xff';
    negative[15] = '\xff';
    std::string huge = bytes;  // counts that would ask for gigabytes
    // Byte 2 set to 0x10 gives 0x100000 = 1048576 points, and byte 6 the same number of limit
    // states, with one fragility level. The product therefore agrees, and a check of the product
    // alone would let this header through.
    huge[0] = 0;
    huge[2] = 0x10;
    huge[4] = 0;
    huge[6] = 0x10;
    huge[8] = 1;
    // Damage to the length at both ends: 8 bytes missing, one byte too many, and further down a
    // file too small to hold the header.
    writeFile("short.bin", bytes.substr(0, bytes.size() - 8));
    writeFile("long.bin", bytes + "x");
    writeFile("product.bin", wrongProduct);
    writeFile("negative.bin", negative);
    writeFile("huge.bin", huge);
    writeFile("tiny.bin", "abc");
    for (const char *name : {"short.bin", "long.bin", "product.bin", "negative.bin", "huge.bin", "tiny.bin", "none.bin"}) {
        OutCrossingResults store(1, 2, 3, name);
        // Filled before the read, so that a reader which changed the store before finding the
        // fault would be noticed in the sizes or in beta 2.2 of point 2.
        fill(store);
        testing::internal::CaptureStderr();
        EXPECT_EQ(store.readDesignPoints(), -1) << name;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(err.empty()) << name;
        // The store is unchanged.
        EXPECT_EQ(store.getNumPoints(), 2) << name;
        EXPECT_EQ(store.getNumRV(), 3);
        EXPECT_EQ(store.getBetaPoints(2), 2.2);
        if (std::string(name) == "none.bin")
            EXPECT_NE(err.find("No file none.bin exists"), std::string::npos) << err;
    }
    // A file that cannot be written is reported and the earlier one is kept.
    std::filesystem::create_directory("blocked");
    // The trailing slash makes the name that of a directory, which cannot be opened as an output
    // file.
    OutCrossingResults blocked(1, 1, 1, "blocked/");
    testing::internal::CaptureStderr();
    EXPECT_EQ(blocked.writeDesignPoints(), -1);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(OutCrossingResultsTest, ClearSettersAndPrintedLine) {
    OutCrossingResults r(2, 3, 4);
    fill(r);
    testing::internal::CaptureStderr();
    // Same dimensions as before, so the clear must be silent. It zeroes the values read below
    // except the response time, which goes to 1.0e10.
    r.clear(2, 3, 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int i = 1; i <= 6; i++) {
        EXPECT_EQ(r.getResTime(i), 1.0e10);
        EXPECT_EQ(r.getBetaPoints(i), 0.0);
        EXPECT_EQ(r.getLsf(i), 0);
        EXPECT_EQ(r.getHfuncs(i)(3), 0.0);
    }
    testing::internal::CaptureStderr();
    // Different dimensions give a message, but the store still takes them: 3 x 3 = 9 points, all
    // usable at once.
    r.clear(3, 3, 4);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Inconsistent numbers for theOutCrossingResults"),
              std::string::npos);
    EXPECT_EQ(r.getNumPoints(), 9);
    EXPECT_EQ(r.getResTime(9), 1.0e10);

    // Out of range points and wrong-size vectors: the messages, -1, nothing changed.
    r.setBetaPoints(9, 2.5);
    testing::internal::CaptureStderr();
    // With nine points the valid indices are 1 to 9, so 0 and 10 test both sides. The vector of
    // size 3 fails on length at a valid point, and the one of size 4 fails on the index alone.
    EXPECT_EQ(r.setBetaPoints(10, 1.0), -1);
    EXPECT_EQ(r.setLsf(0, 1), -1);
    EXPECT_EQ(r.setNumSteps(10, 1), -1);
    EXPECT_EQ(r.setXDesPoints(1, Vector(3)), -1);
    EXPECT_EQ(r.setHfuncs(10, Vector(4)), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Fail to put value in setbeta\nOutCrossingResults::setbeta\nindicator 10\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("Fail to put vector in DesPoints\nOutCrossingResults::setDesPoints\nindicator 1\nsize of vector 3\n"),
              std::string::npos)
        << err;
    // Point 9 is the neighbour of the refused index 10; its value set beforehand must survive.
    EXPECT_EQ(r.getBetaPoints(9), 2.5);

    OutCrossingResults one(1, 1, 2);
    one.setLsf(1, 1);
    one.setThresholdVal(1, 0.01);
    one.setNumSteps(1, 400);
    one.setResTime(1, 4.0);
    one.setBetaPoints(1, 2.822923);
    std::ostringstream line;
    one.printSinglePoint(line, 1);
    // The columns are 5, 15, 5, 10 and 15 characters wide, which makes the 50 compared here.
    EXPECT_EQ(line.str().substr(0, 50), "    1    1.00000e-02  400      4.00    2.82292e+00");
}

// Outcomes 1, 0, 1, 0: m = 0.5, v = (0.5 - 0.25) / 4 = 0.0625, c.o.v. = 0.25 / 0.5 = 0.5.
TEST(FragilityStatisticsTest, EstimatesAndConvergence) {
    // The last argument is the c.o.v. limit: 0.5 is under 0.6, so four samples are enough for the
    // entry (0, 1).
    FragilityStatistics stats(1, 2, 2, 0.6);
    for (double x : {1.0, 0.0, 1.0, 0.0}) {
        stats.add(0, 1, x);
        stats.add(1, 0, 2.0);  // all equal and positive: c.o.v. 0, not converged
    }
    EXPECT_EQ(stats.update(0, 1, 4), 1);
    EXPECT_DOUBLE_EQ(stats.getMean(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(stats.getCov(0, 1), 0.5);
    // A c.o.v. of 0 is below the limit too, yet it must not count as convergence, since equal
    // outcomes say nothing about the scatter.
    EXPECT_EQ(stats.update(1, 0, 4), 0);
    EXPECT_EQ(stats.getCov(1, 0), 0.0);
    EXPECT_FALSE(stats.isConverged(1, 0));
    // No positive outcome: 0 and 0, never converged.
    EXPECT_EQ(stats.update(0, 0, 4), 0);
    EXPECT_EQ(stats.getMean(0, 0), 0.0);
    EXPECT_EQ(stats.getCov(0, 0), 0.0);
    // Later samples move the estimate, not the converged one.
    for (double x : {1.0, 1.0, 1.0, 1.0})
        stats.add(0, 1, x);
    // Six positive outcomes in eight give 0.75. The converged mean stays at 0.5 and its simulation
    // count at 4, because both are fixed when the limit is first met.
    EXPECT_EQ(stats.update(0, 1, 8), 1);
    EXPECT_DOUBLE_EQ(stats.getMean(0, 1), 0.75);
    EXPECT_DOUBLE_EQ(stats.getConvergedMean(0, 1), 0.5);
    EXPECT_EQ(stats.getNumSimAtConvergence(0, 1), 4);

    std::ostringstream table, converged;
    stats.printTable(table);
    stats.printConvergedTable(converged);
    EXPECT_NE(table.str().find(" ===== LSF 1 =====\n\n time ---Fragility          0  ---- ---Fragility          1  ----"),
              std::string::npos)
        << table.str();
    // Row 0 shows mean 0 and c.o.v. 0 of the first level, then the current mean 0.75 of the
    // second; the converged table below keeps 0.5 with its count 4.
    EXPECT_NE(table.str().find("\n    0    0.00000e+00    0.00000e+00    7.50000e-01"), std::string::npos) << table.str();
    EXPECT_NE(converged.str().find("      nim/c.o.v"), std::string::npos);
    EXPECT_NE(converged.str().find("    5.00000e-01              4"), std::string::npos) << converged.str();
    stats.release();
    EXPECT_EQ(stats.getNumRows(), 0);
}

TEST(RandomVibrationBasesTest, MeansAndComponentResult) {
    Domain domain;
    ReliabilityDomain rd(&domain);
    for (int i = 1; i <= 5; i++)
        rd.addRandomVariable(new NormalRV(i, i, 1.0));
    auto evaluator = std::make_shared<NoEvaluator>();
    Builder builder(&rd, evaluator);
    ASSERT_EQ(builder.getMeans().Size(), 5);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(builder.getMeans()(i), i + 1.0);

    testing::internal::CaptureStderr();
    // Both analyzers get the same null arguments. Only this one, with 2 and true, reports falling
    // back to a default simulation; the one with 1 and false must stay silent.
    Analyzer withDefault(&rd, nullptr, evaluator, nullptr, 2, true);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("default object is constructed"), std::string::npos);
    EXPECT_TRUE(withDefault.needsDefaultSimulation());
    EXPECT_EQ(withDefault.getDelta(), 0.02);
    EXPECT_EQ(withDefault.getNumRV(), 5);
    testing::internal::CaptureStderr();
    Analyzer plain(&rd, nullptr, evaluator, nullptr, 1, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(plain.needsDefaultSimulation());

    TimePoints points(0.0, 1.0, 0.1, 0.01);
    Vector u(5), x(5), alpha(5), h(5);
    // The window from 0 to 1 at interval 0.1 has 11 times, both ends included, and the analyzer
    // must take them over from points.
    ASSERT_EQ(plain.setComponentResult(&u, &x, &alpha, &h, 3.0, 1.35e-3, 1.0, 100, &points), 0);
    ASSERT_EQ(plain.getNumTimePoints(), 11);
    for (int i = 0; i < 11; i++)
        EXPECT_DOUBLE_EQ(plain.getTimepoints()(i), 0.1 * i);
    testing::internal::CaptureStderr();
    EXPECT_EQ(plain.setComponentResult(&u, &x, &alpha, &h, 3.0, 1.35e-3, 1.0, 100, nullptr), -1);
    // The text is not compared, but the call is needed to end the capture and give stderr back.
    testing::internal::GetCapturedStderr();
    // The refused call without time points leaves the 11 from the accepted call in place.
    EXPECT_EQ(plain.getNumTimePoints(), 11);
}

// The threshold-increment builder asked for a negative step gives the means of the random
// variables and runs no analysis.
TEST(ThresholdIncrementBuilder, NegativeStepGivesTheMeans) {
    struct CountingEvaluator : NoEvaluator {
        int runs = 0;
        // The comma expression counts the run and still returns 0, so a run would look successful
        // and show only in the counter.
        int runAnalysis() override { return ++runs, 0; }
    };
    Domain domain;
    ReliabilityDomain rd(&domain);
    for (int i = 1; i <= 3; i++)
        rd.addRandomVariable(new NormalRV(i, 0.5 * i, 1.0));
    auto evaluator = std::make_shared<CountingEvaluator>();
    ThresholdIncInitialPointBuilder builder(&rd, &domain, evaluator, nullptr, 10, 0.01, true, 20, false);
    // The means 0.5, 1.0 and 1.5 are exact in binary, so they can be compared without a tolerance.
    Vector x = builder.buildInitialPoint(-4);
    ASSERT_EQ(x.Size(), 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(x(i), 0.5 * (i + 1));
    EXPECT_EQ(evaluator->runs, 0);
    EXPECT_EQ(builder.getNumLineSearches(), 0);
}
