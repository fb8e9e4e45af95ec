#ifndef TclTwoNodeLinkCommand_h
#define TclTwoNodeLinkCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element twoNodeLink eleTag iNode jNode -mat matTags -dir dirs <-orient <x1 x2 x3> y1 y2 y3>
//     <-pDelta Mratios> <-shearDist sDratios> <-mass m>
int TclModelBuilder_addTwoNodeLink(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                   TclModelBuilder *theBuilder);

#endif
