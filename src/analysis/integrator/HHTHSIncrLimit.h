/*
 * Declares a hybrid-simulation integrator whose own code only chooses settings; the stepping
 * itself is inherited from HybridSimulationScheme.
 */
#ifndef HHTHSIncrLimit_h
#define HHTHSIncrLimit_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Generalized HHT with every increment limited to a norm of limit.
class HHTHSIncrLimit : public HybridSimulationScheme {
  public:
    HHTHSIncrLimit(double rhoInf, double limit, int normType);
    HHTHSIncrLimit(double rhoInf, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc);
    // limit and normType follow the weights, and the Rayleigh factors, where given, come last.
    HHTHSIncrLimit(double alphaI, double alphaF, double beta, double gamma, double limit, int normType);
    HHTHSIncrLimit(double alphaI, double alphaF, double beta, double gamma, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc);
    ~HHTHSIncrLimit() override;
};

#endif
