/*
 * Supplies the convergence check that is content with either norm within tolerance, leaving the
 * iteration, history and printing to the base class.
 */
#include "analysis/NormDispOrUnbalance.h"

#include "core/Vector.h"

// written when the algorithm has no linear system
static const char *const noSOE = "WARNING: NormDispOrUnbalance::setEquiSolnAlgo() - no SOE";

NormDispOrUnbalance::NormDispOrUnbalance()
    : NormDispUnbalanceTest(10, "NormDispOrUnbalance", noSOE, 0.0, 0.0, 0, 0, 2) {}

NormDispOrUnbalance::NormDispOrUnbalance(double theTolDisp, double theTolUnbalance, int maxIter, int printIt,
                                         int normType)
    : NormDispUnbalanceTest(10, "NormDispOrUnbalance", noSOE, theTolDisp, theTolUnbalance, maxIter, printIt,
                            normType) {}

NormDispOrUnbalance::~NormDispOrUnbalance() = default;

// The copy takes over tolerances, print flag and norm type, gets a new iteration limit and shares
// the linear system.
ConvergenceTest *NormDispOrUnbalance::getCopy(int iterations) {
    NormDispOrUnbalance *theCopy = new NormDispOrUnbalance(tolDisp, tolUnbalance, iterations, printFlag, nType);
    theCopy->theSOE = theSOE;
    return theCopy;
}

bool NormDispOrUnbalance::converged(double normX, double normB) const {
    // With tolerances 0.001 and 0.01, norms 0.0005 and 0.02 pass, because the first alone is
    // enough.
    return (normX <= tolDisp) || (normB <= tolUnbalance);
}
