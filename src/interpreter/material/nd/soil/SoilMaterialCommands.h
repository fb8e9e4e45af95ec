#ifndef SoilMaterialCommands_h
#define SoilMaterialCommands_h

#include <tcl.h>

#include <vector>

class NDMaterial;
class TclModelBuilder;

// Parsers of the soil keywords of `nDMaterial`. Each reads the whole command (word 1 the keyword),
// or the argument cursor after the keyword for the TVL_ forms; a refusal prints its message and
// gives null before anything is built.
NDMaterial *TclCommand_PressureIndependMultiYield(Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *TclCommand_PressureDependMultiYield(Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *TclCommand_PressureDependMultiYield02(Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *TclCommand_MultiYieldSurfaceClay(Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *TclCommand_FluidSolidPorous(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder);
NDMaterial *TclCommand_PressureDependentElastic3D(Tcl_Interp *interp, int argc, const char **argv);
NDMaterial *TVL_InitialStateAnalysisWrapper();
NDMaterial *TVL_ContactMaterial2D();
NDMaterial *TVL_DruckerPrager();
NDMaterial *TVL_ManzariDafalias();
NDMaterial *TVL_BoundingCamClay();

// Shared word readers of these parsers.
namespace SoilCommandWords {
// "WARNING insufficient arguments", the echo of the command, then the usage lines.
void insufficient(int argc, const char **argv, const char *usage);
// A number, or "WARNING invalid <name>" and "<command>: <tag>" on the error stream.
bool readNumber(Tcl_Interp *interp, const char *word, double &value, const char *name, const char *command, int tag);
// User G/Gmax points: 2n numbers from word `first`; false with a message when fewer are left or
// one is no number.
bool readCurve(Tcl_Interp *interp, int argc, const char **argv, int first, int n, double *points,
               const char *command, int tag);
// The words the two total-stress multi-yield keywords share, "nDMaterial <keyword> tag nd rho
// refShearModul refBulkModul cohesi peakShearStra <frictionAng 0> <refPress 100>
// <pressDependCoe 0> <numberOfYieldSurf 20 | -n gamma1 ratio1 ...>", read into `v` (nd ..
// numberOfYieldSurf) with the surface count and the user curve (empty for the automatic one);
// false after the message of the first bad word.
bool readTotalStressWords(Tcl_Interp *interp, int argc, const char **argv, const char *keyword, int &tag,
                          double v[10], int &numSurfaces, std::vector<double> &curve);
}  // namespace SoilCommandWords

#endif
