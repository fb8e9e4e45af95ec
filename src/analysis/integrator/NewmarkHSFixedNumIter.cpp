/*
 * Sets up the shared hybrid-simulation base for Newmark stepping with a fixed number of
 * iterations; the constructors only choose the variant and store parameters.
 */
#include "analysis/integrator/NewmarkHSFixedNumIter.h"

NewmarkHSFixedNumIter::NewmarkHSFixedNumIter(double gamma, double beta, int polyOrder)
    : HybridSimulationScheme(21, "NewmarkHSFixedNumIter", NEWMARK, FIXED_NUM_ITER) {
    setNewmark(gamma, beta);
    // The parameter hides the inherited member of the same name, so this-> is needed.
    this->polyOrder = polyOrder;
}

NewmarkHSFixedNumIter::NewmarkHSFixedNumIter(double gamma, double beta, int polyOrder, double alphaM, double betaK, double betaKi, double betaKc)
    : HybridSimulationScheme(21, "NewmarkHSFixedNumIter", NEWMARK, FIXED_NUM_ITER) {
    setNewmark(gamma, beta);
    this->polyOrder = polyOrder;
    setRayleigh(alphaM, betaK, betaKi, betaKc);
}

NewmarkHSFixedNumIter::~NewmarkHSFixedNumIter() = default;
