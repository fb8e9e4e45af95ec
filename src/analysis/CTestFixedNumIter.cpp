#include "analysis/CTestFixedNumIter.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestFixedNumIter::CTestFixedNumIter() : ConvergenceTest(8), maxNumIter(0), printFlag(0), nType(2), norms(1) {}

CTestFixedNumIter::CTestFixedNumIter(int maxIter, int printIt, int normType)
    : ConvergenceTest(8), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestFixedNumIter::~CTestFixedNumIter() = default;

ConvergenceTest *CTestFixedNumIter::getCopy(int iterations) {
    CTestFixedNumIter *theCopy = new CTestFixedNumIter(iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestFixedNumIter::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestFixedNumIter::setEquiSolnAlgo() - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestFixedNumIter::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestFixedNumIter::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

int CTestFixedNumIter::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestFixedNumIter::test() - start() was never invoked.\n";
        return -2;
    }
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
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestFixedNumIter::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestFixedNumIter::getIterationCount() { return currentIter; }

int CTestFixedNumIter::getMaxIterations() { return maxNumIter; }

double CTestFixedNumIter::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestFixedNumIter::getNormHistory() { return norms; }

int CTestFixedNumIter::sendSelf(int, Channel &) {
    errorStream << "CTestFixedNumIter::sendSelf() - failed to send data\n";
    return -1;
}

int CTestFixedNumIter::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestFixedNumIter::sendSelf() - failed to send data\n";
    return -1;
}
