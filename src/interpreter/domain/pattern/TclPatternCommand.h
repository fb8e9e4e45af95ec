#ifndef TclPatternCommand_h
#define TclPatternCommand_h

#include <tcl.h>

class Domain;

// pattern type tag <type args> {block}: builds the pattern, hands it to the domain, makes it the
// current load pattern and evaluates the block. TCL_OK or TCL_ERROR after a message.
int TclPatternCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain);

#endif
