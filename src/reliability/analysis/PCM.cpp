/*
 * Computes the multivariate normal probability that all variables stay below their limits as a
 * product of one-dimensional conditional probabilities. One or two variables are handled directly
 * by the normal functions. For more, conditionalProduct conditions on one variable at a time,
 * updating the limits and correlations of the later ones in a single work matrix, and multiplies
 * the marginals at the end.
 */
#include "reliability/analysis/PCM.h"

#include <cmath>

#include "core/StandardStream.h"
#include "reliability/analysis/CorrelatedStandardNormal.h"
#include "reliability/distribution/RandomVariable.h"

namespace {
double Phi(double x) { return RandomVariable::standardNormalPhi(x); }
double phi(double x) { return std::exp(-0.5 * x * x) / std::sqrt(2.0 * RandomVariable::pi); }

// The improved method's conditional probability c1 that leaves no inverse normal value for c2; the
// first conditioning step writes it on one line.
void warnIllegalInverse(int k, double c1, double c2) {
    if (k == 0)
        errorStream << "SystemAnalysis::IPCM WARNING illegal norminv value input (nan): " << "cdfc1 = " << c1
                    << " and c2 = " << c2 << "\n";
    else
        errorStream << "SystemAnalysis::IPCM WARNING illegal norminv value input (nan)" << "\n"
                    << "   cdfc1 = " << c1 << " and c2 = " << c2 << "\n";
}
}  // namespace

double PCM::conditionalProduct(const Vector &beta, const Matrix &R, double s, bool improved) {
    int m = beta.Size();
    if (m == 1)
        return Phi(s * beta(0));
    if (m == 2) {
        CorrelatedStandardNormal phi2(R(1, 0));
        return phi2.getCDF(s * beta(0), s * beta(1));
    }
    // The work matrix has three uses: the diagonal holds the original limits, the upper triangle
    // the current correlations, and column k below the diagonal the limits after conditioning on
    // variables 0 to k. Writing limits therefore does not disturb the correlations.
    Matrix W = R;
    for (int i = 0; i < m; i++)
        W(i, i) = s * beta(i);
    auto zhat = [&W](int i, int k) { return k == 0 ? W(i, i) : W(i, k - 1); };
    CorrelatedStandardNormal phi2(0.0);
    for (int k = 0; k < m - 1; k++) {
        double zk = zhat(k, k);
        // A conditioning event of probability 0 (Phi(zk) underflows far in the lower tail) makes
        // the product 0; the conditional values of the later variables would be 0/0.
        if (Phi(zk) == 0.0) {
            if (improved)
                for (int i = k + 1; i < m; i++)
                    warnIllegalInverse(k, 0.0, -zhat(i, k));
            return 0.0;
        }
        // For zk = 0, lambda = 0.3989 / 0.5 = 0.798 and A = 0.637. A later limit of 0 with rho =
        // 0.5 then becomes 0.399 / sqrt(1 - 0.25 * 0.637) = 0.435.
        double lambda = phi(zk) / Phi(zk);
        double A = lambda * (lambda + zk);
        for (int i = k + 1; i < m; i++) {
            double rho = W(k, i), zi = zhat(i, k);
            if (improved) {
                phi2.setCorrelation(rho);
                double c1 = Phi(zk);
                // The bracket is P(Uk <= zk, Ui > zi), so h is the probability of Ui <= zi given
                // Uk <= zk.
                double h = 1.0 - (Phi(-zi) - phi2.getCDF(-zk, -zi)) / c1;
                if (std::isnan(h)) {
                    warnIllegalInverse(k, c1, -zi);
                    W(i, k) = h;
                } else {
                    W(i, k) = RandomVariable::standardNormalInversePhi(h);
                }
            } else {
                W(i, k) = (rho * lambda + zi) / std::sqrt(1.0 - rho * rho * A);
            }
        }
        // Runs after the limits, which need the correlations from before this step. Row k itself
        // is left unchanged, so the update can be done in place.
        for (int a = k + 1; a < m; a++)
            for (int b = a + 1; b < m; b++)
                W(a, b) = (W(a, b) - W(k, a) * W(k, b) * A) /
                          std::sqrt((1.0 - W(k, a) * W(k, a) * A) * (1.0 - W(k, b) * W(k, b) * A));
    }
    // Summing logarithms keeps a long product of small factors from underflowing on the way. A
    // factor of 0 gives minus infinity, and exp turns that back into 0.
    double logP = std::log(Phi(W(0, 0)));
    for (int i = 1; i < m; i++)
        logP += std::log(Phi(W(i, i - 1)));
    return std::exp(logP);
}
