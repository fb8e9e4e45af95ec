#include "analysis/CTestNormDispIncr.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestNormDispIncr::setEquiSolnAlgo() - no SOE";

CTestNormDispIncr::CTestNormDispIncr()
    : SOE_ConvergenceTest(2, "CTestNormDispIncr", noSOE, 0, 0, 2, 25), tol(0.0) {}

CTestNormDispIncr::CTestNormDispIncr(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(2, "CTestNormDispIncr", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1), tol(theTol) {}

CTestNormDispIncr::~CTestNormDispIncr() = default;

ConvergenceTest *CTestNormDispIncr::getCopy(int iterations) {
    CTestNormDispIncr *theCopy = new CTestNormDispIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestNormDispIncr::test() {
    if (!readyToTest())
        return -2;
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
    return notConverged();
}
