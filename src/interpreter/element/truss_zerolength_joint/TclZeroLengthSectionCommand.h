#ifndef TclZeroLengthSectionCommand_h
#define TclZeroLengthSectionCommand_h

#include <tcl.h>

class Element;
class Domain;
class TclModelBuilder;

// element zeroLengthSection tag iNode jNode secTag <-orient x1 x2 x3 y1 y2 y3> <-doRayleigh>
int TclModelBuilder_addZeroLengthSection(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder);

// element CoupledZeroLength tag iNode jNode dirn1 dirn2 matTag <useRayleigh>, read through the cursor
Element *TVL_CoupledZeroLength();

#endif
