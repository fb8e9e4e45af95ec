/*
 * Integrates the equations of motion with displacement increments as unknowns, starting each step
 * from a predictor with zero acceleration. newStep() moves displacement and velocity forward with
 * what is known from the last step and keeps the result in Up and Updot. update() then derives
 * acceleration and velocity from the total distance between U and Up, rather than adding up
 * increments. No copy of the previous response is held, so going back means reading the committed
 * values from the model again. domainChanged() has to succeed before the first step.
 */
#include "analysis/integrator/Newmark1.h"

#include "analysis/AnalysisModel.h"
#include "analysis/integrator/TransientSupport.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

Newmark1::Newmark1(double g, double b) : TransientIntegrator(9), gamma(g), beta(b) {}

Newmark1::Newmark1(double g, double b, double aM, double bK, double bKi, double bKc)
    : TransientIntegrator(9), gamma(g), beta(b), alphaM(aM), betaK(bK), betaKi(bKi), betaKc(bKc) {}

Newmark1::~Newmark1() = default;

int Newmark1::formEleTangent(FE_Element *theEle) {
    TransientSupport::elementTangent(theEle, tangentFlag, c1, c2, c3);
    return 0;
}

int Newmark1::formNodTangent(DOF_Group *theDof) {
    TransientSupport::nodalTangent(theDof, c2, c3);
    return 0;
}

int Newmark1::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr)
        return -1;
    TransientSupport::rayleigh(*theModel, alphaM, betaK, betaKi, betaKc);
    int n = theSOE->getX().Size();
    // haveVectors records that the setup has run once; newStep() and update() refuse to work
    // without it.
    if (!haveVectors || U.Size() != n)
        TransientSupport::size(n, {&U, &Up, &Updot, &Udot, &Udotdot});
    haveVectors = true;
    TransientSupport::loadCommitted(*theModel, &U, &Udot, &Udotdot);
    return 0;
}

int Newmark1::newStep(double dT) {
    if (beta == 0.0 || gamma == 0.0) {
        errorStream << "Newmark1::newStep() - error in variable\n";
        errorStream << "gamma = " << gamma << " beta= " << beta << "\n";
        return -1;
    }
    if (dT <= 0.0) {
        errorStream << "Newmark1::newStep() - error in variable\n";
        errorStream << "dT = " << dT << "\n";
        return -2;
    }
    // c2 equals c3 * c4, which ties the tangent to the way update() computes velocity. For gamma
    // 0.5, beta 0.25 and dT 0.1: c3 = 400, c4 = 0.05 and c2 = 20.
    c1 = 1.0;
    c4 = gamma * dT;
    c2 = gamma / (beta * dT);
    c3 = 1.0 / (beta * dT * dT);
    if (!haveVectors) {
        errorStream << "Newmark1::newStep() - domainChange() failed or hasn't been called\n";
        return -3;
    }
    AnalysisModel *theModel = getAnalysisModel();
    // The order matters: U needs the old velocity and acceleration, Udot needs the old
    // acceleration, and only then may Udotdot be cleared. The beta and gamma parts of the new
    // acceleration are left out here and enter through update().
    U.addVector(1.0, Udot, dT);
    U.addVector(1.0, Udotdot, dT * dT * (0.5 - beta));
    Udot.addVector(1.0, Udotdot, (1.0 - gamma) * dT);
    Udotdot.Zero();
    // Fixed for the rest of the step as the base that each update() measures from.
    Up = U;
    Updot = Udot;
    theModel->setResponse(U, Udot, Udotdot);
    double time = theModel->getCurrentDomainTime() + dT;
    if (theModel->updateDomain(time, dT) < 0) {
        errorStream << "Newmark1::newStep() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

int Newmark1::update(const Vector &deltaU) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "WARNING Newmark1::update() - no AnalysisModel set\n";
        return -1;
    }
    if (!haveVectors) {
        errorStream << "WARNING Newmark1::update() - domainChange() failed or not called\n";
        return -2;
    }
    if (deltaU.Size() != U.Size()) {
        errorStream << "WARNING Newmark1::update() - Vectors of incompatable size "
                    << " expecting " << U.Size() << " obtained " << deltaU.Size() << "\n";
        return -3;
    }
    U.addVector(1.0, deltaU, 1.0);
    Udotdot = U;
    // Gives Udotdot = c3 * (U - Up). If U lies 0.001 beyond Up and c3 is 400, the acceleration is
    // 0.4, and with c4 = 0.05 the velocity is Updot + 0.02. Repeated calls depend only on the
    // total, so two increments of 0.0005 lead to the same state.
    Udotdot.addVector(c3, Up, -c3);
    Udot = Updot;
    Udot.addVector(1.0, Udotdot, c4);
    theModel->setResponse(U, Udot, Udotdot);
    if (theModel->updateDomain() < 0) {
        errorStream << "Newmark1::update() - failed to update the domain\n";
        return -4;
    }
    return 0;
}

// Reloads U, Udot and Udotdot from the committed response of the model, so the model has to be
// back at its committed state first. The Rayleigh factors are passed on again, and a missing model
// or system gives -1.
int Newmark1::revertToLastStep() { return domainChanged(); }

// Record: one Vector of 7 (gamma, beta, 1, the four Rayleigh factors).
int Newmark1::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(7);
    data(0) = gamma;
    data(1) = beta;
    data(2) = 1.0;
    data(3) = alphaM;
    data(4) = betaK;
    data(5) = betaKi;
    data(6) = betaKc;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Newmark1::sendSelf() - could not send data\n";
        return -1;
    }
    return 0;
}

int Newmark1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(7);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING Newmark1::recvSelf() - could not receive data\n";
        // Only gamma and beta fall back to usable values; the Rayleigh factors stay as they were.
        gamma = 0.5;
        beta = 0.25;
        return -1;
    }
    gamma = data(0);
    beta = data(1);
    // Entry 2 is a constant 1.0 in the record and is not read, but it keeps its place, so the
    // Rayleigh factors start at index 3.
    alphaM = data(3);
    betaK = data(4);
    betaKi = data(5);
    betaKc = data(6);
    return 0;
}

void Newmark1::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t Newmark1 - no associated AnalysisModel\n";
        return;
    }
    s << "\t Newmark1 - currentTime: " << theModel->getCurrentDomainTime() << "  gamma: " << gamma
      << "  beta: " << beta << "\n";
    s << " c1: " << c1 << " c2: " << c2 << " c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi << "\n";
}
