/*
 * Evaluates a two-sided exponential law from its centre alpha and rate beta, which come either
 * directly from a parameter vector or from a mean and standard deviation. The maps to and from
 * standard normal space are inherited, so they run through getCDFvalue and getInverseCDFvalue
 * here.
 */
#include "reliability/distribution/LaplaceRV.h"

#include <cmath>

#include "core/StandardStream.h"

LaplaceRV::LaplaceRV(int tag, const Vector &p) : RandomVariable(tag, 0), alpha(0.0), beta(0.0) {
    if (p.Size() != 2) {
        errorStream << "Laplace RV requires 2 parameters, alpha and beta, for RV with tag " << tag
                    << "\n";
        return;
    }
    alpha = p(0);
    beta = p(1);
}

LaplaceRV::LaplaceRV(int tag, double mean, double stdv)
    : RandomVariable(tag, 0), alpha(0.0), beta(0.0) {
    setParameters(mean, stdv);
}

void LaplaceRV::Print(TVL_Stream &s, int) {
    s << "Laplace RV #" << getTag() << "\n";
    s << "\talpha = " << alpha << "\n";
    s << "\tbeta = " << beta << "\n";
}

const char *LaplaceRV::getType() { return "LAPLACE"; }
double LaplaceRV::getMean() { return alpha; }
double LaplaceRV::getStdv() { return std::sqrt(2.0) / beta; }

const Vector &LaplaceRV::getParameters() {
    // One static buffer serves all Laplace objects, so the next call overwrites what an earlier
    // reference shows.
    static Vector v(2);
    v(0) = alpha;
    v(1) = beta;
    return v;
}

int LaplaceRV::setParameters(double mean, double stdv) {
    // The negated test also rejects NaN; on -1 the old alpha and beta stay.
    if (!(stdv > 0.0))
        return -1;
    alpha = mean;
    beta = std::sqrt(2.0) / stdv;
    return 0;
}

double LaplaceRV::getPDFvalue(double x) { return 0.5 * beta * std::exp(-beta * std::fabs(x - alpha)); }

double LaplaceRV::getCDFvalue(double x) {
    // Tail area on x's own side of alpha; at x = alpha it is 0.5, so both branches agree.
    double e = 0.5 * std::exp(-beta * std::fabs(x - alpha));
    return x < alpha ? e : 1.0 - e;
}

// x = alpha + ln(2p)/beta below the median, alpha - ln(2(1 - p))/beta above it.
double LaplaceRV::getInverseCDFvalue(double p) {
    if (p < 0.5)
        return alpha + std::log(2.0 * p) / beta;
    return alpha - std::log(2.0 * (1.0 - p)) / beta;
}
