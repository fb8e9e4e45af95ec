#include "analysis/CTestNormUnbalance.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: CTestNormUnbalance::setEquiSolnAlgo - no SOE";

CTestNormUnbalance::CTestNormUnbalance()
    : SOE_ConvergenceTest(1, "CTestNormUnbalance", noSOE, 0, 0, 2, 1), tol(0.0) {}

CTestNormUnbalance::CTestNormUnbalance(double theTol, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(1, "CTestNormUnbalance", noSOE,
                          maxIter, printIt, normType, maxIter > 0 ? maxIter : 1), tol(theTol) {}

CTestNormUnbalance::~CTestNormUnbalance() = default;

ConvergenceTest *CTestNormUnbalance::getCopy(int iterations) {
    CTestNormUnbalance *theCopy = new CTestNormUnbalance(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestNormUnbalance::test() {
    if (!readyToTest())
        return -2;
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(b, nType);
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = norm;
    bool converged = norm <= tol;
    if (printFlag == 1) {
        errorStream << "CTestNormUnbalance::test() - iteration: " << currentIter << " current Norm: " << norm << " (max: " << tol << ", Norm deltaX: " << convergenceNorm(x, nType) << ")\n";
    } else if (printFlag == 4) {
        errorStream << "CTestNormUnbalance::test() - iteration: " << currentIter << " current Norm: " << norm << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << convergenceNorm(x, nType) << ", Norm deltaR: " << norm << "\n";
        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "CTestNormUnbalance::test() - iteration: " << currentIter << " current Norm: " << norm << " (max: " << tol << ", Norm deltaX: " << convergenceNorm(x, nType) << ")\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestNormUnbalance::test() - failed to converge but going on -";
        errorStream << " current Norm: " << norm << " (max: " << tol << ", Norm deltaX: " << convergenceNorm(x, nType) << ")\n";
        return currentIter;
    }
    return notConverged();
}
