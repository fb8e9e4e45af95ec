/*
 * Advances an undamped transient analysis explicitly: each step solves the mass matrix for the
 * acceleration at t, then updates velocity and displacement in turn. newStep applies the loads at
 * t, update integrates the solution into U and Udot in place and sends the response to the model,
 * and commit moves the time and commits the domain. As U and Udot are themselves the history,
 * update may run once per step.
 */
#include "analysis/integrator/CentralDifferenceNoDamping.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

CentralDifferenceNoDamping::CentralDifferenceNoDamping() : TransientIntegrator(17) {}

CentralDifferenceNoDamping::~CentralDifferenceNoDamping() = default;

int CentralDifferenceNoDamping::formEleTangent(FE_Element *theEle) {
    theEle->zeroTangent();
    // Mass alone, with factor 1.0, makes the solution an acceleration, which is how update treats
    // its argument. formNodTangent must keep the same scale.
    theEle->addMToTang(1.0);
    return 0;
}

int CentralDifferenceNoDamping::formNodTangent(DOF_Group *theDof) {
    theDof->zeroTangent();
    theDof->addMtoTang(1.0);
    return 0;
}

// This and formNodUnbalance define the right-hand side as applied load and element resistance,
// without inertia or damping terms. With the acceleration as the unknown, an inertia term here
// would count the mass a second time. formsInertiaUnbalance reports this choice and has to change
// with it.
int CentralDifferenceNoDamping::formEleResidual(FE_Element *theEle) {
    theEle->zeroResidual();
    theEle->addRtoResidual(1.0);
    return 0;
}

int CentralDifferenceNoDamping::formNodUnbalance(DOF_Group *theDof) {
    theDof->zeroUnbalance();
    theDof->addPtoUnbalance(1.0);
    return 0;
}

int CentralDifferenceNoDamping::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    if (!haveVectors || U.Size() != n)
        TransientSupport::size(n, {&U, &Udot, &Udotdot});
    haveVectors = true;
    // No acceleration vector is passed: update assigns Udotdot from the solution before reading
    // it, so its starting content does not matter.
    TransientSupport::loadCommitted(*theModel, &U, &Udot, nullptr);
    return 0;
}

int CentralDifferenceNoDamping::newStep(double dT) {
    deltaT = dT;
    updateCount = 0;
    if (dT <= 0.0) {
        errorStream << "CentralDifferenceNoDamping::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    AnalysisModel *theModel = getAnalysisModel();
    theModel->applyLoadDomain(theModel->getCurrentDomainTime());
    return 0;
}

int CentralDifferenceNoDamping::update(const Vector &A) {
    updateCount++;
    // Rejecting the second call protects U and Udot, which would otherwise advance by another full
    // step at the same time.
    if (updateCount > 1) {
        errorStream << "ERROR CentralDifferenceNoDamping::update() - called more than once -"
                    << " Central Difference integraion schemes require a LINEAR solution algorithm\n";
        return -1;
    }
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "ERROR CentralDifferenceNoDamping::update() - no AnalysisModel set\n";
        return -2;
    }
    if (!haveVectors) {
        errorStream << "WARNING CentralDifferenceNoDamping::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (A.Size() != U.Size()) {
        errorStream << "WARNING CentralDifferenceNoDamping::update() - Vectors of incompatable size "
                    << " expecting " << U.Size() << " obtained " << A.Size() << "\n";
        return -3;
    }
    Udotdot = A;
    // The velocity goes first because the displacement uses the new value. With deltaT = 0.1, U =
    // 0, Udot = 1 and A = -10, Udot becomes 0 and U stays 0; with the lines swapped U would move
    // to 0.1, which is a different scheme.
    Udot.addVector(1.0, Udotdot, deltaT);
    U.addVector(1.0, Udot, deltaT);
    // All three go to the nodes, so recorders and a later domain change see a consistent state.
    theModel->setResponse(U, Udot, Udotdot);
    return 0;
}

int CentralDifferenceNoDamping::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING CentralDifferenceNoDamping::commit() - no AnalysisModel set\n";
        return -1;
    }
    // The new response belongs to t + dt: the time moves there before the elements are updated, so
    // rate-dependent materials integrate their state over the step.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + deltaT);
    // update leaves the elements alone, so this is where they are brought to the new displacement.
    // On failure the domain is not committed, though the time has already moved.
    if (theModel->updateDomain() < 0) {
        errorStream << "CentralDifferenceNoDamping::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

// There is nothing to transfer: the class has no parameters and domainChanged loads the response.
// Sending and receiving must stay matched if a record is introduced.
int CentralDifferenceNoDamping::sendSelf(int, Channel &) { return 0; }

int CentralDifferenceNoDamping::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void CentralDifferenceNoDamping::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr)
        s << "\t CentralDifferenceNoDamping - no associated AnalysisModel\n";
    else
        s << "\t CentralDifferenceNoDamping - currentTime: " << theModel->getCurrentDomainTime();
}
