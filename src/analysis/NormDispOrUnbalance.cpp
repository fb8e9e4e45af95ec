#include "analysis/NormDispOrUnbalance.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: NormDispOrUnbalance::setEquiSolnAlgo() - no SOE";

NormDispOrUnbalance::NormDispOrUnbalance()
    : SOE_ConvergenceTest(10, "NormDispOrUnbalance", noSOE, 0, 0, 2, 2), tolDisp(0.0), tolUnbalance(0.0) {}

NormDispOrUnbalance::NormDispOrUnbalance(double theTolDisp, double theTolUnbalance, int maxIter, int printIt, int normType)
    : SOE_ConvergenceTest(10, "NormDispOrUnbalance", noSOE,
                          maxIter, printIt, normType, 2 * (maxIter > 0 ? maxIter : 1)),
      tolDisp(theTolDisp), tolUnbalance(theTolUnbalance) {}

NormDispOrUnbalance::~NormDispOrUnbalance() = default;

ConvergenceTest *NormDispOrUnbalance::getCopy(int iterations) {
    NormDispOrUnbalance *theCopy = new NormDispOrUnbalance(tolDisp, tolUnbalance, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

int NormDispOrUnbalance::test() {
    if (!readyToTest())
        return -2;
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
    return notConverged();
}
