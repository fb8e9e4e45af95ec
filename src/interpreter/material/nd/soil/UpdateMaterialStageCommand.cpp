// updateMaterialStage -material matTag -stage value <-parameter paramTag>: switches every copy of a
// staged material (elastic 0, plastic 1, ...) through a MaterialStageParameter added to the domain.
// Every word is checked before the parameter is added, and a parameter that reached no material
// or whose value a material refused is taken out again, so a refused command leaves the model as
// it was.
#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/MaterialStageParameter.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"

int TclModelBuilder_updateMaterialStage(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    Domain &domain = activeDomain != nullptr ? *activeDomain : theDomain;
    if (argc < 5) {
        errorStream << "WARNING insufficient number of UpdateMaterialStage arguments\n";
        errorStream << "Want: UpdateMaterialStage material matTag? stage value?" << "\n";
        return TCL_ERROR;
    }
    if (std::strcmp(argv[1], "-material") != 0) {
        errorStream << "WARNING UpdateMaterialStage: Only accept parameter '-material' for now" << "\n";
        return TCL_ERROR;
    }
    int materialTag;
    if (Tcl_GetInt(interp, argv[2], &materialTag) != TCL_OK) {
        errorStream << "WARNING MYSstage: invalid material tag" << "\n";
        return TCL_ERROR;
    }
    int parameterTag = domain.getNumParameters() + 1;
    while (domain.getParameter(parameterTag) != nullptr)
        parameterTag++;
    if (argc >= 6 && std::strcmp(argv[5], "-parameter") == 0) {
        if (argc < 7 || Tcl_GetInt(interp, argv[6], &parameterTag) != TCL_OK) {
            errorStream << "WARNING UpdateMaterialStage: invalid parameter tag" << "\n";
            return TCL_ERROR;
        }
    }
    if (std::strcmp(argv[3], "-stage") != 0) {
        errorStream << "WARNING UpdateMaterialStage: Only accept parameter '-stage' for now" << "\n";
        return TCL_ERROR;
    }
    int stage;
    if (Tcl_GetInt(interp, argv[4], &stage) != TCL_OK) {
        errorStream << "WARNING UpdateMaterialStage: invalid parameter value" << "\n";
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);

    MaterialStageParameter *parameter = new MaterialStageParameter(parameterTag, materialTag);
    if (!domain.addParameter(parameter)) {
        errorStream << "WARNING could not add updateMaterialStage - MaterialStageParameter to domain" << "\n";
        delete parameter;
        return TCL_ERROR;
    }
    // the registration has printed its "no effect" warning when no material answered
    bool reached = parameter->getNumTargets() > 0;
    if (!reached || domain.updateParameter(parameterTag, stage) != 0) {
        if (reached)
            errorStream << "WARNING UpdateMaterialStage: invalid parameter value" << "\n";
        domain.removeParameter(parameterTag);
        delete parameter;
        return TCL_ERROR;
    }
    const bool parameterGiven = argc >= 6 && std::strcmp(argv[5], "-parameter") == 0;
    SkippedWords::warnRest("updateMaterialStage", materialTag, argc, argv, parameterGiven ? 7 : 5);
    return TCL_OK;
}
