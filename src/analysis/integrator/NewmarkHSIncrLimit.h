#ifndef NewmarkHSIncrLimit_h
#define NewmarkHSIncrLimit_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Newmark (gamma, beta) with every increment limited to a norm of limit.
class NewmarkHSIncrLimit : public HybridSimulationScheme {
  public:
    NewmarkHSIncrLimit(double gamma, double beta, double limit, int normType);
    NewmarkHSIncrLimit(double gamma, double beta, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc);
    ~NewmarkHSIncrLimit() override;
};

#endif
