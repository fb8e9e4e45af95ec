/*
 * Sets up the HybridSimulationScheme base for collocation with limited increments; the stepping
 * itself is inherited. Each constructor stores the limit and the kind of norm it is measured in,
 * next to the collocation parameters, and the longer forms add Rayleigh factors.
 */
#include "analysis/integrator/CollocationHSIncrLimit.h"

CollocationHSIncrLimit::CollocationHSIncrLimit(double theta, double beta, double gamma, double limit, int normType)
    : HybridSimulationScheme(32, "CollocationHSIncrLimit", COLLOCATION, INCR_LIMIT) {
    setCollocation(theta, beta, gamma);
    // The parameter hides the member of the same name, so this-> is needed; without it the
    // parameter would be assigned to itself and the member left untouched.
    this->limit = limit;
    this->normType = normType;
}

CollocationHSIncrLimit::CollocationHSIncrLimit(double theta, double beta, double gamma, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(32, "CollocationHSIncrLimit", COLLOCATION, INCR_LIMIT) {
    setCollocation(theta, beta, gamma);
    this->limit = limit;
    this->normType = normType;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

CollocationHSIncrLimit::CollocationHSIncrLimit(double theta, double limit, int normType)
    : HybridSimulationScheme(32, "CollocationHSIncrLimit", COLLOCATION, INCR_LIMIT) {
    setCollocation(theta);
    this->limit = limit;
    this->normType = normType;
}

CollocationHSIncrLimit::CollocationHSIncrLimit(double theta, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(32, "CollocationHSIncrLimit", COLLOCATION, INCR_LIMIT) {
    setCollocation(theta);
    this->limit = limit;
    this->normType = normType;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

CollocationHSIncrLimit::~CollocationHSIncrLimit() = default;
