#ifndef TclQuarnMaterialCommand_h
#define TclQuarnMaterialCommand_h

#include <tcl.h>

#include <string>
#include <vector>

class NDMaterial;

// Family parser of the nDMaterial command for the Quarn routine materials ("ElasticQuarn",
// "QuarnElastic", "ViscousQuarn", "QuarnViscous", "J2Quarn", "QuarnJ2"): a new material, or null
// (silently when the type word is not one of them, after the messages otherwise).
// Its keywords, in the order it tries them.
std::vector<std::string> quarnMaterialKeywords();

NDMaterial *TclQuarnMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
