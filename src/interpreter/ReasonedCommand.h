#ifndef ReasonedCommand_h
#define ReasonedCommand_h

#include <deque>
#include <string>

#include <tcl.h>

class ErrorStreamCapture;

// A command procedure registered through a trampoline that makes its refusal carry its reason: while
// the procedure runs, what it writes on the error stream is kept beside the console (the WARNING
// lines still go there as they are), and when it fails the Tcl result says why, so that a script
// that catches the error can log it:
//   - an empty result takes the text the command wrote itself;
//   - a result already set (a conversion message of Tcl_GetInt, a usage text, the error of a
//     script the command evaluated) follows on the next line what the command wrote itself, unless
//     one of the two holds the other already;
//   - the text of nested commands (a command that evaluates a script) is theirs: it has gone into
//     their own results, and is used only when the command wrote nothing itself and left no result;
//   - text the command wrote that does not name it is headed by its name ("searchDirection: ...");
//   - a failure with no text anywhere quotes the command line and says it gave no message.
// A command whose memory runs out (std::bad_alloc from anywhere below it) fails like any other,
// with "WARNING <its first words> - out of memory: ..." and its script line, and the script goes on.
// A success is passed through untouched; the cost on that path is one capture made and dropped.
class ReasonedCommand {
  public:
    // Registers `proc` (a string or an object command) under `name` with its own client data;
    // the trampoline's record goes with the command when Tcl deletes it. While the procedure runs
    // the command is one of the running commands (RunningCommand). With `token`, the command's
    // token is kept there until Tcl deletes the command, which sets it to null.
    static void create(Tcl_Interp *interp, const char *name, Tcl_CmdProc *proc, ClientData clientData = nullptr,
                       Tcl_Command *token = nullptr);
    static void create(Tcl_Interp *interp, const char *name, Tcl_ObjCmdProc *proc, ClientData clientData = nullptr);

    // The text the failed command `name` leaves as its result, from the result it set and what it
    // wrote (own: by itself; all: with what nested commands wrote); `commandLine` is quoted when
    // there is nothing at all.
    static std::string reason(const std::string &result, const std::string &own, const std::string &all,
                              const std::string &name, const std::string &commandLine);
    // The same, and in `unshown` the part of that text the console has not shown: what the command
    // wrote went there as it was written, a result it set or Tcl's conversion message did not.
    // `keep` is set when the text is the result of a nested command, whose own record stands.
    static std::string reason(const std::string &result, const std::string &own, const std::string &all,
                              const std::string &name, const std::string &commandLine, std::string &unshown,
                              bool &keep);

    // A failure's report (its errorInfo, or its result at the interactive prompt) without the
    // message the console showed already as the failing command wrote it: a refusal is printed once.
    // The report is returned unchanged when it begins with the text of none of the last refusals
    // (the innermost of nested refusals may be older than the last).
    static std::string withoutShownMessage(const std::string &report);

    // True when `text` holds `name` as a whole word (not inside a longer name).
    static bool names(const std::string &text, const std::string &name);

    // The beginning of the text a command that failed without any message leaves as its result.
    static const char *const noMessage;

  private:
    ReasonedCommand(Tcl_CmdProc *proc, Tcl_ObjCmdProc *objProc, ClientData clientData)
        : proc(proc), objProc(objProc), clientData(clientData) {}
    // Calls the registered procedure under a capture and gives the reason of its failure.
    template <typename Proc, typename Words>
    static int call(ClientData self, Proc ReasonedCommand::*which, Tcl_Interp *interp, int nWords, Words words,
                    const char *(*word)(const void *, int));
    static int stringTrampoline(ClientData self, Tcl_Interp *interp, int argc, const char **argv);
    static int objTrampoline(ClientData self, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
    static void release(ClientData self);
    static const char *stringWord(const void *words, int i);
    static const char *objWord(const void *words, int i);
    // Writes the refusal of a command whose memory ran out (std::bad_alloc) and fails it.
    static int outOfMemory(Tcl_Interp *interp, int nWords, const char *(*word)(const void *, int),
                           const void *words);
    // Sets the result of a failed call from the capture around it and the command's words.
    static void giveReason(Tcl_Interp *interp, const ErrorStreamCapture &capture, int nWords,
                           const char *(*word)(const void *, int), const void *words);

    Tcl_CmdProc *proc;
    Tcl_ObjCmdProc *objProc;
    ClientData clientData;
    Tcl_Command *token = nullptr;  // where the owner keeps the command's token, if it does

    // The results the last refusals left (the newest last) and the parts the console did not show.
    struct Refusal {
        std::string result, unshown;
    };
    static const size_t keptRefusals = 16;
    static std::deque<Refusal> refusals;
};

#endif
