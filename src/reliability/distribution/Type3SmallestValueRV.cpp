/*
 * Evaluates a Weibull law whose lower bound is epsilon instead of 0. The scale is not stored: it
 * is the difference u - epsilon, formed wherever it is needed, so u is a position on the x axis.
 * Parameters enter only through the constructor's vector, in the order epsilon, u, k.
 */
#include "reliability/distribution/Type3SmallestValueRV.h"

#include <cmath>

#include "core/StandardStream.h"

Type3SmallestValueRV::Type3SmallestValueRV(int tag, const Vector &p)
    : RandomVariable(tag, 0), epsilon(0.0), u(0.0), k(0.0) {
    if (p.Size() != 3) {
        errorStream << "Type3SmallestValue RV requires 3 parameters, epsilon and u and k, for RV "
                       "with tag "
                    << tag << "\n";
        return;
    }
    epsilon = p(0);
    u = p(1);
    k = p(2);
}

void Type3SmallestValueRV::Print(TVL_Stream &s, int) {
    s << "Type3SmallestValue RV #" << getTag() << "\n";
    s << "\tepsilon = " << epsilon << "\n";
    s << "\tu = " << u << "\n";
    s << "\tk = " << k << "\n";
}

const char *Type3SmallestValueRV::getType() { return "TYPE3SMALLESTVALUE"; }

// Moments of u > epsilon and k > 0 (HUGE_VAL otherwise: no distribution), the Weibull law shifted
// to epsilon.
double Type3SmallestValueRV::getMean() {
    if (!(u - epsilon > 0.0 && k > 0.0))
        return HUGE_VAL;
    // epsilon = 1, u = 3, k = 1 gives 1 + 2 Gamma(2) = 3.
    return epsilon + (u - epsilon) * gammaFunction(1.0 + 1.0 / k);
}

double Type3SmallestValueRV::getStdv() {
    if (!(u - epsilon > 0.0 && k > 0.0))
        return HUGE_VAL;
    // The shift does not affect the spread, so only the scale is passed; for the same numbers it
    // is 2 sqrt(Gamma(3) - Gamma(2)^2) = 2.
    return powerLawSpread(u - epsilon, 1.0 + 1.0 / k, 1.0 + 2.0 / k);
}

const Vector &Type3SmallestValueRV::getParameters() {
    static Vector v(3);
    v(0) = epsilon;
    v(1) = u;
    v(2) = k;
    return v;
}

double Type3SmallestValueRV::getPDFvalue(double x) {
    // This must precede the logarithm of z below, which needs z > 0.
    if (!(x > epsilon))
        return 0.0;
    // z^(k-1) in the exponent, as for the Weibull law: it overflows where exp(-z^k) underflows
    double z = (x - epsilon) / (u - epsilon), t = std::pow(z, k);
    if (!std::isfinite(t))
        return 0.0;
    return k / (u - epsilon) * std::exp((k - 1.0) * std::log(z) - t);
}

double Type3SmallestValueRV::getCDFvalue(double x) {
    if (!(x > epsilon))
        return 0.0;
    // At x = u the power is 1 for any k, so F = 1 - exp(-1) = 0.632.
    return 1.0 - std::exp(-std::pow((x - epsilon) / (u - epsilon), k));
}

double Type3SmallestValueRV::getInverseCDFvalue(double p) {
    // Equals epsilon + (u - epsilon) w with the scale factored out: epsilon = 1, u = 3, p = 0.632
    // gives w = 1 and 2 (1 + 0.5) = 3.
    return (u - epsilon) * (std::pow(-std::log(1.0 - p), 1.0 / k) + epsilon / (u - epsilon));
}
