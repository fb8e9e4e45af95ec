#ifndef RunningCommand_h
#define RunningCommand_h

#include <string>

#include <tcl.h>

#include "core/StandardStream.h"

// The program's commands running now. Every call of a command goes through its trampoline
// (ReasonedCommand), which keeps one of these on the C++ stack for as long as the command runs, so
// the running commands form a chain from the innermost outwards.
//
// A user's Tcl can run inside a command: a body the command evaluates, a trace on a variable it
// writes or reads, a trace on a command it deletes, a wrapper of a command it calls by name. That
// Tcl may call any command, but one that would delete or replace what a running command is using
// (the model, the analysis and its pieces, the reliability commands) asks `refuse` first and is
// refused while any other command holds the model; the running command then finishes with its own
// result.
//
// A command whose scripts are the script's own (source, and the reliability analyses, which keep
// their own list of what their scripts may not do) lets them through: the commands called from them
// are not inside it.
class RunningCommand {
  public:
    // What a refusal held back ends with the command that was refused: a command that starts, or
    // one that ends, has lines of its own again.
    RunningCommand(const void *words, int nWords, const char *(*word)(const void *, int))
        : words(words), nWords(nWords), word(word), outer(innermost) {
        innermost = this;
        StandardStream::endHoldBack();
    }
    ~RunningCommand() {
        innermost = outer;
        StandardStream::endHoldBack();
    }
    RunningCommand(const RunningCommand &) = delete;
    RunningCommand &operator=(const RunningCommand &) = delete;

    // True, after "WARNING <command> - refused while <running command> runs: ...", when a command
    // other than the innermost one (the caller itself) holds the model.
    static bool refuse(const char *command);
    // The name of the innermost command, the caller's own excepted, that holds the model; null when
    // none does.
    static const char *holder();
    // The command running now lets the scripts it evaluates through (no effect outside a command).
    static void letScriptsThrough();
    // The innermost command as a message names it: its name, and for a command whose second word
    // is a type its type and tag ("element quad 3"), else that word ("load 9"); "" when none runs.
    static std::string innermostHead();

  private:
    const void *words;
    int nWords;
    const char *(*word)(const void *, int);
    RunningCommand *outer;
    bool holds = true;

    static RunningCommand *innermost;
};

// A command that deletes or replaces what running commands use: refused inside another one.
template <Tcl_CmdProc *proc> int notInsideAnother(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (RunningCommand::refuse(argv[0]))
        return TCL_ERROR;
    return proc(clientData, interp, argc, argv);
}

#endif
