// Process entry: a placeholder that evaluates a script file; the shell replaces it.
#include <tcl.h>
#include <cstdio>
#include "core/TremvaleVersion.h"

int main(int argc, char **argv) {
    Tcl_FindExecutable(argv[0]);
    Tcl_Interp *interp = Tcl_CreateInterp();
    Tcl_Init(interp);
    fprintf(stderr, "\n\n\t %s\n\n", TREMVALE_PRODUCT " " TREMVALE_VERSION);
    int status = 0;
    if (argc > 1 && Tcl_EvalFile(interp, argv[1]) != TCL_OK) {
        fprintf(stderr, "%s\n", Tcl_GetVar(interp, "errorInfo", TCL_GLOBAL_ONLY));
        status = 1;
    }
    Tcl_DeleteInterp(interp);
    return status;
}
