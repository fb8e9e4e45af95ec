#include "analysis/CTestRelativeTotalNormDispIncr.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

CTestRelativeTotalNormDispIncr::CTestRelativeTotalNormDispIncr() : ConvergenceTest(7), tol(0.0), maxNumIter(0), printFlag(0), nType(2), norms(1) {}

CTestRelativeTotalNormDispIncr::CTestRelativeTotalNormDispIncr(double theTol, int maxIter, int printIt, int normType)
    : ConvergenceTest(7), tol(theTol), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(maxNumIter > 0 ? maxNumIter : 1) {}

CTestRelativeTotalNormDispIncr::~CTestRelativeTotalNormDispIncr() = default;

ConvergenceTest *CTestRelativeTotalNormDispIncr::getCopy(int iterations) {
    CTestRelativeTotalNormDispIncr *theCopy = new CTestRelativeTotalNormDispIncr(tol, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int CTestRelativeTotalNormDispIncr::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeTotalNormDispIncr::setEquiSolnAlgo() - no SOE\n";
        return -1;
    }
    return 0;
}

int CTestRelativeTotalNormDispIncr::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: CTestRelativeTotalNormDispIncr::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    norm0 = 0.0;
    return 0;
}

int CTestRelativeTotalNormDispIncr::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: CTestRelativeTotalNormDispIncr::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double norm = convergenceNorm(x, nType);
    if (currentIter <= maxNumIter)
        norms(currentIter - 1) = norm;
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
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeTotalNormDispIncr::test() - failed to converge but going on -";
        errorStream << " current ratio (|dR|/|dRtot|): " << ratio << " (max: " << tol << ")\n";
        errorStream << "\tNorm deltaX: " << norm << ", Norm deltaR: " << convergenceNorm(b, nType) << "\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: CTestRelativeTotalNormDispIncr::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int CTestRelativeTotalNormDispIncr::getIterationCount() { return currentIter; }

int CTestRelativeTotalNormDispIncr::getMaxIterations() { return maxNumIter; }

double CTestRelativeTotalNormDispIncr::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &CTestRelativeTotalNormDispIncr::getNormHistory() { return norms; }

int CTestRelativeTotalNormDispIncr::sendSelf(int, Channel &) {
    errorStream << "CTestRelativeTotalNormDispIncr::sendSelf() - failed to send data\n";
    return -1;
}

int CTestRelativeTotalNormDispIncr::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "CTestRelativeTotalNormDispIncr::sendSelf() - failed to send data\n";
    return -1;
}
