/*
 * Traces a static equilibrium path by solving for the load factor together with the displacements,
 * so that each step keeps a set weighted length of displacement and load change. domainChanged
 * forms the reference load, newStep takes a first step along the displacement that load causes,
 * and each update corrects the displacements and solves a quadratic for the load change that
 * restores the length. vec holds the vectors these methods share, and stepDeltaLambda gathers the
 * load change of the step, whose sign sets the direction of the next one.
 */
#include "analysis/integrator/HSConstraint.h"

#include <cmath>

#include "analysis/AnalysisModel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

// Only squares are kept, so the signs of the arguments have no effect. u_ref must not be zero,
// because its square divides the displacement weight k.
HSConstraint::HSConstraint(double arcLength, double psi_u, double psi_f, double u_ref)
    : StaticIntegrator(14), arcLength2(arcLength * arcLength), psi_u2(psi_u * psi_u), psi_f2(psi_f * psi_f),
      u_ref2(u_ref * u_ref) {}

HSConstraint::~HSConstraint() = default;

int HSConstraint::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING HSConstraint::domainChanged() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.resize(theModel->getNumEqn());
    if (vec.formReference(*this, *theModel, *theSOE) < 0)
        return -1;
    if (vec.phat.Size() == 0 || vec.referenceIsZero()) {
        errorStream << "WARNING HSConstraint::domainChanged() - zero reference load";
        return -1;
    }
    return 0;
}

int HSConstraint::newStep() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING HSConstraint::newStep() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    currentLambda = theModel->getCurrentDomainTime();
    // stepDeltaLambda still holds the total load change of the previous step, so a path that was
    // unloading keeps unloading; zero counts as loading.
    signLastStep = stepDeltaLambda < 0.0 ? -1 : 1;
    committedStepDeltaLambda = stepDeltaLambda;

    this->formTangent(CURRENT_TANGENT);
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "HSConstraint::newStep(void) - failed in solver\n";
        return -1;
    }
    const Vector &dUhat = vec.deltaUhat;
    double k = psi_u2 / u_ref2;
    double f = vec.phat.dot(vec.phat);
    // Makes the first step meet the length constraint: with arcLength2 = 4, f = psi_f2 = k = 1 and
    // a squared dUhat of 3, dLambda is 1, and 3 + 1 gives 4 again.
    double dLambda = signLastStep * std::sqrt(arcLength2 / (f * psi_f2 + k * std::fabs(dUhat.dot(dUhat))));
    stepDeltaLambda = dLambda;
    currentLambda += dLambda;
    vec.deltaU.addVector(0.0, dUhat, dLambda);
    vec.deltaUstep = vec.deltaU;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "HSConstraint::newStep - model failed to update for new dU\n";
        return -1;
    }
    return 0;
}

int HSConstraint::update(const Vector &dU) {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING HSConstraint::update() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.deltaUbar = dU;  // dU is the system's X, which the reference solve overwrites
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "HSConstraint::update() - failed in solver\n";
        return -1;
    }
    const Vector &dUhat = vec.deltaUhat;
    const Vector &dUbar = vec.deltaUbar;
    const Vector &dUstep = vec.deltaUstep;

    double k = psi_u2 / u_ref2;
    double f = vec.phat.dot(vec.phat);
    // a1, a2 and a3 come from putting dUstep + dUbar + dLambda * dUhat and stepDeltaLambda +
    // dLambda into the length constraint and collecting the powers of dLambda.
    double a1 = k * dUhat.dot(dUhat) + psi_f2 * f;
    double a2 = 2.0 * (k * (dUhat.dot(dUbar) + dUhat.dot(dUstep)) + psi_f2 * stepDeltaLambda * f);
    Vector &w = vec.deltaU;  // deltaUstep + deltaUbar, overwritten below
    w = dUstep;
    w.addVector(1.0, dUbar, 1.0);
    double a3 = k * w.dot(w) - arcLength2 + psi_f2 * stepDeltaLambda * stepDeltaLambda * f;
    double b24ac = a2 * a2 - 4.0 * a1 * a3;
    // No real load change can bring the step back to the required length. The return comes before
    // the model or the load factors are changed.
    if (b24ac < 0) {
        errorStream << "HSConstraint::update() - imaginary roots due to multiple instability"
                    << " directions - initial load increment was too large\n"
                    << "a1: " << a1 << " a2: " << a2 << " a3: " << a3 << " b24ac: " << b24ac << "\n";
        return -1;
    }
    double dLambda;
    if (a1 != 0.0) {
        double sqrtb24ac = std::sqrt(b24ac);
        double dLambda1 = (sqrtb24ac - a2) / (2.0 * a1);
        double dLambda2 = (-a2 - sqrtb24ac) / (2.0 * a1);
        double base = dUbar.dot(dUstep) + dUstep.dot(dUstep);
        double uhatStep = dUhat.dot(dUstep);
        double theta1 = base + dLambda1 * uhatStep;
        double theta2 = base + dLambda2 * uhatStep;
        // Takes the root whose new step points more nearly along the step so far. With k = 1,
        // psi_f2 = 0, arcLength2 = 4, dUstep = 2, dUbar = 1 and dUhat = 1, the roots are -1 and -5
        // and the thetas 4 and -4; -1 keeps the step at 2, where -5 would turn it to -2.
        dLambda = theta1 > theta2 ? dLambda1 : dLambda2;
    } else if (a2 != 0.0) {
        dLambda = -a3 / a2;
    } else {
        errorStream << "HSConstraint::update() - zero denominator: no load-factor term in the constraint\n";
        return -1;
    }

    vec.deltaU = dUbar;
    vec.deltaU.addVector(1.0, dUhat, dLambda);
    vec.deltaUstep.addVector(1.0, vec.deltaU, 1.0);
    currentLambda += dLambda;
    stepDeltaLambda += dLambda;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "HSConstraint::update - model failed to update for new dU\n";
        return -1;
    }
    // The reference solve left its own solution in the system, so the full correction is put there
    // for whatever reads X next.
    theSOE->setX(vec.deltaU);
    return 0;
}

int HSConstraint::revertToLastStep() {
    // newStep takes its sign from this value, so a repeated step sets off in the same direction.
    stepDeltaLambda = committedStepDeltaLambda;
    return 0;
}

// Record: one Vector of 4 (the squared arc length, the step and current load factors, the sign of the last step), with the three weights appended.
int HSConstraint::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(7);
    data(0) = arcLength2;
    data(1) = stepDeltaLambda;
    data(2) = currentLambda;
    data(3) = double(signLastStep);
    data(4) = psi_u2;
    data(5) = psi_f2;
    data(6) = u_ref2;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "HSConstraint::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int HSConstraint::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(7);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "HSConstraint::recvSelf() - failed to receive the data\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored3;
    if (!RecordChecks::storedInt(data, 3, stored3, -1, 1)) {
        errorStream << "HSConstraint::recvSelf() - failed to receive the data\n";
        return -1;
    }
    // The members are assigned only after the receive and the check of entry 3 have passed, so a
    // failure leaves the object as it was. The lengths and weights arrive already squared.
    arcLength2 = data(0);
    stepDeltaLambda = data(1);
    currentLambda = data(2);
    signLastStep = stored3;
    psi_u2 = data(4);
    psi_f2 = data(5);
    u_ref2 = data(6);
    return 0;
}

void HSConstraint::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel != nullptr) {
        s << "\t HSConstraint - currentLambda: " << theModel->getCurrentDomainTime();
        s << "  HSConstraint: " << std::sqrt(arcLength2) << "\n";
    } else {
        s << "\t HSConstraint - no associated AnalysisModel\n";
    }
}
