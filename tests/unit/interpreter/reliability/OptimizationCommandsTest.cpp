// The optimization commands as the optimization domain holds their objects: a design variable's
// bounds (the start point last), positioners beyond the first room of a variable's list, a
// constraint function's bounds from a script array, and the domain's short print.
#include <gtest/gtest.h>
#include <tcl.h>

#include <string>

#include "../../core/RecordingStream.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/reliability/OptimizationCommandSet.h"
#include "reliability/optimization/ConstraintFunction.h"
#include "reliability/optimization/DesignVariable.h"
#include "reliability/optimization/OptimizationDomain.h"

namespace {

// Works a real interpreter with a one-element frame model behind it: scripts go in through run(),
// and od() reads the objects that the commands stored. gtest builds a new fixture for each test,
// so tags can start at 1 again.
class OptimizationCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        builder.reset(new TclModelBuilder(domain, interp, 2, 3));
        // Has to follow the builder, since a fresh interpreter has no node or element command of
        // its own. Element 1 is the one the positioners below refer to.
        run("node 1 0 0; node 2 10 0; geomTransf Linear 1; element elasticBeamColumn 1 1 2 20.0 29000.0 1000.0 1");
        commands.reset(new OptimizationCommandSet(domain, interp));
    }
    void TearDown() override {
        // The command set and the builder were both constructed on the interpreter and the domain,
        // so they go first, while those two still exist.
        commands.reset();
        builder.reset();
        domain.clearAll();
        Tcl_DeleteInterp(interp);
    }
    void run(const std::string &script) {
        // ASSERT leaves only this helper, so after a failed script the calling test still runs on
        // to its next line.
        ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp) << "\n" << script;
    }
    OptimizationDomain &od() { return *commands->getOptimizationDomain(); }
    Tcl_Interp *interp = nullptr;
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
    std::unique_ptr<OptimizationCommandSet> commands;
};

}  // namespace

TEST_F(OptimizationCommands, StartPointSetsBothBoundsWhenItComesLast) {
    // For y the words are read in turn: -lowerBound 0 is overwritten by the later -startPt 1, so
    // its lower bound ends at 1, not 0.
    run("designVariable 1 -name x -startPt 2.5; designVariable 2 -name y -lowerBound 0 -startPt 1");
    EXPECT_STREQ(Tcl_GetVar(interp, "x", 0), "2.5");
    DesignVariable *x = od().getDesignVariable(1), *y = od().getDesignVariable(2);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->getLowerBound(), 2.5);
    EXPECT_EQ(x->getUpperBound(), 2.5);
    EXPECT_EQ(y->getLowerBound(), 1.0);
    EXPECT_EQ(y->getUpperBound(), 1.0);
}

// the 257th positioner of one variable doubles its list and says so, once
TEST_F(OptimizationCommands, PositionersBeyondTheFirstRoom) {
    run("designVariable 1 -name x -startPt 2.5");
    for (int tag = 1; tag <= 256; tag++)
        run("designVariablePositioner " + std::to_string(tag) + " -dvNum 1 -element 1 E");
    // Capture starts after the first 256 positioners, so the exact comparison covers the 257th
    // alone. The 512 in the message is twice 256.
    ErrorStreamCapture said;
    run("designVariablePositioner 257 -dvNum 1 -element 1 E");
    EXPECT_EQ(said.text(), "enlarge maxNumOfMyDVPositioners by 512\n");
    EXPECT_EQ(od().getDesignVariable(1)->getPositioners().size(), 257u);
    EXPECT_EQ(od().getNumberOfPositioners(), 257);
}

TEST_F(OptimizationCommands, ConstraintBoundsFromAnArrayAndTheShortPrint) {
    // The bound is the name of a Tcl array indexed from 1, and its three elements set the number
    // of constraints. L(1) = 0.0 lands in entry 0 and L(3) = 2.0 in entry 2, hence the comparison
    // with i. The upper bounds, not given, stand at 1e20.
    run("set L(1) 0.0; set L(2) 1.0; set L(3) 2.0; constraintFunction 1 -name g -tclFile g.tcl -lowerBound L");
    ConstraintFunction *g = od().getConstraintFunction(1);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getNumberOfConstraints(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(g->getLowerBounds()(i), static_cast<double>(i));
        EXPECT_EQ(g->getUpperBounds()(i), 1e20);
    }
    run("designVariable 1 -name x -startPt 2.5");
    RecordingStream s;
    // The whole text is compared, so a line about the constraint function g, also defined by now,
    // would fail the test.
    od().Print(s, 0);
    EXPECT_EQ(s.text, "Current Optimization Domain Information\n1 random variables\n");
}
