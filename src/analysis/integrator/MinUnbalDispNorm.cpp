/*
 * Traces a load-displacement path in which the load factor changes during the iterations too.
 * domainChanged() must come first, since it sizes the path vectors and forms the reference load.
 * newStep() solves for deltaUhat, the displacement due to that load, picks the size and sign of
 * the first load increment and applies both. Each update() solves for deltaUhat again and mixes it
 * into the solver's correction so that the result has the smallest norm. stepDeltaLambda gathers
 * the net load change of the step, and its sign guides the direction of the next one.
 */
#include "analysis/integrator/MinUnbalDispNorm.h"

#include <cmath>

#include "analysis/AnalysisModel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"
#include "core/Vector.h"

MinUnbalDispNorm::MinUnbalDispNorm(double lambda1, int numIncr, double min, double max, int rule)
    : StaticIntegrator(11), firstIncrement(lambda1), Jd(numIncr), iterationsLastStep(numIncr),
      minLambda1j(min), maxLambda1j(max), signRule(rule) {
    if (numIncr == 0) {
        errorStream << "WARNING MinUnbalDispNorm::MinUnbalDispNorm() - numIncr set to 0, 1 assumed\n";
        Jd = 1.0;
        iterationsLastStep = 1.0;
    }
}

MinUnbalDispNorm::~MinUnbalDispNorm() = default;

int MinUnbalDispNorm::domainChanged() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING MinUnbalDispNorm::domainChanged() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.resize(theModel->getNumEqn());
    if (vec.formReference(*this, *theModel, *theSOE) < 0)
        return -1;
    // The reference load is what the load factor scales; without one, no step could be applied
    // along the path.
    if (vec.phat.Size() == 0 || vec.referenceIsZero()) {
        errorStream << "WARNING MinUnbalDispNorm::domainChanged() - zero reference load";
        return -1;
    }
    return 0;
}

int MinUnbalDispNorm::newStep() {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING MinUnbalDispNorm::newStep() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    currentLambda = theModel->getCurrentDomainTime();
    // Saved before anything below changes them, so that revertToLastStep() can undo this step's
    // effect on the choice of direction.
    committedStepDeltaLambda = stepDeltaLambda;
    committedSignLastDeterminant = signLastDeterminant;

    // The tangent is formed before the reference solve, so deltaUhat belongs to the state at the
    // start of the step.
    this->formTangent(CURRENT_TANGENT);
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "MinUnbalanceDispNorm::newStep(void) - failed in solver\n";
        return -1;
    }

    double dLambda = firstIncrement;
    // The same adaptation as in load control: a size of 0.2 with Jd 5 and 10 iterations in the
    // last step gives 0.1. A count of zero leaves the size alone and avoids a division by zero.
    if (iterationsLastStep > 0.0)
        dLambda *= Jd / iterationsLastStep;
    if (minLambda1j > dLambda)
        dLambda = minLambda1j;
    else if (dLambda > maxLambda1j)
        dLambda = maxLambda1j;
    // Stored before the sign is applied, so a step in the unloading direction does not turn the
    // size kept for later steps negative.
    firstIncrement = dLambda;

    // stepDeltaLambda includes the corrections made by update(), so the sign is that of the net
    // load change, not of the first increment. Zero counts as positive, which sends the very first
    // step forward.
    if (signRule == 1) {
        signLastStep = stepDeltaLambda < 0.0 ? -1 : 1;
        dLambda *= signLastStep;
    } else {
        // The sign of the determinant (signbit also catches -0.0 from an overflowed product).
        // Solvers that cannot give it report 1.0 (or 0.0): the sign of the last step is used.
        double det = theSOE->getDeterminant();
        if (det == 1.0 || det == 0.0 || std::isnan(det)) {
            if (!warnedNoDeterminant) {
                errorStream << "WARNING MinUnbalDispNorm::newStep() - the system gives no determinant sign"
                            << " (use system ProfileSPD); the sign of the last step is used\n";
                warnedNoDeterminant = true;
            }
            signLastStep = stepDeltaLambda < 0.0 ? -1 : 1;
            dLambda *= signLastStep;
        } else {
            // The direction reverses relative to the previous step when the determinant changes
            // sign (a limit point was passed); otherwise it keeps the previous step's direction.
            double sign = std::signbit(det) ? -1.0 : 1.0;
            double previous = stepDeltaLambda < 0.0 ? -1.0 : 1.0;
            // Example: the last step was positive, the stored sign is 1 and the determinant turns
            // negative, so the product 1 * -1 * 1 reverses the step. If the determinant stays
            // negative in the next step, -1 * -1 * -1 keeps the new direction.
            dLambda *= previous * sign * signLastDeterminant;
            signLastDeterminant = sign;
        }
    }

    stepDeltaLambda = dLambda;
    iterationsLastStep = 0;
    currentLambda += dLambda;
    // The factor 0.0 discards the old content, leaving deltaU = dLambda * deltaUhat. deltaUstep
    // restarts from this value, and update() adds its corrections to it.
    vec.deltaU.addVector(0.0, vec.deltaUhat, dLambda);
    vec.deltaUstep = vec.deltaU;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "MinUnbalDispNorm::newStep - model failed to update for new dU\n";
        return -1;
    }
    return 0;
}

