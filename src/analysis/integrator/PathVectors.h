#ifndef PathVectors_h
#define PathVectors_h

#include "core/Vector.h"

class IncrementalIntegrator;
class AnalysisModel;
class LinearSOE;

// Work vectors of the path-following static schemes (displacement control, arc length, minimum
// unbalanced displacement norm, hyperspherical constraint):
//   deltaUhat  = K^-1 phat     (displacements per unit load factor)
//   deltaUbar  = K^-1 r        (correction at fixed load factor)
//   deltaU     = deltaUbar + dLambda deltaUhat, deltaUstep = sum of deltaU over the step.
// phat is the reference load: the change of the right-hand side for one unit of load factor.
class PathVectors {
  public:
    // Sizes the five vectors to n equations (zeros when re-created).
    void resize(int n);
    // phat = b(lambda + 1) - b(lambda): loads at one unit above the current factor minus the
    // right-hand side at the current one, so an unbalance left by a changed model does not enter.
    // Restores the loads and the time at lambda. Returns 0, or -1 when the unbalance fails.
    int formReference(IncrementalIntegrator &theIntegrator, AnalysisModel &theModel, LinearSOE &theSOE);
    bool referenceIsZero() const;
    // deltaUhat = K^-1 phat with the factors already in the system; -1 when the solve fails.
    int solveReference(LinearSOE &theSOE);

    Vector deltaUhat, deltaUbar, deltaU, deltaUstep, phat;
};

#endif
