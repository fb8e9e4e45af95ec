#ifndef CollocationHSFixedNumIter_h
#define CollocationHSFixedNumIter_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Collocation with a fixed number of iterations and polynomial interpolation of order 1 to 3.
class CollocationHSFixedNumIter : public HybridSimulationScheme {
  public:
    CollocationHSFixedNumIter(double theta, double beta, double gamma, int polyOrder);
    CollocationHSFixedNumIter(double theta, double beta, double gamma, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc);
    CollocationHSFixedNumIter(double theta, int polyOrder);
    CollocationHSFixedNumIter(double theta, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc);
    ~CollocationHSFixedNumIter() override;
};

#endif
