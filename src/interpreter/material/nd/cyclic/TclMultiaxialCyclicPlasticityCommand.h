#ifndef TclMultiaxialCyclicPlasticityCommand_h
#define TclMultiaxialCyclicPlasticityCommand_h

#include <tcl.h>

class NDMaterial;

// nDMaterial MultiaxialCyclicPlasticity|MCP tag rho K G Su Ho h m beta KCoeff <eta>
NDMaterial *TclMultiaxialCyclicPlasticity(Tcl_Interp *interp, int argc, const char **argv);

#endif
