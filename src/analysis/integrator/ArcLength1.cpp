/*
 * Follows a static load path by solving for the load factor along with the displacements, the
 * domain time serving as the load factor. Once domainChanged has sized the shared PathVectors,
 * newStep makes the predictor and update adds one correction per iteration. Both solve for
 * deltaUhat, the response to the reference load, and scale it by the dLambda they find.
 * stepDeltaLambda and vec.deltaUstep gather the step's totals, on which later corrections and the
 * next step's direction depend.
 */
#include "analysis/integrator/ArcLength1.h"

#include <cmath>

#include "analysis/AnalysisModel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

ArcLength1::ArcLength1(double arcLength, double alpha)
    : StaticIntegrator(12), arcLength2(arcLength * arcLength), alpha2(alpha * alpha) {}

ArcLength1::~ArcLength1() = default;

int ArcLength1::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING ArcLength1::domainChanged() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.resize(theModel->getNumEqn());
    if (vec.formReference(*this, *theModel, *theSOE) < 0)
        return -1;
    return 0;
}

int ArcLength1::newStep() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING ArcLength1::newStep() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    currentLambda = theModel->getCurrentDomainTime();
    // The sign must be read before stepDeltaLambda is overwritten below: a previous total of -0.3
    // makes this step start downwards too, while 0.0, as on the first step, counts as forward.
    signLastStep = stepDeltaLambda < 0.0 ? -1 : 1;
    committedStepDeltaLambda = stepDeltaLambda;

    this->formTangent(CURRENT_TANGENT);
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "ArcLength1::newStep(void) - failed in solver\n";
        return -1;
    }
    const Vector &dUhat = vec.deltaUhat;
    double denominator = dUhat.dot(dUhat) + alpha2;
    if (denominator == 0.0) {
        errorStream << "ArcLength1::newStep() - zero denominator,"
                    << " alpha was set to 0.0 and zero reference load\n";
        return -1;
    }
    // Scales the reference solution to the arc length: with arcLength 10, alpha 0 and deltaUhat
    // (3, 4) the denominator is 25, dLambda is 2 and deltaU is (6, 8), whose length is 10.
    double dLambda = signLastStep * std::sqrt(arcLength2 / denominator);
    stepDeltaLambda = dLambda;
    currentLambda += dLambda;
    vec.deltaU.addVector(0.0, dUhat, dLambda);
    vec.deltaUstep = vec.deltaU;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "ArcLength1::newStep - model failed to update for new dU\n";
        return -1;
    }
    return 0;
}

int ArcLength1::update(const Vector &dU) {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING ArcLength1::update() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.deltaUbar = dU;  // dU is the system's X, which the reference solve overwrites
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "ArcLength1::update() - failed in solver\n";
        return -1;
    }
    const Vector &dUhat = vec.deltaUhat;
    const Vector &dUbar = vec.deltaUbar;
    const Vector &dUstep = vec.deltaUstep;

    // Linearised constraint: deltaUstep . (deltaUbar + dLambda deltaUhat) + alpha^2 stepDeltaLambda dLambda = 0.
    double a = dUstep.dot(dUbar);
    // dUstep refers to vec.deltaUstep itself, so a and b must be evaluated before that total grows
    // below. With deltaUstep (6, 8), deltaUbar (1, 0), deltaUhat (3, 4) and alpha 0, a is 6, b is
    // 50 and dLambda is -0.12; deltaU becomes (0.64, -0.48), at right angles to (6, 8).
    double b = dUstep.dot(dUhat) + alpha2 * stepDeltaLambda;
    if (b == 0.0) {
        errorStream << "ArcLength1::update() - zero denominator,"
                    << " alpha was set to 0.0 and zero reference load\n";
        return -1;
    }
    double dLambda = -a / b;

    vec.deltaU = dUbar;
    vec.deltaU.addVector(1.0, dUhat, dLambda);
    vec.deltaUstep.addVector(1.0, vec.deltaU, 1.0);
    currentLambda += dLambda;
    stepDeltaLambda += dLambda;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "ArcLength1::update - model failed to update for new dU\n";
        return -1;
    }
    // X was overwritten by the reference solve; the combined correction goes back so that a reader
    // of X sees the change applied to the model.
    theSOE->setX(vec.deltaU);
    return 0;
}

int ArcLength1::revertToLastStep() {
    // Restores the total saved by newStep, so a retry starts with the same sign as the abandoned
    // attempt. currentLambda needs no reset, since newStep reads it again from the domain.
    stepDeltaLambda = committedStepDeltaLambda;
    return 0;
}

// Record: one Vector of 5 (the squared arc length, alpha squared, the step and current load factors,
// the sign of the last step).
int ArcLength1::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    data(0) = arcLength2;
    data(1) = alpha2;
    data(2) = stepDeltaLambda;
    data(3) = currentLambda;
    data(4) = double(signLastStep);
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ArcLength1::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int ArcLength1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "ArcLength1::recvSelf() - failed to receive the data\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored4;
    // The check comes before the first member is assigned, so a rejected record leaves the
    // integrator unchanged.
    if (!RecordChecks::storedInt(data, 4, stored4, -1, 1)) {
        errorStream << "ArcLength1::recvSelf() - failed to receive the data\n";
        return -1;
    }
    arcLength2 = data(0);
    alpha2 = data(1);
    stepDeltaLambda = data(2);
    currentLambda = data(3);
    signLastStep = stored4;
    return 0;
}

void ArcLength1::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel != nullptr) {
        s << "\t ArcLength1 - currentLambda: " << theModel->getCurrentDomainTime();
        s << "  ArcLength1: " << std::sqrt(arcLength2) << "  alpha: " << std::sqrt(alpha2) << "\n";
    } else {
        s << "\t ArcLength1 - no associated AnalysisModel\n";
    }
}
