#ifndef TclBeamWithHinges3dCommand_h
#define TclBeamWithHinges3dCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element beamWithHinges[1-4] in a 3-D model: a force-based spatial element with plastic-hinge sections
// at the ends and an elastic interior (E A Iz Iy G J).
int TclModelBuilder_addBeamWithHinges3d(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                        Domain *theDomain, TclModelBuilder *theBuilder);

#endif
