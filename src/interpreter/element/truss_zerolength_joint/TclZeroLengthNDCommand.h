#ifndef TclZeroLengthNDCommand_h
#define TclZeroLengthNDCommand_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element zeroLengthND eleTag iNode jNode ndTag <1dTag> <-orient x1 x2 x3 y1 y2 y3>
int TclModelBuilder_addZeroLengthND(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                    Domain *theDomain, TclModelBuilder *theBuilder);

#endif
