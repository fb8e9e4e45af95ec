/*
 * Declares a RandomVariable that overrides moments, density, CDF and inverse CDF, and leaves the
 * normal-space maps and sensitivities to the base class.
 */
#ifndef LaplaceRV_h
#define LaplaceRV_h

#include "reliability/distribution/RandomVariable.h"

// Laplace distribution, f = (beta/2) exp(-beta |x - alpha|).
class LaplaceRV : public RandomVariable {
  public:
    LaplaceRV(int tag, const Vector &parameters);
    LaplaceRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;

  private:
    // beta is a rate, not a spread: the standard deviation is sqrt(2)/beta, so a larger beta means
    // a narrower peak.
    double alpha, beta;
};

#endif
