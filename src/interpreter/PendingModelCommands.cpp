#include "interpreter/ModelCommands.h"
#include "core/StandardStream.h"

// Model commands whose implementation has not landed yet. Each says so clearly and fails.
// Delete a line when its command is implemented.

[[maybe_unused]] static int notAvailable(Tcl_Interp *interp, const char *name) {
    errorStream << "WARNING " << name << " - command not available yet in this build\n";
    Tcl_AppendResult(interp, name, " - command not available yet", nullptr);
    return TCL_ERROR;
}

#define PENDING(proc) \
    int TclModelBuilder_##proc(ClientData, Tcl_Interp *interp, int, const char **) { return notAvailable(interp, #proc); }

// domain

// builder


// sections

// later

// elements
