#ifndef TclGroundMotionCommand_h
#define TclGroundMotionCommand_h

#include <tcl.h>

class MultiSupportPattern;

// groundMotion tag Series|Plain <-accel s> <-vel s> <-disp s> <-int i>
// groundMotion tag Interpolated m1 m2 ... -fact f1 f2 ...
// adds a ground motion to the current multi-support pattern. TCL_OK or TCL_ERROR after a message.
int TclGroundMotionCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                           MultiSupportPattern *thePattern);

#endif
