/*
 * Evaluates the Gumbel law of largest values from its mode u and inverse scale alpha. The public
 * constructors delegate to the protected ones, which add the two labels used for printing and for
 * the type word, so a derived class can reuse all the mathematics under its own labels. Moments,
 * density, CDF, quantile and sensitivities are closed forms in u and alpha, and setParameters
 * inverts the two moment formulas.
 */
#include "reliability/distribution/Type1LargestValueRV.h"

#include <cmath>

#include "core/StandardStream.h"

Type1LargestValueRV::Type1LargestValueRV(int tag, const Vector &p)
    : Type1LargestValueRV(tag, p, "Type1LargestValue", "TYPE1LARGESTVALUE") {}

Type1LargestValueRV::Type1LargestValueRV(int tag, double mean, double stdv)
    : Type1LargestValueRV(tag, mean, stdv, "Type1LargestValue", "TYPE1LARGESTVALUE") {}

Type1LargestValueRV::Type1LargestValueRV(int tag, const Vector &p, const char *name, const char *typeWord)
    : RandomVariable(tag, 0), u(0.0), alpha(0.0), name(name), typeWord(typeWord) {
    if (p.Size() != 2) {
        // In this body `name` is the constructor's parameter, not the field; both hold the same
        // pointer.
        errorStream << name << " RV requires 2 parameters, u and alpha, for RV with tag " << tag << "\n";
        return;
    }
    u = p(0);
    alpha = p(1);
}

Type1LargestValueRV::Type1LargestValueRV(int tag, double mean, double stdv, const char *name, const char *typeWord)
    : RandomVariable(tag, 0), u(0.0), alpha(0.0), name(name), typeWord(typeWord) {
    // A refused stdv leaves u and alpha at 0, as no return code is checked.
    setParameters(mean, stdv);
}

void Type1LargestValueRV::Print(TVL_Stream &s, int) {
    s << name << " RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
    s << "\talpha = " << alpha << "\n";
}

const char *Type1LargestValueRV::getType() { return typeWord; }
double Type1LargestValueRV::getMean() { return u + eulerGamma / alpha; }
double Type1LargestValueRV::getStdv() { return pi / (alpha * std::sqrt(6.0)); }

const Vector &Type1LargestValueRV::getParameters() {
    // Objects of derived classes that inherit this method write to this same vector too.
    static Vector v(2);
    v(0) = u;
    v(1) = alpha;
    return v;
}

// alpha = pi/(sqrt(6) s), u = m - sqrt(6) gamma s / pi.
int Type1LargestValueRV::setParameters(double mean, double stdv) {
    // Mean 10 and stdv 2 give alpha = 0.641 and u = 10 - 0.900 = 9.100; getMean then adds
    // 0.5772/0.641 = 0.900 back.
    if (!(stdv > 0.0))
        return -1;
    alpha = pi / (std::sqrt(6.0) * stdv);
    u = mean - std::sqrt(6.0) * eulerGamma * stdv / pi;
    return 0;
}

double Type1LargestValueRV::getPDFvalue(double x) {
    // far in the lower tail exp(-t) (or t itself) overflows, and -t - exp(-t) would be inf - inf: f is 0
    double t = alpha * (x - u), e = std::exp(-t);
    if (!std::isfinite(e))
        return 0.0;
    return alpha * std::exp(-t - e);
}

// At x = u this is exp(-1) = 0.368 whatever alpha is.
double Type1LargestValueRV::getCDFvalue(double x) { return std::exp(-std::exp(-alpha * (x - u))); }

// For alpha > 0, p = 0 gives minus infinity and p = 1 plus infinity, the ends of the unbounded
// range.
double Type1LargestValueRV::getInverseCDFvalue(double p) { return (alpha * u - std::log(-std::log(p))) / alpha; }

int Type1LargestValueRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    // With F = exp(-e) and e = exp(-alpha (x - u)), the density is alpha e F; dF/du is its
    // negative and dF/dalpha = (x - u) e F = f (x - u)/alpha.
    out(0) = -f;
    out(1) = f * (x - u) / alpha;
    return 0;
}

int Type1LargestValueRV::getMeanSensitivity(Vector &out) {
    out(0) = 1.0;
    out(1) = 0.0;
    return 0;
}

int Type1LargestValueRV::getStdvSensitivity(Vector &out) {
    double s = getStdv();
    // Derivatives of the formulas in setParameters; s comes from the stored alpha, so at s = 2 the
    // entries are -0.450 and -0.321.
    out(0) = -std::sqrt(6.0) * eulerGamma / pi;
    out(1) = -pi / (std::sqrt(6.0) * s * s);
    return 0;
}
