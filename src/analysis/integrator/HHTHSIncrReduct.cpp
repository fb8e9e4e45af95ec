/*
 * Sets up the shared hybrid-simulation base class for generalized HHT with scaled increments; each
 * constructor sets the weights, then the reduction factor, and the longer forms add the Rayleigh
 * factors.
 */
#include "analysis/integrator/HHTHSIncrReduct.h"

HHTHSIncrReduct::HHTHSIncrReduct(double rhoInf, double reduct)
    : HybridSimulationScheme(25, "HHTHSIncrReduct", HHT_BASE, INCR_REDUCT) {
    setHHT(rhoInf);
    this->reduct = reduct;
}

// Every constructor passes the same tag, name and scheme kinds to the base class, so objects
// differ only by the settings made in the bodies.
HHTHSIncrReduct::HHTHSIncrReduct(double rhoInf, double reduct, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(25, "HHTHSIncrReduct", HHT_BASE, INCR_REDUCT) {
    setHHT(rhoInf);
    this->reduct = reduct;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

HHTHSIncrReduct::HHTHSIncrReduct(double alphaI, double alphaF, double beta, double gamma, double reduct)
    : HybridSimulationScheme(25, "HHTHSIncrReduct", HHT_BASE, INCR_REDUCT) {
    setHHT(alphaI, alphaF, beta, gamma);
    this->reduct = reduct;
}

HHTHSIncrReduct::HHTHSIncrReduct(double alphaI, double alphaF, double beta, double gamma, double reduct, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(25, "HHTHSIncrReduct", HHT_BASE, INCR_REDUCT) {
    setHHT(alphaI, alphaF, beta, gamma);
    this->reduct = reduct;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

HHTHSIncrReduct::~HHTHSIncrReduct() = default;
