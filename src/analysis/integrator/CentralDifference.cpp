/*
 * Advances a transient analysis explicitly, with the end displacement itself as the unknown of the
 * one linear solve per step. domainChanged loads the committed state, newStep puts rates built
 * from the two known displacement levels on the model, update turns the solution into end-of-step
 * rates and shifts the levels, and commit moves the time and commits the domain. Ut and Utm1 carry
 * the history from step to step, so these calls must come in that order.
 */
#include "analysis/integrator/CentralDifference.h"

#include "analysis/AnalysisModel.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

CentralDifference::CentralDifference() : TransientIntegrator(4) {}

CentralDifference::~CentralDifference() = default;

int CentralDifference::formEleTangent(FE_Element *theEle) {
    theEle->zeroTangent();
    // No stiffness is added: the internal force belongs to the known displacement at t, so the
    // matrix holds damping and mass alone. formNodTangent must use the same two factors, as both
    // contribute to one system.
    theEle->addCToTang(c2);
    theEle->addMToTang(c3);
    return 0;
}

int CentralDifference::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2, c3);
    return 0;
}

int CentralDifference::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    int n = theSOE->getX().Size();
    // The vectors are sized again just when the equation count changes, but the committed response
    // is loaded on each call.
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utm1, &Utdot, &Utdotdot, &Udot, &Udotdot});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &Ut, &Udot, &Udotdot);
    // The model supplies no displacement from before t, so both levels start equal, which
    // describes a start from rest.
    Utm1 = Ut;
    errorStream << "WARNING: CentralDifference::domainChanged() - assuming Ut-1 = Ut\n";
    return 0;
}

int CentralDifference::newStep(double dT) {
    deltaT = dT;
    updateCount = 0;
    if (dT <= 0.0) {
        errorStream << "CentralDifference::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    // For dT = 0.1 this gives c2 = 5 and c3 = 100. They must be set before the tangent is formed,
    // since both tangent methods read them.
    c2 = 0.5 / dT;
    c3 = 1.0 / (dT * dT);
    if (!haveVectors) {
        errorStream << "CentralDifference::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    Utdot.addVector(0.0, Utm1, -c2);
    Utdotdot = Utm1;
    Utdotdot.addVector(c3, Ut, -2.0 * c3);
    theModel->setVel(Utdot);
    theModel->setAccel(Utdotdot);
    // The time passed on is still t, not t + dT, because equilibrium is written at the start of
    // the step; commit advances it.
    double time = theModel->getCurrentDomainTime();
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << "CentralDifference::newStep() - failed to update the domain\n";
        return -4;
    }
    // The history rates are now on the model, so Utdot can be reused for the velocity of the last
    // step, which update needs for its acceleration difference.
    Utdot = Udot;
    Utdotdot = Udotdot;
    return 0;
}

int CentralDifference::update(const Vector &U) {
    updateCount++;
    // A second call would shift the displacement history again within one step, so it is refused
    // before anything but the counter changes. newStep resets the counter.
    if (updateCount > 1) {
        errorStream << "WARNING CentralDifference::update() - called more than once -"
                    << " CentralDifference integration scheme requires a LINEAR solution algorithm\n";
        return -1;
    }
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING CentralDifference::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING CentralDifference::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (U.Size() != Ut.Size()) {
        errorStream << "WARNING CentralDifference::update() - Vectors of incompatible size "
                    << " expecting " << Ut.Size() << " obtained " << U.Size() << "\n";
        return -3;
    }
    // Udot = (3 U - 4 Ut + Utm1) / (2 dt), the backward difference at t + dt.
    Udot = U;
    // With dt = 1 and displacements 0, 1 and 4 (t squared at t = 0, 1, 2), this line gives 3 * 4 -
    // 4 * 1 = 8 and the next 0.5 * 8 + 0.5 * 0 = 4, the exact slope at t = 2. With a previous
    // velocity of 2 the acceleration below is (4 - 2) / 1 = 2.
    Udot.addVector(3.0, Ut, -4.0);
    Udot.addVector(c2, Utm1, c2);
    Udotdot = Udot;
    Udotdot.addVector(1.0 / deltaT, Utdot, -1.0 / deltaT);
    theModel->setResponse(U, Udot, Udotdot);
    // The order matters: Utm1 must take the old Ut before Ut is overwritten, or both levels would
    // hold the new displacement.
    Utm1 = Ut;
    Ut = U;
    return 0;
}

int CentralDifference::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING CentralDifference::commit() - no AnalysisModel set\n";
        return -1;
    }
    // The new response belongs to t + dt: the time moves there before the elements are updated, so
    // rate-dependent materials integrate their state over the step.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + deltaT);
    if (theModel->updateDomain() < 0) {
        errorStream << "CentralDifference::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

// Record: one Vector of 4 (the Rayleigh factors).
int CentralDifference::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    data(0) = alphaM;
    data(1) = betaK;
    data(2) = betaKi;
    data(3) = betaKc;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING CentralDifference::sendSelf() - could not send data\n";
        return -1;
    }
    return 0;
}

int CentralDifference::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(4);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING CentralDifference::recvSelf() - could not receive data\n";
        return -1;
    }
    // The indices must match those in sendSelf. The factors reach the model at the next
    // domainChanged, which passes them to TransientSupport::rayleigh.
    alphaM = data(0);
    betaK = data(1);
    betaKi = data(2);
    betaKc = data(3);
    return 0;
}

void CentralDifference::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t CentralDifference - no associated AnalysisModel\n";
        return;
    }
    s << "\t CentralDifference - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
