#include "analysis/CTestNormDispIncr.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestNormDispIncr::CTestNormDispIncr() : ConvergenceTest(2), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(25) {}

CTestNormDispIncr::CTestNormDispIncr(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(2), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestNormDispIncr::~CTestNormDispIncr() = default;

ConvergenceTest *CTestNormDispIncr::getCopy(int iterations) {
    CTestNormDispIncr *theCopy = new CTestNormDispIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestNormDispIncr::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestNormDispIncr::setEquiSolnAlgo() - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestNormDispIncr::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestNormDispIncr::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

int CTestNormDispIncr::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestNormDispIncr::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(x, nType);
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = norm;
    bool converged = norm <= tol;
    if (printFlag == 1) {
        errorStream << "CTestNormDispIncr::test() - iteration: " << currentIter << " current Norm: " << norm << " (max: " << tol << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestNormDispIncr::test() - iteration: " << currentIter << " current Norm: " << norm << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << norm << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestNormDispIncr::test() - iteration: " << currentIter << " current Norm: " << norm << " (max: " << tol << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestNormDispIncr::test() - failed to converge but going on - ";
        errorStream << " current Norm: " << norm << " (max: " << tol << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestNormDispIncr::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestNormDispIncr::getIterationCount() { return currentIter; }

int CTestNormDispIncr::getMaxIterations() { return maxNumIter; }

double CTestNormDispIncr::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestNormDispIncr::getNormHistory() { return norms; }

int CTestNormDispIncr::sendSelf(int, Channel &) {
    errorStream << "CTestNormDispIncr::sendSelf() - failed to send data\n";
    return -1;
}

int CTestNormDispIncr::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestNormDispIncr::sendSelf() - failed to send data\n";
    return -1;
}
