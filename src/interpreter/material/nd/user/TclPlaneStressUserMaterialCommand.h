#ifndef TclPlaneStressUserMaterialCommand_h
#define TclPlaneStressUserMaterialCommand_h

#include <tcl.h>

class NDMaterial;

// nDMaterial PlaneStressUserMaterial tag nstatevs nprops prop1 ... propn over the built-in concrete
// routine: at least 39 state variables and the 7 properties fc ft fcu eps0 epscu etu beta.
NDMaterial *TclPlaneStressUserMaterial(Tcl_Interp *interp, int argc, const char **argv);

#endif
