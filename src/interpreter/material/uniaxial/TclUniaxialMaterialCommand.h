#ifndef TclUniaxialMaterialCommand_h
#define TclUniaxialMaterialCommand_h

#include <tcl.h>

class Domain;
class UniaxialMaterial;

// uniaxialMaterial type tag args...: creates one uniaxial material and adds it to the library.
int TclUniaxialMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                               Domain *theDomain);

// Keyword parsers that read the command's words through the shared argument cursor (which
// points at the tag); each prints its own messages and returns a new material or null.
UniaxialMaterial *TVL_ElasticBilin();
UniaxialMaterial *TVL_ImpactMaterial();
UniaxialMaterial *TVL_MinMaxMaterial();
UniaxialMaterial *TVL_Maxwell();
UniaxialMaterial *TVL_ElasticMultiLinear();
UniaxialMaterial *TVL_InitStrainMaterial();
UniaxialMaterial *TVL_InitStressMaterial();

// Family parsers for type words the command does not know itself: a new material, or null
// (silently when the type is not the family's own).
UniaxialMaterial *TclKalvexMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);
UniaxialMaterial *TclSluvanMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
