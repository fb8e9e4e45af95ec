#ifndef TclFiberSectionCommands_h
#define TclFiberSectionCommands_h

#include <tcl.h>

class TclModelBuilder;

// The fiber-section keywords of the section command (whole command line, argv[1] the keyword):
//   section Fiber|fiberSec tag [-GJ GJ] {body}    section FiberInt tag ... {body}    section JXFiber tag file
// A body runs with a fresh representation that only its own patch/layer/fiber/Hfiber commands fill;
// the section and its representation are registered only when everything succeeded.
int TclFiberSectionCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                           TclModelBuilder *builder);
int TclFiberIntSectionCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                              TclModelBuilder *builder);
int TclJXFiberSectionCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                             TclModelBuilder *builder);

// Tag of the section whose body is being evaluated; 0 outside a fiber-section body.
int getCurrentSectionTag();

#endif
