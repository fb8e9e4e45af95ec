#include "analysis/CTestRelativeEnergyIncr.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestRelativeEnergyIncr::CTestRelativeEnergyIncr() : ConvergenceTest(6), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(1) {}

CTestRelativeEnergyIncr::CTestRelativeEnergyIncr(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(6), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestRelativeEnergyIncr::~CTestRelativeEnergyIncr() = default;

ConvergenceTest *CTestRelativeEnergyIncr::getCopy(int iterations) {
    CTestRelativeEnergyIncr *theCopy = new CTestRelativeEnergyIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeEnergyIncr::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeEnergyIncr::setEquiSolnAlgo - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestRelativeEnergyIncr::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeEnergyIncr::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    norm0 = 0.0;
    return 0;
}

int CTestRelativeEnergyIncr::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestRelativeEnergyIncr::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double product = 0.5 * std::fabs(x.dot(b));
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = product;
    if (currentIter == 1)
        norm0 = product;
    if (norm0 != 0.0)
        product /= norm0;
    bool converged = product <= tol;
    if (printFlag == 1) {
        errorStream << "CTestRelativeEnergyIncr::test() - iteration: " << currentIter << " current Ratio (dX*dR/dX1*dR1): " << product << " (max: " << tol << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestRelativeEnergyIncr::test() - iteration: " << currentIter << " current Ratio (dX*dR/dX1*dR1): " << product << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestRelativeEnergyIncr::test() - iteration: " << currentIter << " last Ratio (dX*dR/dX1*dR1): " << product << " (max: " << tol << ")\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeEnergyIncr::test() - failed to converge but goin on -";
        errorStream << " current Ratio (dX*dR/dX1*dR1): " << product << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeEnergyIncr::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestRelativeEnergyIncr::getIterationCount() { return currentIter; }

int CTestRelativeEnergyIncr::getMaxIterations() { return maxNumIter; }

double CTestRelativeEnergyIncr::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestRelativeEnergyIncr::getNormHistory() { return norms; }

int CTestRelativeEnergyIncr::sendSelf(int, Channel &) {
    errorStream << "CTestRelativeEnergyIncr::sendSelf() - failed to send data\n";
    return -1;
}

int CTestRelativeEnergyIncr::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestRelativeEnergyIncr::sendSelf() - failed to send data\n";
    return -1;
}
