#ifndef MVNcdf_h
#define MVNcdf_h

#include "reliability/analysis/SystemAnalysis.h"

// Genz's randomized separation of variables: with C = L L^T, P(U <= z) is the mean over
// uniform samples w of prod_i (e_i - d_i), e_i = Phi((z_i - sum_j L_ij y_j) / L_ii),
// y_j = Phi^-1(w_j e_j); stops when 3.09 sigma/sqrt(N) < tol (after 5 samples) or at Nmax.
class MVNcdf : public SystemAnalysis {
  public:
    MVNcdf(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun, const std::string &outputFile, int type,
           const std::string &betaFile, const std::string &rhoFile, int Nmax, double tol);

    static int checkedNmax(int n, int fallback, const char *who);
    static double checkedTol(double t, const char *who);
    int getNmax() const { return Nmax; }
    double getTol() const { return tol; }

  protected:
    double probability(const Vector &beta, const Matrix &R, double s) override;
    const char *methodName() const override { return "MVNcdf"; }
    const char *reportName() const override { return "MVN"; }
    void beforeCutsetSum(double upper) override;

  private:
    int Nmax;
    double tol;
};

#endif
