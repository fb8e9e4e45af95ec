#ifndef LimitCurveCommands_h
#define LimitCurveCommands_h

#include <tcl.h>

class UniaxialMaterial;

// limitCurve Axial|ThreePoint|Shear tag eleTag ...: builds a curve and adds it to the limit-curve
// registry; TCL_OK, or TCL_ERROR after its message with nothing added.
int TclModelBuilder_limitCurve(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

// Family parser of the uniaxialMaterial command for the type word "LimitState": null at once for
// any other word; for "LimitState" a new material, or null after its messages.
UniaxialMaterial *TclModelBuilder_defineLimitStateMaterial(ClientData clientData, Tcl_Interp *interp, int argc,
                                                          const char **argv);

// "Input command: " and every word followed by a blank, then a newline, on the error stream.
void echoInputCommand(int argc, const char **argv);

// Empties the limit-curve registry (the model builder's destructor calls it).
void clearLimitCurveCommand();

#endif
