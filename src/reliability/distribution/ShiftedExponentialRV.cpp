/*
 * Models an exponential law that starts at x0 and decays at rate lambda. Either constructor ends
 * in the same two fields, directly from a vector or through setParameters from the moments, and
 * every other method reads them afresh. Vectors of parameters and of sensitivities share one
 * order, lambda first and x0 second.
 */
#include "reliability/distribution/ShiftedExponentialRV.h"

#include <cmath>

#include "core/StandardStream.h"

ShiftedExponentialRV::ShiftedExponentialRV(int tag, const Vector &p)
    : RandomVariable(tag, 0), lambda(0.0), x0(0.0) {
    if (p.Size() != 2) {
        errorStream << "ShiftedExponential RV requires 2 parameters, lambda and x0, for RV with tag "
                    << tag << "\n";
        return;
    }
    lambda = p(0);
    x0 = p(1);
}

ShiftedExponentialRV::ShiftedExponentialRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), lambda(0.0), x0(0.0) {
    // The return code is dropped here, so a refused stdv leaves lambda and x0 at the 0 set above.
    setParameters(mean, stdv);
}

void ShiftedExponentialRV::Print(TVL_Stream &s, int) {
    s << "ShiftedExponential RV #" << getTag() << "\n";
    s << "\tlambda = " << lambda << "\n";
    s << "\tx0 = " << x0 << "\n";
}

const char *ShiftedExponentialRV::getType() { return "SHIFTEDEXPONENTIAL"; }
double ShiftedExponentialRV::getMean() { return 1.0 / lambda + x0; }
double ShiftedExponentialRV::getStdv() { return 1.0 / lambda; }

const Vector &ShiftedExponentialRV::getParameters() {
    static Vector v(2);
    v(0) = lambda;
    v(1) = x0;
    return v;
}

int ShiftedExponentialRV::setParameters(double mean, double stdv) {
    // The negated test also refuses a NaN, and it comes before any assignment so that a refusal
    // keeps the old parameters.
    if (!(stdv > 0.0))
        return -1;
    // The deviation of an exponential equals its mean distance from the start: mean 5 and stdv 2
    // give x0 = 3 and lambda = 0.5, and getMean returns 2 + 3 = 5.
    x0 = mean - stdv;
    lambda = 1.0 / stdv;
    return 0;
}

double ShiftedExponentialRV::getPDFvalue(double x) {
    return x > x0 ? lambda * std::exp(-lambda * (x - x0)) : 0.0;
}

double ShiftedExponentialRV::getCDFvalue(double x) {
    return x > x0 ? 1.0 - std::exp(-lambda * (x - x0)) : 0.0;
}

// p = 0 gives x0, the lower end; p = 1 gives infinity.
double ShiftedExponentialRV::getInverseCDFvalue(double p) { return x0 - std::log(1.0 - p) / lambda; }

int ShiftedExponentialRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    // dF/dlambda = (x - x0) exp(-lambda (x - x0)), written with f. At lambda = 0.5, x0 = 3, x = 5:
    // f = 0.184, so the entries are 0.736 and -0.184.
    out(0) = f * (x - x0) / lambda;
    out(1) = -f;
    return 0;
}

int ShiftedExponentialRV::getMeanSensitivity(Vector &out) {
    // A change of mean at fixed stdv only slides the law, so lambda does not move.
    out(0) = 0.0;
    out(1) = 1.0;
    return 0;
}

int ShiftedExponentialRV::getStdvSensitivity(Vector &out) {
    double s = getStdv();
    out(0) = -1.0 / (s * s);
    out(1) = -1.0;
    return 0;
}
