/*
 * Sets up the shared hybrid-simulation base class for generalized HHT with a fixed number of
 * iterations; each constructor sets the weights, from rhoInf or given one by one, then the
 * polynomial order and, in the longer forms, the Rayleigh factors.
 */
#include "analysis/integrator/HHTHSFixedNumIter.h"

HHTHSFixedNumIter::HHTHSFixedNumIter(double rhoInf, int polyOrder)
    : HybridSimulationScheme(27, "HHTHSFixedNumIter", HHT_BASE, FIXED_NUM_ITER) {
    setHHT(rhoInf);
    // The parameter hides the inherited member of the same name, so without this-> the assignment
    // would only set the parameter to itself.
    this->polyOrder = polyOrder;
}

HHTHSFixedNumIter::HHTHSFixedNumIter(double rhoInf, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(27, "HHTHSFixedNumIter", HHT_BASE, FIXED_NUM_ITER) {
    setHHT(rhoInf);
    this->polyOrder = polyOrder;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

HHTHSFixedNumIter::HHTHSFixedNumIter(double alphaI, double alphaF, double beta, double gamma, int polyOrder)
    : HybridSimulationScheme(27, "HHTHSFixedNumIter", HHT_BASE, FIXED_NUM_ITER) {
    setHHT(alphaI, alphaF, beta, gamma);
    this->polyOrder = polyOrder;
}

HHTHSFixedNumIter::HHTHSFixedNumIter(double alphaI, double alphaF, double beta, double gamma, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(27, "HHTHSFixedNumIter", HHT_BASE, FIXED_NUM_ITER) {
    setHHT(alphaI, alphaF, beta, gamma);
    this->polyOrder = polyOrder;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

HHTHSFixedNumIter::~HHTHSFixedNumIter() = default;
