/*
 * Sets up the HybridSimulationScheme base for collocation with a fixed number of iterations; the
 * stepping itself is inherited. Each constructor passes the same number 33, name and two mode
 * constants, then stores the collocation parameters and the interpolation order, and the longer
 * forms add Rayleigh factors.
 */
#include "analysis/integrator/CollocationHSFixedNumIter.h"

CollocationHSFixedNumIter::CollocationHSFixedNumIter(double theta, double beta, double gamma, int polyOrder)
    : HybridSimulationScheme(33, "CollocationHSFixedNumIter", COLLOCATION, FIXED_NUM_ITER) {
    setCollocation(theta, beta, gamma);
    this->polyOrder = polyOrder;
}

CollocationHSFixedNumIter::CollocationHSFixedNumIter(double theta, double beta, double gamma, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(33, "CollocationHSFixedNumIter", COLLOCATION, FIXED_NUM_ITER) {
    setCollocation(theta, beta, gamma);
    this->polyOrder = polyOrder;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

// Only theta is given, so beta and gamma are left to the one-argument setCollocation. The second
// argument here is polyOrder, whereas in the four-argument form it is beta.
CollocationHSFixedNumIter::CollocationHSFixedNumIter(double theta, int polyOrder)
    : HybridSimulationScheme(33, "CollocationHSFixedNumIter", COLLOCATION, FIXED_NUM_ITER) {
    setCollocation(theta);
    this->polyOrder = polyOrder;
}

CollocationHSFixedNumIter::CollocationHSFixedNumIter(double theta, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(33, "CollocationHSFixedNumIter", COLLOCATION, FIXED_NUM_ITER) {
    setCollocation(theta);
    this->polyOrder = polyOrder;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

CollocationHSFixedNumIter::~CollocationHSFixedNumIter() = default;
