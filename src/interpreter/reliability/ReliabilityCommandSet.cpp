#include "interpreter/reliability/ReliabilityCommandSet.h"

#include "interpreter/ShellState.h"

ReliabilityCommandSet *theReliabilityCommands = nullptr;

ReliabilityCommandSet::ReliabilityCommandSet(Domain &theDomain, Tcl_Interp *interp)
    : theStructuralDomain(theDomain), theInterp(interp) {}

ReliabilityCommandSet::~ReliabilityCommandSet() = default;

int TclCommand_reliability(ClientData, Tcl_Interp *interp, int, const char **) {
    if (theReliabilityCommands != nullptr)
        return TCL_ERROR;
    theReliabilityCommands = new ReliabilityCommandSet(theDomain, interp);
    return TCL_OK;
}

int TclCommand_wipeReliability(ClientData, Tcl_Interp *, int, const char **) {
    delete theReliabilityCommands;
    theReliabilityCommands = nullptr;
    return TCL_OK;
}
