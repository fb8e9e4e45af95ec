// nDMaterial PressureDependentElastic3D tag E v rho <expp 0.6> <prp 100> <pop 0.5>
#include <string>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/PressureDependentElastic3D.h"

using namespace SoilCommandWords;

NDMaterial *TclCommand_PressureDependentElastic3D(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        insufficient(argc, argv, "Want: nDMaterial PressureDependentElastic3D tag? E? v? rho?\n");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid PressureDependentElastic3D tag" << "\n";
        return nullptr;
    }
    // The labels of a word that is not a number: E and v after their warning line, the others
    // alone; the optional words are labelled by how many of them the command gives.
    static const char *const warnings[6] = {"WARNING invalid E\n", "WARNING invalid v\n", "", "", "", ""};
    const char *labels[6] = {"E", "v", "rho", "expp", "prp", "pop"};
    if (argc == 7)
        labels[3] = "";
    if (argc == 8)
        labels[4] = "prp ";
    double v[6] = {0.0, 0.0, 0.0, 0.6, 100.0, 0.5};
    for (int i = 0; i < 6 && 3 + i < argc; i++)
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << warnings[i] << "nDMaterial PressureDependentElastic3D: " << labels[i] << tag << "\n";
            return nullptr;
        }
    const char *command = "nDMaterial PressureDependentElastic3D: ";
    if (!(v[0] > 0.0)) {
        errorStream << "WARNING invalid E\n" << command << "E " << tag << " - E must be positive\n";
        return nullptr;
    }
    // v = 1/2 makes lambda infinite and v <= -1 or v >= 1/2 leaves no stable isotropic solid
    if (!(v[1] > -1.0 && v[1] < 0.5)) {
        errorStream << "WARNING invalid v\n" << command << "v " << tag << " - Poisson's ratio must lie in (-1, 0.5)\n";
        return nullptr;
    }
    if (!(v[4] > 0.0)) {
        errorStream << "WARNING invalid prp\n" << command << "prp " << tag << " - the reference pressure must be positive\n";
        return nullptr;
    }
    return SkippedWords::built(new PressureDependentElastic3D(tag, v[0], v[1], v[2], v[3], v[4], v[5]), argc, argv, 9);
}
