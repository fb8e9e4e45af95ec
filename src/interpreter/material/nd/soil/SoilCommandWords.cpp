#include "core/StandardStream.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"

namespace SoilCommandWords {

void insufficient(int argc, const char **argv, const char *usage) {
    errorStream << "WARNING insufficient arguments\n";
    printCommand(argc, argv);
    errorStream << usage;
}

bool readNumber(Tcl_Interp *interp, const char *word, double &value, const char *name, const char *command, int tag) {
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    errorStream << "WARNING invalid " << name << "\n" << command << tag << "\n";
    return false;
}

bool readCurve(Tcl_Interp *interp, int argc, const char **argv, int first, int n, double *points, const char *command,
               int tag) {
    if (argc < first + 2 * n) {
        errorStream << "WARNING invalid user G/Gmax curve: " << 2 * n << " numbers wanted after numberOfYieldSurf\n"
                    << command << tag << "\n";
        return false;
    }
    for (int i = 0; i < 2 * n; i++)
        if (!readNumber(interp, argv[first + i], points[i], "user G/Gmax curve point", command, tag))
            return false;
    return true;
}

}  // namespace SoilCommandWords
