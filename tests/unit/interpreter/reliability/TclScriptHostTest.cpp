// Deferred array elements of the Tcl script host: whatever reads par(<tag>), and however, it sees
// the value last handed to the host, unless the script wrote or unset the element since.
#include <gtest/gtest.h>
#include <tcl.h>

#include <memory>
#include <string>

#include "interpreter/reliability/TclScriptHost.h"

namespace {

// A double as Tcl writes it.
std::string tclDouble(double x) {
    Tcl_Obj *o = Tcl_NewDoubleObj(x);
    Tcl_IncrRefCount(o);
    std::string text = Tcl_GetString(o);
    Tcl_DecrRefCount(o);
    return text;
}

class TclScriptHostDeferred : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        host = std::make_unique<TclScriptHost>(interp);
    }
    void TearDown() override {
        host.reset();
        Tcl_DeleteInterp(interp);
    }
    std::string eval(const std::string &script) {
        EXPECT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << Tcl_GetStringResult(interp) << "\n" << script;
        return Tcl_GetStringResult(interp);
    }
    Tcl_Interp *interp = nullptr;
    std::unique_ptr<TclScriptHost> host;
};

// Every way a script or C code reads an element sees the latest value, each time it changes.
TEST_F(TclScriptHostDeferred, EveryReaderSeesTheLatestValue) {
    int a = host->bindArrayElement("par", "3");
    int b = host->bindArrayElement("par", "12");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(host->bindArrayElement("par", "3"), a);
    eval("proc viaGlobal {} { global par; return [expr {$par(3) + $par(12)}] }");
    eval("proc viaUpvar {} { upvar #0 par p; return [expr {$p(3) * 1.0}] }");
    struct Reader {
        const char *script;
        std::string (*expected)(double, double);
    };
    const Reader readers[] = {
        {"set par(3)", [](double x, double) { return tclDouble(x); }},
        {"viaGlobal", [](double x, double y) { return tclDouble(x + y); }},
        {"viaUpvar", [](double x, double) { return tclDouble(x); }},
        {"dict get [array get par] 12", [](double, double y) { return tclDouble(y); }},
    };
    double x = 0.25, y = -1.5;
    for (int round = 0; round < 4; round++) {
        for (const Reader &r : readers) {
            x += 0.125 * (round + 1);
            y -= 3.0;
            ASSERT_EQ(host->setDeferred(a, x), 0);
            ASSERT_EQ(host->setDeferred(b, y), 0);
            EXPECT_EQ(eval(r.script), r.expected(x, y)) << r.script << " round " << round;
        }
    }
    double v = 0.0;
    ASSERT_EQ(host->setDeferred(a, 7.75), 0);
    ASSERT_EQ(host->getArrayElement("par", "3", v), 0);
    EXPECT_EQ(v, 7.75);
}

// A new element exists as soon as it has a value; a script's write or unset after a value was
// handed in stands; a value after an unset makes the element (or the whole array) again.
TEST_F(TclScriptHostDeferred, ScriptWritesAndUnsetsStand) {
    int a = host->bindArrayElement("par", "1");
    int b = host->bindArrayElement("par", "2");
    ASSERT_EQ(host->setDeferred(a, 1.0), 0);
    EXPECT_EQ(eval("info exists par(1)"), "1");
    EXPECT_EQ(eval("info exists par(2)"), "0");
    ASSERT_EQ(host->setDeferred(b, 2.0), 0);
    EXPECT_EQ(eval("lsort [array names par]"), "1 2");

    ASSERT_EQ(host->setDeferred(a, 5.0), 0);
    eval("set par(1) 9");
    EXPECT_EQ(eval("set par(1)"), "9");

    ASSERT_EQ(host->setDeferred(b, 6.0), 0);
    eval("unset par(2)");
    EXPECT_EQ(eval("info exists par(2)"), "0");
    ASSERT_EQ(host->setDeferred(b, 8.0), 0);
    EXPECT_EQ(eval("info exists par(2)"), "1");
    EXPECT_EQ(eval("expr {$par(2)}"), "8.0");

    ASSERT_EQ(host->setDeferred(a, 3.0), 0);
    eval("unset par");
    EXPECT_EQ(eval("info exists par"), "0");
    ASSERT_EQ(host->setDeferred(a, 4.0), 0);
    ASSERT_EQ(host->setDeferred(a, 4.5), 0);
    EXPECT_EQ(eval("array names par"), "1");
    EXPECT_EQ(eval("set par(1)"), "4.5");
}

// The host going writes what is still waiting and takes its traces along: the variable then
// holds the last value and is a plain array.
TEST_F(TclScriptHostDeferred, HostGoingLeavesTheLastValues) {
    int a = host->bindArrayElement("par", "4");
    ASSERT_EQ(host->setDeferred(a, 1.0), 0);
    ASSERT_EQ(host->setDeferred(a, 2.5), 0);
    host.reset();
    EXPECT_EQ(eval("set par(4)"), "2.5");
    eval("set par(4) 3; unset par(4); set par(5) 1");
    EXPECT_EQ(eval("array names par"), "5");
}

TEST_F(TclScriptHostDeferred, BadInputScalarOrUnknownSlotFails) {
    eval("set par 1");
    int a = host->bindArrayElement("par", "1");
    EXPECT_EQ(host->setDeferred(a, 1.0), -1);
    EXPECT_NE(host->lastResult().find("variable isn't array"), std::string::npos) << host->lastResult();
    EXPECT_EQ(host->setDeferred(a + 1, 1.0), -1);
    EXPECT_EQ(host->setDeferred(-1, 1.0), -1);
    EXPECT_EQ(eval("set par"), "1");
}

}  // namespace
