/*
 * Estimates a multivariate normal probability by sampling the variables one after another, each
 * within its limit given the earlier draws. A sample's weight is the product of these conditional
 * probabilities, and the mean weight is the estimate. Sampling stops once the relative error is
 * below tol or Nmax samples are drawn.
 */
#include "reliability/analysis/SCIS.h"

#include <cfloat>
#include <cmath>
#include <ctime>

#include "core/StandardStream.h"
#include "reliability/analysis/MVNcdf.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/numerics/CStdLibRandGenerator.h"

namespace {
double Phi(double x) { return RandomVariable::standardNormalPhi(x); }
}  // namespace

SCIS::SCIS(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun, const std::string &outputFile, int type,
           const std::string &betaFile, const std::string &rhoFile, int n, double t)
    : SystemAnalysis(rd, std::move(gfun), outputFile, type, betaFile, rhoFile),
      Nmax(MVNcdf::checkedNmax(n, 10000, "SCIS::SCIS WARNING - SCIS")),
      tol(MVNcdf::checkedTol(t, "SCIS::SCIS WARNING - SCIS")) {}

double SCIS::probability(const Vector &beta, const Matrix &R, double s) {
    int m = beta.Size();
    lastSamples = 0;
    if (m == 1)
        return Phi(s * beta(0));
    Matrix C = R, L;
    for (int i = 0; i < m; i++)
        C(i, i) = 1.0;
    // A failed factorisation is reported as -1, which cannot be mistaken for a probability.
    if (semidefiniteCholesky(C, L) < 0)
        return -1.0;
    Vector z(m), e(m);
    for (int i = 0; i < m; i++)
        z(i) = s * beta(i);
    CStdLibRandGenerator generator;
    generator.setSeed(static_cast<int>(std::time(nullptr)));
    // Running sums give the deviation of the weights without keeping them:
    // sum (w - est)^2 = sum w^2 - 2 est sum w + N est^2.
    double sum = 0.0, sumSq = 0.0, cov = DBL_MAX;
    long N = 0;
    while (N < Nmax) {
        N++;
        double w = 1.0;
        for (int f = 0; f < m; f++) {
            double mu = 0.0;
            for (int j = 0; j < f; j++)
                mu += L(f, j) * e(j);
            double sigma = L(f, f);
            // The earlier variables fix this one completely, so its factor is 1 or 0 and no draw
            // is needed.
            if (sigma == 0.0) {
                w *= z(f) - mu >= 0.0 ? 1.0 : 0.0;
                e(f) = 0.0;
                continue;
            }
            double p = Phi((z(f) - mu) / sigma);
            w *= p;
            // Scaling the draw by p keeps the normal value below the limit, so later variables are
            // conditioned on the event.
            double r = generator.draw() / 32767.0;
            e(f) = RandomVariable::standardNormalInversePhi(r * p);
        }
        sum += w;
        sumSq += w * w;
        double est = sum / N;
        // The error is judged from the fifth sample on. Weights 0.2, 0.4, 0.2, 0.4, 0.3 give est =
        // 0.3, dev = 0.04 and cov = 0.2 / 5 / 0.3 = 0.133. Rounding can make dev slightly
        // negative, hence the guard.
        if (N > 4 && est > 0.0) {
            double dev = sumSq - 2.0 * est * sum + N * est * est;
            cov = std::sqrt(dev > 0.0 ? dev : 0.0) / N / est;
        }
        if (cov < tol)
            break;
    }
    lastSamples = N;
    return sum / N;
}
