#ifndef SnapMaterialParsers_h
#define SnapMaterialParsers_h

#include <tcl.h>

#include <string>
#include <vector>

// The snap-family and hyperbolic-gap parsers of the uniaxialMaterial command. They check the words
// (counts, tag, values, damage-model tags) and the constructor's conditions with their messages;
// a refused command builds nothing.

class UniaxialMaterial;

enum class SnapOutcome {
    NotSnap,    // not a snap keyword: the family chain goes on
    Refused,    // a snap keyword with bad words (after the message)
    WellFormed  // a snap keyword whose words are all good (built holds the material)
};

// For every keyword that reaches it: the tag must be an integer ("WARNING invalid uniaxialMaterial
// tag" and the echo otherwise, NotSnap); then the snap keywords' counts and values.
SnapOutcome TclSnapMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                   UniaxialMaterial *&built);

// uniaxialMaterial HyperbolicGapMaterial tag Kmax Kur Rf Fult gap: TCL_ERROR after the message of
// the first bad word, or after the not-available message when all are good.
// The snap keywords, in table order.
std::vector<std::string> snapMaterialKeywords();

int TVL_HyperbolicGapMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
