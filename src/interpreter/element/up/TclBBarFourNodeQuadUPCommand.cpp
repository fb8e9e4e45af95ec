#include "interpreter/element/up/TclUpElementCommands.h"

// element bbarQuadUP eleTag iNode jNode kNode lNode thk matTag bulk rhof perm_x perm_y <b1 b2 pressure>
int TclModelBuilder_addBBarFourNodeQuadUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                          TclModelBuilder *theBuilder) {
    return parseFourNodeQuadUP(interp, argc, argv, theDomain, theBuilder, true);
}
