#include "analysis/CTestEnergyIncr.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestEnergyIncr::setEquiSolnAlgo - no SOE";

CTestEnergyIncr::CTestEnergyIncr()
    : SOE_ConvergenceTest(3, "CTestEnergyIncr", noSOE, 0, 0, 2, 1), tol(0.0) {}

CTestEnergyIncr::CTestEnergyIncr(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(3, "CTestEnergyIncr", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1), tol(theTol) {}

CTestEnergyIncr::~CTestEnergyIncr() = default;

ConvergenceTest *CTestEnergyIncr::getCopy(int iterations) {
    CTestEnergyIncr *theCopy = new CTestEnergyIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestEnergyIncr::test() {
    if (!readyToTest())
        return -2;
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
    return notConverged();
}
