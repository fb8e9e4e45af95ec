#ifndef SnapMaterialParsers_h
#define SnapMaterialParsers_h

#include <tcl.h>

// The front ends of the snap-family and hyperbolic-gap parsers of the uniaxialMaterial command.
// They check the words (counts, tag, values, damage-model tags) with their messages; the material
// classes come with the damage models, so a well-formed command is answered as not available yet.

enum class SnapOutcome {
    NotSnap,    // not a snap keyword: the family chain goes on
    Refused,    // a snap keyword with bad words (after the message)
    WellFormed  // a snap keyword whose words are all good
};

// For every keyword that reaches it: the tag must be an integer ("WARNING invalid uniaxialMaterial
// tag" and the echo otherwise, NotSnap); then the snap keywords' counts and values.
SnapOutcome TclSnapMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

// uniaxialMaterial HyperbolicGapMaterial tag Kmax Kur Rf Fult gap: TCL_ERROR after the message of
// the first bad word, or after the not-available message when all are good.
int TVL_HyperbolicGapMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
