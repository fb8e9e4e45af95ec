/*
 * Runs the shared part of the two-norm convergence tests: it takes both norms from the linear
 * system, stores and prints them, and asks the derived class whether they suffice. A positive
 * result is the iteration at which the step was accepted.
 */
#include "analysis/NormDispUnbalanceTest.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/LinearSOE.h"

NormDispUnbalanceTest::NormDispUnbalanceTest(int classTag, const char *theName, const char *theNoSOEMessage,
                                             double theTolDisp, double theTolUnbalance, int maxIter, int printIt,
                                             int normType)
    : SOE_ConvergenceTest(classTag, theName, theNoSOEMessage, maxIter, printIt, normType,
                          2 * (maxIter > 0 ? maxIter : 1)),
      tolDisp(theTolDisp), tolUnbalance(theTolUnbalance) {}

int NormDispUnbalanceTest::test() {
    if (!readyToTest())
        return -2;
    const Vector &x = theSOE->getX();
    const Vector &b = theSOE->getB();
    double normX = convergenceNorm(x, nType);
    double normB = convergenceNorm(b, nType);
    // The two halves of the history are maxNumIter apart. With a limit of 5, iteration 2 writes
    // entries 1 and 6; iterations beyond the limit are not stored, as they would overrun their
    // half.
    if (currentIter <= maxNumIter) {
        norms(currentIter - 1) = normX;
        norms(maxNumIter + currentIter - 1) = normB;
    }
    if (printFlag == 1) {
        errorStream << name << "::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";
    } else if (printFlag == 4) {
        errorStream << name << "::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";

        errorStream << "\tdeltaX: " << x << "\tdeltaR: " << b;
    }
    if (converged(normX, normB)) {
        // Flags 1 and 4 have already printed the norms above, so only a blank line follows.
        if (printFlag == 1 || printFlag == 4) {
            errorStream << "\n";
        } else if (printFlag == 2 || printFlag == 6) {
            errorStream << name << "::test() - iteration: " << currentIter << " current NormX: " << normX << ", NormB: " << normB << "\n";
        }
        return currentIter;
    }
    // Flags 5 and 6 accept the step once the limit is reached, returning the count just as a
    // converged step does.
    if ((printFlag == 5 || printFlag == 6) && currentIter >= maxNumIter) {
        errorStream << "WARNING: " << name << "::test() - failed to converge but going on - ";
        errorStream << " current NormX: " << normX << ", NormB: " << normB << "\n";
        return currentIter;
    }
    return notConverged();
}
