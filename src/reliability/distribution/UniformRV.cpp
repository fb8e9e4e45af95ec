/*
 * Evaluates a uniform law on the closed interval from a to b. The bounds come from a vector or
 * from setParameters, which places them symmetrically about the mean, and the other methods work
 * from the width b - a. Sensitivities are ordered a, then b.
 */
#include "reliability/distribution/UniformRV.h"

#include <cmath>

#include "core/StandardStream.h"

// Starting from 0 and 1 leaves the unit interval in place when the vector has the wrong size.
UniformRV::UniformRV(int tag, const Vector &p) : RandomVariable(tag, 0), a(0.0), b(1.0) {
    if (p.Size() != 2) {
        errorStream << "Uniform RV requires 2 parameters, a and b, for RV with tag " << tag << "\n";
        return;
    }
    a = p(0);
    b = p(1);
}

UniformRV::UniformRV(int tag, double mean, double stdv) : RandomVariable(tag, 0), a(0.0), b(1.0) {
    // A refused stdv likewise leaves the unit interval.
    setParameters(mean, stdv);
}

void UniformRV::Print(TVL_Stream &s, int) {
    s << "Uniform RV #" << getTag() << "\n";
    s << "\ta = " << a << "\n";
    s << "\tb = " << b << "\n";
}

const char *UniformRV::getType() { return "UNIFORM"; }
double UniformRV::getMean() { return 0.5 * (a + b); }
double UniformRV::getStdv() { return (b - a) / (2.0 * std::sqrt(3.0)); }

const Vector &UniformRV::getParameters() {
    static Vector v(2);
    v(0) = a;
    v(1) = b;
    return v;
}

int UniformRV::setParameters(double mean, double stdv) {
    if (!(stdv > 0.0))
        return -1;
    // The half-width is sqrt(3) stdv: mean 5 and stdv 1 give a = 3.268 and b = 6.732, and the
    // width 3.464 over 2 sqrt(3) returns 1.
    a = mean - std::sqrt(3.0) * stdv;
    b = mean + std::sqrt(3.0) * stdv;
    return 0;
}

double UniformRV::getPDFvalue(double x) { return (x >= a && x <= b) ? 1.0 / (b - a) : 0.0; }

double UniformRV::getCDFvalue(double x) {
    if (x < a)
        return 0.0;
    if (x > b)
        return 1.0;
    return (x - a) / (b - a);
}

double UniformRV::getInverseCDFvalue(double p) { return a + (b - a) * p; }

int UniformRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), w = b - a;
    // Derivatives of (x - a)/(b - a), the branch getCDFvalue uses between the bounds; a = 0, b =
    // 2, x = 0.5 gives -0.375 and -0.125.
    out(0) = (x - a) / (w * w) - 1.0 / w;
    out(1) = -(x - a) / (w * w);
    return 0;
}

int UniformRV::getMeanSensitivity(Vector &out) {
    // A change of mean moves both bounds equally; a change of stdv moves them apart.
    out(0) = 1.0;
    out(1) = 1.0;
    return 0;
}

int UniformRV::getStdvSensitivity(Vector &out) {
    out(0) = -std::sqrt(3.0);
    out(1) = std::sqrt(3.0);
    return 0;
}
