/*
 * Computes the joint probability of two correlated standard normals from a numerically integrated
 * upper tail. setCorrelation brings rho into range, getCDF takes the closed forms at the two ends,
 * and getCDFbySheppard covers the rest, using the signs of a and b to hand sheppardIntegral only
 * non-negative limits.
 */
#include "reliability/analysis/CorrelatedStandardNormal.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "reliability/distribution/RandomVariable.h"

namespace {
const double eps = 2.220446049250313e-16;
double Phi(double x) { return RandomVariable::standardNormalPhi(x); }
}  // namespace

CorrelatedStandardNormal::CorrelatedStandardNormal(double r) { setCorrelation(r); }

int CorrelatedStandardNormal::setCorrelation(double r) {
    if (std::fabs(r) > 1.0 && std::fabs(r) <= 1.0 + 1e-12)
        r = r > 0.0 ? 1.0 : -1.0;
    // Written as a negation so that NaN, which fails both comparisons, is also set to zero.
    if (!(r <= 1.0 && r >= -1.0)) {
        errorStream << "Warning: correlation coefficient in CorrelatedStandardNormal must be [-1,1], setting to zero"
                    << "\n";
        r = 0.0;
    }
    rho = r;
    return 0;
}

double CorrelatedStandardNormal::sheppardIntegrand(double a, double b, double theta) {
    // The sine is zero at theta = 0 and the exponent below divides by its square.
    if (theta <= eps)
        return 0.0;
    double s = std::sin(theta);
    return std::exp(-0.5 / s / s * (a * a + b * b - std::cos(theta) * 2.0 * a * b));
}

double CorrelatedStandardNormal::sheppardIntegral(double r, double a, double b) {
    static const double pi = std::acos(-1.0);
    double theta0 = std::acos(r);
    double h = (pi - theta0) / 1600.0;
    double s = sheppardIntegrand(a, b, theta0) + sheppardIntegrand(a, b, pi);
    double odd = 0.0, even = 0.0;
    for (int i = 1; i < 1600; i += 2)
        odd += sheppardIntegrand(a, b, theta0 + i * h);
    for (int i = 2; i < 1600; i += 2)
        even += sheppardIntegrand(a, b, theta0 + i * h);
    // Simpson weights: for a = b = 0 and r = 0 every integrand is 1, the sum is 2 + 3200 + 1598 =
    // 4800, and the result is 0.25.
    s += 4.0 * odd + 2.0 * even;
    return s * (h / 3.0) * 0.5 / pi;
}

double CorrelatedStandardNormal::getCDFbySheppard(double a, double b) const {
    // Inclusion and exclusion: one minus both single tails, plus the joint tail they count twice.
    if (a >= 0.0 && b >= 0.0)
        return sheppardIntegral(rho, a, b) + 1.0 - Phi(-a) - Phi(-b);
    // Replacing Y by -Y turns b positive and flips the sign of rho.
    if (a >= 0.0)
        return 1.0 - Phi(-b) - sheppardIntegral(-rho, a, -b);
    if (b < 0.0)
        return sheppardIntegral(rho, -a, -b);
    return 1.0 - Phi(-a) - sheppardIntegral(-rho, -a, b);
}

double CorrelatedStandardNormal::getCDF(double a, double b) const {
    double p;
    if (1.0 - rho <= eps)
        p = Phi(std::min(a, b));
    else if (rho + 1.0 <= eps)
        p = a + b >= 0.0 ? 1.0 - Phi(-a) - Phi(-b) : 0.0;
    else
        p = getCDFbySheppard(a, b);
    // Rounding in the differences of tails can push p slightly outside 0 to 1.
    return std::min(1.0, std::max(0.0, p));
}
