/*
 * Judges convergence by the size of the system's right-hand side relative to its size when the
 * step began. start() must run first, with B already holding the step's initial unbalance, because
 * it stores the norm that test() divides by. test() then returns the iteration count to stop, -2
 * when it is not ready, or the result of notConverged().
 */
#include "analysis/CTestRelativeNormUnbalance.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestRelativeNormUnbalance::setEquiSolnAlgo - no SOE";

CTestRelativeNormUnbalance::CTestRelativeNormUnbalance()
    : SOE_ConvergenceTest(4, "CTestRelativeNormUnbalance", noSOE, 0, 0, 2, 2), tol(0.0) {}

// The history gets maxIter + 1 entries because slot 0 keeps the starting norm: 10 iterations need
// slots 0 to 10.
CTestRelativeNormUnbalance::CTestRelativeNormUnbalance(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(4, "CTestRelativeNormUnbalance", noSOE,
                          maxIter, printIt, normType, maxIter + 1), tol(theTol) {}

CTestRelativeNormUnbalance::~CTestRelativeNormUnbalance() = default;

// The caller owns the copy. It shares the same system but not norm0, so start() must run on it
// before test().
ConvergenceTest *CTestRelativeNormUnbalance::getCopy(int iterations) {
    CTestRelativeNormUnbalance *theCopy = new CTestRelativeNormUnbalance(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeNormUnbalance::start() {
    if (SOE_ConvergenceTest::start() < 0)
        return -1;
    norm0 = convergenceNorm(theSOE->getB(), nType);
    if (maxNumIter >= 1)
        norms(0) = norm0;
    return 0;
}

int CTestRelativeNormUnbalance::test() {
    if (!readyToTest())
        return -2;
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(b, nType);
    if (currentIter <= maxNumIter)
        norms(currentIter) = norm;
    // With a zero starting norm the plain norm is compared with tol, which avoids a division by
    // zero.
    if (norm0 != 0.0)
        norm /= norm0;
    // A NaN norm makes this comparison false, so it never counts as converged.
    bool converged = norm <= tol;
    if (printFlag == 1) {
        errorStream << "CTestRelativeNormUnbalance::test() - iteration: " << currentIter << " current Ratio (|dR|/|dR0|): " << norm << " (max: " << tol << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestRelativeNormUnbalance::test() - iteration: " << currentIter << " current Ratio (|dR|/|dR0|): " << norm << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << norm << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestRelativeNormUnbalance::test() - iteration: " << currentIter << " current Ratio (|dR|/|dR0|): " << norm << " (max: " << tol << ")\n";
        }
        return currentIter;
    }
    // Flags 5 and 6 turn a failure at the last allowed iteration into a normal return, so the
    // caller sees a positive count as if converged.
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeNormUnbalance::test() - failed to converge but going on -";
        errorStream << " current Ratio (dR/dR0): " << norm << " (max: " << tol << ", Norm deltaX: " << convergenceNorm(x, nType) << ")\n";
        return currentIter;
    }
    return notConverged();
}
