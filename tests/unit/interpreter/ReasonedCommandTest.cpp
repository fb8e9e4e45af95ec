// The trampoline every command is registered through: a refusal's result carries the reason the
// command wrote, nested commands keep their own results, a success is left alone.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cstring>
#include <string>

#include "core/StandardStream.h"
#include "interpreter/ReasonedCommand.h"

namespace {

struct ReasonCase {
    const char *what;
    std::string result, own, all, expected;
};

TEST(ReasonedCommandBadInput, TheReasonIsBuiltFromTheResultAndTheOwnText) {
    const std::string noMessage = ReasonedCommand::noMessage;
    const ReasonCase cases[] = {
        {"empty result: the own text, trimmed", "", "WARNING node 3 - bad x\n", "WARNING node 3 - bad x\n",
         "WARNING node 3 - bad x"},
        {"own text without the name is headed by it", "", "ERROR: unrecognized type of X \n",
         "ERROR: unrecognized type of X \n", "node: ERROR: unrecognized type of X"},
        {"a longer word holding the name does not name it", "", "nodeTag? missing", "nodeTag? missing",
         "node: nodeTag? missing"},
        {"conversion message after the own text", "expected integer but got \"x\"", "WARNING node - bad tag x\n",
         "WARNING node - bad tag x\n", "WARNING node - bad tag x\nexpected integer but got \"x\""},
        {"a result holding the own text stays", "WARNING node - bad tag x (from the result)", "WARNING node - bad tag x\n",
         "WARNING node - bad tag x\n", "WARNING node - bad tag x (from the result)"},
        {"own text holding the result replaces it", "NOT LINKED", "FATAL node: NOT LINKED\n", "FATAL node: NOT LINKED\n",
         "FATAL node: NOT LINKED"},
        {"a result alone stays as it is", "WARNING want - sensNodeDisp nodeTag?\n", "", "",
         "WARNING want - sensNodeDisp nodeTag?\n"},
        {"a nested error's result stays whole", "inner: WARNING bad", "", "inner: WARNING bad\n", "inner: WARNING bad"},
        {"nested text only when nothing else", "", "", "WARNING inner failed\n", "node: WARNING inner failed"},
        {"nothing anywhere quotes the command", "", "", "", noMessage + "node 1 x"},
    };
    for (const ReasonCase &c : cases)
        EXPECT_EQ(ReasonedCommand::reason(c.result, c.own, c.all, "node", "node 1 x"), c.expected) << c.what;
    EXPECT_TRUE(ReasonedCommand::names("WARNING node 3", "node"));
    EXPECT_TRUE(ReasonedCommand::names("node: x", "node"));
    EXPECT_FALSE(ReasonedCommand::names("nodeDisp 3", "node"));
    EXPECT_FALSE(ReasonedCommand::names("fixX 3", "fix"));
}

// Test commands: one that writes its words as a warning and fails, one that evaluates its first
// word as a script and then writes its second word, one that deletes itself, one that succeeds.
int refuse(ClientData data, Tcl_Interp *, int argc, const char **argv) {
    if (data != nullptr)
        ++*static_cast<int *>(data);
    for (int i = 1; i < argc; i++)
        errorStream << argv[i] << "\n";
    return TCL_ERROR;
}

int evaluate(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    int code = Tcl_Eval(interp, argv[1]);
    if (argc > 2)
        errorStream << argv[2] << "\n";
    return argc > 3 ? TCL_ERROR : code;
}

int deleteItself(ClientData, Tcl_Interp *interp, int, const char **argv) {
    Tcl_DeleteCommand(interp, argv[0]);
    errorStream << "WARNING gone\n";
    return TCL_ERROR;
}

int succeed(ClientData, Tcl_Interp *interp, int, const char **) {
    errorStream << "progress line\n";
    Tcl_SetResult(interp, const_cast<char *>("7"), TCL_STATIC);
    return TCL_OK;
}

int objRefuse(ClientData, Tcl_Interp *, int, Tcl_Obj *const[]) {
    errorStream << "WARNING objRefuse - bad\n";
    return TCL_ERROR;
}

int chatter(ClientData, Tcl_Interp *, int, const char **) {
    std::string line(99, 'x');
    for (int i = 0; i < 2000; i++)
        errorStream << line.c_str() << "\n";
    errorStream << "WARNING chatter - the reason at the end\n";
    return TCL_ERROR;
}

class ReasonedCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        interp = Tcl_CreateInterp();
        ReasonedCommand::create(interp, "refuse", refuse, &calls);
        ReasonedCommand::create(interp, "evaluate", evaluate);
        ReasonedCommand::create(interp, "deleteItself", deleteItself);
        ReasonedCommand::create(interp, "succeed", succeed);
        ReasonedCommand::create(interp, "objRefuse", objRefuse);
        ReasonedCommand::create(interp, "chatter", chatter);
        testing::internal::CaptureStderr();
    }
    void TearDown() override {
        console = testing::internal::GetCapturedStderr();
        Tcl_DeleteInterp(interp);
    }
    std::string run(const char *script, int expectedCode) {
        EXPECT_EQ(Tcl_Eval(interp, script), expectedCode) << script;
        return Tcl_GetStringResult(interp);
    }
    Tcl_Interp *interp;
    int calls = 0;
    std::string console;
};

