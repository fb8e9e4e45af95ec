/*
 * Keeps the iteration state that derived convergence tests lean on, and moves their settings over
 * a channel. setEquiSolnAlgo() has to find a system first, then start() opens the count at 1; a
 * derived test asks readyToTest() before it measures and notConverged() for its code when the
 * measure is too large. sendSelf() and recvSelf() both lay out the record from toleranceSlot(), so
 * the two ends need tests with the same slots.
 */
#include "analysis/SOE_ConvergenceTest.h"

#include "analysis/EquiSolnAlgo.h"
#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

SOE_ConvergenceTest::SOE_ConvergenceTest(int classTag, const char *theName, const char *theNoSOEMessage,
                                         int maxIter, int printIt, int normType, int historySize)
    : ConvergenceTest(classTag), name(theName), maxNumIter(maxIter), printFlag(printIt), nType(normType),
      norms(historySize), noSOEMessage(theNoSOEMessage) {}

SOE_ConvergenceTest::~SOE_ConvergenceTest() = default;

// The system is borrowed and not freed here. On failure theSOE is left null, so start() and
// readyToTest() refuse as well.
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
    // start() sets the count to 1 and notConverged() only raises it, so 0 means that start() has
    // not run.
    if (currentIter == 0) {
        errorStream << "WARNING: " << name << "::test() - start() was never invoked.\n";
        return false;
    }
    return true;
}

// With maxNumIter 3, the calls at counts 1 and 2 return -1; the call at 3 warns, returns -2 and
// leaves the count at 4.
int SOE_ConvergenceTest::notConverged() {
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: " << name << "::test() - failed to converge after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int SOE_ConvergenceTest::getIterationCount() { return currentIter; }

int SOE_ConvergenceTest::getMaxIterations() { return maxNumIter; }

// Exceeds 1 once the limit has been passed, as in 4/3 for a limit of 3; a limit of zero or less
// gives 0 instead of a division.
double SOE_ConvergenceTest::getIterationRatio() {
    return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0;
}

const Vector &SOE_ConvergenceTest::getNormHistory() { return norms; }

// Record: one Vector of the tolerance, the maximum number of iterations, the print flag and the
// norm type; a second tolerance follows them, and a test without a tolerance sends the three
// integers alone.
int SOE_ConvergenceTest::sendSelf(int commitTag, Channel &theChannel) {
    double *first = toleranceSlot(0), *second = toleranceSlot(1);
    // Slot 1 may be filled only together with slot 0: without a first tolerance the record has
    // just three entries.
    Vector data(first == nullptr ? 3 : second == nullptr ? 4 : 5);
    int k = 0;
    if (first != nullptr)
        data(k++) = *first;
    data(k++) = maxNumIter;
    data(k++) = printFlag;
    data(k++) = nType;
    if (second != nullptr)
        data(k++) = *second;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << name << "::sendSelf() - failed to send data\n";
    return res;
}

int SOE_ConvergenceTest::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    double *first = toleranceSlot(0), *second = toleranceSlot(1);
    Vector data(first == nullptr ? 3 : second == nullptr ? 4 : 5);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << name << "::sendSelf() - failed to send data\n";
        if (first != nullptr)
            *first = 1.0e-8;
        maxNumIter = 25;
        printFlag = 0;
        nType = 2;
        norms = Vector(historySizeFor(25));
        return res;
    }
    int k = first != nullptr ? 1 : 0;
    // the iteration limit sizes the history: a limit beyond any analysis is refused
    int iterations, print, norm;
    // The integers go into locals first, so a refused record leaves the print flag, norm type and
    // tolerances as they were.
    if (!RecordChecks::storedInt(data, k, iterations, 0, 100000000) || !RecordChecks::storedInt(data, k + 1, print) ||
        !RecordChecks::storedInt(data, k + 2, norm)) {
        errorStream << name << "::sendSelf() - failed to send data\n";
        maxNumIter = 25;
        norms = Vector(historySizeFor(25));
        return -1;
    }
    if (first != nullptr)
        *first = data(0);
    maxNumIter = iterations;
    printFlag = print;
    nType = norm;
    // With two tolerances k moves from 1 to 4, the last entry of the record.
    k += 3;
    if (second != nullptr)
        *second = data(k++);
    norms = Vector(historySizeFor(maxNumIter));
    return res;
}
