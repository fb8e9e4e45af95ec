/*
 * Estimates a multivariate normal probability by random sampling after a Cholesky factorization
 * and hands it to the system analysis base class through probability(). The constructor passes the
 * sample limit and the tolerance through two static checks, so the sampling loop starts with a
 * limit above 1 and a tolerance between 0 and 1. A single component needs no sampling, and a
 * failed factorization gives -1 instead of a probability. The generator is seeded from the clock,
 * so repeated runs can differ slightly.
 */
#include "reliability/analysis/MVNcdf.h"

#include <climits>
#include <cmath>
#include <ctime>

#include "core/StandardStream.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/numerics/CStdLibRandGenerator.h"

namespace {
double Phi(double x) { return RandomVariable::standardNormalPhi(x); }
}  // namespace

MVNcdf::MVNcdf(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun, const std::string &outputFile,
               int type, const std::string &betaFile, const std::string &rhoFile, int n, double t)
    : SystemAnalysis(rd, std::move(gfun), outputFile, type, betaFile, rhoFile),
      Nmax(checkedNmax(n, 200000, "MVNcdf::MVNcdf WARNING - MVN")), tol(checkedTol(t, "MVNcdf::MVNcdf WARNING - MVN")) {}

int MVNcdf::checkedNmax(int n, int fallback, const char *who) {
    if (n >= INT_MAX) {
        errorStream << who << " Nmax input must be smaller than " << INT_MAX << "\n";
        return INT_MAX;
    }
    // Zero, one and negative counts select the fallback; with at least two samples allowed, the
    // loop in probability() runs and its final division by N is defined.
    return n <= 1 ? fallback : n;
}

double MVNcdf::checkedTol(double t, const char *who) {
    const double eps = 2.220446049250313e-16;
    if (t > eps && t < 1.0)
        return t;
    if (t > 0.0 && t <= eps) {
        errorStream << who << " tol input must be greater than " << eps << "\n";
        return 4.440892098500626e-16;
    }
    // Zero, negative values, values from 1 up and NaN end here, since NaN fails both range tests.
    return 1e-6;
}

void MVNcdf::beforeCutsetSum(double upper) { errorStream << "MVN upper bound = " << upper << "\n"; }

double MVNcdf::probability(const Vector &beta, const Matrix &R, double s) {
    int m = beta.Size();
    if (m == 1)
        return Phi(s * beta(0));
    Matrix C = R, L;
    for (int i = 0; i < m; i++)
        C(i, i) = 1.0;
    if (semidefiniteCholesky(C, L) < 0) {
        errorStream << "SystemAnalysis::MVNcdf() - could not compute the Cholesky decomposition and " << "\n"
                    << "  its inverse for the correlation matrix." << "\n";
        return -1.0;
    }
    Vector z(m), d(m), e(m), f(m), y(m);
    for (int i = 0; i < m; i++)
        z(i) = s * beta(i);
    // A dependent component (zero pivot) is certain given the ones before it: 1 or 0.
    auto factor = [&](int i, double t) {
        // With L(1,0) = 1, L(1,1) = 0 and z = (1, 1), y(0) cannot exceed 1, so the second factor
        // is 1 and the result is Phi(1) = 0.841.
        if (L(i, i) == 0.0)
            return z(i) - t >= 0.0 ? 1.0 : 0.0;
        return Phi((z(i) - t) / L(i, i));
    };
    e(0) = factor(0, 0.0);
    f(0) = e(0);
    const double alpha = RandomVariable::standardNormalInversePhi(0.999);
    CStdLibRandGenerator generator;
    generator.setSeed(static_cast<int>(std::time(nullptr)));
    long N = 0;
    double intsum = 0.0, varsum = 0.0, err = 2.0 * tol;
    while ((err > tol || N < 5) && N < Nmax) {
        for (int i = 1; i < m; i++) {
            double w = generator.getOneUniform(0.0, 1.0);
            // Inverting a uniform point between d and e draws y(i-1) from the normal distribution
            // cut off at its own limit; row i then needs all earlier y.
            y(i - 1) = RandomVariable::standardNormalInversePhi(d(i - 1) + w * (e(i - 1) - d(i - 1)));
            double t = 0.0;
            for (int j = 0; j < i; j++)
                t += L(i, j) * y(j);
            e(i) = factor(i, t);
            f(i) = (e(i) - d(i)) * f(i - 1);
        }
        N++;
        intsum += f(m - 1);
        varsum += f(m - 1) * f(m - 1);
        double var = varsum / N - (intsum / N) * (intsum / N);
        // A sample variance of 0.01 after 10000 samples gives err = 3.09 * 0.1 / 100 = 0.0031.
        // Rounding can push var below 0, hence the clamp before the root.
        err = alpha * std::sqrt((var > 0.0 ? var : 0.0) / N);
    }
    return intsum / N;
}
