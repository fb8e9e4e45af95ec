// nDMaterial PressureDependMultiYield02 tag nd rho refShearModul refBulkModul frictionAng
//     peakShearStra refPress pressDependCoe phaseTransformAngle contractionParam1 contractionParam3
//     dilationParam1 dilationParam3 <numberOfYieldSurf 20 | -n and n (strain, G/Gmax) pairs>
//     <contractionParam2 5> <dilationParam2 3> <liquefactionParam1 1> <liquefactionParam2 0>
//     <e 0.6> <volLimit1 0.9> <volLimit2 0.02> <volLimit3 0.7> <atm 101> <cohesi 0.1> <Hv 0> <Pv 1>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/WordRanges.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/PressureDependMultiYield02.h"

using namespace SoilCommandWords;

// Parsing runs left to right and stops at the first bad word, so nothing is allocated until the
// words read here and the material's own parameter check have passed. The local `word` tracks the
// next unread position, because the optional G/Gmax curve shifts where the remaining optional
// words begin.
NDMaterial *TclCommand_PressureDependMultiYield02(Tcl_Interp *interp, int argc, const char **argv) {
    // Sixteen words are the command, the keyword, the tag and the 13 mandatory numbers, so argv[2]
    // to argv[15] can be read below without further bounds checks.
    if (argc < 16) {
        insufficient(argc, argv,
                     "Want: nDMaterial PressureDependMultiYield02 tag? nd? \n"
                     "rho? refShearModul? refBulkModul? \n"
                     "frictionAng? peakShearStra? refPress? \n"
                     "pressDependCoe? phaseTransformAngle? contractionParam1? \n"
                     "contractionParam3? dilationParam1? dilationParam3? \n"
                     "numberOfYieldSurf (=20)? contractionParam2=5.0? dilationParam2=3.0? \n"
                     "liquefactionParam1=1.0? liquefactionParam2=0.0? e (=0.6)? \n"
                     "volLimit1 (=0.9)? volLimit2 (=0.02)? volLimit3 (=0.7)? \n"
                     "Atmospheric pressure (=101)? cohesi (=.1)? \n");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid PressureDependMultiYield02 tag" << "\n";
        return nullptr;
    }
    const char *command = "nDMaterial PressureDependMultiYield02: ";
    static const char *const names[13] = {"nd",
                                          "rho",
                                          "refShearModul",
                                          "refBulkModul",
                                          "frictionAng",
                                          "peakShearStra",
                                          "refPress",
                                          "pressDependCoe",
                                          "phaseTransformAngle",
                                          "contractionParam1",
                                          "contractionParam3",
                                          "dilationParam1",
                                          "dilationParam3"};
    // v[i] holds word 3 + i, in the order of `names`: v[0] is nd, v[4] frictionAng, v[12]
    // dilationParam3. nd is read as a real number too and becomes an int further down.
    double v[13];
    for (int i = 0; i < 13; i++)
        if (!readNumber(interp, argv[3 + i], v[i], names[i], command, tag))
            return nullptr;
    int word = 16;
    double surfaces = 20.0;
    if (word < argc && !readNumber(interp, argv[word++], surfaces, "numberOfYieldSurf", command, tag))
        return nullptr;
    int numSurfaces = truncateToInt(surfaces);
    std::vector<double> curve;
    // A negative count announces a user curve of that many (strain, G/Gmax) pairs. With -3,
    // numSurfaces becomes 3, the curve takes 6 numbers from words 17 to 22, and `word` moves from
    // 17 to 23. Counts of -100 and below are not taken as a curve and go to checkParameters still
    // negative.
    if (numSurfaces < 0 && numSurfaces > -100) {
        numSurfaces = -numSurfaces;
        curve.resize(2 * numSurfaces);
        if (!readCurve(interp, argc, argv, word, numSurfaces, curve.data(), command, tag))
            return nullptr;
        // readCurve gets `word` by value, so the position has to be advanced here, or the optional
        // words would be read from the curve's numbers.
        word += 2 * numSurfaces;
    }
    static const char *const optionalNames[12] = {"contractionParam2", "dilationParam2", "liquefactionParam1",
                                                  "liquefactionParam2", "e", "volLimit1", "volLimit2",
                                                  "volLimit3", "atmospheric pressure", "cohesi", "Hv", "Pv"};
    // The optional words are positional, so giving e means giving the four before it. The loop
    // ends when the words run out and the remaining entries keep these defaults. This order must
    // match `optionalNames` and the o[] indices used in the calls below.
    double o[12] = {5.0, 3.0, 1.0, 0.0, 0.6, 0.9, 0.02, 0.7, 101.0, 0.1, 0.0, 1.0};
    for (int i = 0; i < 12 && word < argc; i++)
        if (!readNumber(interp, argv[word++], o[i], optionalNames[i], command, tag))
            return nullptr;
    const double *points = curve.empty() ? nullptr : curve.data();
    int nd = truncateToInt(v[0]);
    // Besides the mandatory values, the check takes e (o[4]), volLimit1 (o[5]), atmospheric
    // pressure (o[8]) and cohesi (o[9]). Any nonzero result refuses the command before the
    // material is created.
    if (PressureDependMultiYield02::checkParameters(tag, nd, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                                    numSurfaces, points, o[4], o[5], o[8], o[9]) != 0)
        return nullptr;
    return SkippedWords::built(new PressureDependMultiYield02(tag, nd, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                                              v[9], v[10], v[11], v[12], numSurfaces, points, o[0],
                                                              o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9],
                                                              o[10], o[11]),
                               argc, argv, word);
}
