/*
 * Declares the increment-limiting collocation variant, which adds only constructors and a
 * destructor to its base.
 */
#ifndef CollocationHSIncrLimit_h
#define CollocationHSIncrLimit_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Collocation with every increment limited to a norm of limit.
class CollocationHSIncrLimit : public HybridSimulationScheme {
  public:
    CollocationHSIncrLimit(double theta, double beta, double gamma, double limit, int normType);
    CollocationHSIncrLimit(double theta, double beta, double gamma, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc);
    // The argument count selects the overload: with three or seven arguments the second is limit,
    // with five or nine it is beta.
    CollocationHSIncrLimit(double theta, double limit, int normType);
    CollocationHSIncrLimit(double theta, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc);
    ~CollocationHSIncrLimit() override;
};

#endif
