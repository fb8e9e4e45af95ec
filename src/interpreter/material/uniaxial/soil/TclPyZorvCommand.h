#ifndef TclPyZorvCommand_h
#define TclPyZorvCommand_h

class UniaxialMaterial;

// uniaxialMaterial pyZORV (or PYZORV) tag soilType pult y50 Cd: exactly five values, read through
// the input cursor; pult and y50 must be positive.
UniaxialMaterial *TVL_pyZORV();

#endif
