#include "analysis/CTestRelativeNormDispIncr.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestRelativeNormDispIncr::setEquiSolnAlgo() - no SOE";

CTestRelativeNormDispIncr::CTestRelativeNormDispIncr()
    : SOE_ConvergenceTest(5, "CTestRelativeNormDispIncr", noSOE, 0, 0, 2, 1), tol(0.0) {}

CTestRelativeNormDispIncr::CTestRelativeNormDispIncr(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(5, "CTestRelativeNormDispIncr", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1), tol(theTol) {}

CTestRelativeNormDispIncr::~CTestRelativeNormDispIncr() = default;

ConvergenceTest *CTestRelativeNormDispIncr::getCopy(int iterations) {
    CTestRelativeNormDispIncr *theCopy = new CTestRelativeNormDispIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeNormDispIncr::start() {
    if (SOE_ConvergenceTest::start() < 0)
        return -1;
    norm0 = 0.0;
    return 0;
}

int CTestRelativeNormDispIncr::test() {
    if (!readyToTest())
        return -2;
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
    return notConverged();
}
