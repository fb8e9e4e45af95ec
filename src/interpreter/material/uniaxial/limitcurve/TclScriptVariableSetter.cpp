/*
 * Sets an integer as a global variable of the held interpreter.
 */
#include "interpreter/material/uniaxial/limitcurve/TclScriptVariableSetter.h"

void TclScriptVariableSetter::setInt(const char *name, int value) {
    Tcl_SetVar2Ex(interp, name, nullptr, Tcl_NewIntObj(value), TCL_GLOBAL_ONLY);
}
