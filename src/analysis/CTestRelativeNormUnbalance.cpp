#include "analysis/CTestRelativeNormUnbalance.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestRelativeNormUnbalance::CTestRelativeNormUnbalance() : ConvergenceTest(4), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(1 + 1) {}

CTestRelativeNormUnbalance::CTestRelativeNormUnbalance(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(4), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter + 1) {}

CTestRelativeNormUnbalance::~CTestRelativeNormUnbalance() = default;

ConvergenceTest *CTestRelativeNormUnbalance::getCopy(int iterations) {
    CTestRelativeNormUnbalance *theCopy = new CTestRelativeNormUnbalance(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeNormUnbalance::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeNormUnbalance::setEquiSolnAlgo - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestRelativeNormUnbalance::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeNormUnbalance::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    norm0 = convergenceNorm(theSOE->getB(), nType);
    if (maxNumIter >= 1)
        norms(0) = norm0;
    return 0;
}

int CTestRelativeNormUnbalance::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestRelativeNormUnbalance::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(b, nType);
    if (currentIter <= maxNumIter)
        norms(currentIter) = norm;
    if (norm0 != 0.0)
        norm /= norm0;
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
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeNormUnbalance::test() - failed to converge but going on -";
        errorStream << " current Ratio (dR/dR0): " << norm << " (max: " << tol << ", Norm deltaX: " << convergenceNorm(x, nType) << ")\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeNormUnbalance::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestRelativeNormUnbalance::getIterationCount() { return currentIter; }

int CTestRelativeNormUnbalance::getMaxIterations() { return maxNumIter; }

double CTestRelativeNormUnbalance::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestRelativeNormUnbalance::getNormHistory() { return norms; }

int CTestRelativeNormUnbalance::sendSelf(int, Channel &) {
    errorStream << "CTestRelativeNormUnbalance::sendSelf() - failed to send data\n";
    return -1;
}

int CTestRelativeNormUnbalance::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestRelativeNormUnbalance::sendSelf() - failed to send data\n";
    return -1;
}
