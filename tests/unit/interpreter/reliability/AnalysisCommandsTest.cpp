// The analysis commands as the command set holds their objects: which out-crossing analysis type
// and which second-search options the words give, and the type and centre point an orthogonal-plane
// sampling analysis is built with.
#include <gtest/gtest.h>
#include <tcl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Vector.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/OrthogonalPlaneSamplingAnalysis.h"
#include "reliability/analysis/OutCrossingAnalysis.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

class AnalysisCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("tremvale_analysis_cmds_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
        // g = 5 - x1 - x2, the variables starting away from their means
        run("model basic -ndm 1 -ndf 1; reliability\n"
            "randomVariable 1 normal -mean 0 -stdv 1 -startPoint 1.5\n"
            "randomVariable 2 normal -mean 0 -stdv 1 -startPoint -0.25\n"
            "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
            "performanceFunction 1 {5.0 - $par(1) - $par(2)}\n"
            "functionEvaluator Tcl; gradientEvaluator FiniteDifference\n"
            "probabilityTransformation AllIndependent; randomNumberGenerator CStdLib\n"
            "searchDirection iHLRF; stepSizeRule Fixed; reliabilityConvergenceCheck Standard -print 0\n"
            "findDesignPoint StepSearch -maxNumIter 50");
    }
    void TearDown() override {
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
    void run(const std::string &script) {
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp) << "\n" << script;
    }
    ReliabilityCommandSet &set() { return *ReliabilityCommandSet::current(); }
    Tcl_Interp *interp = nullptr;
    std::filesystem::path old, dir;
};

}  // namespace

// The analysis is built before it runs; with the Tcl evaluator it has no time step and fails, the
// object it was built as staying in its role.
TEST_F(AnalysisCommands, OutCrossingTypeAndSecondSearchOptionsFromTheWords) {
    struct Case {
        const char *words;
        int type;
        bool useFirst;
        double tolerance;
    } cases[] = {
        {"", 1, false, 1e-10},
        {"-Koo", 2, false, 1e-10},
        {"-Koo -twoSearches", 1, false, 1e-10},
        {"-twoSearches -Koo", 2, false, 1e-10},
        {"-twoSearches -useFirstDesignPoint", 1, true, 1e-10},
        {"-twoSearches -integralTolerance 1e-6", 1, false, 1e-6},
        {"-useFirst -twoSearches -useFirstDesignPoint -Koo", -1, false, 0.0},  // an unknown word: refused
    };
    for (const Case &c : cases) {
        Tcl_Eval(interp, (std::string("runOutCrossingAnalysis oc.out ") + c.words).c_str());
        const auto &analysis = set().theOutCrossingAnalysis;
        if (c.type < 0) {
            EXPECT_EQ(analysis, nullptr) << c.words;
            continue;
        }
        ASSERT_NE(analysis, nullptr) << c.words;
        EXPECT_EQ(analysis->getAnalysisType(), c.type) << c.words;
        EXPECT_EQ(analysis->usesFirstDesignPoint(), c.useFirst) << c.words;
        EXPECT_EQ(analysis->getIntegralTolerance(), c.tolerance) << c.words;
    }
}

TEST_F(AnalysisCommands, OrthogonalPlaneSamplingTypeAndCentrePoint) {
    struct Case {
        const char *words;
        int type;
    } cases[] = {
        {"-fileName o.out -maxNum 2 -type other", 1},
        {"-fileName o.out -maxNum 2 -type outCrossing", 2},
        {"-fileName o.out -maxNum 2 -type outCrossing -type other", 2},
        {"-fileName o.out -maxNum 2 -type outCrossing -type failureProbability", 1},
    };
    for (const Case &c : cases) {
        Tcl_Eval(interp, (std::string("runOrthogonalPlaneSamplingAnalysis ") + c.words).c_str());
        const auto &analysis = set().theOrthogonalSamplingAnalysis;
        ASSERT_NE(analysis, nullptr) << c.words << ": " << Tcl_GetStringResult(interp);
        EXPECT_EQ(analysis->getAnalysisType(), c.type) << c.words;
        const Vector &centre = analysis->getCentrePoint();
        ASSERT_EQ(centre.Size(), 2) << c.words;
        EXPECT_EQ(centre(0), 1.5) << c.words;
        EXPECT_EQ(centre(1), -0.25) << c.words;
    }
}

// Where the searches start: a variable defined by its moments starts, and stands, at its mean; one
// given -startPoint starts and stands there (a current value left at the mean would give the
// first analysis the mean while the search begins elsewhere).
TEST_F(AnalysisCommands, StartAndCurrentValuesOfADefinedVariable) {
    run("randomVariable 3 normal -mean 10 -stdv 2\n"
        "randomVariable 4 normal -mean 10 -stdv 2 -startPoint 12");
    struct Case {
        int tag;
        double value;
    } cases[] = {{3, 10.0}, {4, 12.0}};
    for (const Case &c : cases) {
        RandomVariable *rv = set().getReliabilityDomain()->getRandomVariablePtr(c.tag);
        ASSERT_NE(rv, nullptr) << c.tag;
        EXPECT_EQ(rv->getStartValue(), c.value) << c.tag;
        EXPECT_EQ(rv->getCurrentValue(), c.value) << c.tag;
    }
}
