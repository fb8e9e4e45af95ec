#ifndef TclDamageRecorderCommand_h
#define TclDamageRecorderCommand_h

#include <tcl.h>

class Domain;
class Recorder;

// recorder Damage eleID <-time | -load | -dT dt> <-file name> -section secID... <-dof i> -damage tag
// (also "ElementDamage", "damage", "elementDamage"): a new DamageRecorder, or null after a message.
Recorder *parseDamageRecorder(Tcl_Interp *interp, int argc, const char **argv, Domain &theDomain);

#endif
