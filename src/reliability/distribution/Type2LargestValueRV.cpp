#include "reliability/distribution/Type2LargestValueRV.h"

#include <cmath>

#include "core/StandardStream.h"

Type2LargestValueRV::Type2LargestValueRV(int tag, const Vector &p)
    : RandomVariable(tag, 0), u(0.0), k(0.0) {
    if (p.Size() != 2) {
        errorStream << "Type2LargestValue RV requires 2 parameters, u and k, for RV with tag "
                    << tag << "\n";
        return;
    }
    u = p(0);
    k = p(1);
}

Type2LargestValueRV::Type2LargestValueRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), u(0.0), k(0.0) {
    setParameters(mean, stdv);
}

void Type2LargestValueRV::Print(TVL_Stream &s, int) {
    s << "Type2LargestValue RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
    s << "\tk = " << k << "\n";
}

const char *Type2LargestValueRV::getType() { return "TYPE2LARGESTVALUE"; }
// The mean is infinite for k <= 1 and the variance for k <= 2, as for the Pareto law; a scale
// u <= 0 describes no distribution: HUGE_VAL.
double Type2LargestValueRV::getMean() { return u > 0.0 && k > 1.0 ? u * gammaFunction(1.0 - 1.0 / k) : HUGE_VAL; }

double Type2LargestValueRV::getStdv() {
    if (!(u > 0.0 && k > 2.0))
        return HUGE_VAL;
    return powerLawSpread(u, 1.0 - 1.0 / k, 1.0 - 2.0 / k);
}

const Vector &Type2LargestValueRV::getParameters() {
    static Vector v(2);
    v(0) = u;
    v(1) = k;
    return v;
}

// Shape from Gamma(1 - 2/k) / Gamma(1 - 1/k)^2 = 1 + CoV^2 (finite variance needs k > 2).
int Type2LargestValueRV::solveShape(double mean, double stdv) {
    k = powerExtremeShape((stdv / mean) * (stdv / mean) + 1.0, -1.0, 2.0, 2.05);
    u = mean / gammaFunction(1.0 - 1.0 / k);
    return 0;
}

int Type2LargestValueRV::setParameters(double mean, double stdv) {
    if (!(mean > 0.0) || !(stdv > 0.0))
        return -1;
    return solveShape(mean, stdv);
}

double Type2LargestValueRV::getPDFvalue(double x) {
    if (!(x > 0.0))
        return 0.0;
    // f = (k/u) w^(k+1) exp(-w^k), w = u/x, with w^(k+1) in the exponent: far below u it overflows
    // where exp(-w^k) underflows, and their product is 0
    double w = u / x, t = std::pow(w, k);
    if (!std::isfinite(t))
        return 0.0;
    return (k / u) * std::exp((k + 1.0) * std::log(w) - t);
}

double Type2LargestValueRV::getCDFvalue(double x) {
    return x > 0.0 ? std::exp(-std::pow(u / x, k)) : 0.0;
}

double Type2LargestValueRV::getInverseCDFvalue(double p) {
    return u * std::pow(-std::log(p), -1.0 / k);
}
