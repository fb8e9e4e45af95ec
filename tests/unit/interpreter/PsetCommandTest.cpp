// pset: sets (or reads) a variable of the current scope as `set` does, and puts the pair it sets in
// the run record's parameters, beside those of a -par sweep.
#include <gtest/gtest.h>

#include <tcl.h>

#include <string>

#include "core/SimulationInformation.h"
#include "interpreter/GlobalCommands.h"

namespace {

struct PsetCommand : ::testing::Test {
    Tcl_Interp *interp = nullptr;
    void SetUp() override {
        interp = Tcl_CreateInterp();
        registerGlobalCommands(interp);
        theSimulationInfo.start();  // the record's lists empty
    }
    void TearDown() override {
        Tcl_DeleteInterp(interp);
        theSimulationInfo.start();
    }
    int eval(const std::string &script) { return Tcl_Eval(interp, script.c_str()); }
    std::string result() const { return Tcl_GetStringResult(interp); }
};

TEST_F(PsetCommand, SetsReturnsAndRecordsTheValue) {
    ASSERT_EQ(eval("pset E 29000.0"), TCL_OK) << result();
    EXPECT_EQ(result(), "29000.0");
    ASSERT_EQ(eval("set E"), TCL_OK);
    EXPECT_EQ(result(), "29000.0");
    ASSERT_EQ(eval("pset E"), TCL_OK);
    EXPECT_EQ(result(), "29000.0");
    const StringList &names = theSimulationInfo.getParameterNames();
    const StringList &values = theSimulationInfo.getParameterValues();
    ASSERT_EQ(names.size(), 1) << "reading adds nothing";
    EXPECT_STREQ(names.get(0), "E");
    EXPECT_STREQ(values.get(0), "29000.0");

    // the current scope, as set: a procedure's local variable, the global one untouched
    ASSERT_EQ(eval("proc p {} { pset E 1.5; return [expr {$E * 2}] }; p"), TCL_OK) << result();
    EXPECT_EQ(result(), "3.0");
    ASSERT_EQ(eval("set E"), TCL_OK);
    EXPECT_EQ(result(), "29000.0");
    EXPECT_EQ(names.size(), 2);
}

TEST_F(PsetCommand, BadInputFailsWithTclsMessages) {
    EXPECT_EQ(eval("pset"), TCL_ERROR);
    EXPECT_EQ(result(), "wrong # args: should be \"pset varName ?newValue?\"");
    EXPECT_EQ(eval("pset nu"), TCL_ERROR);
    EXPECT_EQ(result(), "can't read \"nu\": no such variable");
    EXPECT_EQ(theSimulationInfo.getParameterNames().size(), 0);
    // four words: the pair goes into the record before the count is checked
    EXPECT_EQ(eval("pset a 1 2"), TCL_ERROR);
    EXPECT_EQ(result(), "wrong # args: should be \"pset varName ?newValue?\"");
    EXPECT_EQ(eval("info exists a"), TCL_OK);
    EXPECT_EQ(result(), "0");
    ASSERT_EQ(theSimulationInfo.getParameterNames().size(), 1);
    EXPECT_STREQ(theSimulationInfo.getParameterNames().get(0), "a");
}

}  // namespace
