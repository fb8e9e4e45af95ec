#ifndef TclSliderBearingCommand_h
#define TclSliderBearingCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element singleFPBearing eleTag iNode jNode frnMdlTag R h uy -P matTag -Mz matTag <options>
int TclModelBuilder_addSingleFPBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                       TclModelBuilder *theBuilder);
// element flatSliderBearing eleTag iNode jNode frnMdlTag uy -P matTag -Mz matTag <options>
// options: -orient x1 x2 x3 y1 y2 y3, -shearDist s, -doRayleigh, -mass m, -iter maxIter tol.
// Spatial models (ndm 3, ndf 6): -P -T -My -Mz and -orient <x1 x2 x3> y1 y2 y3.
int TclModelBuilder_addFlatSliderBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder);

#endif
