#ifndef TclElastomericBearingCommand_h
#define TclElastomericBearingCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element elastomericBearing eleTag iNode jNode ke fy alpha -P matTag -Mz matTag
//     <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-mass m>
// Spatial models (ndm 3, ndf 6): -P -T -My -Mz and <-orient <x1 x2 x3> y1 y2 y3>.
int TclModelBuilder_addElastomericBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                          Domain *theDomain, TclModelBuilder *theBuilder);

#endif
