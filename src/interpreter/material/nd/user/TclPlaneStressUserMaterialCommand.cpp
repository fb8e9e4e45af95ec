/*
 * Turns a PlaneStressUserMaterial command into a material, after checking its counts and the
 * properties that the concrete law divides by. The words are taken in order: tag, number of state
 * variables, number of properties, then the properties themselves. The counts are checked before
 * the property vector is sized from them, and the ratios are tested only once the values are known
 * to be finite. A refusal prints a warning and returns null before a material is created.
 */
#include "interpreter/material/nd/user/TclPlaneStressUserMaterialCommand.h"

#include <cmath>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/user/PlaneStressUserMaterial.h"
#include "interpreter/WordRanges.h"

namespace {
// Shared by the three property refusals below: too few words, a value that is no finite number,
// and a combination the law cannot use.
void invalidProp(int tag) { errorStream << "WARNING invalid prop" << "\n" << "PlaneStressUserMaterial: " << tag << "\n"; }
}  // namespace

NDMaterial *TclPlaneStressUserMaterial(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: nDMaterial PlaneStressUserMaterial tag? nstatevs? nprops? prop1? ... propn?" << "\n";
        return nullptr;
    }
    int tag, nstatevs, nprops;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nDMaterial PlaneStressUserMaterial tag" << "\n";
        return nullptr;
    }
    // the built-in routine reads and writes 39 state variables and reads 7 properties
    if (Tcl_GetInt(interp, argv[3], &nstatevs) != TCL_OK || nstatevs < 39 || nstatevs > maxCountWord) {
        errorStream << "WARNING invalid nDMaterial PlaneStressUserMaterial nstatevs" << "\n";
        // The word is parsed a second time to tell the two causes apart: the range is explained
        // only if the word was an integer, as with 38, and not if it was no number at all.
        if (Tcl_GetInt(interp, argv[3], &nstatevs) == TCL_OK)
            errorStream << "the concrete routine needs at least 39 state variables, and at most " << maxCountWord
                        << " can be kept\n";
        return nullptr;
    }
    if (Tcl_GetInt(interp, argv[4], &nprops) != TCL_OK || nprops < 7) {
        errorStream << "WARNING invalid nDMaterial PlaneStressUserMaterial nprops" << "\n";
        if (Tcl_GetInt(interp, argv[4], &nprops) == TCL_OK)
            errorStream << "the concrete routine needs the 7 properties fc ft fcu eps0 epscu etu beta\n";
        return nullptr;
    }
    // Written as a subtraction because 5 + nprops could overflow for a huge count. It also bounds
    // the vector below by the number of words really given.
    if (nprops > argc - 5) {
        invalidProp(tag);
        return nullptr;
    }
    std::vector<double> props(nprops);
    for (int i = 0; i < nprops; i++)
        if (Tcl_GetDouble(interp, argv[5 + i], &props[i]) != TCL_OK || !std::isfinite(props[i])) {
            invalidProp(tag);
            return nullptr;
        }
    // the parabola divides by eps0, the tension law by the cracking strain ecr = ft / E0 (E0 = 2 fc /
    // eps0), the softening lines by epscu - eps0 and etu - ecr
    const double fc = std::fabs(props[0]), ft = std::fabs(props[1]), eps0 = std::fabs(props[3]);
    const double epscu = std::fabs(props[4]), etu = std::fabs(props[5]);
    // The zero tests stand first, so the division by fc / eps0 is reached only with nonzero
    // values. With fc = 30, ft = 3 and eps0 = 0.002, E0 is 30000 and ecr is 0.0001, so etu must
    // exceed 0.0001. Magnitudes are compared, which lets compressive values be given with either
    // sign.
    if (fc == 0.0 || ft == 0.0 || eps0 == 0.0 || epscu == eps0 || !(etu > ft / (2.0 * fc / eps0))) {
        invalidProp(tag);
        return nullptr;
    }
    return SkippedWords::built(new PlaneStressUserMaterial(tag, nstatevs, nprops, props.data()), argc, argv, 5 + nprops);
}
