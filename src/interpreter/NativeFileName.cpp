/*
 * Converts file names between Tcl's internal text and the system encoding, each way through a
 * temporary Tcl_DString that is copied out by length before it is freed.
 */
#include "interpreter/NativeFileName.h"

#include <tcl.h>

std::string nativeFileName(const char *scriptName) {
    if (scriptName == nullptr)
        return std::string();
    Tcl_DString native;
    // A null encoding selects the system's; -1 reads to the terminating null.
    Tcl_UtfToExternalDString(nullptr, scriptName, -1, &native);
    std::string name(Tcl_DStringValue(&native), static_cast<size_t>(Tcl_DStringLength(&native)));
    Tcl_DStringFree(&native);
    return name;
}

std::string scriptFileName(const std::string &nativeName) {
    Tcl_DString utf;
    Tcl_ExternalToUtfDString(nullptr, nativeName.data(), static_cast<int>(nativeName.size()), &utf);
    std::string name(Tcl_DStringValue(&utf), static_cast<size_t>(Tcl_DStringLength(&utf)));
    Tcl_DStringFree(&utf);
    return name;
}
