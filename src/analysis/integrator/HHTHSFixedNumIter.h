#ifndef HHTHSFixedNumIter_h
#define HHTHSFixedNumIter_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Generalized HHT with a fixed number of iterations and polynomial interpolation of order 1 to 3.
class HHTHSFixedNumIter : public HybridSimulationScheme {
  public:
    HHTHSFixedNumIter(double rhoInf, int polyOrder);
    HHTHSFixedNumIter(double rhoInf, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc);
    HHTHSFixedNumIter(double alphaI, double alphaF, double beta, double gamma, int polyOrder);
    HHTHSFixedNumIter(double alphaI, double alphaF, double beta, double gamma, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc);
    ~HHTHSFixedNumIter() override;
};

#endif
