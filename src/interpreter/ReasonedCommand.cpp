#include "interpreter/ReasonedCommand.h"

#include <cctype>
#include <deque>
#include <new>
#include <stdexcept>

#include "core/StandardStream.h"
#include "interpreter/RunningCommand.h"
#include "interpreter/ScriptLocation.h"
#include "interpreter/SecretWords.h"

namespace {

// Each text kept of a refusal: its first and last bytes when it is longer than twice this.
const size_t keptBytes = 2048;

// Room held back for the refusal of a command whose memory ran out: it is let go before the refusal
// is written (which needs a little memory of its own, as the unwinding may) and taken again by the
// next command. Pages never touched: it holds address space, not memory.
char *reserve = nullptr;
const size_t reserveBytes = size_t(4) << 20;
void takeReserve() {
    if (reserve == nullptr)
        reserve = new (std::nothrow) char[reserveBytes];
}
void releaseReserve() {
    delete[] reserve;
    reserve = nullptr;
}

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
std::deque<ReasonedCommand::Refusal> ReasonedCommand::refusals;

void ReasonedCommand::create(Tcl_Interp *interp, const char *name, Tcl_CmdProc *proc, ClientData clientData,
                             Tcl_Command *token) {
    auto *record = new ReasonedCommand(proc, nullptr, clientData);
    Tcl_Command made = Tcl_CreateCommand(interp, name, stringTrampoline, record, release);
    if (token != nullptr) {
        *token = made;
        record->token = token;
    }
}

void ReasonedCommand::create(Tcl_Interp *interp, const char *name, Tcl_ObjCmdProc *proc, ClientData clientData) {
    Tcl_CreateObjCommand(interp, name, objTrampoline, new ReasonedCommand(nullptr, proc, clientData), release);
}

void ReasonedCommand::release(ClientData self) {
    auto *record = static_cast<ReasonedCommand *>(self);
    if (record->token != nullptr)
        *record->token = nullptr;
    delete record;
}

// Word i of a string command's and of an object command's words.
const char *ReasonedCommand::stringWord(const void *words, int i) { return static_cast<const char *const *>(words)[i]; }

const char *ReasonedCommand::objWord(const void *words, int i) {
    return Tcl_GetString(static_cast<Tcl_Obj *const *>(words)[i]);
}

// The record is read before the call: a command may delete itself (and the record) while it runs.
template <typename Proc, typename Words>
int ReasonedCommand::call(ClientData self, Proc ReasonedCommand::*which, Tcl_Interp *interp, int nWords, Words words,
                          const char *(*word)(const void *, int)) {
    const ReasonedCommand &command = *static_cast<ReasonedCommand *>(self);
    Proc proc = command.*which;
    ClientData clientData = command.clientData;
    takeReserve();
    ErrorStreamCapture capture(keptBytes);
    RunningCommand running(words, nWords, word);
    int code;
    try {
        code = proc(clientData, interp, nWords, words);
    } catch (const std::bad_alloc &) {
        // the objects the command held went with the unwinding; what it added to the model it
        // took out again on the way
        code = outOfMemory(interp, nWords, word, words);
    } catch (const std::length_error &) {
        // a container asked for more than it can ever hold
        code = outOfMemory(interp, nWords, word, words);
    }
    // no exception may reach the interpreter, whose own frames lie between the commands: a
    // reason that cannot be formed for want of memory leaves the result as it is
    if (code == TCL_ERROR) {
        try {
            giveReason(interp, capture, nWords, word, words);
        } catch (const std::bad_alloc &) {
        }
    }
    return code;
}

int ReasonedCommand::outOfMemory(Tcl_Interp *interp, int nWords, const char *(*word)(const void *, int),
                                 const void *words) {
    releaseReserve();
    Tcl_ResetResult(interp);
    try {
        std::string line;
        for (int i = 0; i < nWords && i < 3; i++)
            appendWord(line, word(words, i));
        errorStream << "WARNING " << maskSecretWords(line).c_str() << " - out of memory: the command is refused"
                    << scriptLocation(interp).c_str() << "\n";
    } catch (const std::bad_alloc &) {
        errorStream << "WARNING out of memory: the command is refused\n";
    }
    return TCL_ERROR;
}

int ReasonedCommand::stringTrampoline(ClientData self, Tcl_Interp *interp, int argc, const char **argv) {
    return call(self, &ReasonedCommand::proc, interp, argc, argv, stringWord);
}

int ReasonedCommand::objTrampoline(ClientData self, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    return call(self, &ReasonedCommand::objProc, interp, objc, objv, objWord);
}

void ReasonedCommand::giveReason(Tcl_Interp *interp, const ErrorStreamCapture &capture, int nWords,
                                 const char *(*word)(const void *, int), const void *words) {
    std::string line;
    for (int i = 0; i < nWords && i < 8; i++)
        appendWord(line, word(words, i));
    const std::string result = Tcl_GetStringResult(interp);
    std::string unshown;
    bool keep = false;
    // a password the command echoed (nivraUpload -pass) is no more shown in the result than in a trace
    const std::string given = maskSecretWords(
        reason(result, capture.ownText(), capture.text(), word(words, 0), line, unshown, keep));
    if (!keep || refusals.empty() || given != refusals.back().result) {
        refusals.push_back({given, maskSecretWords(unshown)});
        if (refusals.size() > keptRefusals)
            refusals.pop_front();
    }
    if (given != result)
        Tcl_SetObjResult(interp, Tcl_NewStringObj(given.data(), static_cast<int>(given.size())));
}

// The report of an error begins with the result of the innermost command that failed: the last
// refusal, or one before it when commands that evaluated it refused in turn (a pattern whose body
// held a refused load).
std::string ReasonedCommand::withoutShownMessage(const std::string &report) {
    for (auto it = refusals.rbegin(); it != refusals.rend(); ++it) {
        const Refusal &shown = *it;
        if (shown.result.empty() || report.compare(0, shown.result.size(), shown.result) != 0)
            continue;
        std::string rest = report.substr(shown.result.size());
        if (shown.unshown.empty()) {
            if (!rest.empty() && rest[0] == '\n')
                rest.erase(0, 1);
            return rest;
        }
        return shown.unshown + rest;
    }
    return report;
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
    std::string unshown;
    bool keep = false;
    return reason(result, own, all, name, commandLine, unshown, keep);
}

std::string ReasonedCommand::reason(const std::string &result, const std::string &own, const std::string &all,
                                    const std::string &name, const std::string &commandLine, std::string &unshown,
                                    bool &keep) {
    const std::string mine = trimmed(own);
    const std::string set = trimmed(result);
    std::string given;
    unshown.clear();
    keep = false;
    if (mine.empty() || set.find(mine) != std::string::npos) {
        if (!set.empty()) {
            // the command's own result, a conversion message or a nested error
            if (mine.empty()) {
                keep = true;  // a nested command's result keeps that command's record
                unshown = set;
            } else {
                const size_t at = set.find(mine);
                unshown = trimmed(set.substr(0, at) + set.substr(at + mine.size()));
            }
            return result;
        }
        given = trimmed(all);
        if (given.empty()) {
            unshown = noMessage + commandLine;
            return unshown;
        }
    } else if (set.empty() || mine.find(set) != std::string::npos) {
        given = mine;
    } else {
        given = mine + "\n" + set;
        unshown = set;
    }
    // what the command wrote may leave out which command it was
    return names(given, name) ? given : name + ": " + given;
}
