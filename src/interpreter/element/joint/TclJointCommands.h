#ifndef TclJointCommands_h
#define TclJointCommands_h

#include <tcl.h>

class Domain;
class Element;
class TclModelBuilder;

// element Joint2D tag I J K L C matC largeDisp | ... matI matJ matK matL matC largeDisp (<-damage ...>)
int TclModelBuilder_addJoint2D(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                               Domain *theDomain, TclModelBuilder *theBuilder);
// element Joint3D tag I J K L M N C matX matY matZ largeDisp (<-damage dmgX dmgY dmgZ>)
int TclModelBuilder_addJoint3D(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                               Domain *theDomain, TclModelBuilder *theBuilder);
// element beamColumnJoint tag n1 n2 n3 n4 mat1 ... mat13 <heightFactor widthFactor>
int TclModelBuilder_addBeamColumnJoint(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                       Domain *theDomain, TclModelBuilder *theBuilder);
// element ElasticTubularJoint tag iNode jNode braceD braceAngle E chordD chordT chordAngle (argument cursor)
Element *TVL_ElasticTubularJoint();

#endif
