#ifndef WithinRange_h
#define WithinRange_h

#include <tcl.h>

#include <string>

#include "core/ArithmeticRangeCheck.h"

// A command that builds model objects (materials, sections, elements, ...), run under an
// ArithmeticRangeCheck: an object whose values carry its arithmetic beyond the range of a double
// is refused where it would join the model, with a WARNING that says so. A command that fails
// for a reason of its own has built nothing that stays, so such values are answered by its
// refusal as well.
template <Tcl_CmdProc *proc> int withinRange(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    // the command and its type word ("uniaxialMaterial Steel01"); a command whose tag comes first
    // (randomVariable 1 normal ...) by its name alone
    int tagFirst = 0;
    const bool typed = argc > 1 && Tcl_GetInt(nullptr, argv[1], &tagFirst) != TCL_OK;
    const std::string label = typed ? std::string(argv[0]) + " " + argv[1] : std::string(argv[0]);
    ArithmeticRangeCheck check(label.c_str());
    const int code = proc(clientData, interp, argc, argv);
    if (code == TCL_ERROR)
        check.answerByRefusal();
    return code;
}

#endif
