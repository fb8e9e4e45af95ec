#include "interpreter/AnalysisTeardown.h"

#include <tcl.h>

#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "interpreter/ShellState.h"

void clearAnalysisPieces() {
    // Each analysis deletes every piece it holds; the variable-step analysis is the transient one.
    if (theStaticAnalysis != nullptr) {
        theStaticAnalysis->clearAll();
        delete theStaticAnalysis;
    }
    DirectIntegrationAnalysis *variable = theVariableTimeStepAnalysis;
    if (theTransientAnalysis != nullptr) {
        theTransientAnalysis->clearAll();
        delete theTransientAnalysis;
    }
    if (variable != nullptr && variable != theTransientAnalysis) {
        variable->clearAll();
        delete variable;
    }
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
