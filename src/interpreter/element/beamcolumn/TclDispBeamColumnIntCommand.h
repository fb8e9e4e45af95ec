#ifndef TclDispBeamColumnIntCommand_h
#define TclDispBeamColumnIntCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element dispBeamColumnInt eleTag iNode jNode nIP secTag transfTag C1 <-mass massDens>
// element dispBeamColumnInt eleTag iNode jNode nIP -sections secTag1 ... secTagN transfTag C1 <-mass massDens>
int TclModelBuilder_addDispBeamColumnInt(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder);

#endif
