#include "interpreter/AnalysisTeardown.h"

#include <tcl.h>

#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "interpreter/ShellState.h"

void clearAnalysisPieces() {
    // TODO(analysis): once the analysis drivers are built, clear and delete them here:
    //   if (theStaticAnalysis) { theStaticAnalysis->clearAll(); delete theStaticAnalysis; }
    //   if (theTransientAnalysis) { theTransientAnalysis->clearAll(); delete theTransientAnalysis; }
    // Until then no analysis can have been created, so there is nothing to delete.
    theAnalysisModel = nullptr;
    theAlgorithm = nullptr;
    theHandler = nullptr;
    theNumberer = nullptr;
    theSOE = nullptr;
    theEigenSOE = nullptr;
    theStaticIntegrator = nullptr;
    theTransientIntegrator = nullptr;
    theStaticAnalysis = nullptr;
    theTransientAnalysis = nullptr;
    theVariableTimeStepAnalysis = nullptr;
    theTest = nullptr;
}

int printAnalysisPieceWithFlag(TVL_Stream &output, bool algorithm, int flag) {
    if (algorithm) {
        if (theAlgorithm != nullptr)
            theAlgorithm->Print(output, flag);
        return TCL_OK;
    }
    if (theStaticIntegrator != nullptr)
        theStaticIntegrator->Print(output, flag);
    else if (theTransientIntegrator != nullptr)
        theTransientIntegrator->Print(output, flag);
    return TCL_OK;
}
