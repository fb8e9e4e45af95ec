#include "interpreter/GlobalCommands.h"
#include "core/StandardStream.h"

// Commands whose implementation has not landed yet. Each says so clearly and fails, so a script
// that uses one stops with a readable error. Delete a line when its command is implemented.

static int notAvailable(Tcl_Interp *interp, const char *name) {
    errorStream << "WARNING " << name << " - command not available yet in this build\n";
    Tcl_AppendResult(interp, name, " - command not available yet", nullptr);
    return TCL_ERROR;
}

#define PENDING(proc) \
    int TclCommand_##proc(ClientData, Tcl_Interp *interp, int, const char **) { return notAvailable(interp, #proc); }

// builder

// analysis

// integrators

// recorders

// domain

