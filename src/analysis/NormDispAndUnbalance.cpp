/*
 * Supplies the convergence check that needs both norms within tolerance, leaving the iteration,
 * history and printing to the base class.
 */
#include "analysis/NormDispAndUnbalance.h"

#include "core/Vector.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: NormDispAndUnbalance::setEquiSolnAlgo() - no SOE";

NormDispAndUnbalance::NormDispAndUnbalance()
    : NormDispUnbalanceTest(9, "NormDispAndUnbalance", noSOE, 0.0, 0.0, 0, 0, 2) {}

NormDispAndUnbalance::NormDispAndUnbalance(double theTolDisp, double theTolUnbalance, int maxIter, int printIt,
                                           int normType)
    : NormDispUnbalanceTest(9, "NormDispAndUnbalance", noSOE, theTolDisp, theTolUnbalance, maxIter, printIt,
                            normType) {}

NormDispAndUnbalance::~NormDispAndUnbalance() = default;

// The copy has its own iteration limit but points to the same linear system; the caller receives
// the newly allocated object.
ConvergenceTest *NormDispAndUnbalance::getCopy(int iterations) {
    NormDispAndUnbalance *theCopy = new NormDispAndUnbalance(tolDisp, tolUnbalance, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

bool NormDispAndUnbalance::converged(double normX, double normB) const {
    // Limits are inclusive. With tolerances 0.001 and 0.01, norms 0.0005 and 0.02 do not pass,
    // because the second exceeds its limit.
    return (normX <= tolDisp) && (normB <= tolUnbalance);
}
