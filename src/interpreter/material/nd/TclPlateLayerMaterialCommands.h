#ifndef TclPlateLayerMaterialCommands_h
#define TclPlateLayerMaterialCommands_h

#include <tcl.h>

class NDMaterial;
class TclModelBuilder;

// Layer materials of the layered shell sections, argv[1] the keyword:
//   nDMaterial PlateRebar tag matTag angle            (uniaxial matTag along angle degrees)
//   nDMaterial PlateFromPlaneStress tag matTag gmod   (plane-stress law matTag, transverse shear gmod)
//   nDMaterial ConcreteS tag E nu fc ft Es
// Each returns the new material or none after writing its message.
NDMaterial *TclPlateRebarMaterial(Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *TclPlateFromPlaneStressMaterial(Tcl_Interp *interp, int argc, const char **argv,
                                            TclModelBuilder *builder);
NDMaterial *TclConcreteSMaterial(Tcl_Interp *interp, int argc, const char **argv);

#endif
