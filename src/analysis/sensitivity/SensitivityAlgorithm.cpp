#include "analysis/sensitivity/SensitivityAlgorithm.h"

#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/sensitivity/SensitivityIntegrator.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "system_of_eqn/LinearSOE.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

SensitivityAlgorithm::SensitivityAlgorithm(Domain *domain, EquiSolnAlgo *algorithm, SensitivityIntegrator *integrator,
                                           int type)
    : theDomain(domain), theAlgorithm(algorithm), theSensitivityIntegrator(integrator), analysisType(type) {}

void SensitivityAlgorithm::setLinks(EquiSolnAlgo *theNewAlgorithm, SensitivityIntegrator *theNewIntegrator) {
    theAlgorithm = theNewAlgorithm;
    theSensitivityIntegrator = theNewIntegrator;
}

bool SensitivityAlgorithm::allDifferentiable(Domain &theDomain, std::string &message) {
    ParameterIter &params = theDomain.getParameters();
    Parameter *theParam;
    while ((theParam = params()) != nullptr) {
        std::string why;
        if (theParam->isDifferentiable(why))
            continue;
        message = "parameter " + std::to_string(theParam->getTag());
        const std::string words = theParam->describe();
        if (!words.empty())
            message += " (" + words + ")";
        message += " cannot be differentiated: " + why;
        return false;
    }
    return true;
}

bool SensitivityAlgorithm::parametersDifferentiable() {
    // what the check depends on: the parameters' reach, the elements, which of them are damped in
    // proportion to their stiffness, and the load patterns (support motions)
    std::vector<long> reach;
    reach.push_back(theDomain->getNumElements());
    reach.push_back(theDomain->getNumLoadPatterns());
    long damped = 0;
    ElementIter &theElements = theDomain->getElements();
    Element *theEle;
    while ((theEle = theElements()) != nullptr)
        if (theEle->stiffnessDamped())
            damped++;
    reach.push_back(damped);
    ParameterIter &params = theDomain->getParameters();
    Parameter *theParam;
    while ((theParam = params()) != nullptr) {
        const Parameter::Reach mark = theParam->reachMark();
        reach.push_back(reinterpret_cast<std::intptr_t>(theParam));
        reach.push_back(theParam->getTag());
        reach.push_back(mark.components);
        reach.push_back(mark.targets);
    }
    if (reach == checkedReach)
        return true;
    std::string message;
    if (!allDifferentiable(*theDomain, message)) {
        errorStream << "WARNING SensitivityAlgorithm::computeSensitivities() - " << message.c_str() << "\n";
        checkedReach.clear();
        return false;
    }
    checkedReach = reach;
    return true;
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
    // the FE elements and DOF groups must be those of the model as it stands (a component removed
    // since the last step has been deleted)
    if (!theIncInt->formsFromCurrentModel() || theDomain->loadsRemovedSinceStep()) {
        errorStream << "WARNING SensitivityAlgorithm::computeSensitivities() - the model has changed since the "
                       "analysis last set itself up (a component was added or removed): analyze a step first\n";
        return -1;
    }
    // a system of equations given since the last step (the `system` command) is sized for the model
    // only when the next step sets the analysis up: it holds no equations to solve yet
    if (!theIncInt->systemSizedForModel()) {
        errorStream << "WARNING SensitivityAlgorithm::computeSensitivities() - the system of equations was replaced "
                       "since the analysis last set itself up and holds no equations of the model: analyze a step "
                       "first\n";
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
    if (!parametersDifferentiable())
        return -1;
    theSensitivityIntegrator->formIndependentSensitivityRHS();

    deactivateAll();
    int numGrads = theDomain->getNumGradients();
    const int batched = computeBatch(theSOE, numGrads);
    if (batched != 1)
        return batched;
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

void SensitivityAlgorithm::deactivateBatch(int numActive) {
    for (int k = 0; k < numActive; k++)
        batchParams[k]->activateForGradient(false);
}

int SensitivityAlgorithm::computeBatch(LinearSOE *theSOE, int numGrads) {
    batchParams.clear();
    batchGrads.clear();
    ParameterIter &params = theDomain->getParameters();
    Parameter *theParam;
    while ((theParam = params()) != nullptr) {
        // a kind of parameter of its own may activate more than its targets
        if (typeid(*theParam) != typeid(Parameter))
            return 1;
        batchParams.push_back(theParam);
        batchGrads.push_back(theParam->getGradIndex());
    }
    const int numBatch = static_cast<int>(batchParams.size());
    if (numBatch == 0)
        return 1;
    for (int k = 0; k < numBatch; k++)
        if (batchParams[k]->activateForGradient(true) < 0) {
            deactivateBatch(k);
            return 1;
        }
    const int size = theSOE->getNumEqn();
    const std::size_t need = static_cast<std::size_t>(numBatch) * (size > 0 ? size : 0);
    if (batchRHS.size() < need)
        batchRHS.resize(need);
    if (theSensitivityIntegrator->formSensitivityRHSBatch(batchGrads.data(), numBatch, batchRHS.data(), size) != 0) {
        deactivateBatch(numBatch);
        return 1;
    }
    for (int k = 0; k < numBatch; k++) {
        const Vector rhs(batchRHS.data() + static_cast<std::size_t>(k) * size, size);
        theSOE->setB(rhs);
        // as in the one-parameter loop: the first solve factors (or keeps the factors), the rest
        // back-substitute
        if (theSOE->solveWithFactorsOfUnchangedMatrix() < 0) {
            errorStream << "WARNING SensitivityAlgorithm::computeSensitivities() - the LinearSOE failed to solve"
                        << " for parameter " << batchParams[k]->getTag() << "\n";
            deactivateBatch(numBatch);
            return -1;
        }
        theSensitivityIntegrator->saveSensitivity(theSOE->getX(), batchGrads[k], numGrads);
    }
    theSensitivityIntegrator->commitSensitivityBatch(batchGrads.data(), numBatch, numGrads);
    deactivateBatch(numBatch);
    return 0;
}
