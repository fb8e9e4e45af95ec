#include "interpreter/SecretWords.h"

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
    std::string text(value);
    std::string masked = maskSecretWords(text);
    if (masked != text)
        Tcl_SetVar2(interp, name1, name2, masked.c_str(), TCL_GLOBAL_ONLY);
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

std::string maskSecretWords(const std::string &text) {
    std::string out = text;
    for (const std::string &w : secretWords()) {
        size_t at = 0;
        while ((at = out.find(w, at)) != std::string::npos) {
            out.replace(at, w.size(), "********");
            at += 8;
        }
    }
    return out;
}

void installSecretMasking(Tcl_Interp *interp) {
    Tcl_TraceVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY | TCL_TRACE_READS, maskErrorInfo, nullptr);
}
