#include "reliability/distribution/GammaRV.h"

#include <cmath>

#include "core/StandardStream.h"

GammaRV::GammaRV(int tag, const Vector &p) : RandomVariable(tag, 0), k(0.0), lambda(0.0) {
    if (p.Size() != 2) {
        errorStream << "Gamma RV requires 2 parameters, k and lambda, for RV with tag " << tag
                    << "\n";
        return;
    }
    k = p(0);
    lambda = p(1);
}

GammaRV::GammaRV(int tag, double mean, double stdv) : RandomVariable(tag, 0), k(0.0), lambda(0.0) {
    setParameters(mean, stdv);
}

void GammaRV::Print(TVL_Stream &s, int) {
    s << "Gamma RV #" << getTag() << "\n";
    s << "\tk = " << k << "\n";
    s << "\tlambda = " << lambda << "\n";
}

const char *GammaRV::getType() { return "GAMMA"; }
// Moments of shape k > 0 and rate lambda > 0; other parameters (those of a moment solution that
// failed among them) describe no distribution: HUGE_VAL, not 0/0 or the root of a negative k.
double GammaRV::getMean() { return k > 0.0 && lambda > 0.0 ? k / lambda : HUGE_VAL; }
double GammaRV::getStdv() { return k > 0.0 && lambda > 0.0 ? std::sqrt(k) / lambda : HUGE_VAL; }

const Vector &GammaRV::getParameters() {
    static Vector v(2);
    v(0) = k;
    v(1) = lambda;
    return v;
}

// k = (m/s)^2, lambda = m/s^2.
int GammaRV::setParameters(double mean, double stdv) {
    if (!(mean > 0.0) || !(stdv > 0.0))
        return -1;
    k = (mean / stdv) * (mean / stdv);
    lambda = mean / (stdv * stdv);
    return 0;
}

// f = lambda (lambda x)^(k-1) e^(-lambda x) / Gamma(k) = exp(ln[(lambda x)^k e^(-lambda x) / Gamma(k)] - ln x),
// in logarithms: at a large shape each factor overflows (or underflows) though f does not.
double GammaRV::getPDFvalue(double x) {
    if (!(x > 0.0))
        return 0.0;
    return std::exp(logGammaKernel(k, lambda * x) - std::log(x));
}

double GammaRV::getCDFvalue(double x) {
    if (!(x > 0.0))
        return 0.0;
    return incompleteGammaFunction(k, lambda * x);
}

// Newton on F(x) = p from the normal approximation, halving towards 0 whenever a step would
// leave the support; bisection if Newton does not settle.
double GammaRV::getInverseCDFvalue(double p) {
    double mean = getMean(), stdv = getStdv();
    double x = mean + stdv * standardNormalInversePhi(p);
    if (!(x > 0.0))
        x = 0.5 * mean * std::pow(p > 0.0 ? p : 1e-300, 1.0 / k);
    if (!(x > 0.0))
        x = 1e-300;
    for (int i = 0; i < 50; i++) {
        double F = getCDFvalue(x), f = getPDFvalue(x);
        if (std::fabs(f) <= 1.0e-8 && std::fabs(F - p) < 1.0e-12)
            return x;
        if (!(f > 0.0))
            break;
        double d = (F - p) / f;
        double xNew = x - d;
        if (!(xNew > 0.0))
            xNew = 0.5 * x;
        if (std::fabs(d) < 1.0e-8 * (1.0 + x))
            return xNew;
        x = xNew;
    }
    // Bisection on [0, hi] with hi grown until F(hi) >= p.
    double lo = 0.0, hi = mean + stdv;
    for (int i = 0; i < 200 && getCDFvalue(hi) < p; i++)
        hi *= 2.0;
    for (int i = 0; i < 200 && hi - lo > 1.0e-14 * hi; i++) {
        double mid = 0.5 * (lo + hi);
        if (getCDFvalue(mid) < p)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

int GammaRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue();
    double F = getCDFvalue(x);
    double k0 = k, h = differenceStep(k0);
    k = k0 + h;
    double Fh = getCDFvalue(x);
    k = k0;
    out(0) = (Fh - F) / h;
    out(1) = getPDFvalue(x) * x / lambda;
    return 0;
}

int GammaRV::getMeanSensitivity(Vector &out) {
    double m = getMean(), s = getStdv();
    out(0) = 2.0 * m / (s * s);
    out(1) = 1.0 / (s * s);
    return 0;
}

int GammaRV::getStdvSensitivity(Vector &out) {
    double m = getMean(), s = getStdv();
    out(0) = -2.0 * m * m / (s * s * s);
    out(1) = -2.0 * m / (s * s * s);
    return 0;
}
