/*
 * Declares a hybrid-simulation integrator that adds only constructors to HybridSimulationScheme,
 * which supplies the stepping.
 */
#ifndef HHTHSIncrReduct_h
#define HHTHSIncrReduct_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Generalized HHT applying reduct times every increment.
class HHTHSIncrReduct : public HybridSimulationScheme {
  public:
    HHTHSIncrReduct(double rhoInf, double reduct);
    // All arguments are doubles, so only their number selects the constructor: six mean rhoInf
    // comes first, five mean the four weights do.
    HHTHSIncrReduct(double rhoInf, double reduct, double alphaM, double betaK, double betaKi, double betaKc);
    HHTHSIncrReduct(double alphaI, double alphaF, double beta, double gamma, double reduct);
    HHTHSIncrReduct(double alphaI, double alphaF, double beta, double gamma, double reduct, double alphaM, double betaK, double betaKi, double betaKc);
    ~HHTHSIncrReduct() override;
};

#endif
