// nDMaterial PressureIndependMultiYield tag nd rho refShearModul refBulkModul cohesi peakShearStra
//     <frictionAng 0> <refPress 100> <pressDependCoe 0> <numberOfYieldSurf 20 | -n gamma1 ratio1 ...>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/WordRanges.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/PressureIndependMultiYield.h"

using namespace SoilCommandWords;

NDMaterial *TclCommand_PressureIndependMultiYield(Tcl_Interp *interp, int argc, const char **argv) {
    int tag, numSurfaces;
    double v[10];
    std::vector<double> curve;
    if (!readTotalStressWords(interp, argc, argv, "PressureIndependMultiYield", tag, v, numSurfaces, curve))
        return nullptr;
    const double *points = curve.empty() ? nullptr : curve.data();
    int nd = truncateToInt(v[0]);
    if (PressureIndependMultiYield::checkParameters(tag, nd, v[2], v[3], v[4], v[5], v[6], v[7], v[8], numSurfaces,
                                                    points) != 0)
        return nullptr;
    // the curve's points follow numberOfYieldSurf; nothing is read after them
    return SkippedWords::built(new PressureIndependMultiYield(tag, nd, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                                              numSurfaces, points),
                               argc, argv, 13 + static_cast<int>(curve.size()));
}
