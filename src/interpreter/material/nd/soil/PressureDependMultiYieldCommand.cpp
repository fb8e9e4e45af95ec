// nDMaterial PressureDependMultiYield tag nd rho refShearModul refBulkModul frictionAng peakShearStra
//     refPress pressDependCoe phaseTransformAngle contractionParam1 dilationParam1 dilationParam2
//     liquefactionParam1 liquefactionParam2 liquefactionParam4 <numberOfYieldSurf 20 | -n points>
//     <e 0.6> <volLimit1 0.9> <volLimit2 0.02> <volLimit3 0.7> <pAtm 101> <cohesi 0.3> <Hv 0> <Pv 1>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "interpreter/WordRanges.h"

using namespace SoilCommandWords;

// Same scheme as the 02 parser, with 15 mandatory numbers instead of 13 and 8 optional ones
// instead of 12. Since the two commands order their words differently, an index into v or o means
// something else here.
NDMaterial *TclCommand_PressureDependMultiYield(Tcl_Interp *interp, int argc, const char **argv) {
    // Eighteen words are the command, the keyword, the tag and 15 numbers, which makes argv[2] to
    // argv[17] available to the reads below.
    if (argc < 18) {
        insufficient(argc, argv,
                     "Want: nDMaterial PressureDependMultiYield tag? nd? rho? refShearModul? refBulkModul? \n"
                     "frictionAng? peakShearStra? refPress? pressDependCoe? phaseTransformAngle? \n"
                     "contractionParam1? dilationParam1? dilationParam2? liquefactionParam1? \n"
                     "liquefactionParam2? liquefactionParam4? <numberOfYieldSurf=20?> <e=0.6? volLimit1=0.9? \n"
                     "volLimit2=0.02? volLimit3=0.7? pAtm=101.? cohesi=0.3? Hv=0? Pv=1.?> \n");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid PressureDependMultiYield tag" << "\n";
        return nullptr;
    }
    const char *command = "nDMaterial PressureDependMultiYield: ";
    static const char *const names[15] = {"nd",           "rho",           "refShearModul",      "refBulkModul",
                                          "frictionAng",  "peakShearStra", "refPress",           "pressDependCoe",
                                          "phaseTransformAngle", "contractionParam1", "dilationParam1",
                                          "dilationParam2", "liquefactionParam1", "liquefactionParam2",
                                          "liquefactionParam4"};
    // v[i] holds word 3 + i: v[0] is nd, v[8] phaseTransformAngle, v[9] contractionParam1, v[14]
    // liquefactionParam4.
    double v[15];
    for (int i = 0; i < 15; i++)
        if (!readNumber(interp, argv[3 + i], v[i], names[i], command, tag))
            return nullptr;
    int word = 18;
    double surfaces = 20.0;
    if (word < argc && !readNumber(interp, argv[word++], surfaces, "numberOfYieldSurf", command, tag))
        return nullptr;
    int numSurfaces = truncateToInt(surfaces);
    std::vector<double> curve;
    // Both the real value and its int form are tested. -39.5 lies inside the open range and asks
    // for a curve, while -40 does not. A small negative fraction whose int form is 0 is no curve
    // either, so the vector is not sized for zero points. With -4 the curve takes 8 numbers from
    // words 18 onwards... starting at word 19, and `word` ends at 27.
    if (surfaces > -40.0 && surfaces < 0.0 && numSurfaces < 0) {
        numSurfaces = -numSurfaces;
        curve.resize(2 * numSurfaces);
        if (!readCurve(interp, argc, argv, word, numSurfaces, curve.data(), command, tag))
            return nullptr;
        word += 2 * numSurfaces;
    }
    static const char *const optionalNames[8] = {"e", "volLimit1", "volLimit2", "volLimit3",
                                                 "pAtm", "cohesi", "Hv", "Pv"};
    // These defaults are not those of the 02 command: cohesi is 0.3 here against 0.1 there, and
    // the list starts directly with e. Words that are not given leave their entry as it stands.
    double o[8] = {0.6, 0.9, 0.02, 0.7, 101.0, 0.3, 0.0, 1.0};
    for (int i = 0; i < 8 && word < argc; i++)
        if (!readNumber(interp, argv[word++], o[i], optionalNames[i], command, tag))
            return nullptr;
    // A null pointer tells the material that no user curve was given, in which case numSurfaces is
    // the plain count, 20 by default.
    const double *points = curve.empty() ? nullptr : curve.data();
    int nd = truncateToInt(v[0]);
    // From the optional values the check takes e (o[0]), pAtm (o[4]) and cohesi (o[5]). It must
    // come before `new`, since a refusal returns without anything to release.
    if (PressureDependMultiYield::checkParameters(tag, nd, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                                  numSurfaces, points, o[0], o[4], o[5]) != 0)
        return nullptr;
    // `word` is now the first position that was not read, which lets SkippedWords account for
    // surplus words at the end of the command.
    return SkippedWords::built(new PressureDependMultiYield(tag, nd, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                                            v[9], v[10], v[11], v[12], v[13], v[14], numSurfaces,
                                                            points, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]),
                               argc, argv, word);
}
