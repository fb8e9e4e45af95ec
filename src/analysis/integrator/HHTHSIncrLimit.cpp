/*
 * Sets up the shared hybrid-simulation base class for generalized HHT with limited increments;
 * each constructor sets the weights, then the limit and the norm type it is measured with, and the
 * longer forms add the Rayleigh factors.
 */
#include "analysis/integrator/HHTHSIncrLimit.h"

HHTHSIncrLimit::HHTHSIncrLimit(double rhoInf, double limit, int normType)
    : HybridSimulationScheme(26, "HHTHSIncrLimit", HHT_BASE, INCR_LIMIT) {
    setHHT(rhoInf);
    this->limit = limit;
    this->normType = normType;
}

HHTHSIncrLimit::HHTHSIncrLimit(double rhoInf, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(26, "HHTHSIncrLimit", HHT_BASE, INCR_LIMIT) {
    setHHT(rhoInf);
    this->limit = limit;
    this->normType = normType;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

// The weights are handed on as given, in the order alphaI, alphaF, beta, gamma; all four are
// doubles, so a swapped pair would still compile.
HHTHSIncrLimit::HHTHSIncrLimit(double alphaI, double alphaF, double beta, double gamma, double limit, int normType)
    : HybridSimulationScheme(26, "HHTHSIncrLimit", HHT_BASE, INCR_LIMIT) {
    setHHT(alphaI, alphaF, beta, gamma);
    this->limit = limit;
    this->normType = normType;
}

HHTHSIncrLimit::HHTHSIncrLimit(double alphaI, double alphaF, double beta, double gamma, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(26, "HHTHSIncrLimit", HHT_BASE, INCR_LIMIT) {
    setHHT(alphaI, alphaF, beta, gamma);
    this->limit = limit;
    this->normType = normType;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

HHTHSIncrLimit::~HHTHSIncrLimit() = default;
