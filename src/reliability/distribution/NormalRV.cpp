/*
 * Implements the normal law, whose stored parameters are themselves the mean and standard
 * deviation. Standard normal values are therefore reached by plain shifting and scaling, and the
 * parameter sensitivities reduce to unit vectors.
 */
#include "reliability/distribution/NormalRV.h"

#include <cmath>

#include "core/StandardStream.h"

NormalRV::NormalRV(int tag, const Vector &p) : RandomVariable(tag, 0), mu(0.0), sigma(0.0) {
    if (p.Size() != 2) {
        errorStream << "Normal RV requires 2 parameters, mu and sigma, for RV with tag " << tag
                    << "\n";
        return;
    }
    mu = p(0);
    sigma = p(1);
}

NormalRV::NormalRV(int tag, double mean, double stdv) : RandomVariable(tag, 0), mu(0.0), sigma(0.0) {
    setParameters(mean, stdv);
}

void NormalRV::Print(TVL_Stream &s, int) {
    s << "Normal RV # " << getTag() << "\n";
    s << "\tmean = " << mu << "\n";
    s << "\tst.dev. = " << sigma << "\n";
}

const char *NormalRV::getType() { return "NORMAL"; }
double NormalRV::getMean() { return mu; }
double NormalRV::getStdv() { return sigma; }

const Vector &NormalRV::getParameters() {
    // Shared by all normal objects; copy the values before asking another one.
    static Vector v(2);
    v(0) = mu;
    v(1) = sigma;
    return v;
}

int NormalRV::setParameters(double mean, double stdv) {
    // Written so that NaN fails too; a rejected call leaves mu and sigma as they were.
    if (!(stdv > 0.0))
        return -1;
    mu = mean;
    sigma = stdv;
    return 0;
}

double NormalRV::getPDFvalue(double x) {
    double z = (x - mu) / sigma;
    return std::exp(-0.5 * z * z) / (sigma * std::sqrt(2.0 * pi));
}

double NormalRV::getCDFvalue(double x) { return standardNormalPhi((x - mu) / sigma); }

double NormalRV::getInverseCDFvalue(double p) {
    return getMean() + getStdv() * standardNormalInversePhi(p);
}

// The direct linear form avoids the base route through Phi and its inverse, which clamps p and so
// would limit values far out in the tails.
double NormalRV::getCurrentStandardNormalValue() { return (getCurrentValue() - mu) / sigma; }
double NormalRV::transformStandardNormalToX(double u) { return mu + sigma * u; }
double NormalRV::getDxDuValue(double) { return sigma; }

int NormalRV::getCDFparameterSensitivity(Vector &out) {
    double x = getCurrentValue(), f = getPDFvalue(x);
    out(0) = -f;
    // dF/dsigma is -f z with z = (x - mu)/sigma, so it vanishes at the mean.
    out(1) = -f * (x - mu) / sigma;
    return 0;
}

int NormalRV::getMeanSensitivity(Vector &out) {
    // mu is the mean and sigma does not depend on it, so the base class's dot product gives
    // dF/dmean = -f.
    out(0) = 1.0;
    out(1) = 0.0;
    return 0;
}

int NormalRV::getStdvSensitivity(Vector &out) {
    out(0) = 0.0;
    out(1) = 1.0;
    return 0;
}
