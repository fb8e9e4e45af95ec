#include "analysis/SOE_ConvergenceTest.h"

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "system_of_eqn/LinearSOE.h"

SOE_ConvergenceTest::SOE_ConvergenceTest(int classTag, const char *theName, const char *theNoSOEMessage,
                                         int maxIter, int printIt, int normType, int historySize)
    : ConvergenceTest(classTag), name(theName), maxNumIter(maxIter), printFlag(printIt), nType(normType),
      norms(historySize), noSOEMessage(theNoSOEMessage) {}

SOE_ConvergenceTest::~SOE_ConvergenceTest() = default;

int SOE_ConvergenceTest::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << noSOEMessage << "\n";
        return -1;
    }
    return 0;
}

int SOE_ConvergenceTest::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: " << name << "::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

bool SOE_ConvergenceTest::readyToTest() const {
    if (theSOE == nullptr)
        return false;
    if (currentIter == 0) {
        errorStream << "WARNING: " << name << "::test() - start() was never invoked.\n";
        return false;
    }
    return true;
}

int SOE_ConvergenceTest::notConverged() {
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: " << name << "::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int SOE_ConvergenceTest::getIterationCount() { return currentIter; }

int SOE_ConvergenceTest::getMaxIterations() { return maxNumIter; }

double SOE_ConvergenceTest::getIterationRatio() {
    return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0;
}

const Vector &SOE_ConvergenceTest::getNormHistory() { return norms; }

int SOE_ConvergenceTest::sendSelf(int, Channel &) {
    errorStream << name << "::sendSelf() - failed to send data\n";
    return -1;
}

int SOE_ConvergenceTest::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << name << "::sendSelf() - failed to send data\n";
    return -1;
}
