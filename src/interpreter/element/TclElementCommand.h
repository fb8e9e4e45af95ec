#ifndef TclElementCommand_h
#define TclElementCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// The `element` command: dispatches the type word (word 1) to the parser of its element family, then
// to element routines loaded at run time, then to an extension library named after the type.
int TclElementCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                      TclModelBuilder *builder);

#endif
