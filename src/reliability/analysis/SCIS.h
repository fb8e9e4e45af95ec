#ifndef SCIS_h
#define SCIS_h

#include "reliability/analysis/SystemAnalysis.h"

// Sequential conditioned importance sampling: each sample conditions the components one after
// another, w = prod_f Phi((z_f - mu_f) / sigma_f) with mu_f, sigma_f the conditional mean and
// deviation given the samples before (from the semi-definite Cholesky factor), each sample
// drawn from the normal truncated at z_f. Stops when the coefficient of variation of the mean
// weight falls below tol (after 5 samples) or at Nmax.
class SCIS : public SystemAnalysis {
  public:
    SCIS(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun, const std::string &outputFile, int type,
         const std::string &betaFile, const std::string &rhoFile, int Nmax, double tol);
    int getNmax() const { return Nmax; }
    double getTol() const { return tol; }
    // Samples drawn by the last probability evaluation.
    long getNumberOfSamples() const { return lastSamples; }

  protected:
    double probability(const Vector &beta, const Matrix &R, double s) override;
    const char *methodName() const override { return "SCIS"; }

  private:
    int Nmax;
    double tol;
    long lastSamples = 0;
};

#endif
