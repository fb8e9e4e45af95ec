#include "reliability/distribution/Type1SmallestValueRV.h"

#include <cmath>

#include "core/StandardStream.h"

Type1SmallestValueRV::Type1SmallestValueRV(int tag, const Vector &p)
    : RandomVariable(tag, 0), u(0.0), alpha(0.0) {
    if (p.Size() != 2) {
        errorStream << "Type1SmallestValue RV requires 2 parameters, u and alpha, for RV with tag "
                    << tag << "\n";
        return;
    }
    u = p(0);
    alpha = p(1);
}

Type1SmallestValueRV::Type1SmallestValueRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), u(0.0), alpha(0.0) {
    // If stdv is refused, both fields keep their initial 0.
    setParameters(mean, stdv);
}

void Type1SmallestValueRV::Print(TVL_Stream &s, int) {
    s << "Type1SmallestValue RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
    s << "\talpha = " << alpha << "\n";
}

const char *Type1SmallestValueRV::getType() { return "TYPE1SMALLESTVALUE"; }
double Type1SmallestValueRV::getMean() { return u - eulerGamma / alpha; }
double Type1SmallestValueRV::getStdv() { return pi / (alpha * std::sqrt(6.0)); }

const Vector &Type1SmallestValueRV::getParameters() {
    static Vector v(2);
    v(0) = u;
    v(1) = alpha;
    return v;
}

int Type1SmallestValueRV::setParameters(double mean, double stdv) {
    // Written as a negation so that a NaN stdv is refused as well, before either field changes.
    if (!(stdv > 0.0))
        return -1;
    alpha = pi / (std::sqrt(6.0) * stdv);
    // The sign is plus because the mean lies below u here: mean 10 and stdv 2 give alpha = 0.641
    // and u = 10.900.
    u = mean + std::sqrt(6.0) * eulerGamma * stdv / pi;
    return 0;
}

double Type1SmallestValueRV::getPDFvalue(double x) {
    // far in the upper tail exp(t) (or t itself) overflows, and t - exp(t) would be inf - inf: f is 0
    double t = alpha * (x - u), e = std::exp(t);
    if (!std::isfinite(e))
        return 0.0;
    return alpha * std::exp(t - e);
}

double Type1SmallestValueRV::getCDFvalue(double x) {
    // At x = u this is 1 - exp(-1) = 0.632 whatever alpha is.
    return 1.0 - std::exp(-std::exp(alpha * (x - u)));
}

double Type1SmallestValueRV::getInverseCDFvalue(double p) {
    // For alpha > 0 the ends p = 0 and p = 1 map to minus and plus infinity.
    return (std::log(-std::log(1.0 - p)) + alpha * u) / alpha;
}

int Type1SmallestValueRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    // Both entries follow from t = alpha (x - u): dt/du = -alpha and dt/dalpha = x - u, each times
    // dF/dt = f/alpha.
    out(0) = -f;
    out(1) = f * (x - u) / alpha;
    return 0;
}

int Type1SmallestValueRV::getMeanSensitivity(Vector &out) {
    out(0) = 1.0;
    out(1) = 0.0;
    return 0;
}

int Type1SmallestValueRV::getStdvSensitivity(Vector &out) {
    double s = getStdv();
    // Positive, since a wider law needs a higher u to keep its mean; the alpha entry is -alpha/s.
    out(0) = std::sqrt(6.0) * eulerGamma / pi;
    out(1) = -pi / (std::sqrt(6.0) * s * s);
    return 0;
}
