/*
 * Models a variable whose logarithm is normal, or the negative of such a variable. The
 * constructors choose the form once in isPositive, and the later methods work on the magnitude |x|
 * and use the flag to restore sign and direction. The sensitivity methods supply the two factors
 * that the base class multiplies into dF/dmean and dF/dstdv, and they read the stored current
 * value, so that must be set first.
 */
#include "reliability/distribution/LognormalRV.h"

#include <cmath>

#include "core/StandardStream.h"

LognormalRV::LognormalRV(int tag, const Vector &p) : RandomVariable(tag, 0), lambda(0.0), zeta(0.0) {
    if (p.Size() != 2) {
        errorStream << "Lognormal RV requires 2 parameters, lambda and zeta, for RV with tag "
                    << tag << "\n";
        return;
    }
    lambda = p(0);
    zeta = p(1);
    // The sign of lambda selects the form here and is then dropped: (-2, 0.5) gives the negative
    // of a lognormal with lambda 2. getParameters therefore returns +2.
    if (lambda < 0.0) {
        isPositive = false;
        lambda = -lambda;
    }
}

LognormalRV::LognormalRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), lambda(0.0), zeta(0.0) {
    // The form must be fixed here because setParameters takes the magnitude of the mean and never
    // touches isPositive.
    if (mean < 0.0)
        isPositive = false;
    setParameters(std::fabs(mean), stdv);
}

void LognormalRV::Print(TVL_Stream &s, int) {
    s << "Lognormal RV #" << getTag() << "\n";
    s << "\tlambda = " << lambda << "\n";
    s << "\tzeta = " << zeta << "\n";
}

const char *LognormalRV::getType() { return "LOGNORMAL"; }

double LognormalRV::getMean() {
    double m = std::exp(lambda + 0.5 * zeta * zeta);
    return isPositive ? m : -m;
}

double LognormalRV::getStdv() {
    return std::exp(lambda + 0.5 * zeta * zeta) * std::sqrt(std::exp(zeta * zeta) - 1.0);
}

const Vector &LognormalRV::getParameters() {
    static Vector v(2);
    v(0) = lambda;
    v(1) = zeta;
    return v;
}

// zeta^2 = ln(1 + (s/m)^2), lambda = ln m - zeta^2/2, for the magnitude m of the mean.
int LognormalRV::setParameters(double mean, double stdv) {
    mean = std::fabs(mean);
    // A zero mean has no logarithm; zero or NaN input returns -1 and keeps the old parameters.
    if (!(mean > 0.0) || !(stdv > 0.0))
        return -1;
    // zeta comes first because lambda uses it. Mean 10 and stdv 5 give zeta = sqrt(ln 1.25) =
    // 0.472 and lambda = 2.303 - 0.112 = 2.191.
    zeta = std::sqrt(std::log((stdv / mean) * (stdv / mean) + 1.0));
    lambda = std::log(mean) - 0.5 * zeta * zeta;
    return 0;
}

double LognormalRV::getPDFvalue(double x) {
    double y = isPositive ? x : -x;
    if (!(y > 0.0))
        return 0.0;
    double z = (std::log(y) - lambda) / zeta;
    return std::exp(-0.5 * z * z) / (std::sqrt(2.0 * pi) * zeta * y);
}

double LognormalRV::getCDFvalue(double x) {
    if (isPositive)
        return x > 0.0 ? standardNormalPhi((std::log(x) - lambda) / zeta) : 0.0;
    if (x >= 0.0)
        return 1.0;
    // For x = -y, P(X <= x) is the chance that the magnitude is at least y, hence the upper tail.
    return 1.0 - standardNormalPhi((std::log(-x) - lambda) / zeta);
}

double LognormalRV::getInverseCDFvalue(double p) {
    if (isPositive)
        return std::exp(zeta * standardNormalInversePhi(p) + lambda);
    // Mirroring reverses the order, so the p quantile is minus the 1 - p quantile of the
    // magnitude.
    return -std::exp(zeta * standardNormalInversePhi(1.0 - p) + lambda);
}

double LognormalRV::getCurrentStandardNormalValue() {
    double x = getCurrentValue();
    if (isPositive)
        return (std::log(x) - lambda) / zeta;
    // The minus sign makes u rise with x and matches transformStandardNormalToX, which uses lambda
    // - zeta * u.
    return -(std::log(std::fabs(x)) - lambda) / zeta;
}

double LognormalRV::transformStandardNormalToX(double u) {
    if (isPositive)
        return std::exp(lambda + zeta * u);
    return -std::exp(lambda - zeta * u);
}

// Both forms have a positive slope zeta |x|; it is taken at the stored current value, not at the
// argument.
double LognormalRV::getDxDuValue(double) { return zeta * std::fabs(getCurrentValue()); }

// F = Phi(z) (ordinary) or 1 - Phi(z) (mirrored), z = (ln|x| - lambda)/zeta.
int LognormalRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), ax = std::fabs(x), f = getPDFvalue(x);
    double z = (std::log(ax) - lambda) / zeta;
    double sign = isPositive ? -1.0 : 1.0;
    // f already contains 1/(zeta |x|), so f * ax equals phi(z)/zeta, the size of dF/dlambda.
    out(0) = sign * f * ax;
    out(1) = sign * f * ax * z;
    return 0;
}

// Derivatives of (lambda, zeta) through the moment relations; the mirrored form depends on
// |mean|, which falls as the (negative) mean rises.
int LognormalRV::getMeanSensitivity(Vector &out) {
    double m = std::fabs(getMean()), s = getStdv(), sign = isPositive ? 1.0 : -1.0;
    double q = s * s + m * m;
    out(0) = sign * (2.0 * s * s + m * m) / (m * q);
    out(1) = sign * (-s * s / (m * q * zeta));
    return 0;
}

int LognormalRV::getStdvSensitivity(Vector &out) {
    double m = std::fabs(getMean()), s = getStdv();
    double q = s * s + m * m;
    // No mirror sign is needed, since both forms have the same stdv. For m = 10 and s = 5, q = 125
    // and dlambda/dstdv = -0.04.
    out(0) = -s / q;
    out(1) = s / (q * zeta);
    return 0;
}
