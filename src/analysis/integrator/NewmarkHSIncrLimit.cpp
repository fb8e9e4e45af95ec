/*
 * Sets up the shared hybrid-simulation base for Newmark stepping with limited increments; the
 * constructors only choose the variant and store parameters.
 */
#include "analysis/integrator/NewmarkHSIncrLimit.h"

NewmarkHSIncrLimit::NewmarkHSIncrLimit(double gamma, double beta, double limit, int normType)
    : HybridSimulationScheme(20, "NewmarkHSIncrLimit", NEWMARK, INCR_LIMIT) {
    setNewmark(gamma, beta);
    // Both parameters hide inherited members of the same names; without this-> each would be
    // assigned to itself.
    this->limit = limit;
    this->normType = normType;
}

NewmarkHSIncrLimit::NewmarkHSIncrLimit(double gamma, double beta, double limit, int normType, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(20, "NewmarkHSIncrLimit", NEWMARK, INCR_LIMIT) {
    setNewmark(gamma, beta);
    this->limit = limit;
    this->normType = normType;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

NewmarkHSIncrLimit::~NewmarkHSIncrLimit() = default;
