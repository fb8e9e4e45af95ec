#include "analysis/CTestFixedNumIter.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestFixedNumIter::setEquiSolnAlgo() - no SOE";

CTestFixedNumIter::CTestFixedNumIter()
    : SOE_ConvergenceTest(8, "CTestFixedNumIter", noSOE, 0, 0, 2, 1) {}

CTestFixedNumIter::CTestFixedNumIter(int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(8, "CTestFixedNumIter", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1) {}

CTestFixedNumIter::~CTestFixedNumIter() = default;

ConvergenceTest *CTestFixedNumIter::getCopy(int iterations) {
    CTestFixedNumIter *theCopy = new CTestFixedNumIter(iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestFixedNumIter::test() {
    if (!readyToTest())
        return -2;
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double product = 0.5 * std::fabs(x.dot(b));
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = product;
    bool converged = currentIter >= maxNumIter;
    if (printFlag == 1) {
        errorStream << "CTestFixedNumIter::test() - iteration: " << currentIter << " current EnergyIncr: " << product << " (Norm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestFixedNumIter::test() - iteration: " << currentIter << " current EnergyIncr: " << product << " (Norm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";

        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestFixedNumIter::test() - iteration: " << currentIter << " last EnergyIncr: " << product << " (Norm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "CTestFixedNumIter::test() - ";

        return currentIter;
    }
    return notConverged();
}
