#include "reliability/distribution/GumbelRV.h"

#include <cmath>

#include "core/StandardStream.h"

GumbelRV::GumbelRV(int tag, const Vector &p) : RandomVariable(tag, 0), u(0.0), alpha(0.0) {
    if (p.Size() != 2) {
        errorStream << "Gumbel RV requires 2 parameters, u and alpha, for RV with tag " << tag
                    << "\n";
        return;
    }
    u = p(0);
    alpha = p(1);
}

GumbelRV::GumbelRV(int tag, double mean, double stdv) : RandomVariable(tag, 0), u(0.0), alpha(0.0) {
    setParameters(mean, stdv);
}

void GumbelRV::Print(TVL_Stream &s, int) {
    s << "Gumbel RV #" << getTag() << "\n";
    s << "\tu = " << u << "\n";
    s << "\talpha = " << alpha << "\n";
}

const char *GumbelRV::getType() { return "GUMBEL"; }
double GumbelRV::getMean() { return u + eulerGamma / alpha; }
double GumbelRV::getStdv() { return pi / (alpha * std::sqrt(6.0)); }

const Vector &GumbelRV::getParameters() {
    static Vector v(2);
    v(0) = u;
    v(1) = alpha;
    return v;
}

// alpha = pi/(sqrt(6) s), u = m - sqrt(6) gamma s / pi.
int GumbelRV::setParameters(double mean, double stdv) {
    if (!(stdv > 0.0))
        return -1;
    alpha = pi / (std::sqrt(6.0) * stdv);
    u = mean - std::sqrt(6.0) * eulerGamma * stdv / pi;
    return 0;
}

double GumbelRV::getPDFvalue(double x) {
    double t = alpha * (x - u);
    return alpha * std::exp(-t - std::exp(-t));
}

double GumbelRV::getCDFvalue(double x) { return std::exp(-std::exp(-alpha * (x - u))); }

double GumbelRV::getInverseCDFvalue(double p) { return (alpha * u - std::log(-std::log(p))) / alpha; }

int GumbelRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    out(0) = -f;
    out(1) = f * (x - u) / alpha;
    return 0;
}

int GumbelRV::getMeanSensitivity(Vector &out) {
    out(0) = 1.0;
    out(1) = 0.0;
    return 0;
}

int GumbelRV::getStdvSensitivity(Vector &out) {
    double s = getStdv();
    out(0) = -std::sqrt(6.0) * eulerGamma / pi;
    out(1) = -pi / (std::sqrt(6.0) * s * s);
    return 0;
}
