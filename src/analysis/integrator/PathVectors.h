#ifndef PathVectors_h
#define PathVectors_h

#include <vector>

#include "core/Vector.h"

class IncrementalIntegrator;
class AnalysisModel;
class LinearSOE;

// Work vectors of the path-following static schemes (displacement control, arc length, minimum
// unbalanced displacement norm, hyperspherical constraint):
//   deltaUhat  = K^-1 phat     (displacements per unit load factor)
//   deltaUbar  = K^-1 r        (correction at fixed load factor)
//   deltaU     = deltaUbar + dLambda deltaUhat, deltaUstep = sum of deltaU over the step.
// phat is the reference load: the change of the applied loads for one unit of load factor.
class PathVectors {
  public:
    // Sizes the five vectors to n equations (zeros when re-created).
    void resize(int n);
    // phat = P(lambda + 1) - P(lambda), the change of the applied loads over one unit of load
    // factor, formed from the loads alone: the nodal loads at the factor's increment, and each
    // element's residual at lambda + 1 less the one at lambda before they are assembled, so that
    // neither the resisting forces nor an unbalance left by a changed model enter. The reference
    // is then the same whatever state an analysis is created in (a linear series gives c P at
    // every lambda). Restores the loads and the time at lambda. Returns 0, or -1 when the
    // system refuses a contribution.
    int formReference(IncrementalIntegrator &theIntegrator, AnalysisModel &theModel, LinearSOE &theSOE);
    bool referenceIsZero() const;
    // deltaUhat = K^-1 phat with the factors already in the system; -1 when the solve fails.
    int solveReference(LinearSOE &theSOE);

    Vector deltaUhat, deltaUbar, deltaU, deltaUstep, phat;

  private:
    // each element's residual at lambda + 1, kept from step to step so that forming the
    // reference allocates only when the model grows
    std::vector<Vector> elementResidual;
};

#endif
