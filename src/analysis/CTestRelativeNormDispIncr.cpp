#include "analysis/CTestRelativeNormDispIncr.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestRelativeNormDispIncr::CTestRelativeNormDispIncr() : ConvergenceTest(5), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(1) {}

CTestRelativeNormDispIncr::CTestRelativeNormDispIncr(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(5), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestRelativeNormDispIncr::~CTestRelativeNormDispIncr() = default;

ConvergenceTest *CTestRelativeNormDispIncr::getCopy(int iterations) {
    CTestRelativeNormDispIncr *theCopy = new CTestRelativeNormDispIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeNormDispIncr::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeNormDispIncr::setEquiSolnAlgo() - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestRelativeNormDispIncr::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeNormDispIncr::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    norm0 = 0.0;
    return 0;
}

int CTestRelativeNormDispIncr::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestRelativeNormDispIncr::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(x, nType);
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = norm;
    if (currentIter == 1)
        norm0 = norm;
    if (norm0 != 0.0)
        norm /= norm0;
    bool converged = norm <= tol;
    if (printFlag == 1) {
        errorStream << "CTestRelativeNormDispIncr::test() - iteration: " << currentIter << " current Ratio (|dR|/|dR1|): " << norm << " (max: " << tol << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestRelativeNormDispIncr::test() - iteration: " << currentIter << " current Ratio (|dR|/|dR1|): " << norm << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << norm << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestRelativeNormDispIncr::test() - iteration: " << currentIter << " current Ratio (|dR|/|dR1|): " << norm << " (max: " << tol << ")\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeNormDispIncr::test() - failed to converge but going on -";
        errorStream << " current Ratio (|dR|/|dR1|): " << norm << " (max: " << tol << ", Norm deltaR: " << convergenceNorm(b, nType) << ")\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeNormDispIncr::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestRelativeNormDispIncr::getIterationCount() { return currentIter; }

int CTestRelativeNormDispIncr::getMaxIterations() { return maxNumIter; }

double CTestRelativeNormDispIncr::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestRelativeNormDispIncr::getNormHistory() { return norms; }

int CTestRelativeNormDispIncr::sendSelf(int, Channel &) {
    errorStream << "CTestRelativeNormDispIncr::sendSelf() - failed to send data\n";
    return -1;
}

int CTestRelativeNormDispIncr::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestRelativeNormDispIncr::sendSelf() - failed to send data\n";
    return -1;
}
