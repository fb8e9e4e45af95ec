/*
 * Evaluates a piecewise-linear stiffness curve at the trial deformation kept by the base class.
 * The constructor stores the break points with one extra point at the end,
 * getTrialPlasticStiffness searches the intervals between them, and getCopy rebuilds an object
 * from the given points alone. invalidInput works on the raw vectors and is stricter than the
 * constructor, which reports bad values but still builds the object.
 */
#include "material/yieldsurface/hardening/MultiLinearKp.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

MultiLinearKp::MultiLinearKp(int tag, const Vector &s, const Vector &k)
    : PlasticHardeningMaterial(tag, -1), sumPlasDefo(s.Size() + 1), Kp(s.Size() + 1), numPoints(s.Size()) {
    if (s.Size() != k.Size()) errorStream << "ERROR MultiLinear() - incompatible vector sizes\n";
    for (int i = 0; i < numPoints; ++i) {
        sumPlasDefo(i) = s(i);
        if (s(i) < 0.0) errorStream << "ERROR MultiLinear() -  sumPlasDefo < 0\n";
        Kp(i) = i < k.Size() ? k(i) : 0.0;
    }
    if (numPoints > 0) {
        if (sumPlasDefo(0) != 0.0) errorStream << "WARNING MultiLinear() -  sumPlasDefo(0) != 0\n";
        // The extra point repeats the last stiffness, so the last interval has slope 0 and the
        // loop in getTrialPlasticStiffness can read index i + 1 for every i below numPoints.
        Kp(numPoints) = Kp(numPoints - 1);
        sumPlasDefo(numPoints) = 1000.0 * sumPlasDefo(numPoints - 1);
    }
}

const char *MultiLinearKp::invalidInput(const Vector &s, const Vector &k) {
    if (s.Size() < 1 || s.Size() != k.Size()) return "the break points and stiffnesses must pair up";
    for (int i = 0; i < s.Size(); ++i) {
        if (!std::isfinite(s(i)) || !std::isfinite(k(i))) return "the values must be finite";
        if (s(i) < 0.0) return "sumPlasDefo < 0";
    }
    // the interpolation K = (Kp_i - m s_i) + m x, m = (Kp_i+1 - Kp_i) / (s_i+1 - s_i), on each
    // interval, the last one to 1000 s_n-1, within the range of a double
    const int n = s.Size();
    const double last = 1000.0 * s(n - 1);
    if (!std::isfinite(last)) return "the last break point is too large (1000 times it overflows)";
    for (int i = 0; i < n; ++i) {
        const double x1 = s(i), x2 = i + 1 < n ? s(i + 1) : last;
        if (!(x2 > x1)) continue;  // an empty interval is never interpolated
        const double m = ((i + 1 < n ? k(i + 1) : k(n - 1)) - k(i)) / (x2 - x1);
        if (!std::isfinite(m) || !std::isfinite(m * x2))
            return "the stiffness slope between two break points overflows";
    }
    return nullptr;
}

double MultiLinearKp::getTrialPlasticStiffness() {
    const double x = val_trial;
    const int n = numPoints;
    if (n < 1) return 0.0;
    if (x > sumPlasDefo(n - 1)) return sFactor != 1.0 ? sFactor * Kp(0) : Kp(n - 1) * residual;
    double K = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x1 = sumPlasDefo(i), x2 = sumPlasDefo(i + 1);
        // Points (0, 100) and (0.01, 50) at x = 0.004 give m = -5000 and K = 80. An x equal to a
        // positive last break point is not caught by the test before the loop and lands in the
        // padded interval.
        if (x >= x1 && x < x2) {
            const double y1 = Kp(i), y2 = Kp(i + 1);
            const double m = (y2 - y1) / (x2 - x1);
            K = (y1 - m * x1) + m * x;
            break;
        }
    }
    return sFactor != 1.0 ? sFactor * Kp(0) : K * residual;
}

PlasticHardeningMaterial *MultiLinearKp::getCopy() {
    // Only the first numPoints entries are passed on, since the constructor appends the padded
    // point itself.
    Vector s(numPoints), k(numPoints);
    for (int i = 0; i < numPoints; ++i) {
        s(i) = sumPlasDefo(i);
        k(i) = Kp(i);
    }
    return new MultiLinearKp(getTag(), s, k);
}

void MultiLinearKp::Print(TVL_Stream &s, int flag) {
    PlasticHardeningMaterial::Print(s, flag);
    s << "+-MultiLinear" << "\n";
    s << "    Kp = " << getTrialPlasticStiffness();
    s << "    SumPlasDefo Vector = " << sumPlasDefo;
    s << "    Kp Vector          = " << Kp;
    s << "\n";
}
