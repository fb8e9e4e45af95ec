/*
 * Wraps Tcl_GetInt and Tcl_GetDouble so that a failed parse becomes a plain false, with Tcl's own
 * error text wiped before the caller goes on.
 */
#include "interpreter/reliability/OptionWords.h"

namespace OptionWords {

bool readInt(Tcl_Interp *interp, const char *word, int &out) {
    if (Tcl_GetInt(interp, word, &out) != TCL_OK) {
        Tcl_ResetResult(interp);
        return false;
    }
    return true;
}

bool readDouble(Tcl_Interp *interp, const char *word, double &out) {
    if (Tcl_GetDouble(interp, word, &out) != TCL_OK) {
        Tcl_ResetResult(interp);
        return false;
    }
    return true;
}

}  // namespace OptionWords
