#ifndef TclZeroLengthSectionCommand_h
#define TclZeroLengthSectionCommand_h

#include <tcl.h>

class Element;
class Domain;
class TclModelBuilder;

// element zeroLengthSection tag iNode jNode secTag <-orient x1 x2 x3 y1 y2 y3> <-doRayleigh>
// (builds and adds the element; TCL_OK or TCL_ERROR after the message).
int TclModelBuilder_addZeroLengthSection(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder);

// element CoupledZeroLength tag iNode jNode dirn1 dirn2 matTag <useRayleigh>, read through the argument
// cursor; returns the new element (the dispatcher adds it) or none.
Element *TVL_CoupledZeroLength();

#endif
