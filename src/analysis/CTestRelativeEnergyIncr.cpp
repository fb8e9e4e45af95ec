#include "analysis/CTestRelativeEnergyIncr.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestRelativeEnergyIncr::setEquiSolnAlgo - no SOE";

CTestRelativeEnergyIncr::CTestRelativeEnergyIncr()
    : SOE_ConvergenceTest(6, "CTestRelativeEnergyIncr", noSOE, 0, 0, 2, 1), tol(0.0) {}

CTestRelativeEnergyIncr::CTestRelativeEnergyIncr(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(6, "CTestRelativeEnergyIncr", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1), tol(theTol) {}

CTestRelativeEnergyIncr::~CTestRelativeEnergyIncr() = default;

ConvergenceTest *CTestRelativeEnergyIncr::getCopy(int iterations) {
    CTestRelativeEnergyIncr *theCopy = new CTestRelativeEnergyIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeEnergyIncr::start() {
    if (SOE_ConvergenceTest::start() < 0)
        return -1;
    norm0 = 0.0;
    return 0;
}

int CTestRelativeEnergyIncr::test() {
    if (!readyToTest())
        return -2;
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
    return notConverged();
}
