#ifndef TclBeamWithHingesCommand_h
#define TclBeamWithHingesCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element beamWithHinges[1-4] tag ndI ndJ secTagI lenI secTagJ lenJ E A I transfTag [options]:
// a force-based element with plastic hinges at its ends and an elastic interior (E, A, I).
int TclModelBuilder_addBeamWithHinges(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                      Domain *theDomain, TclModelBuilder *theBuilder);

#endif
