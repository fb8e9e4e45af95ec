/*
 * Runs the program from the banner to the exit status around a single Tcl interpreter.
 * interpreterMain prepares the interpreter and its variables, then evaluates the script once,
 * hands it to evalScriptForParameterSets for a sweep, or reads commands in interactiveLoop, and at
 * the end evaluates "quit". The sweep recursion shares its state through globals: the current
 * names and values, a combination counter and a failure counter, the last of which decides whether
 * a sweep counts as failed.
 */
#include "interpreter/interpreterMain.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/InvalidOperationTrap.h"
#include "core/LostOutput.h"
#include "core/SimulationInformation.h"
#include "core/StandardStream.h"
#include "core/TremvaleVersion.h"
#include "interpreter/CommandLineOptions.h"
#include "interpreter/SecretWords.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/ReasonedCommand.h"

static int theSweepCombination = 0;  // combinations reached so far, across the whole sweep
static int theSweepFailures = 0;

int sweepFailureCount() { return theSweepFailures; }

static void writeChannel(Tcl_Channel ch, const char *text) {
    if (ch != nullptr)
        Tcl_WriteChars(ch, text, -1);
}

// Completes errorInfo and writes it, with a line end, to the error channel: the message, unless the
// failing command showed it already as it wrote it, then where the script failed.
static void writeErrorInfo(Tcl_Interp *interp) {
    Tcl_Channel errChannel = Tcl_GetStdChannel(TCL_STDERR);
    if (errChannel == nullptr)
        return;
    // Appending an empty string still has an effect: if no error trace has been started, Tcl first
    // fills it from the interpreter's result, so the message itself is part of it.
    Tcl_AddErrorInfo(interp, "");
    const char *info = Tcl_GetVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY);
    if (info != nullptr)
        Tcl_WriteChars(errChannel, ReasonedCommand::withoutShownMessage(maskSecretWords(info)).c_str(), -1);
    Tcl_WriteChars(errChannel, "\n", 1);
    Tcl_Flush(errChannel);
}

int initInterpreter(Tcl_Interp *interp) {
    if (Tcl_Init(interp) == TCL_ERROR)
        return 1;
    if (registerGlobalCommands(interp) < 0)
        return 1;
    // Tcl_SourceRCFile finds the start-up file through this variable, so it has to be set before
    // the interactive branch of interpreterMain makes that call.
    Tcl_SetVar(interp, "tcl_rcFileName", "~/.tclshrc", TCL_GLOBAL_ONLY);
    return 0;
}

