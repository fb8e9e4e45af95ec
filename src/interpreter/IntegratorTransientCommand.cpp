// The transient keywords of the integrator command.

#include "interpreter/IntegratorTransientCommand.h"

#include <cstring>
#include <string>

#include "analysis/integrator/Newmark.h"
#include "core/StandardStream.h"
#include "interpreter/ShellState.h"

namespace {

// Newmark gamma beta <-form D|A>; a refused form keeps the current integrator.
int newmarkKeyword(Tcl_Interp *interp, int argc, const char **argv) {
    int k = argc - 2;
    if (k != 2 && k != 4) {
        errorStream << "WARNING - incorrect number of args want Newmark $gamma $beta <-form $typeUnknown>\n";
        return TCL_ERROR;
    }
    double gamma, beta;
    if (Tcl_GetDouble(interp, argv[2], &gamma) != TCL_OK || Tcl_GetDouble(interp, argv[3], &beta) != TCL_OK) {
        errorStream << "WARNING - invalid args want Newmark $gamma $beta <-form $typeUnknown>\n";
        return TCL_ERROR;
    }
    bool dispForm = true;
    if (k == 4 && std::strcmp(argv[4], "-form") == 0)
        dispForm = !(argv[5][0] == 'A' || argv[5][0] == 'a');
    installTransientIntegrator(new Newmark(gamma, beta, dispForm));
    return TCL_OK;
}

}  // namespace

int transientIntegratorKeyword(Tcl_Interp *interp, int argc, const char **argv, bool &handled) {
    handled = true;
    const char *type = argv[1];
    if (std::strcmp(type, "Newmark") == 0)
        return newmarkKeyword(interp, argc, argv);
    static const char *const knownLater[] = {
        "TRBDF2", "Bathe", "NewmarkExplicit", "NewmarkHSIncrReduct", "NewmarkHSIncrLimit",
        "NewmarkHSFixedNumIter", "NewmarkWithSensitivity", "NewNewmarkWithSensitivity", "HHT",
        "GeneralizedAlpha", "HHTGeneralized", "HHTExplicit", "HHTGeneralizedExplicit", "HHTHSIncrReduct",
        "HHTHSIncrLimit", "HHTHSFixedNumIter", "AlphaOS", "AlphaOSGeneralized", "Collocation",
        "CollocationHSIncrReduct", "CollocationHSIncrLimit", "CollocationHSFixedNumIter", "Newmark1", "HHT1",
        "WilsonTheta", "CentralDifference", "CentralDifferenceAlternative", "CentralDifferenceNoDamping"};
    for (const char *name : knownLater) {
        if (std::strcmp(type, name) == 0) {
            errorStream << "WARNING integrator " << type << " - not available yet in this build\n";
            Tcl_AppendResult(interp, "integrator ", type, " - not available yet", nullptr);
            return TCL_ERROR;
        }
    }
    handled = false;
    return TCL_OK;
}
