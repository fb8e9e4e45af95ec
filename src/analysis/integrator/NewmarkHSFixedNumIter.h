#ifndef NewmarkHSFixedNumIter_h
#define NewmarkHSFixedNumIter_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Newmark (gamma, beta) with a fixed number of iterations and polynomial interpolation of order 1 to 3.
class NewmarkHSFixedNumIter : public HybridSimulationScheme {
  public:
    NewmarkHSFixedNumIter(double gamma, double beta, int polyOrder);
    NewmarkHSFixedNumIter(double gamma, double beta, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc);
    ~NewmarkHSFixedNumIter() override;
};

#endif