// Each level fixes one parameter and recurses; the level where depth equals the parameter count
// runs the script. entry and depth rise together, and the current-name and current-value arrays
// must already have one slot per parameter. For parameters with values {1, 2} and {a, b} the runs
// are 1a, 1b, 2a, 2b, numbered 0 to 3.
int evalScriptForParameterSets(Tcl_Interp *interp, const char *scriptFile, int entry, int depth,
                               int processNumber, int processCount) {
    int count = static_cast<int>(theSweepParameters.size());
    if (depth < count) {
        const ParameterSweepEntry &param = theSweepParameters[static_cast<size_t>(entry)];
        theSweepCurrentNames[static_cast<size_t>(depth)] = param.name;
        for (const std::string &value : param.values) {
            theSweepCurrentValues[static_cast<size_t>(depth)] = value;
            // The result is dropped, so one failed combination does not stop the others; failures
            // reach the caller through theSweepFailures.
            evalScriptForParameterSets(interp, scriptFile, entry + 1, depth + 1, processNumber,
                                       processCount);
        }
        return 0;
    }

    // The number is taken before the test for whose turn it is, so skipped combinations count too
    // and the numbering is the same for each process. With processCount 3 and processNumber 1,
    // combinations 1, 4 and 7 run here. A count of zero or less runs nothing and also keeps the
    // modulo from dividing by zero.
    int combination = theSweepCombination++;
    if (processCount <= 0 || combination % processCount != processNumber)
        return 0;

    theSimulationInfo.start();
    // The combinations share one interpreter, so the model of the previous run is cleared first.
    // The result of "wipe" is then discarded, so that it does not mix with that of the script.
    Tcl_Eval(interp, "wipe");
    Tcl_ResetResult(interp);
    for (int i = 0; i < count; i++) {
        const std::string &name = theSweepCurrentNames[static_cast<size_t>(i)];
        const std::string &value = theSweepCurrentValues[static_cast<size_t>(i)];
        Tcl_SetVar(interp, name.c_str(), value.c_str(), TCL_GLOBAL_ONLY);
        theSimulationInfo.addParameter(name.c_str(), value.c_str());
    }
    Tcl_DString cwd;
    // Tcl_GetCwd fills the string only when it succeeds, hence the free below depends on a
    // non-null dir. addInputFile has to come before that free, because dir points into the string.
    const char *dir = Tcl_GetCwd(interp, &cwd);
    theSimulationInfo.addInputFile(scriptFile, dir);
    if (dir != nullptr)
        Tcl_DStringFree(&cwd);

    int result = Tcl_EvalFile(interp, scriptFile);
    theSimulationInfo.end();
    if (result != TCL_OK) {
        // The sweep goes on; the failure is reported now and decides the exit status at the end.
        theSweepFailures++;
        Tcl_Channel errChannel = Tcl_GetStdChannel(TCL_STDERR);
        if (errChannel != nullptr) {
            std::string head = "sweep run failed:";
            for (int i = 0; i < count; i++)
                head += " " + theSweepCurrentNames[static_cast<size_t>(i)] + "=" +
                        theSweepCurrentValues[static_cast<size_t>(i)];
            head += "\n";
            Tcl_WriteChars(errChannel, head.c_str(), -1);
        }
        writeErrorInfo(interp);
    }
    return result;
}

// Reads commands from standard input until it ends. A terminal gets the prompt and the echo of
// each result; piped input gets neither. Lines are gathered until they form a complete command.
static void interactiveLoop(Tcl_Interp *interp, bool tty) {
    Tcl_Obj *command = Tcl_NewObj();
    // The loop holds its own reference, since evaluating the command takes and releases references
    // that could otherwise free the object.
    Tcl_IncrRefCount(command);
    Tcl_Channel inChannel = Tcl_GetStdChannel(TCL_STDIN);
    Tcl_Channel outChannel = Tcl_GetStdChannel(TCL_STDOUT);
    Tcl_Channel errChannel = Tcl_GetStdChannel(TCL_STDERR);
    bool partial = false;

    while (true) {
        if (tty) {
            Tcl_Obj *promptCmd = Tcl_GetVar2Ex(interp, partial ? "tcl_prompt2" : "tcl_prompt1", nullptr,
                                               TCL_GLOBAL_ONLY);
            if (promptCmd != nullptr) {
                int code = Tcl_EvalObjEx(interp, promptCmd, 0);
                // The prompt script may have closed or replaced a standard channel, so the handles
                // fetched earlier cannot be reused.
                inChannel = Tcl_GetStdChannel(TCL_STDIN);
                outChannel = Tcl_GetStdChannel(TCL_STDOUT);
                errChannel = Tcl_GetStdChannel(TCL_STDERR);
                if (code != TCL_OK) {
                    if (errChannel != nullptr) {
                        Tcl_WriteObj(errChannel, Tcl_GetObjResult(interp));
                        Tcl_WriteChars(errChannel, "\n", 1);
                    }
                    Tcl_AddErrorInfo(interp, "\n    (script that generates prompt)");
                    if (!partial)
                        writeChannel(outChannel, TREMVALE_PRODUCT " > ");
                }
            } else if (!partial) {
                writeChannel(outChannel, TREMVALE_PRODUCT " > ");
            }
            if (outChannel != nullptr)
                Tcl_Flush(outChannel);
        }

        if (inChannel == nullptr)
            break;
        // The line is appended to what command already holds, without its line end. A negative
        // length means end of input or an error; a command still incomplete at that point is
        // dropped without being evaluated.
        int length = Tcl_GetsObj(inChannel, command);
        if (length < 0)
            break;
        if (length == 0 && Tcl_Eof(inChannel) && !partial)
            break;
        // The line end goes back in because it separates commands in Tcl. After a line such as
        // "proc f {} {" the brace is still open, so partial is set and the next line joins the
        // same object.
        Tcl_AppendToObj(command, "\n", 1);
        if (!Tcl_CommandComplete(Tcl_GetString(command))) {
            partial = true;
            continue;
        }

        partial = false;
        int code = Tcl_RecordAndEvalObj(interp, command, 0);
        inChannel = Tcl_GetStdChannel(TCL_STDIN);
        outChannel = Tcl_GetStdChannel(TCL_STDOUT);
        errChannel = Tcl_GetStdChannel(TCL_STDERR);
        // A fresh object is made instead of emptying the old one, because Tcl's history list may
        // still share the object just evaluated.
        Tcl_DecrRefCount(command);
        command = Tcl_NewObj();
        Tcl_IncrRefCount(command);

        if (code != TCL_OK) {
            // An error is written for piped input as well as for a terminal, unless its message
            // was already shown and nothing remains. The loop then goes on with the next command.
            const std::string unshown = ReasonedCommand::withoutShownMessage(Tcl_GetStringResult(interp));
            if (errChannel != nullptr && !unshown.empty()) {
                Tcl_WriteChars(errChannel, unshown.c_str(), -1);
                Tcl_WriteChars(errChannel, "\n", 1);
            }
        } else if (tty) {
            int resultLength = 0;
            const char *result = Tcl_GetStringFromObj(Tcl_GetObjResult(interp), &resultLength);
            if (resultLength > 0 && outChannel != nullptr) {
                Tcl_WriteChars(outChannel, result, resultLength);
                Tcl_WriteChars(outChannel, "\n", 1);
            }
        }
    }
    Tcl_DecrRefCount(command);
}

