#include "analysis/NormDispAndUnbalance.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

NormDispAndUnbalance::NormDispAndUnbalance() : ConvergenceTest(9), tolDisp(0.0), tolUnbalance(0.0), maxNumIter(0), printFlag(0), nType(2), norms(2 * (1 > 0 ? 1 : 1)) {}

NormDispAndUnbalance::NormDispAndUnbalance(double theTolDisp, double theTolUnbalance, int maxIter, int printIt, int normType)
    : ConvergenceTest(9), tolDisp(theTolDisp), tolUnbalance(theTolUnbalance), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(2 * (maxNumIter > 0 ? maxNumIter : 1)) {}

NormDispAndUnbalance::~NormDispAndUnbalance() = default;

ConvergenceTest *NormDispAndUnbalance::getCopy(int iterations) {
    NormDispAndUnbalance *theCopy = new NormDispAndUnbalance(tolDisp, tolUnbalance, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int NormDispAndUnbalance::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: NormDispAndUnbalance::setEquiSolnAlgo() - no SOE\n";
        return -1;
    }
    return 0;
}

int NormDispAndUnbalance::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: NormDispAndUnbalance::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

int NormDispAndUnbalance::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: NormDispAndUnbalance::test() - start() was never invoked.\n";
        return -2;
    }
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double normX = convergenceNorm(x, nType);
    double normB = convergenceNorm(b, nType);
    if (currentIter <= maxNumIter) {
        norms(currentIter - 1) = normX;
        norms(maxNumIter + currentIter - 1) = normB;
    }
    bool converged = (normX <= tolDisp) && (normB <= tolUnbalance);
    if (printFlag == 1) {
        errorStream << "NormDispAndUnbalance::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";
    } else if (printFlag == 4) {
        errorStream << "NormDispAndUnbalance::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";

        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "NormDispAndUnbalance::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: NormDispAndUnbalance::test() - failed to converge but going on - ";
        errorStream << " current NormX: " << normX << ", NormB: " << normB << "\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: NormDispAndUnbalance::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int NormDispAndUnbalance::getIterationCount() { return currentIter; }

int NormDispAndUnbalance::getMaxIterations() { return maxNumIter; }

double NormDispAndUnbalance::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &NormDispAndUnbalance::getNormHistory() { return norms; }

int NormDispAndUnbalance::sendSelf(int, Channel &) {
    errorStream << "NormDispAndUnbalance::sendSelf() - failed to send data\n";
    return -1;
}

int NormDispAndUnbalance::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "NormDispAndUnbalance::sendSelf() - failed to send data\n";
    return -1;
}
