/*
 * Advances the equations of motion by solving equilibrium at the end of a stretched step theta *
 * dT and then interpolating back to dT. newStep saves the state at the start of the step and sets
 * the constants and predictors, update adds each solved displacement increment, and commit turns
 * the stretched result into the state that is committed. Ut, Utdot and Utdotdot hold the start of
 * the step, while U, Udot and Udotdot move with the iterations. domainChanged has to succeed
 * before the first newStep, since it sizes and fills these vectors.
 */
#include "analysis/integrator/WilsonTheta.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

WilsonTheta::WilsonTheta(double t) : TransientIntegrator(3), theta(t) {}

WilsonTheta::WilsonTheta(double t, double aM, double bK, double bKi, double bKc)
    : TransientIntegrator(3), theta(t), alphaM(aM), betaK(bK), betaKi(bKi), betaKc(bKc) {}

WilsonTheta::~WilsonTheta() = default;

int WilsonTheta::formEleTangent(FE_Element *theEle) {
    TransientSupport::elementTangent(theEle, tangentFlag, c1, c2, c3);
    return 0;
}

int WilsonTheta::formNodTangent(DOF_Group *theDof) {
    // Nodes get the damping and mass factors but not c1, the stiffness factor.
    TransientSupport::nodalTangent(theDof, c2, c3);
    return 0;
}

int WilsonTheta::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    // The factors reach the model only here, so values read by recvSelf take effect at the next
    // domainChanged.
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    int n = theSOE->getX().Size();
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot});
    haveVectors = true;
    // Loaded even when the size is unchanged, because the equations may have been renumbered.
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int WilsonTheta::newStep(double dT) {
    deltaT = dT;
    if (theta <= 0.0) {
        errorStream << "WilsonTheta::newStep() - error in variable\n";
        errorStream << "theta: " << theta << " <= 0.0\n";
        return -1;
    }
    if (dT <= 0.0) {
        errorStream << "WilsonTheta::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    double tau = theta * dT;
    // With theta = 1.4 and dT = 0.01, tau is 0.014, c2 is about 214.3 and c3 = 6 / tau^2 is about
    // 30612.
    c1 = 1.0;
    c2 = 3.0 / tau;
    c3 = 2.0 * c2 / tau;
    if (!haveVectors) {
        errorStream << "WilsonTheta::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    // Predictors for a zero displacement increment: U stays, the velocity becomes -2v - (tau/2)a
    // and the acceleration -2a - (6/tau)v. Both read the saved copies, because Udot is already
    // overwritten when Udotdot is formed.
    Udot.addVector(-2.0, Utdotdot, -0.5 * tau);
    Udotdot.addVector(-2.0, Utdot, -6.0 / tau);
    theModel->setVel(Udot);
    theModel->setAccel(Udotdot);
    double time = theModel->getCurrentDomainTime() + tau;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << "WilsonTheta::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int WilsonTheta::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING WilsonTheta::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING WilsonTheta::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING WilsonTheta::update() - Vectors of incompatable size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    // deltaU is the increment of one iteration, not the total of the step, so the three vectors
    // accumulate and must not be reset between iterations.
    U.addVector(1.0, deltaU, 1.0);
    Udot.addVector(1.0, deltaU, c2);
    Udotdot.addVector(1.0, deltaU, c3);
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "WilsonTheta::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// Back to t + dt; the time is set before the update so rate-dependent materials see the true step.
int WilsonTheta::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING WilsonTheta::commit() - no AnalysisModel set\n";
        return -1;
    }
    // The acceleration comes first because the velocity and displacement below are built from it.
    // With theta = 1.4, a start value of 2 and a stretched value of 9, it becomes 9/1.4 + 2 *
    // 0.4/1.4 = 7.
    double dT = deltaT;
    // theta <= 0 refuses every step (newStep), so no step was extrapolated: the committed
    // accelerations stand
    if (theta > 0.0)
        Udotdot.addVector(1.0 / theta, Utdotdot, (theta - 1.0) / theta);
    else
        Udotdot = Utdotdot;
    // Velocity and displacement start again from the saved values, which drops their results at
    // the end of the stretched step.
    Udot = Utdot;
    Udot.addVector(1.0, Udotdot, 0.5 * dT);
    Udot.addVector(1.0, Utdotdot, 0.5 * dT);
    U = Ut;
    U.addVector(1.0, Utdot, dT);
    U.addVector(1.0, Udotdot, dT * dT / 6.0);
    U.addVector(1.0, Utdotdot, dT * dT / 3.0);
    // newStep moved the clock on by theta * dT. Adding (1 - theta) * dT, which is -0.004 for theta
    // = 1.4 and dT = 0.01, leaves it exactly dT past the start.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + (1.0 - theta) * deltaT);
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "WilsonTheta::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

// Restores the integrator's own vectors only; the caller has to revert the domain as well.
int WilsonTheta::revertToLastStep() {
    if (haveVectors) {
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
    }
    return 0;
}

// Record: one Vector of 5 (theta and the four Rayleigh factors).
int WilsonTheta::sendSelf(int commitTag, Channel &theChannel) {
    // The slot order must match recvSelf. The step constants are not sent, because newStep derives
    // them again from theta and dT.
    static Vector data(5);
    data(0) = theta;
    data(1) = alphaM;
    data(2) = betaK;
    data(3) = betaKi;
    data(4) = betaKc;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WilsonTheta::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int WilsonTheta::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING WilsonTheta::recvSelf() - could not receive data\n";
        return -1;
    }
    // Fields are written only after a successful receive, so a failure leaves the old values in
    // place.
    theta = data(0);
    alphaM = data(1);
    betaK = data(2);
    betaKi = data(3);
    betaKc = data(4);
    return 0;
}

void WilsonTheta::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t WilsonTheta - no associated AnalysisModel\n";
        return;
    }
    s << "\t WilsonTheta - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  theta: " << theta << "\n";
    s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