// Flush of the interpreter's standard output before each error-stream write; removed when Tcl
// finalizes, so that late messages never reach a channel that is gone.
static void flushTclOutput() {
    Tcl_Channel out = Tcl_GetStdChannel(TCL_STDOUT);
    if (out != nullptr)
        Tcl_Flush(out);
}

// Has the signature of a Tcl exit handler, which is how interpreterMain registers it.
static void dropTclOutputFlush(ClientData) { StandardStream::setOutputFlush(nullptr); }

int interpreterMain(int argc, char **argv, Tcl_AppInitProc *appInit) {
    // The banner goes to the error stream, so redirected standard output does not contain it.
    fprintf(stderr, "\n\n");
    fprintf(stderr, "\t %s -- finite-element analysis of structures and soils under earthquake loading\n",
            TREMVALE_PRODUCT);
    fprintf(stderr, "\tthe Tremvale developers -- %s\n\n", TREMVALE_VERSION);
    fprintf(stderr, "\tfree software for research and practice; no warranty of any kind.\n");
    fprintf(stderr, "\tresults are the user's responsibility: check them against hand calculations.\n\n\n");
    const char *trapFailure = nullptr;
    if (!InvalidOperationTrap::armFromEnvironment(trapFailure))
        fprintf(stderr, "WARNING %s\n", trapFailure);
    fflush(stderr);

    // Tcl expects this call before the first interpreter is created, as it uses the path to locate
    // its library and encodings.
    Tcl_FindExecutable(argv[0]);
    Tcl_Interp *interp = Tcl_CreateInterp();
    StandardStream::setOutputFlush(flushTclOutput);
    Tcl_CreateExitHandler(dropTclOutputFlush, nullptr);

    parseCommandLineOptions(argc, argv);
    // The password is registered and masking installed before argv is set or any script runs.
    addSecretWord(theUploadPassword);
    installSecretMasking(interp);

    const char *programPath = argv[0];
    int nArgs = argc - 1;
    char **args = argv + 1;
    // A first word that does not start with "-" is taken as the script, unless the options already
    // named one. It is then removed from the words that become argv.
    if (theScriptFile.empty() && nArgs > 0 && args[0][0] != '-') {
        theScriptFile = args[0];
        nArgs--;
        args++;
    }

    // The upload password is kept for the upload only: the script sees "********" in its place.
    std::vector<const char *> scriptArgs(args, args + nArgs);
    static const char *mask = "********";
    // Turns an index into the full command line into one into the remaining words. If args starts
    // at word 2, a password at word 3 becomes index 1. An index outside the remaining words masks
    // nothing.
    int passwordWord = theUploadPasswordWord - static_cast<int>(args - argv);
    if (passwordWord >= 0 && passwordWord < nArgs)
        scriptArgs[static_cast<size_t>(passwordWord)] = mask;
    char *merged = Tcl_Merge(nArgs, scriptArgs.data());
    Tcl_SetVar(interp, "argv", scriptFileName(merged).c_str(), TCL_GLOBAL_ONLY);
    Tcl_Free(merged);
    char countText[32];
    snprintf(countText, sizeof countText, "%ld", static_cast<long>(nArgs));
    Tcl_SetVar(interp, "argc", countText, TCL_GLOBAL_ONLY);
    if (!theScriptFile.empty())
        theScriptFile = scriptFileName(theScriptFile);
    // The temporary string from scriptFileName lives until the whole call ends, so its c_str stays
    // valid while Tcl_SetVar reads it.
    Tcl_SetVar(interp, "argv0", theScriptFile.empty() ? scriptFileName(programPath).c_str() : theScriptFile.c_str(),
               TCL_GLOBAL_ONLY);

    bool tty = isatty(0) != 0;
    Tcl_SetVar(interp, "tcl_interactive", (theScriptFile.empty() && tty) ? "1" : "0", TCL_GLOBAL_ONLY);

    // A failed initialisation is reported but does not end the run.
    if (appInit(interp) != TCL_OK) {
        Tcl_Channel errChannel = Tcl_GetStdChannel(TCL_STDERR);
        if (errChannel != nullptr) {
            Tcl_WriteChars(errChannel, "application-specific initialization failed: ", -1);
            Tcl_WriteObj(errChannel, Tcl_GetObjResult(interp));
            Tcl_WriteChars(errChannel, "\n", 1);
        }
    }

    // Set only by the script branches; a command that fails in the interactive loop leaves it
    // false.
    bool failed = false;
    if (!theScriptFile.empty()) {
        int code;
        if (!theSweepParameters.empty()) {
            // Process 0 of 1 makes this run take each combination. With at least one parameter the
            // top level returns 0, so the failure counter is consulted instead of code. That also
            // keeps writeErrorInfo below from repeating what the sweep has already written.
            code = evalScriptForParameterSets(interp, theScriptFile.c_str(), 0, 0, 0, 1);
            failed = theSweepFailures > 0;
        } else {
            Tcl_DString cwd;
            const char *dir = Tcl_GetCwd(interp, &cwd);
            theSimulationInfo.addInputFile(theScriptFile.c_str(), dir);
            if (dir != nullptr)
                Tcl_DStringFree(&cwd);
            code = Tcl_EvalFile(interp, theScriptFile.c_str());
            failed = code != TCL_OK;
        }
        if (code != TCL_OK)
            writeErrorInfo(interp);
    } else {
        Tcl_SourceRCFile(interp);
        interactiveLoop(interp, tty);
    }

    // A failed script ends the run with status 1, so a batch job can tell it from a good one.
    int code = Tcl_Eval(interp, failed ? "quit 1" : "quit");
    // "quit" returns only when a script replaced it; its failure still fails the run.
    errorStream.flushEcho();
    // Tcl_Exit does not return, so the statement after it only satisfies the function's return
    // type.
    Tcl_Exit(LostOutput::exitStatus((failed || code != TCL_OK) ? 1 : 0));
    return 1;
}
