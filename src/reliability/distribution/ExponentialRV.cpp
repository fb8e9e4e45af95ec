/*
 * Implements a one-parameter distribution in closed form, so the inverse and the sensitivities
 * need no iteration or finite differences.
 */
#include "reliability/distribution/ExponentialRV.h"

#include <cmath>

#include "core/StandardStream.h"

// A vector of the wrong size is reported and leaves lambda at 0, which describes no distribution.
ExponentialRV::ExponentialRV(int tag, const Vector &p) : RandomVariable(tag, 0), lambda(0.0) {
    if (p.Size() != 1) {
        errorStream << "Exponential RV requires 1 parameter, lambda, for RV with tag " << tag
                    << "\n";
        return;
    }
    lambda = p(0);
}

ExponentialRV::ExponentialRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), lambda(0.0) {
    setParameters(mean, stdv);
}

void ExponentialRV::Print(TVL_Stream &s, int) {
    s << "Exponential RV #" << getTag() << "\n";
    s << "\tlambda = " << lambda << "\n";
}

const char *ExponentialRV::getType() { return "EXPONENTIAL"; }
double ExponentialRV::getMean() { return 1.0 / lambda; }
double ExponentialRV::getStdv() { return 1.0 / lambda; }

const Vector &ExponentialRV::getParameters() {
    // One static vector serves all objects, so a caller must copy the value before the next call.
    static Vector v(1);
    v(0) = lambda;
    return v;
}

// The mean alone fixes lambda = 1/m; the standard deviation is not used.
int ExponentialRV::setParameters(double mean, double) {
    // Written as a negation so that NaN is refused too; lambda then keeps its earlier value.
    if (!(mean > 0.0))
        return -1;
    lambda = 1.0 / mean;
    return 0;
}

double ExponentialRV::getPDFvalue(double x) { return x > 0.0 ? lambda * std::exp(-lambda * x) : 0.0; }
double ExponentialRV::getCDFvalue(double x) { return x > 0.0 ? 1.0 - std::exp(-lambda * x) : 0.0; }
// Solves p = 1 - exp(-lambda x): lambda = 2 and p = 0.5 give x = 0.3466.
double ExponentialRV::getInverseCDFvalue(double p) { return -std::log(1.0 - p) / lambda; }

int ExponentialRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue();
    // The derivative of 1 - exp(-lambda x) in lambda, at the current value.
    out(0) = x > 0.0 ? x * std::exp(-lambda * x) : 0.0;
    return 0;
}

// lambda = 1/m = 1/s: the mean and the standard deviation are one quantity.
int ExponentialRV::getMeanSensitivity(Vector &out) {
    double m = getMean();
    // The derivative of lambda = 1/m in m: a mean of 2 gives -0.25.
    out(0) = -1.0 / (m * m);
    return 0;
}

int ExponentialRV::getStdvSensitivity(Vector &out) {
    double s = getStdv();
    out(0) = -1.0 / (s * s);
    return 0;
}
