#include "interpreter/SecretWords.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {
std::vector<std::string> &secretWords() {
    static std::vector<std::string> words;
    return words;
}

char *maskErrorInfo(ClientData, Tcl_Interp *interp, const char *name1, const char *name2, int) {
    const char *value = Tcl_GetVar2(interp, name1, name2, TCL_GLOBAL_ONLY);
    if (value == nullptr)
        return nullptr;
    // the interpreter calls this: no exception may leave it (a trace that cannot be formed for want
    // of memory leaves the value as it is)
    try {
        std::string text(value);
        std::string masked = maskSecretWords(text);
        if (masked != text)
            Tcl_SetVar2(interp, name1, name2, masked.c_str(), TCL_GLOBAL_ONLY);
    } catch (const std::bad_alloc &) {
    }
    return nullptr;
}
}  // namespace

void addSecretWord(const std::string &word) {
    if (word.empty())
        return;
    for (const std::string &w : secretWords())
        if (w == word)
            return;
    secretWords().push_back(word);
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// True when `word` is a secret, or (cut) a nonempty beginning of one.
bool isSecret(const std::string &word, bool cut) {
    for (const std::string &w : secretWords())
        if (word == w || (cut && !word.empty() && w.compare(0, word.size(), word) == 0))
            return true;
    return false;
}
}  // namespace

// The secret stands where it was given: as the whole word after "-pass", bare, in braces or in
// quotes. A quoted command that Tcl cut short ("... -pass s3c...") hides the beginning of one too.
std::string maskSecretWords(const std::string &text) {
    if (secretWords().empty())
        return text;
    static const std::string option = "-pass";
    static const std::string mask = "********";
    std::string out;
    size_t copied = 0;
    for (size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
        const size_t end = at + option.size();
        const bool wordStart = at == 0 || isBlank(text[at - 1]) || text[at - 1] == '\n' || text[at - 1] == '{' ||
                               text[at - 1] == '"' || text[at - 1] == '[';
        if (!wordStart || end >= text.size() || !isBlank(text[end]))
            continue;
        size_t begin = end;
        while (begin < text.size() && isBlank(text[begin]))
            begin++;
        if (begin >= text.size())
            continue;
        // the word's content [first, last), without its braces or quotes; a quotation ends at its line
        size_t first = begin, last;
        if (text[begin] == '{' || text[begin] == '"') {
            first = begin + 1;
            last = std::min(text.find(text[begin] == '{' ? '}' : '"', first), text.find('\n', first));
            if (last == std::string::npos)
                last = text.size();
        } else {
            last = first;
            while (last < text.size() && !isBlank(text[last]) && text[last] != '\n' && text[last] != ';' &&
                   text[last] != ']' && text[last] != '}' && text[last] != '"')
                last++;
        }
        std::string word = text.substr(first, last - first);
        // a command Tcl quoted only in part ends in "...", perhaps inside the word
        bool cut = false;
        const size_t dots = word.find("...");
        if (dots != std::string::npos && word.find_first_not_of('"', dots + 3) == std::string::npos) {
            word.erase(dots);
            last = first + dots;
            cut = true;
        }
        if (!isSecret(word, cut))
            continue;
        out.append(text, copied, first - copied);
        out += mask;
        copied = last;
        at = last > at ? last - 1 : at;
    }
    if (copied == 0)
        return text;
    out.append(text, copied, std::string::npos);
    return out;
}

void installSecretMasking(Tcl_Interp *interp) {
    Tcl_TraceVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_READS, maskErrorInfo, nullptr);
}
