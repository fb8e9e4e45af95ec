#ifndef TclSoilSpringMaterialCommand_h
#define TclSoilSpringMaterialCommand_h

#include <tcl.h>

#include <string>
#include <vector>

class Domain;
class UniaxialMaterial;

// The soil-spring link of the uniaxialMaterial command's fallback chain: "PySimple1",
// "QzSimple1", "TzSimple1", their second forms "PySimple2", "QzSimple2", "TzSimple2" (the same
// words), and the liquefaction keywords "PyLiq1" and "TzLiq1".
enum class SoilSpringOutcome {
    NotMine,      // not a soil-spring keyword: the chain goes on
    Built,        // the material is handed back
    Refused       // bad words or parameters (after the message)
};

// The soil-spring keywords, in table order.
std::vector<std::string> soilSpringMaterialKeywords();

SoilSpringOutcome TclSoilSpringMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc,
                                               const char **argv, Domain *theDomain,
                                               UniaxialMaterial *&theMaterial);

#endif