TEST_F(ReasonedCommandTest, BadInputRefusalCarriesWhatTheCommandWrote) {
    EXPECT_EQ(run("refuse {WARNING refuse - bad word x}", TCL_ERROR), "WARNING refuse - bad word x");
    EXPECT_EQ(calls, 1);  // the client data reached the procedure
    EXPECT_EQ(run("objRefuse", TCL_ERROR), "WARNING objRefuse - bad");
    EXPECT_EQ(run("refuse", TCL_ERROR), std::string(ReasonedCommand::noMessage) + "refuse");
    // caught in a loop: each run's reason is its own
    EXPECT_EQ(run("set r {}; foreach w {a b} { catch {refuse \"WARNING refuse $w\"} m; lappend r $m }; set r",
                  TCL_OK),
              "{WARNING refuse a} {WARNING refuse b}");
}

TEST_F(ReasonedCommandTest, BadInputNestedErrorsKeepTheirResult) {
    // the outer command fails with the inner error's result, not doubled by its own capture
    EXPECT_EQ(run("evaluate {refuse {WARNING refuse inner}}", TCL_ERROR), "WARNING refuse inner");
    // what the outer command writes itself comes first, the inner result follows
    EXPECT_EQ(run("evaluate {refuse {WARNING refuse inner}} {WARNING evaluate outer}", TCL_ERROR),
              "WARNING evaluate outer\nWARNING refuse inner");
    // an inner refusal that was caught is not the outer command's reason
    EXPECT_EQ(run("evaluate {catch {refuse {WARNING refuse inner}}; set x {}} {WARNING evaluate outer} fail",
                  TCL_ERROR),
              "WARNING evaluate outer");
    // a Tcl error of the evaluated script stays as Tcl gave it
    EXPECT_EQ(run("evaluate {error {plain tcl error}}", TCL_ERROR), "plain tcl error");
}

TEST_F(ReasonedCommandTest, BadInputSuccessIsUntouchedAndTheConsoleKeepsTheLines) {
    EXPECT_EQ(run("succeed", TCL_OK), "7");
    run("refuse {WARNING refuse - on the console}", TCL_ERROR);
    ErrorStreamCapture outer;  // a capture around the commands still sees everything they wrote
    run("evaluate {refuse {WARNING refuse inner}} {WARNING evaluate outer}", TCL_ERROR);
    EXPECT_EQ(outer.text(), "WARNING refuse inner\nWARNING evaluate outer\n");
    EXPECT_EQ(outer.ownText(), "");
    std::string seen = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    EXPECT_NE(seen.find("progress line\n"), std::string::npos);
    EXPECT_NE(seen.find("WARNING refuse - on the console\n"), std::string::npos);
}

// The report of an uncaught refusal (its errorInfo) leaves out what the console showed as the
// command wrote it; what the console did not show stays: a result the command set, Tcl's own error.
TEST_F(ReasonedCommandTest, BadInputTheReportLeavesOutTheShownMessage) {
    struct ReportCase {
        const char *script, *kept;
    };
    const ReportCase cases[] = {
        {"refuse {WARNING refuse - bad word x}", "    while executing\n\"refuse {WARNING refuse - bad word x}\""},
        {"evaluate {refuse {WARNING refuse inner}}", "    while executing\n\"refuse {WARNING refuse inner}\""},
        {"evaluate {error {plain tcl error}}", "plain tcl error\n    while executing"},
        {"evaluate {expr {1 +}} {WARNING evaluate outer} fail", "missing operand at _@_\nin expression"},
    };
    for (const ReportCase &c : cases) {
        run(c.script, TCL_ERROR);
        const std::string info = Tcl_GetVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY);
        const std::string report = ReasonedCommand::withoutShownMessage(info);
        EXPECT_EQ(report.compare(0, std::strlen(c.kept), c.kept), 0) << c.script << "\nreport: " << report;
    }
    // the report of another failure than the last refusal is left whole
    run("refuse {WARNING refuse - first}", TCL_ERROR);
    EXPECT_EQ(ReasonedCommand::withoutShownMessage("another error\n    while executing"),
              "another error\n    while executing");
}

TEST_F(ReasonedCommandTest, BadInputCommandThatDeletesItself) {
    EXPECT_EQ(run("deleteItself", TCL_ERROR), "deleteItself: WARNING gone");
    EXPECT_EQ(Tcl_FindCommand(interp, "deleteItself", nullptr, 0), nullptr);
}

TEST_F(ReasonedCommandTest, BadInputLongOutputKeepsItsEnds) {
    const std::string r = run("chatter", TCL_ERROR);
    EXPECT_LT(r.size(), 6000u);
    EXPECT_EQ(r.compare(0, 20, std::string(20, 'x')), 0);
    EXPECT_NE(r.find("bytes left out"), std::string::npos);
    const std::string reason = "WARNING chatter - the reason at the end";
    ASSERT_GT(r.size(), reason.size());
    EXPECT_EQ(r.substr(r.size() - reason.size()), reason);
}

TEST(ErrorStreamCaptureBadInput, OwnTextLeavesOutInnerCapturesAndABoundKeepsBothEnds) {
    StandardStream s;
    testing::internal::CaptureStderr();
    {
        ErrorStreamCapture outer;
        s << "a\n";
        {
            ErrorStreamCapture inner;
            s << "b\n";
            EXPECT_EQ(inner.ownText(), "b\n");
        }
        s << "c\n";
        EXPECT_EQ(outer.text(), "a\nb\nc\n");
        EXPECT_EQ(outer.ownText(), "a\nc\n");
    }
    {
        ErrorStreamCapture bounded(4);
        s << "0123" << "45" << "6789abcdef";
        EXPECT_EQ(bounded.text(), "0123\n... (8 bytes left out) ...\ncdef");
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
