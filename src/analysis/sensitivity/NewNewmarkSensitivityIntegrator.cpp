/*
 * Keeps the committed sensitivities of the parameters in memory, so that the Newmark pseudo-load
 * need not collect them from the nodes for each parameter. formIndependentSensitivityRHS refreshes
 * this history when it is out of date, gatherCommittedSensitivities then serves one parameter from
 * it to the base class, and saveSensitivity writes the new values back. The refresh has to run
 * before the first pseudo-load, because it also sets the size used for the work vectors.
 */
#include "analysis/sensitivity/NewNewmarkSensitivityIntegrator.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_GrpIter.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "system_of_eqn/LinearSOE.h"

NewNewmarkSensitivityIntegrator::NewNewmarkSensitivityIntegrator(int assemble, double gamma, double beta,
                                                                 bool dispForm)
    : NewmarkSensitivityIntegrator(assemble, gamma, beta, dispForm) {}

NewNewmarkSensitivityIntegrator::NewNewmarkSensitivityIntegrator(int assemble, double gamma, double beta,
                                                                 double aM, double bK, double bKi, double bKc,
                                                                 bool dispForm)
    : NewmarkSensitivityIntegrator(assemble, gamma, beta, aM, bK, bKi, bKc, dispForm) {}

int NewNewmarkSensitivityIntegrator::domainChanged() {
    // The history is stored by equation number, so a renumbering makes it stale even if the system
    // size stays the same. The flag is set first and therefore holds even when the base call
    // fails.
    modelChanged = true;
    return NewmarkSensitivityIntegrator::domainChanged();
}

int NewNewmarkSensitivityIntegrator::formIndependentSensitivityRHS() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr || theModel->getDomainPtr() == nullptr)
        return -1;
    int n = theModel->getDomainPtr()->getNumGradients();
    // Despite its name the method adds nothing to a right-hand side; it only decides whether the
    // history must be read again.
    if (modelChanged || n != parameterCount || theSOE->getNumEqn() != historySize)
        return setUpParameterHistory(n);
    return 0;
}

int NewNewmarkSensitivityIntegrator::setUpParameterHistory(int n) {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr || n < 0)
        return -1;
    int m = theSOE->getNumEqn();
    if (n != parameterCount || m != historySize) {
        for (auto *history : {&dispSensHistory, &velSensHistory, &accSensHistory})
            history->assign(n, Vector(m));
        parameterCount = n;
        historySize = m;
    }
    sizeWorkVectors(m);
    for (int i = 0; i < n; i++) {
        // Needed when the vectors were kept at their old size: an equation that no degree of
        // freedom fills below would otherwise retain its earlier value.
        dispSensHistory[i].Zero();
        velSensHistory[i].Zero();
        accSensHistory[i].Zero();
    }
    DOF_GrpIter &theDOFs = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr) {
        const ID &id = dofPtr->getID();
        for (int i = 0; i < n; i++)
            for (int j = 0; j < id.Size(); j++) {
                int e = id(j);
                // Degrees of freedom without an equation in the system have no slot in the
                // history.
                if (e < 0 || e >= m)
                    continue;
                dispSensHistory[i](e) = dofPtr->getDispSensitivity(i)(j);
                velSensHistory[i](e) = dofPtr->getVelSensitivity(i)(j);
                accSensHistory[i](e) = dofPtr->getAccSensitivity(i)(j);
            }
    }
    // Cleared only after the full read, so an early return leaves the refresh pending.
    modelChanged = false;
    return 0;
}

void NewNewmarkSensitivityIntegrator::gatherCommittedSensitivities(int g) {
    sizeWorkVectors(historySize);
    if (g < 0 || g >= parameterCount) {
        dispSens.Zero();
        velSens.Zero();
        accSens.Zero();
    } else {
        // Copies are taken, so the base class can work on them without touching the history.
        dispSens = dispSensHistory[g];
        velSens = velSensHistory[g];
        accSens = accSensHistory[g];
    }
    formPredictors();
}

int NewNewmarkSensitivityIntegrator::saveSensitivity(const Vector &u, int g, int numGrads) {
    int result = NewmarkSensitivityIntegrator::saveSensitivity(u, g, numGrads);
    if (result < 0 || g < 0 || g >= parameterCount || u.Size() != historySize)
        return result;
    // The base call has just filled newVelSens and newAccSens for this parameter; they must be
    // copied before the next parameter overwrites them.
    dispSensHistory[g] = u;
    velSensHistory[g] = newVelSens;
    accSensHistory[g] = newAccSens;
    return 0;
}

int NewNewmarkSensitivityIntegrator::updateGradNumber(int g) {
    gradNumber = g;
    // Residuals asked for after this call are the ordinary Newmark ones until formSensitivityRHS
    // sets the flag again.
    formingPseudoLoad = 0;
    return 0;
}
