/*
 * Evaluates a Rayleigh law whose one stored number is the scale u. Moments, density, CDF and
 * quantile are closed forms in u, with nothing cached between calls. The sensitivity methods give
 * dF/du at the current value and du/dmean or du/dstdv, the two factors of a chain rule.
 */
#include "reliability/distribution/RayleighRV.h"

#include <cmath>

#include "core/StandardStream.h"

RayleighRV::RayleighRV(int tag, const Vector &p) : RandomVariable(tag, 0), u(0.0) {
    if (p.Size() != 1) {
        errorStream << "Rayleigh RV requires 1 parameter, u, for RV with tag " << tag << "\n";
        return;
    }
    u = p(0);
}

void RayleighRV::Print(TVL_Stream &s, int) {
    s << "Rayleigh RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
}

const char *RayleighRV::getType() { return "RAYLEIGH"; }
double RayleighRV::getMean() { return u * std::sqrt(pi) / 2.0; }
double RayleighRV::getStdv() { return u * std::sqrt(4.0 - pi) / 2.0; }

const Vector &RayleighRV::getParameters() {
    static Vector v(1);
    v(0) = u;
    return v;
}

double RayleighRV::getPDFvalue(double x) {
    if (!(x > 0.0))
        return 0.0;
    // f = (2 z / u) exp(-z^2), z = x/u: u^2 leaves the range of a double at a scale of 1e+-155
    double z = x / u;
    return 2.0 * z / u * std::exp(-z * z);
}

double RayleighRV::getCDFvalue(double x) {
    return x > 0.0 ? 1.0 - std::exp(-(x / u) * (x / u)) : 0.0;
}

// Solves p = 1 - exp(-(x/u)^2) for x; p = 0 gives 0, and p = 1 gives infinity through log(0).
double RayleighRV::getInverseCDFvalue(double p) { return u * std::sqrt(-std::log(1.0 - p)); }

int RayleighRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue();
    // At u = x = 2 the density is e^-1 = 0.368, so dF/du = -0.368; for x <= 0 the density, and so
    // the result, is 0.
    out(0) = -getPDFvalue(x) * x / u;
    return 0;
}

int RayleighRV::getMeanSensitivity(Vector &out) {
    // Inverts mean = u sqrt(pi)/2 on its own: a single scale cannot follow the mean and the
    // deviation independently.
    out(0) = 2.0 / std::sqrt(pi);
    return 0;
}

int RayleighRV::getStdvSensitivity(Vector &out) {
    out(0) = 2.0 / std::sqrt(4.0 - pi);
    return 0;
}
