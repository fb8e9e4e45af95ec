/*
 * Tries the stored step and shrinks it until the move along d is acceptable, then keeps the
 * result, so later calls start from the reduced step.
 */
#include "reliability/analysis/FixedStepSizeRule.h"

#include <cmath>

#include "core/StandardStream.h"

int FixedStepSizeRule::computeStepSize(const Vector &u, const Vector &, double, const Vector &d, int, int) {
    double uNorm = u.Norm();
    if (!std::isfinite(uNorm) || !std::isfinite(d.Norm()) || !std::isfinite(stepSize)) {
        errorStream << "FixedStepSizeRule::computeStepSize() - the point or the direction is not finite\n";
        return -1;
    }
    // The first pass multiplies this by 0.75, so the trials use factors 1, 0.75, 0.5625 and so on.
    double a = 4.0 / 3.0;
    while (true) {
        a *= 0.75;
        if (a < 1.0)
            errorStream << "FixedStepSizeRule:: reducing stepSize using modification factor of " << a << "\n";
        double s = 0.0;
        for (int i = 0; i < u.Size(); i++) {
            double t = u(i) + a * stepSize * d(i);
            s += t * t;
        }
        // From distance 2, a trial point at distance 20 changes it by 18 and is refused; one at 16
        // passes.
        if (std::fabs(std::sqrt(s) - uNorm) <= 15.0)
            break;
        // Bounds the loop when no reduction helps; stepSize is then left unchanged.
        if (a < 1e-300) {
            errorStream << "FixedStepSizeRule::computeStepSize() - no step keeps the distance change within 15\n";
            return -1;
        }
    }
    stepSize *= a;
    return 0;
}
