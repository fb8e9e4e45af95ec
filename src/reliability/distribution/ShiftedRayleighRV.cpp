/*
 * Models a Rayleigh law moved to start at x0, with scale u. The second parameter lets both mean
 * and deviation be matched, which setParameters does by inverting getStdv for u and then getMean
 * for x0. Density, CDF and quantile work on the reduced variable z = (x - x0)/u, and sensitivities
 * are ordered u, then x0.
 */
#include "reliability/distribution/ShiftedRayleighRV.h"

#include <cmath>

#include "core/StandardStream.h"

ShiftedRayleighRV::ShiftedRayleighRV(int tag, const Vector &p)
    : RandomVariable(tag, 0), u(0.0), x0(0.0) {
    if (p.Size() != 2) {
        errorStream << "ShiftedRayleigh RV requires 2 parameters, u and x0, for RV with tag "
                    << tag << "\n";
        return;
    }
    u = p(0);
    x0 = p(1);
}

ShiftedRayleighRV::ShiftedRayleighRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), u(0.0), x0(0.0) {
    // With a stdv that is not above 0, u and x0 keep the 0 set above; the refusal is not reported
    // from here.
    setParameters(mean, stdv);
}

void ShiftedRayleighRV::Print(TVL_Stream &s, int) {
    s << "ShiftedRayleigh RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
    s << "\tx0 = " << x0 << "\n";
}

const char *ShiftedRayleighRV::getType() { return "SHIFTEDRAYLEIGH"; }
double ShiftedRayleighRV::getMean() { return x0 + u * std::sqrt(pi) / 2.0; }
double ShiftedRayleighRV::getStdv() { return u * std::sqrt(4.0 - pi) / 2.0; }

const Vector &ShiftedRayleighRV::getParameters() {
    static Vector v(2);
    v(0) = u;
    v(1) = x0;
    return v;
}

int ShiftedRayleighRV::setParameters(double mean, double stdv) {
    if (!(stdv > 0.0))
        return -1;
    // u must be set first, because x0 is computed from the new u. Mean 10 and stdv 1 give u =
    // 2.159 and x0 = 10 - 1.913 = 8.087.
    u = 2.0 * stdv / std::sqrt(4.0 - pi);
    x0 = mean - u * std::sqrt(pi) / 2.0;
    return 0;
}

double ShiftedRayleighRV::getPDFvalue(double x) {
    // Returning here keeps z positive below; a negative z would be squared in the exponent and
    // look like a point above x0.
    if (!(x > x0))
        return 0.0;
    double z = (x - x0) / u;
    return 2.0 * z / u * std::exp(-z * z);
}

double ShiftedRayleighRV::getCDFvalue(double x) {
    if (!(x > x0))
        return 0.0;
    double z = (x - x0) / u;
    return 1.0 - std::exp(-z * z);
}

double ShiftedRayleighRV::getInverseCDFvalue(double p) {
    return x0 + u * std::sqrt(-std::log(1.0 - p));
}

int ShiftedRayleighRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    // F depends on x0 and u through z alone: dz/du = -z/u and dz/dx0 = -1/u, which gives -f (x -
    // x0)/u and -f.
    out(0) = -f * (x - x0) / u;
    out(1) = -f;
    return 0;
}

int ShiftedRayleighRV::getMeanSensitivity(Vector &out) {
    out(0) = 0.0;
    out(1) = 1.0;
    return 0;
}

int ShiftedRayleighRV::getStdvSensitivity(Vector &out) {
    out(0) = 2.0 / std::sqrt(4.0 - pi);
    // Raising stdv widens u, so x0 has to fall by 1.913 per unit of stdv to hold the mean.
    out(1) = -std::sqrt(pi) / std::sqrt(4.0 - pi);
    return 0;
}