int MinUnbalDispNorm::update(const Vector &dU) {
    AnalysisModel *theModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (theModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING MinUnbalDispNorm::update() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    vec.deltaUbar = dU;  // dU is the system's X, which the reference solve overwrites
    if (vec.solveReference(*theSOE) < 0) {
        errorStream << "MinUnbalDispNorm::update() - failed in solver\n";
        return -1;
    }
    double a = vec.deltaUhat.dot(vec.deltaUbar);
    double b = vec.deltaUhat.dot(vec.deltaUhat);
    // b is the squared length of deltaUhat and divides below.
    if (b == 0.0) {
        errorStream << "MinUnbalDispNorm::update() - zero denominator\n";
        return -1;
    }
    // Makes deltaU orthogonal to deltaUhat, which is where its norm is least. With deltaUhat (1,
    // 2) and deltaUbar (3, 1), a = 5 and b = 5, so dLambda = -1 and deltaU = (2, -1), whose
    // product with deltaUhat is 0.
    double dLambda = -a / b;
    vec.deltaU = vec.deltaUbar;
    vec.deltaU.addVector(1.0, vec.deltaUhat, dLambda);
    vec.deltaUstep.addVector(1.0, vec.deltaU, 1.0);
    stepDeltaLambda += dLambda;
    currentLambda += dLambda;

    theModel->incrDisp(vec.deltaU);
    theModel->applyLoadDomain(currentLambda);
    if (theModel->updateDomain() < 0) {
        errorStream << "MinUnbalDispNorm::update - model failed to update for new dU\n";
        return -1;
    }
    // X holds the reference solution at this point; it is replaced by the correction that was
    // really applied.
    theSOE->setX(vec.deltaU);
    iterationsLastStep += 1.0;
    return 0;
}

// currentLambda needs no restoring, because newStep() reads it afresh from the model.
int MinUnbalDispNorm::revertToLastStep() {
    stepDeltaLambda = committedStepDeltaLambda;
    signLastDeterminant = committedSignLastDeterminant;
    return 0;
}

// Record: one Vector of 8 (first increment, Jd, the iterations of the last step, the step and current load factors, 1 for a positive last step, the bounds).
int MinUnbalDispNorm::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    data(0) = firstIncrement;
    data(1) = Jd;
    data(2) = iterationsLastStep;
    data(3) = stepDeltaLambda;
    data(4) = currentLambda;
    // The sign travels as a flag, 1.0 or 0.0, which recvSelf() turns back into 1 or -1.
    data(5) = signLastStep == 1 ? 1.0 : 0.0;
    data(6) = minLambda1j;
    data(7) = maxLambda1j;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "MinUnbalDispNorm::sendSelf() - failed to send the data\n";
        return -1;
    }
    return 0;
}

int MinUnbalDispNorm::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(8);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "MinUnbalDispNorm::recvSelf() - failed to receive the data\n";
        return -1;
    }
    firstIncrement = data(0);
    Jd = data(1);
    iterationsLastStep = data(2);
    stepDeltaLambda = data(3);
    currentLambda = data(4);
    signLastStep = data(5) == 1.0 ? 1 : -1;
    minLambda1j = data(6);
    maxLambda1j = data(7);
    return 0;
}

void MinUnbalDispNorm::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel != nullptr)
        s << "\t MinUnbalDispNorm - currentLambda: " << theModel->getCurrentDomainTime();
    else
        s << "\t MinUnbalDispNorm - no associated AnalysisModel\n";
}
