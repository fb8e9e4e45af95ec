/*
 * Sets up the shared hybrid-simulation base for Newmark stepping with reduced increments; the
 * constructors only choose the variant and store parameters.
 */
#include "analysis/integrator/NewmarkHSIncrReduct.h"

NewmarkHSIncrReduct::NewmarkHSIncrReduct(double gamma, double beta, double reduct)
    : HybridSimulationScheme(19, "NewmarkHSIncrReduct", NEWMARK, INCR_REDUCT) {
    setNewmark(gamma, beta);
    // Without this-> the parameter would be assigned to itself and the inherited member left
    // unset.
    this->reduct = reduct;
}

NewmarkHSIncrReduct::NewmarkHSIncrReduct(double gamma, double beta, double reduct, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(19, "NewmarkHSIncrReduct", NEWMARK, INCR_REDUCT) {
    setNewmark(gamma, beta);
    this->reduct = reduct;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

NewmarkHSIncrReduct::~NewmarkHSIncrReduct() = default;
