// The design-point search tool commands as the command set holds their objects: one SQP object in
// four roles and what replacing its direction leaves, the PolakHe object beside another merit check,
// the refused tools, the print options of findDesignPoint, the convergence check's defaults and the
// finite-difference gradient's words.
#include <gtest/gtest.h>
#include <tcl.h>

#include <string>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/analysis/AdkZhangMeritFunctionCheck.h"
#include "reliability/analysis/PolakHeSearchDirectionAndMeritFunction.h"
#include "reliability/analysis/ReliabilityConvergenceCheck.h"
#include "reliability/analysis/SQPsearchDirectionMeritFunctionAndHessian.h"
#include "reliability/analysis/SearchWithStepSizeAndStepDirection.h"

namespace {

class SearchToolCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
        // g = 5 - x1 - x2 of two standard normal variables: beta = 5 / sqrt 2
        run("model basic -ndm 1 -ndf 1; reliability\n"
            "randomVariable 1 normal -mean 0 -stdv 1; randomVariable 2 normal -mean 0 -stdv 1\n"
            "parameter 1 randomVariable 1; parameter 2 randomVariable 2\n"
            "performanceFunction 1 {5.0 - $par(1) - $par(2)}\n"
            "functionEvaluator Tcl; gradientEvaluator FiniteDifference");
    }
    void TearDown() override {
        Tcl_Eval(interp, "catch wipeReliability; wipe");
        Tcl_DeleteInterp(interp);
    }
    void run(const std::string &script) {
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp) << "\n" << script;
    }
    // the command fails; what it wrote to the error stream
    std::string refused(const std::string &script) {
        ErrorStreamCapture said;
        EXPECT_EQ(Tcl_Eval(interp, script.c_str()), TCL_ERROR) << script;
        return said.text();
    }
    ReliabilityCommandSet &set() { return *ReliabilityCommandSet::current(); }
    template <class A, class B> static bool same(const A &a, const B &b) {
        return a != nullptr && b != nullptr && dynamic_cast<const void *>(a.get()) == dynamic_cast<const void *>(b.get());
    }
    Tcl_Interp *interp = nullptr;
};

}  // namespace

TEST_F(SearchToolCommands, SqpObjectInFourRolesThenReplacedByHlrf) {
    run("searchDirection SQP; meritFunctionCheck SQP -factor 0.3; hessianApproximation SQP_BFGS");
    EXPECT_TRUE(same(set().theSearchDirection, set().theSQPSearchDirection));
    EXPECT_TRUE(same(set().theMeritFunctionCheck, set().theSQPSearchDirection));
    EXPECT_TRUE(same(set().theHessianApproximation, set().theSQPSearchDirection));
    run("searchDirection iHLRF");
    EXPECT_EQ(set().theSQPSearchDirection, nullptr);
    EXPECT_EQ(set().theMeritFunctionCheck, nullptr);
    EXPECT_EQ(set().theHessianApproximation, nullptr);
    EXPECT_NE(refused("stepSizeRule Armijo").find("Need theMeritFunctionCheck before a ArmijoStepSizeRule can be created"),
              std::string::npos);
}

TEST_F(SearchToolCommands, PolakHeBesideAnotherMeritCheckAndItsDefaultFactor) {
    run("searchDirection PolakHe; meritFunctionCheck PolakHe");
    ASSERT_NE(set().thePolakHeSearchDirection, nullptr);
    EXPECT_EQ(set().thePolakHeSearchDirection->getAlpha(), 0.5);
    EXPECT_TRUE(same(set().theMeritFunctionCheck, set().thePolakHeSearchDirection));
    run("meritFunctionCheck AdkZhang");
    EXPECT_TRUE(same(set().theSearchDirection, set().thePolakHeSearchDirection));
    EXPECT_NE(dynamic_cast<AdkZhangMeritFunctionCheck *>(set().theMeritFunctionCheck.get()), nullptr);
}

TEST_F(SearchToolCommands, ToolsThatAreNotBuiltLeaveTheirRolesEmpty) {
    run("searchDirection iHLRF; stepSizeRule Fixed; reliabilityConvergenceCheck Standard -print 0");
    const std::string why = refused("findDesignPoint NewStepSearch");
    EXPECT_NE(why.find("could not create theFindDesignPointAlgorithm"), std::string::npos) << why;
    EXPECT_EQ(set().theFindDesignPointAlgorithm, nullptr);
}

// The later of the print options gives the code and the file: all points in u, code 2, to b.txt;
// without options the code is 0 and the name "initialized".
TEST_F(SearchToolCommands, PrintOptionsOfTheSearch) {
    run("searchDirection iHLRF; stepSizeRule Fixed; reliabilityConvergenceCheck Standard -print 0\n"
        "findDesignPoint StepSearch -printDesignPointX a.txt -printAllPointsY b.txt");
    auto *search = dynamic_cast<SearchWithStepSizeAndStepDirection *>(set().theFindDesignPointAlgorithm.get());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getPrintFlag(), 2);
    EXPECT_EQ(search->getPrintFileName(), "b.txt");
    run("findDesignPoint StepSearch");
    search = dynamic_cast<SearchWithStepSizeAndStepDirection *>(set().theFindDesignPointAlgorithm.get());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getPrintFlag(), 0);
}

// Standard -e1 0.01: e1 0.01, e2 0.001, no scale and printing: |g| 0.009 passes on the scale 1 and
// 0.011 does not; a share of u across the gradient of 0.0009 passes and 0.0011 does not; each check
// writes its line.
TEST_F(SearchToolCommands, ConvergenceCheckDefaultsBesideOneTolerance) {
    run("reliabilityConvergenceCheck Standard -e1 0.01");
    ReliabilityConvergenceCheck &check = *set().theReliabilityConvergenceCheck;
    EXPECT_EQ(check.getScaleValue(), 0.0);
    EXPECT_FALSE(check.getScaleValueFixed());
    check.setScaleValue(1.0);
    Vector grad(2), along(2), across(2), further(2);
    grad(0) = 1.0;
    along(0) = 1.0;
    across(0) = 1.0, across(1) = 0.0009;
    further(0) = 1.0, further(1) = 0.0011;
    ErrorStreamCapture said;
    EXPECT_EQ(check.check(along, 0.009, grad), 1);
    EXPECT_EQ(check.check(along, 0.011, grad), -1);
    EXPECT_EQ(check.check(across, 0.0, grad), 1);
    EXPECT_EQ(check.check(further, 0.0, grad), -2);
    EXPECT_NE(said.text().find("check1=("), std::string::npos);
}

TEST_F(SearchToolCommands, FiniteDifferenceWords) {
    run("gradientEvaluator FiniteDifference -pert 0.01 -check");
    EXPECT_NE(set().theGradientEvaluator, nullptr);
    EXPECT_EQ(refused("gradientEvaluator FiniteDifference -pert abc"), "ERROR: invalid input: perturbationFactor \n");
    EXPECT_EQ(set().theGradientEvaluator, nullptr);
    const std::string six = refused("gradientEvaluator FiniteDifference -pert 0.01 -check extra");
    EXPECT_NE(six.find("Wrong number of arguments"), std::string::npos) << six;
}
