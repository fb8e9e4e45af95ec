/*
 * Sets up the HybridSimulationScheme base for collocation with scaled increments; the stepping
 * itself is inherited. Each constructor stores the factor reduct next to the collocation
 * parameters, and the longer forms add Rayleigh factors.
 */
#include "analysis/integrator/CollocationHSIncrReduct.h"

CollocationHSIncrReduct::CollocationHSIncrReduct(double theta, double beta, double gamma, double reduct)
    : HybridSimulationScheme(31, "CollocationHSIncrReduct", COLLOCATION, INCR_REDUCT) {
    setCollocation(theta, beta, gamma);
    this->reduct = reduct;
}

CollocationHSIncrReduct::CollocationHSIncrReduct(double theta, double beta, double gamma, double reduct, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(31, "CollocationHSIncrReduct", COLLOCATION, INCR_REDUCT) {
    setCollocation(theta, beta, gamma);
    this->reduct = reduct;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

// The second argument is the factor, not beta. As every parameter of this class is a double,
// swapped arguments still compile, so callers must keep to the declared order.
CollocationHSIncrReduct::CollocationHSIncrReduct(double theta, double reduct)
    : HybridSimulationScheme(31, "CollocationHSIncrReduct", COLLOCATION, INCR_REDUCT) {
    setCollocation(theta);
    this->reduct = reduct;
}

CollocationHSIncrReduct::CollocationHSIncrReduct(double theta, double reduct, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(31, "CollocationHSIncrReduct", COLLOCATION, INCR_REDUCT) {
    setCollocation(theta);
    this->reduct = reduct;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

CollocationHSIncrReduct::~CollocationHSIncrReduct() = default;
