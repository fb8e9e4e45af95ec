#ifndef TclTrussCommand_h
#define TclTrussCommand_h

#include <tcl.h>

class Element;
class Domain;
class TclModelBuilder;

// element truss tag iNode jNode A matTag <-rho rho> <-doRayleigh flag>, read through the argument
// cursor; returns the new element (the dispatcher adds it) or none.
Element *TVL_Truss();
// The section form (tag iNode jNode secTag ...), tried when TVL_Truss declines.
Element *TVL_TrussSectionForm();

// element zeroLength tag iNode jNode -mat m1 ... -dir d1 ... <-orient x1 x2 x3 y1 y2 y3> <-doRayleigh <flag>>
int TclModelBuilder_addZeroLength(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                  Domain *theDomain, TclModelBuilder *theBuilder);

#endif
