#include "reliability/distribution/WeibullRV.h"

#include <cmath>

#include "core/StandardStream.h"

WeibullRV::WeibullRV(int tag, const Vector &p) : RandomVariable(tag, 0), u(0.0), k(0.0) {
    if (p.Size() != 2) {
        errorStream << "Weibull RV requires 2 parameters, u and k, for RV with tag " << tag << "\n";
        return;
    }
    u = p(0);
    k = p(1);
}

WeibullRV::WeibullRV(int tag, double mean, double stdv) : RandomVariable(tag, 0), u(0.0), k(0.0) {
    setParameters(mean, stdv);
}

void WeibullRV::Print(TVL_Stream &s, int) {
    s << "Weibull RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
    s << "\tk = " << k << "\n";
}

const char *WeibullRV::getType() { return "WEIBULL"; }
// Moments of scale u > 0 and shape k > 0; other parameters describe no distribution, and its
// moments are HUGE_VAL (as an infinite moment is), not the 0 * Gamma(inf) or root of a negative
// number the formulas would form.
double WeibullRV::getMean() { return u > 0.0 && k > 0.0 ? u * gammaFunction(1.0 + 1.0 / k) : HUGE_VAL; }

double WeibullRV::getStdv() {
    if (!(u > 0.0 && k > 0.0))
        return HUGE_VAL;
    return powerLawSpread(u, 1.0 + 1.0 / k, 1.0 + 2.0 / k);
}

const Vector &WeibullRV::getParameters() {
    static Vector v(2);
    v(0) = u;
    v(1) = k;
    return v;
}

// Shape from the coefficient of variation: Gamma(1 + 2/k) / Gamma(1 + 1/k)^2 = 1 + CoV^2.
int WeibullRV::solveShape(double mean, double stdv) {
    k = powerExtremeShape((stdv / mean) * (stdv / mean) + 1.0, 1.0, 0.0, 0.05);
    u = mean / gammaFunction(1.0 + 1.0 / k);
    return 0;
}

int WeibullRV::setParameters(double mean, double stdv) {
    if (!(mean > 0.0) || !(stdv > 0.0))
        return -1;
    return solveShape(mean, stdv);
}

// f = (k/u) z^(k-1) exp(-z^k), z = x/u, with z^(k-1) taken into the exponent: at a large shape it
// overflows where exp(-z^k) underflows, and their product is 0.
double WeibullRV::getPDFvalue(double x) {
    if (!(x > 0.0))
        return 0.0;
    double z = x / u, t = std::pow(z, k);
    if (!std::isfinite(t))
        return 0.0;
    return (k / u) * std::exp((k - 1.0) * std::log(z) - t);
}

double WeibullRV::getCDFvalue(double x) {
    return x > 0.0 ? 1.0 - std::exp(-std::pow(x / u, k)) : 0.0;
}

double WeibullRV::getInverseCDFvalue(double p) {
    return u * std::pow(-std::log(1.0 - p), 1.0 / k);
}

int WeibullRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    out(0) = -f * x / u;
    out(1) = x > 0.0 ? f * x * std::log(x / u) / k : 0.0;
    return 0;
}

// Forward differences through the moment solver, parameters restored afterwards.
int WeibullRV::getMeanSensitivity(Vector &out) {
    double m = getMean(), s = getStdv(), u0 = u, k0 = k, h = m / 1000.0;
    setParameters(m + h, s);
    out(0) = (u - u0) / h;
    out(1) = (k - k0) / h;
    u = u0;
    k = k0;
    return 0;
}

int WeibullRV::getStdvSensitivity(Vector &out) {
    double m = getMean(), s = getStdv(), u0 = u, k0 = k, h = s / 1000.0;
    setParameters(m, s + h);
    out(0) = (u - u0) / h;
    out(1) = (k - k0) / h;
    u = u0;
    k = k0;
    return 0;
}
