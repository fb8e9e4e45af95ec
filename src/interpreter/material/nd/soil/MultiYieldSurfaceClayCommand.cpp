// nDMaterial MultiYieldSurfaceClay tag nd rho refShearModul refBulkModul cohesi peakShearStra
//     <frictionAng 0> <refPress 100> <pressDependCoe 0> <numberOfYieldSurf 20 | -n gamma1 ratio1 ...>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/WordRanges.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"

using namespace SoilCommandWords;

// Reads up to ten numbers by position, optionally followed by a user-defined curve, and leaves the
// range checks to the material class. Nothing is built unless those checks return 0.
NDMaterial *TclCommand_MultiYieldSurfaceClay(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 9) {
        insufficient(argc, argv,
                     "Want: nDMaterial MultiYieldSurfaceClay tag? nd? \n"
                     "rho? refShearModul? refBulkModul? \n"
                     "cohesi? peakShearStra? frictionAng (=0)? \n"
                     "refPress (=100)? pressDependCoe (=0.0)? numberOfYieldSurf (=20)? \n");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid MultiYieldSurfaceClay tag" << "\n";
        return nullptr;
    }
    static const char *const names[10] = {"nd",           "rho",           "refShearModul", "refBulkModul",
                                          "cohesi",       "peakShearStra", "frictionAng",   "refPress",
                                          "pressDependCoe", "numberOfYieldSurf"};
    const char *command = "nDMaterial MultiYieldSurfaceClay: ";
    // The last four entries are the defaults for optional words; the loop stops at the end of the
    // command and leaves them in place.
    double v[10] = {0, 0, 0, 0, 0, 0, 0.0, 100.0, 0.0, 20.0};
    for (int i = 0; i < 10 && 3 + i < argc; i++)
        if (!readNumber(interp, argv[3 + i], v[i], names[i], command, tag))
            return nullptr;
    int numSurfaces = truncateToInt(v[9]);
    std::vector<double> curve;
    // A negative surface count announces a curve: -3 becomes 3 surfaces and six numbers, read from
    // word 13, just after the count. The -40 limit bounds the size of the array, and the test on
    // the truncated value excludes fractions such as -0.5, which truncate to 0.
    if (v[9] > -40.0 && v[9] < 0.0 && numSurfaces < 0) {
        numSurfaces = -numSurfaces;
        curve.resize(2 * numSurfaces);
        if (!readCurve(interp, argc, argv, 13, numSurfaces, curve.data(), command, tag))
            return nullptr;
    }
    // Null tells the class that no curve was given. Otherwise it points into the local vector,
    // which lives until this function returns.
    const double *points = curve.empty() ? nullptr : curve.data();
    int nd = truncateToInt(v[0]);
    if (MultiYieldSurfaceClay::checkParameters(tag, nd, v[2], v[3], v[4], v[5], v[6], v[7], numSurfaces, points) !=
        0)
        return nullptr;
    return new MultiYieldSurfaceClay(tag, nd, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], numSurfaces, points);
}
