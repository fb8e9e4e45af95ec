#ifndef NewmarkHSIncrReduct_h
#define NewmarkHSIncrReduct_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Newmark (gamma, beta) applying reduct times every increment.
class NewmarkHSIncrReduct : public HybridSimulationScheme {
  public:
    NewmarkHSIncrReduct(double gamma, double beta, double reduct);
    NewmarkHSIncrReduct(double gamma, double beta, double reduct, double alphaM, double betaK, double betaKi, double betaKc);
    ~NewmarkHSIncrReduct() override;
};

#endif
