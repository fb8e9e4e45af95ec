#include "analysis/sensitivity/SensitivityAlgorithm.h"

#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/sensitivity/SensitivityIntegrator.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "system_of_eqn/LinearSOE.h"

SensitivityAlgorithm::SensitivityAlgorithm(Domain *domain, EquiSolnAlgo *algorithm, SensitivityIntegrator *integrator,
                                           int type)
    : theDomain(domain), theAlgorithm(algorithm), theSensitivityIntegrator(integrator), analysisType(type) {}

void SensitivityAlgorithm::setLinks(EquiSolnAlgo *theNewAlgorithm, SensitivityIntegrator *theNewIntegrator) {
    theAlgorithm = theNewAlgorithm;
    theSensitivityIntegrator = theNewIntegrator;
}

void SensitivityAlgorithm::deactivateAll() {
    ParameterIter &params = theDomain->getParameters();
    Parameter *theParam;
    while ((theParam = params()) != nullptr)
        theParam->activate(false);
}

int SensitivityAlgorithm::computeSensitivities() {
    if (theAlgorithm == nullptr) {
        errorStream << "ERROR the FE algorithm must be defined before " << "the sensitivity algorithm\n";
        return -1;
    }
    LinearSOE *theSOE = theAlgorithm->getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "ERROR the FE linearSOE must be defined before " << "the sensitivity algorithm\n";
        return -1;
    }
    // The tangent at the converged state is often the matrix the analysis factored last (a linear
    // model, a step that ended on an unchanged tangent): the system keeps those factors and the
    // first solve substitutes with them when the re-formed tangent is the same bit for bit.
    theSOE->keepFactorsOfUnchangedMatrix(true);
    IncrementalIntegrator *theIncInt = theAlgorithm->getIncrementalIntegratorPtr();
    if (theIncInt == nullptr) {
        errorStream << "ERROR the FE integrator must be defined before " << "the sensitivity algorithm\n";
        return -1;
    }
    if (theIncInt->formTangent(CURRENT_TANGENT) < 0) {
        errorStream << "WARNING SensitivityAlgorithm::computeGradients() -"
                    << "the Integrator failed in formTangent()\n";
        return -1;
    }
    theSOE->zeroB();
    if (theSensitivityIntegrator == nullptr) {
        errorStream << "ERROR SensitivityAlgorithm::computeSensitivities() -" << "the SensitivityIntegrator is NULL\n";
        return -1;
    }
    theSensitivityIntegrator->formIndependentSensitivityRHS();

    deactivateAll();
    int numGrads = theDomain->getNumParameters();
    ParameterIter &params = theDomain->getParameters();
    Parameter *theParam;
    while ((theParam = params()) != nullptr) {
        theParam->activate(true);
        theSOE->zeroB();
        int gradNumber = theParam->getGradIndex();
        theSensitivityIntegrator->formSensitivityRHS(gradNumber);
        // The first solve factors the tangent (or keeps the factors of the same matrix); zeroB
        // keeps them, so every later parameter only back-substitutes.
        if (theSOE->solveWithFactorsOfUnchangedMatrix() < 0) {
            errorStream << "WARNING SensitivityAlgorithm::computeSensitivities() - the LinearSOE failed to solve"
                        << " for parameter " << theParam->getTag() << "\n";
            theParam->activate(false);
            return -1;
        }
        theSensitivityIntegrator->saveSensitivity(theSOE->getX(), gradNumber, numGrads);
        theSensitivityIntegrator->commitSensitivity(gradNumber, numGrads);
        theParam->activate(false);
    }
    return 0;
}
