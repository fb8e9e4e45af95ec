/*
 * Moves a static analysis along its load path in steps of fixed arc length, treating the load
 * factor as an unknown beside the displacements. domainChanged forms the reference load, newStep
 * takes a first increment along the tangent, and each update solves a quadratic for the load
 * change that keeps the whole step on the arc. vec holds the displacement increments shared by
 * these methods, and the model's time carries the load factor from one step to the next.
 */
#include "analysis/integrator/ArcLength.h"

#include <cmath>

#include "analysis/AnalysisModel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

// Only squares are kept, so the signs of both arguments are lost; the direction of a step comes
// from signLastStep.
ArcLength::ArcLength(double arcLength, double alpha)
    : StaticIntegrator(7), arcLength2(arcLength * arcLength), alpha2(alpha * alpha) {}

ArcLength::~ArcLength() = default;

int ArcLength::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING ArcLength::domainChanged() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.resize(theModel->getNumEqn());
    if (vec.formReference(*this, *theModel, *theSOE) < 0)
        return -1;
    // Without a reference load there is no direction to follow, so an empty or zero one is refused
    // here.
    if (vec.phat.Size() == 0 || vec.referenceIsZero()) {
        errorStream << "WARNING ArcLength::domainChanged() - zero reference load";
        return -1;
    }
    return 0;
}

int ArcLength::newStep() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING ArcLength::newStep() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    currentLambda = theModel->getCurrentDomainTime();
    // The step continues the way the last one went: an increment of -0.02 keeps the load falling,
    // while zero counts as rising.
    signLastStep = stepDeltaLambda < 0.0 ? -1 : 1;
    // Saved before the new increment replaces it, for revertToLastStep.
    committedStepDeltaLambda = stepDeltaLambda;

    this->formTangent(CURRENT_TANGENT);
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "ArcLength::newStep(void) - failed in solver\n";
        return -1;
    }
    const Vector &dUhat = vec.deltaUhat;
    // The increment satisfies dLambda^2 * (dUhat.dUhat + alpha2) = arcLength2. With dUhat.dUhat =
    // 24, alpha2 = 1 and arcLength2 = 4, its size is sqrt(4 / 25) = 0.4.
    double dLambda = signLastStep * std::sqrt(arcLength2 / (dUhat.dot(dUhat) + alpha2));
    stepDeltaLambda = dLambda;
    currentLambda += dLambda;
    vec.deltaU.addVector(0.0, dUhat, dLambda);
    // deltaUstep starts as this first increment and then gathers every correction made by update.
    vec.deltaUstep = vec.deltaU;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "ArcLength::newStep - model failed to update for new dU\n";
        return -1;
    }
    return 0;
}

int ArcLength::update(const Vector &dU) {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING ArcLength::update() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.deltaUbar = dU;  // dU is the system's X, which the reference solve overwrites
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "ArcLength::update() - failed in solver\n";
        return -1;
    }
    const Vector &dUhat = vec.deltaUhat;
    const Vector &dUbar = vec.deltaUbar;
    const Vector &dUstep = vec.deltaUstep;

    // The quadratic comes from requiring |dUstep + dUbar + dLambda dUhat|^2 + alpha2
    // (stepDeltaLambda + dLambda)^2 to equal the squared arc length. The step so far already lies
    // on the arc, so its own terms cancel against arcLength2, which is why c contains neither.
    double a = dUhat.dot(dUhat) + alpha2;
    double b = 2.0 * (dUstep.dot(dUhat) + dUhat.dot(dUbar) + alpha2 * stepDeltaLambda);
    double c = 2.0 * dUstep.dot(dUbar) + dUbar.dot(dUbar);
    double b24ac = b * b - 4.0 * a * c;
    if (b24ac < 0) {
        errorStream << "ArcLength::update() - imaginary roots due to multiple instability"
                    << " directions - initial load increment was too large\n"
                    << "a: " << a << " b: " << b << " c: " << c << " b24ac: " << b24ac << "\n";
        return -1;
    }
    double a2 = 2.0 * a;
    // a is a sum of squares, so it vanishes only when both alpha and the reference displacement
    // are zero.
    if (a2 == 0.0) {
        errorStream << "ArcLength::update() - zero denominator"
                    << " alpha was set to 0.0 and zero reference load\n";
        return -2;
    }
    double sqrtb24ac = std::sqrt(b24ac);
    // With a positive, this is the larger root: a = 1, b = 1, c = -2 gives 1 here and -2 for the
    // other.
    double dLambda1 = (sqrtb24ac - b) / a2;
    // theta = deltaUstep . (deltaUstep + deltaUbar + dLambda1 deltaUhat): keep going forward.
    double theta = dUbar.dot(dUstep) + dUstep.dot(dUstep) + dLambda1 * dUhat.dot(dUstep);
    // A theta of zero or less means the first root would turn the step back on itself, so the
    // other root is taken.
    double dLambda = theta > 0.0 ? dLambda1 : (-b - sqrtb24ac) / a2;

    vec.deltaU = dUbar;
    vec.deltaU.addVector(1.0, dUhat, dLambda);
    // The step's displacement and load totals must grow together, since the next quadratic relies
    // on both lying on the arc.
    vec.deltaUstep.addVector(1.0, vec.deltaU, 1.0);
    currentLambda += dLambda;
    stepDeltaLambda += dLambda;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "ArcLength::update - model failed to update for new dU\n";
        return -1;
    }
    // The reference solve left its own solution in the system, so X is set to the full increment
    // of this iteration for whatever reads it next.
    theSOE->setX(vec.deltaU);
    return 0;
}

// With the earlier increment restored, the next newStep takes its direction from the last accepted
// step and not from the failed one.
int ArcLength::revertToLastStep() {
    stepDeltaLambda = committedStepDeltaLambda;
    return 0;
}

// Record: one Vector of 5 (the squared arc length, alpha squared, the step and current load factors, the sign of the last step).
int ArcLength::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    data(0) = arcLength2;
    data(1) = alpha2;
    data(2) = stepDeltaLambda;
    data(3) = currentLambda;
    data(4) = double(signLastStep);
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ArcLength::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int ArcLength::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ArcLength::recvSelf() - failed to receive the data\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored4;
    // The sign travels as a double and is accepted only as an integer from -1 to 1. The members
    // are assigned after this check, so a failed receive leaves the object as it was.
    if (!RecordChecks::storedInt(data, 4, stored4, -1, 1)) {
        errorStream << "ArcLength::recvSelf() - failed to receive the data\n";
        return -1;
    }
    arcLength2 = data(0);
    alpha2 = data(1);
    stepDeltaLambda = data(2);
    currentLambda = data(3);
    signLastStep = stored4;
    return 0;
}

void ArcLength::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel != nullptr) {
        s << "\t ArcLength - currentLambda: " << theModel->getCurrentDomainTime();
        // The roots give back the sizes of the constructor's arguments, without their signs.
        s << "  arcLength: " << std::sqrt(arcLength2) << "  alpha: " << std::sqrt(alpha2) << "\n";
    } else {
        s << "\t ArcLength - no associated AnalysisModel\n";
    }
}
