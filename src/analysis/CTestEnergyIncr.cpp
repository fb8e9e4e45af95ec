#include "analysis/CTestEnergyIncr.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestEnergyIncr::CTestEnergyIncr() : ConvergenceTest(3), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(1) {}

CTestEnergyIncr::CTestEnergyIncr(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(3), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestEnergyIncr::~CTestEnergyIncr() = default;

ConvergenceTest *CTestEnergyIncr::getCopy(int iterations) {
    CTestEnergyIncr *theCopy = new CTestEnergyIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestEnergyIncr::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestEnergyIncr::setEquiSolnAlgo - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestEnergyIncr::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestEnergyIncr::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

int CTestEnergyIncr::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestEnergyIncr::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double product = 0.5 * std::fabs(x.dot(b));
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = product;
    bool converged = product <= tol;
    if (printFlag == 1) {
        errorStream << "CTestEnergyIncr::test() - iteration: " << currentIter << " current EnergyIncr: " << product << " (max: " << tol << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestEnergyIncr::test() - iteration: " << currentIter << " current EnergyIncr: " << product << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestEnergyIncr::test() - iteration: " << currentIter << " last EnergyIncr: " << product << " (max: " << tol << ")\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestEnergyIncr::test() - failed to converge but goin on -";
        errorStream << " current EnergyIncr: " << product << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestEnergyIncr::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestEnergyIncr::getIterationCount() { return currentIter; }

int CTestEnergyIncr::getMaxIterations() { return maxNumIter; }

double CTestEnergyIncr::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestEnergyIncr::getNormHistory() { return norms; }

int CTestEnergyIncr::sendSelf(int, Channel &) {
    errorStream << "CTestEnergyIncr::sendSelf() - failed to send data\n";
    return -1;
}

int CTestEnergyIncr::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestEnergyIncr::sendSelf() - failed to send data\n";
    return -1;
}
