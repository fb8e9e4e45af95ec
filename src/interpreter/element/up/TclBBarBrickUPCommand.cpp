#include "interpreter/element/up/TclUpElementCommands.h"

// element bbarBrickUP eleTag N1 ... N8 matTag bulk rhof perm_x perm_y perm_z <b1 <b2 <b3>>>
int TclModelBuilder_addBBarBrickUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                   TclModelBuilder *theBuilder) {
    return parseBrickUP(interp, argc, argv, theDomain, theBuilder, true);
}
