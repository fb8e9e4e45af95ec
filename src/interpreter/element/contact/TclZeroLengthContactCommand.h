#ifndef TclZeroLengthContactCommand_h
#define TclZeroLengthContactCommand_h

#include <tcl.h>

class Domain;
class Element;
class TclModelBuilder;

// element zeroLengthContact2D eleTag iNode jNode Kn Kt fs -normal Nx Ny
int TclModelBuilder_addZeroLengthContact2D(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                           Domain *theDomain, TclModelBuilder *theBuilder);
// element zeroLengthContact3D eleTag iNode jNode Kn Kt fs c dir <originX originY>
int TclModelBuilder_addZeroLengthContact3D(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                           Domain *theDomain, TclModelBuilder *theBuilder);
// element zeroLengthContactNTS2D eleTag -sNdNum S -mNdNum M -Nodes n1 ... Kn Kt phi (argument cursor)
Element *TVL_ZeroLengthContactNTS2D();
// element zeroLengthInterface2D eleTag -sNdNum S -mNdNum M -dof sdof mdof -Nodes n1 ... Kn Kt phi
Element *TVL_ZeroLengthInterface2D();

#endif
