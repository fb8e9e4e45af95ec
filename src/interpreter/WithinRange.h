#ifndef WithinRange_h
#define WithinRange_h

#include <tcl.h>

#include "core/ArithmeticRangeCheck.h"

// A command that builds model objects (materials, sections, elements, ...), run under an
// ArithmeticRangeCheck: an object whose values carry its arithmetic beyond the range of a double
// is refused where it would join the model, with a WARNING that says so. A command that fails
// for a reason of its own has built nothing that stays, so such values are answered by its
// refusal as well.
template <Tcl_CmdProc *proc> int withinRange(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    ArithmeticRangeCheck check;
    const int code = proc(clientData, interp, argc, argv);
    if (code == TCL_ERROR)
        check.answerByRefusal();
    return code;
}

#endif
