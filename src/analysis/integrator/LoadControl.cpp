/*
 * Advances a static analysis by raising the load factor, which is kept as the Domain's
 * pseudo-time. newStep() resizes the increment from the iteration count of the step before, bounds
 * it and applies the new load level; update() then adds a displacement correction and counts one
 * iteration. That count is the link between the two: update() builds it up, and the next newStep()
 * reads it before clearing it. The load factor stays fixed during the iterations.
 */
#include "analysis/integrator/LoadControl.h"

#include "analysis/AnalysisModel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"
#include "channel/Channel.h"

LoadControl::LoadControl(double dLambda, int numIncr, double min, double max)
    : StaticIntegrator(5), deltaLambda(dLambda), Jd(numIncr), iterationsLastStep(numIncr), dlamMin(min),
      dlamMax(max) {
    // Jd and the count start equal, so the first step uses the given increment unscaled. Zero
    // would make the factor 0 and wipe out the increment.
    if (numIncr == 0) {
        errorStream << "WARNING LoadControl::LoadControl() - numIncr set to 0, 1 assumed\n";
        Jd = 1.0;
        iterationsLastStep = 1.0;
    }
}

LoadControl::~LoadControl() = default;

int LoadControl::newStep() {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        errorStream << "LoadControl::newStep() - no associated AnalysisModel\n";
        return -1;
    }
    // A step that needed no iteration (a model without equations) keeps its increment.
    if (iterationsLastStep > 0.0)
        deltaLambda *= Jd / iterationsLastStep;
    // The scaled value is stored back, so the scaling compounds over the steps: 0.1 with Jd 4 and
    // 8 iterations becomes 0.05, and 4 iterations next time keep 0.05. The bounds are signed, not
    // magnitudes: with dlamMin 0.01, an increment of -0.1 becomes 0.01.
    if (dlamMin > deltaLambda)
        deltaLambda = dlamMin;
    else if (deltaLambda > dlamMax)
        deltaLambda = dlamMax;

    double currentLambda = theModel->getCurrentDomainTime();
    currentLambda += deltaLambda;
    theModel->applyLoadDomain(currentLambda);
    // Cleared only after the scaling above has used it.
    iterationsLastStep = 0;
    return 0;
}

int LoadControl::update(const Vector &deltaU) {
    AnalysisModel *myModel = getAnalysisModel();
    LinearSOE *theSOE = getLinearSOE();
    if (myModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING LoadControl::update() "
                    << "No AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    myModel->incrDisp(deltaU);
    if (myModel->updateDomain() < 0) {
        errorStream << "LoadControl::update - model failed to update for new dU\n";
        return -1;
    }
    theSOE->setX(deltaU);
    iterationsLastStep += 1.0;
    return 0;
}

// Record: one Vector of 5 (the increment, Jd, the iterations of the last step, the bounds).
int LoadControl::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    data(0) = deltaLambda;
    data(1) = Jd;
    data(2) = iterationsLastStep;
    data(3) = dlamMin;
    data(4) = dlamMax;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "LoadControl::sendSelf() - failed to send the Vector\n";
        return -1;
    }
    return 0;
}

int LoadControl::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(5);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "LoadControl::recvSelf() - failed to receive the Vector\n";
        // Only the increment is reset; the other four fields keep their earlier values.
        deltaLambda = 0.0;
        return -1;
    }
    deltaLambda = data(0);
    Jd = data(1);
    iterationsLastStep = data(2);
    dlamMin = data(3);
    dlamMax = data(4);
    return 0;
}

void LoadControl::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel != nullptr) {
        double currentLambda = theModel->getCurrentDomainTime();
        s << "\t LoadControl - currentLambda: " << currentLambda;
        s << "  deltaLambda: " << deltaLambda << "\n";
    } else {
        s << "\t LoadControl - no associated AnalysisModel\n";
    }
}
