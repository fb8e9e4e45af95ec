/*
 * Integrates a transient analysis implicitly by seeking equilibrium at the collocation point t +
 * theta dT and then returning to t + dT. newStep saves the committed response in Ut, Utdot and
 * Utdotdot and predicts the rates at that point, update corrects the trial response in each
 * iteration, and commit rebuilds the true end-of-step response from the saved one. The saved
 * vectors are therefore needed until the step is committed or reverted.
 */
#include "analysis/integrator/Collocation.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/TransientSupport.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"

// Given theta alone, beta is derived from it and gamma is 0.5; the constructors that take b and g
// use them as given.
Collocation::Collocation(double t)
    : TransientIntegrator(30), theta(t), beta(TransientSupport::collocationBeta(t)), gamma(0.5) {}

Collocation::Collocation(double t, double aM, double bK, double bKi, double bKc)
    : TransientIntegrator(30), theta(t), beta(TransientSupport::collocationBeta(t)), gamma(0.5), alphaM(aM),
      betaK(bK), betaKi(bKi), betaKc(bKc) {}

Collocation::Collocation(double t, double b, double g) : TransientIntegrator(30), theta(t), beta(b), gamma(g) {}

Collocation::Collocation(double t, double b, double g, double aM, double bK, double bKi, double bKc)
    : TransientIntegrator(30), theta(t), beta(b), gamma(g), alphaM(aM), betaK(bK), betaKi(bKi), betaKc(bKc) {}

Collocation::~Collocation() = default;

int Collocation::formEleTangent(FE_Element *theEle) {
    // c1, c2 and c3 are the changes of displacement, velocity and acceleration per unit of
    // displacement correction. update applies the same three, which keeps the matrix consistent
    // with the response.
    TransientSupport::elementTangent(theEle, tangentFlag, c1, c2, c3);
    return 0;
}

int Collocation::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2, c3);
    return 0;
}

int Collocation::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    int n = theSOE->getX().Size();
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    if (!haveVectors || Ut.Size() != n)
        TransientSupport::size(n, {&Ut, &Utdot, &Utdotdot, &U, &Udot, &Udotdot});
    haveVectors = true;
    // The committed state goes into the trial vectors; the next newStep copies it into the saved
    // ones.
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int Collocation::newStep(double dT) {
    deltaT = dT;
    // theta and dT are checked before the divisions below, and a refused step leaves both the
    // trial and the saved response as they were.
    if (theta <= 0.0) {
        errorStream << "Collocation::newStep() - error in variable\n";
        errorStream << "theta: " << theta << " <= 0.0\n";
        return -1;
    }
    if (dT <= 0.0) {
        errorStream << "Collocation::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    c1 = 1.0;
    // These are the Newmark factors for a step of theta * dT: with theta = 2, beta = 0.25, gamma =
    // 0.5 and dT = 0.1, c2 is 10 and c3 is 100.
    c2 = gamma / (theta * beta * dT);
    c3 = 1.0 / (theta * beta * theta * dT * dT);
    if (!haveVectors) {
        errorStream << "Collocation::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // Saved before the predictor overwrites the rates; commit and revertToLastStep both start from
    // these copies.
    Ut = U;
    Utdot = Udot;
    Utdotdot = Udotdot;
    double h = theta * dT;
    // Predicts the rates that go with an unchanged displacement, so U is left alone. With beta =
    // 0.25, gamma = 0.5, h = 0.1, old velocity 1 and old acceleration 0, Udot becomes -1 and
    // Udotdot -40. Both lines read the saved vectors, so the second is not affected by the first.
    Udot.addVector(1.0 - gamma / beta, Utdotdot, (1.0 - gamma * 0.5 / beta) * h);
    Udotdot.addVector(1.0 - 0.5 / beta, Utdot, -1.0 / (beta * h));
    theModel->setVel(Udot);
    theModel->setAccel(Udotdot);
    double time = theModel->getCurrentDomainTime() + dT * theta;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << "Collocation::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int Collocation::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING Collocation::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING Collocation::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING Collocation::update() - Vectors of incompatible size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    // Corrections accumulate on the trial response, so update can run as many times as the
    // iteration needs, with the time staying at the collocation point.
    U.addVector(1.0, deltaU, c1);
    Udot.addVector(1.0, deltaU, c2);
    Udotdot.addVector(1.0, deltaU, c3);
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "Collocation::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// From the collocation point back to t + dt; the time is set first so that rate-dependent
// materials see the true step in the end-of-step update.
int Collocation::commit() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING Collocation::commit() - no AnalysisModel set\n";
        return -1;
    }
    double dT = deltaT;
    // theta <= 0 refuses every step (newStep), so no step was extrapolated: the committed
    // accelerations stand
    if (theta > 0.0)
        Udotdot.addVector(1.0 / theta, Utdotdot, (theta - 1.0) / theta);
    else
        Udotdot = Utdotdot;
    // Velocity and displacement are recomputed from the saved state over dT, using the
    // acceleration just recovered, so that one must come first. With dT = 1, gamma = 0.5, beta =
    // 0.25, a start from rest at 0 and accelerations 1 and 3, Udot is 0.5 + 1.5 = 2 and U is 0.25
    // + 0.75 = 1.
    Udot = Utdot;
    Udot.addVector(1.0, Utdotdot, (1.0 - gamma) * dT);
    Udot.addVector(1.0, Udotdot, gamma * dT);
    U = Ut;
    U.addVector(1.0, Utdot, dT);
    U.addVector(1.0, Utdotdot, (0.5 - beta) * dT * dT);
    U.addVector(1.0, Udotdot, beta * dT * dT);

    // The current time is t + theta dT, so the shift is negative for theta above 1: from t = 2
    // with dT = 0.1 and theta = 1.5, newStep went to 2.15 and this returns to 2.10.
    theModel->setCurrentDomainTime(theModel->getCurrentDomainTime() + (1.0 - theta) * deltaT);
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "Collocation::commit() - failed to update the domain\n";
        return -4;
    }
    return theModel->commitDomain();
}

int Collocation::revertToLastStep() {
    // Drops the trial response in favour of the one newStep saved; before domainChanged has sized
    // the vectors there is nothing to restore.
    if (haveVectors) {
        U = Ut;
        Udot = Utdot;
        Udotdot = Utdotdot;
    }
    return 0;
}

// The record: theta, beta, gamma and the Rayleigh factors; the coefficients and response vectors
// are formed again by domainChanged and newStep.
int Collocation::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(7);
    data(0) = theta;
    // beta is sent as a value of its own rather than derived again from theta, so one given to the
    // constructor survives the transfer.
    data(1) = beta;
    data(2) = gamma;
    data(3) = alphaM;
    data(4) = betaK;
    data(5) = betaKi;
    data(6) = betaKc;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Collocation::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int Collocation::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(7);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Collocation::recvSelf() - could not receive data\n";
        return -1;
    }
    theta = data(0);
    beta = data(1);
    gamma = data(2);
    alphaM = data(3);
    betaK = data(4);
    betaKi = data(5);
    betaKc = data(6);
    return 0;
}

void Collocation::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t Collocation - no associated AnalysisModel\n";
        return;
    }
    s << "\t Collocation - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  theta: " << theta << "\n";
    // The coefficients shown are those of the latest newStep that passed its checks on theta and
    // dT.
    s << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
