#ifndef TclFTrussCommand_h
#define TclFTrussCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element fTruss eleTag iNode jNode A E: a plane truss bar computed by the element routine elmt02.
int TclModelBuilder_addFTruss(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                              Domain *theDomain, TclModelBuilder *theBuilder);

#endif
