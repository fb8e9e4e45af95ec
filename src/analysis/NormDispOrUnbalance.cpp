#include "analysis/NormDispOrUnbalance.h"

#include <cmath>

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

NormDispOrUnbalance::NormDispOrUnbalance() : ConvergenceTest(10), tolDisp(0.0), tolUnbalance(0.0), maxNumIter(0), printFlag(0), nType(2), norms(2 * (1 > 0 ? 1 : 1)) {}

NormDispOrUnbalance::NormDispOrUnbalance(double theTolDisp, double theTolUnbalance, int maxIter, int printIt, int normType)
    : ConvergenceTest(10), tolDisp(theTolDisp), tolUnbalance(theTolUnbalance), maxNumIter(maxIter), printFlag(printIt), nType(normType), norms(2 * (maxNumIter > 0 ? maxNumIter : 1)) {}

NormDispOrUnbalance::~NormDispOrUnbalance() = default;

ConvergenceTest *NormDispOrUnbalance::getCopy(int iterations) {
    NormDispOrUnbalance *theCopy = new NormDispOrUnbalance(tolDisp, tolUnbalance, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int NormDispOrUnbalance::setEquiSolnAlgo(EquiSolnAlgo &theAlgo) {
    theSOE = theAlgo.getLinearSOEptr();
    if (theSOE == nullptr) {
        errorStream << "WARNING: NormDispOrUnbalance::setEquiSolnAlgo() - no SOE\n";
        return -1;
    }
    return 0;
}

int NormDispOrUnbalance::start() {
    if (theSOE == nullptr) {
        errorStream << "WARNING: NormDispOrUnbalance::test() - no SOE returning true\n";
        return -1;
    }
    norms.Zero();
    currentIter = 1;
    return 0;
}

int NormDispOrUnbalance::test() {
    if (theSOE == nullptr)
        return -2;
    if (currentIter == 0) {
        errorStream << "WARNING: NormDispOrUnbalance::test() - start() was never invoked.\n";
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
    bool converged = (normX <= tolDisp) || (normB <= tolUnbalance);
    if (printFlag == 1) {
        errorStream << "NormDispOrUnbalance::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";
    } else if (printFlag == 4) {
        errorStream << "NormDispOrUnbalance::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";

        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged) {
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << "NormDispOrUnbalance::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";
        }
        return currentIter;
    }
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: NormDispOrUnbalance::test() - failed to converge but going on - ";
        errorStream << " current NormX: " << normX << ", NormB: " << normB << "\n";
        return currentIter;
    }
    if (currentIter >= maxNumIter) {
        errorStream << "WARNING: NormDispOrUnbalance::test() - failed to converge \n";
        errorStream << "after: " << currentIter << " iterations\n";
        currentIter++;
        return -2;
    }
    currentIter++;
    return -1;
}

int NormDispOrUnbalance::getIterationCount() { return currentIter; }

int NormDispOrUnbalance::getMaxIterations() { return maxNumIter; }

double NormDispOrUnbalance::getIterationRatio() { return maxNumIter > 0 ? double(currentIter) / double(maxNumIter) : 0.0; }

const Vector &NormDispOrUnbalance::getNormHistory() { return norms; }

int NormDispOrUnbalance::sendSelf(int, Channel &) {
    errorStream << "NormDispOrUnbalance::sendSelf() - failed to send data\n";
    return -1;
}

int NormDispOrUnbalance::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "NormDispOrUnbalance::sendSelf() - failed to send data\n";
    return -1;
}
