#ifndef PCM_h
#define PCM_h

#include "reliability/analysis/SystemAnalysis.h"

// Product of conditional marginals: P(U <= z) = Phi(z_0) prod_i Phi(zhat_i), each limit and
// correlation conditioned on the variables before it by the normal approximation
// zhat_i = (rho lambda + z_i) / sqrt(1 - rho^2 A), lambda = phi(z_k)/Phi(z_k), A = lambda (lambda + z_k).
// With `improved` the limit is updated from the exact bivariate probability instead and
// the routine gives 1 - P (the improved method, IPCM).
class PCM : public SystemAnalysis {
  public:
    PCM(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun, const std::string &outputFile, int type,
        const std::string &betaFile, const std::string &rhoFile)
        : SystemAnalysis(rd, std::move(gfun), outputFile, type, betaFile, rhoFile) {}

    // The product of conditional marginals, improved or not.
    static double conditionalProduct(const Vector &beta, const Matrix &R, double s, bool improved);

  protected:
    double probability(const Vector &beta, const Matrix &R, double s) override {
        return conditionalProduct(beta, R, s, false);
    }
    const char *methodName() const override { return "PCM"; }
};

#endif
