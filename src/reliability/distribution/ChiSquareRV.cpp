#include "reliability/distribution/ChiSquareRV.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/distribution/GammaRV.h"

ChiSquareRV::ChiSquareRV(int tag, const Vector &p) : RandomVariable(tag, 0), nu(0.0) {
    if (p.Size() != 1) {
        errorStream << "ChiSquare RV requires 1 parameter, nu, for RV with tag " << tag << "\n";
        return;
    }
    nu = p(0);
}

ChiSquareRV::ChiSquareRV(int tag, double mean, double stdv) : RandomVariable(tag, 0), nu(0.0) {
    setParameters(mean, stdv);
}

void ChiSquareRV::Print(TVL_Stream &s, int) {
    s << "ChiSquare RV #" << getTag() << "\n";
    s << "\tnu = " << nu << "\n";
}

const char *ChiSquareRV::getType() { return "CHISQUARE"; }
double ChiSquareRV::getMean() { return nu; }
// nu <= 0 describes no distribution: HUGE_VAL, not the root of a negative number.
double ChiSquareRV::getStdv() { return nu > 0.0 ? std::sqrt(2.0 * nu) : HUGE_VAL; }

const Vector &ChiSquareRV::getParameters() {
    static Vector v(1);
    v(0) = nu;
    return v;
}

// nu = m; the standard deviation sqrt(2 nu) follows and is not used.
int ChiSquareRV::setParameters(double mean, double) {
    if (!(mean > 0.0))
        return -1;
    nu = mean;
    return 0;
}

// f = (x/2)^(nu/2 - 1) e^(-x/2) / (2 Gamma(nu/2)), the gamma density of k = nu/2, lambda = 1/2, in
// logarithms.
double ChiSquareRV::getPDFvalue(double x) {
    if (!(x > 0.0))
        return 0.0;
    return std::exp(logGammaKernel(0.5 * nu, 0.5 * x) - std::log(x));
}

double ChiSquareRV::getCDFvalue(double x) {
    return x > 0.0 ? incompleteGammaFunction(0.5 * nu, 0.5 * x) : 0.0;
}

// The chi-square law is Gamma(k = nu/2, lambda = 1/2): its Newton inverse.
double ChiSquareRV::getInverseCDFvalue(double p) {
    Vector gammaParameters(2);
    gammaParameters(0) = 0.5 * nu;
    gammaParameters(1) = 0.5;
    GammaRV gamma(getTag(), gammaParameters);
    return gamma.getInverseCDFvalue(p);
}

int ChiSquareRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), F = getCDFvalue(x);
    double nu0 = nu, h = differenceStep(nu0);
    nu = nu0 + h;
    double Fh = getCDFvalue(x);
    nu = nu0;
    out(0) = (Fh - F) / h;
    return 0;
}

// nu = m = s^2/2: the two moments are one quantity.
int ChiSquareRV::getMeanSensitivity(Vector &out) {
    out(0) = 1.0;
    return 0;
}

int ChiSquareRV::getStdvSensitivity(Vector &out) {
    out(0) = getStdv();
    return 0;
}
