#include "analysis/CTestNormUnbalance.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestNormUnbalance::CTestNormUnbalance() : ConvergenceTest(1), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(1) {}

CTestNormUnbalance::CTestNormUnbalance(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(1), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestNormUnbalance::~CTestNormUnbalance() = default;

ConvergenceTest *CTestNormUnbalance::getCopy(int iterations) {
    CTestNormUnbalance *theCopy = new CTestNormUnbalance(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestNormUnbalance::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestNormUnbalance::setEquiSolnAlgo - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestNormUnbalance::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestNormUnbalance::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

int CTestNormUnbalance::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestNormUnbalance::test() - start() was never invoked.\n";
        return -2;
    }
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
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestNormUnbalance::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestNormUnbalance::getIterationCount() { return currentIter; }

int CTestNormUnbalance::getMaxIterations() { return maxNumIter; }

double CTestNormUnbalance::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestNormUnbalance::getNormHistory() { return norms; }

int CTestNormUnbalance::sendSelf(int, Channel &) {
    errorStream << "CTestNormUnbalance::sendSelf() - failed to send data\n";
    return -1;
}

int CTestNormUnbalance::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestNormUnbalance::sendSelf() - failed to send data\n";
    return -1;
}
