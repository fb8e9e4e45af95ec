#include "interpreter/ReasonedCommand.h"

#include <cctype>

#include "core/StandardStream.h"
#include "interpreter/SecretWords.h"

namespace {

// Each text kept of a refusal: its first and last bytes when it is longer than twice this.
const size_t keptBytes = 2048;

// The words of a command line as a message quotes them: at most eight, each cut to 40 bytes.
void appendWord(std::string &line, const char *word) {
    if (line.size() > 0)
        line += ' ';
    std::string w(word);
    if (w.size() > 40)
        w = w.substr(0, 40) + "...";
    line += w;
}

std::string trimmed(const std::string &text) {
    size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        end--;
    size_t begin = 0;
    while (begin < end && text[begin] == '\n')
        begin++;
    return text.substr(begin, end - begin);
}

}  // namespace

const char *const ReasonedCommand::noMessage = "WARNING the command failed without a message: ";

void ReasonedCommand::create(Tcl_Interp *interp, const char *name, Tcl_CmdProc *proc, ClientData clientData) {
    Tcl_CreateCommand(interp, name, stringTrampoline, new ReasonedCommand(proc, nullptr, clientData), release);
}

void ReasonedCommand::create(Tcl_Interp *interp, const char *name, Tcl_ObjCmdProc *proc, ClientData clientData) {
    Tcl_CreateObjCommand(interp, name, objTrampoline, new ReasonedCommand(nullptr, proc, clientData), release);
}

void ReasonedCommand::release(ClientData self) { delete static_cast<ReasonedCommand *>(self); }

// The record is read before the call: a command may delete itself (and the record) while it runs.
int ReasonedCommand::stringTrampoline(ClientData self, Tcl_Interp *interp, int argc, const char **argv) {
    const ReasonedCommand &command = *static_cast<ReasonedCommand *>(self);
    Tcl_CmdProc *proc = command.proc;
    ClientData clientData = command.clientData;
    ErrorStreamCapture capture(keptBytes);
    const int code = proc(clientData, interp, argc, argv);
    if (code == TCL_ERROR) {
        std::string line;
        for (int i = 0; i < argc && i < 8; i++)
            appendWord(line, argv[i]);
        giveReason(interp, capture, argv[0], line);
    }
    return code;
}

int ReasonedCommand::objTrampoline(ClientData self, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    const ReasonedCommand &command = *static_cast<ReasonedCommand *>(self);
    Tcl_ObjCmdProc *proc = command.objProc;
    ClientData clientData = command.clientData;
    ErrorStreamCapture capture(keptBytes);
    const int code = proc(clientData, interp, objc, objv);
    if (code == TCL_ERROR) {
        std::string line;
        for (int i = 0; i < objc && i < 8; i++)
            appendWord(line, Tcl_GetString(objv[i]));
        giveReason(interp, capture, Tcl_GetString(objv[0]), line);
    }
    return code;
}

void ReasonedCommand::giveReason(Tcl_Interp *interp, const ErrorStreamCapture &capture, const char *name,
                                 const std::string &commandLine) {
    const std::string result = Tcl_GetStringResult(interp);
    // a password the command echoed (nivraUpload -pass) is no more shown in the result than in a trace
    const std::string given = maskSecretWords(reason(result, capture.ownText(), capture.text(), name, commandLine));
    if (given != result)
        Tcl_SetObjResult(interp, Tcl_NewStringObj(given.data(), static_cast<int>(given.size())));
}

bool ReasonedCommand::names(const std::string &text, const std::string &name) {
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    if (name.empty())
        return true;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end])))
            return true;
    }
    return false;
}

std::string ReasonedCommand::reason(const std::string &result, const std::string &own, const std::string &all,
                                    const std::string &name, const std::string &commandLine) {
    const std::string mine = trimmed(own);
    const std::string set = trimmed(result);
    std::string given;
    if (mine.empty() || set.find(mine) != std::string::npos) {
        if (!set.empty())
            return result;  // the command's own result, a conversion message or a nested error
        given = trimmed(all);
        if (given.empty())
            return noMessage + commandLine;
    } else {
        given = set.empty() || mine.find(set) != std::string::npos ? mine : mine + "\n" + set;
    }
    // what the command wrote may leave out which command it was
    return names(given, name) ? given : name + ": " + given;
}
