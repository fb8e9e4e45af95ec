/*
 * Judges convergence by the share that the newest solution increment has in the sum of all
 * increment norms of the step. start() clears the sum, and each test() adds its norm before
 * dividing, so a test() call changes state and must be made once per iteration. The outcome is the
 * iteration count, -2 when not ready, or the result of notConverged().
 */
#include "analysis/CTestRelativeTotalNormDispIncr.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestRelativeTotalNormDispIncr::setEquiSolnAlgo() - no SOE";

CTestRelativeTotalNormDispIncr::CTestRelativeTotalNormDispIncr()
    : SOE_ConvergenceTest(7, "CTestRelativeTotalNormDispIncr", noSOE, 0, 0, 2, 1), tol(0.0) {}

// The history has one slot per iteration and no starting value, but at least one slot even when
// maxIter is 0.
CTestRelativeTotalNormDispIncr::CTestRelativeTotalNormDispIncr(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(7, "CTestRelativeTotalNormDispIncr", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1), tol(theTol) {}

CTestRelativeTotalNormDispIncr::~CTestRelativeTotalNormDispIncr() = default;

// The running sum is not carried over, so the copy begins its own step with start(). The caller
// owns it.
ConvergenceTest *CTestRelativeTotalNormDispIncr::getCopy(int iterations) {
    CTestRelativeTotalNormDispIncr *theCopy = new CTestRelativeTotalNormDispIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeTotalNormDispIncr::start() {
    if (SOE_ConvergenceTest::start() < 0)
        return -1;
    norm0 = 0.0;
    return 0;
}

int CTestRelativeTotalNormDispIncr::test() {
    if (!readyToTest())
        return -2;
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(x, nType);
    // Iterations count from 1 and slots from 0; iterations beyond maxNumIter are not recorded.
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = norm;
    // The norm joins the sum before the division, so a nonzero first increment gives ratio 1.
    // Norms of 4 and then 1 give 4/4 = 1 and 1/5 = 0.2, so a tol below 0.2 needs another
    // iteration.
    norm0 += norm;
    double ratio = norm0 != 0.0 ? norm / norm0 : norm;
    bool converged = ratio <= tol;
    if (printFlag == 1) {
        errorStream << "CTestRelativeTotalNormDispIncr::test() - iteration: " << currentIter << " current ratio (|dR|/|dRtot|): " << ratio << " (max: " << tol << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestRelativeTotalNormDispIncr::test() - iteration: " << currentIter << " current ratio (|dR|/|dRtot|): " << ratio << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << norm << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestRelativeTotalNormDispIncr::test() - iteration: " << currentIter << " current ratio (|dR|/|dRtot|): " << ratio << " (max: " << tol << ")\n";
        }
        return currentIter;
    }
    // Flags 5 and 6 accept the last allowed iteration with a warning instead of failing the step.
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeTotalNormDispIncr::test() - failed to converge but going on -";
        errorStream << " current ratio (|dR|/|dRtot|): " << ratio << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << norm << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        return currentIter;
    }
    return notConverged();
}
