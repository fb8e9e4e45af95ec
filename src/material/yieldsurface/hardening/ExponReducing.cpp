/*
 * Supplies the stiffness of an exponentially saturating hardening law. The base class holds the
 * trial deformation, scale factor and residual, so getTrialPlasticStiffness answers for whatever
 * the last trial, commit or revert left there.
 */
#include "material/yieldsurface/hardening/ExponReducing.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

ExponReducing::ExponReducing(int tag, double Kp0_, double alpha_, double res_fact_)
    : PlasticHardeningMaterial(tag, -1), Kp0(Kp0_), alpha(alpha_), res_fact(res_fact_) {}

const char *ExponReducing::invalidInput(double Kp0, double alpha, double res_fact) {
    if (!std::isfinite(Kp0) || !std::isfinite(alpha) || !std::isfinite(res_fact)) return "the values must be finite";
    return nullptr;
}

double ExponReducing::getTrialPlasticStiffness() {
    double K = sFactor == 1.0 ? Kp0 * residual * (1.0 - std::exp(-alpha * val_trial)) : sFactor * Kp0;
    // The floor holds for both branches and is not reduced by residual: Kp0 = 100, res_fact = 0.1
    // and sFactor = 0.05 give 10, not 5.
    if (Kp0 * res_fact > K) K = Kp0 * res_fact;
    if (K < 0.0) errorStream << "Ri = " << val_trial << ", Factor = " << K / Kp0 << ", res_fact = " << res_fact << "\n\a";
    return K;
}

PlasticHardeningMaterial *ExponReducing::getCopy() { return new ExponReducing(getTag(), Kp0, alpha, res_fact); }

void ExponReducing::Print(TVL_Stream &s, int) {
    s << "MultiLinear, Tag = " << getTag() << "\n";
    s << "Kp0 = " << Kp0 << "\n";
    s << "Alpha = " << alpha << "\n";
}
