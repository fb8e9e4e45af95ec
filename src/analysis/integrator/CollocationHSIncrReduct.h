/*
 * Declares the increment-scaling collocation variant, which adds only constructors and a
 * destructor to its base.
 */
#ifndef CollocationHSIncrReduct_h
#define CollocationHSIncrReduct_h

#include "analysis/integrator/HybridSimulationScheme.h"

// Hybrid-simulation scheme: Collocation applying reduct times every increment.
class CollocationHSIncrReduct : public HybridSimulationScheme {
  public:
    CollocationHSIncrReduct(double theta, double beta, double gamma, double reduct);
    CollocationHSIncrReduct(double theta, double beta, double gamma, double reduct, double alphaM, double betaK, double betaKi, double betaKc);
    // Two or six arguments mean that beta and gamma are not given; four or eight mean that they
    // are.
    CollocationHSIncrReduct(double theta, double reduct);
    CollocationHSIncrReduct(double theta, double reduct, double alphaM, double betaK, double betaKi, double betaKc);
    ~CollocationHSIncrReduct() override;
};

#endif
