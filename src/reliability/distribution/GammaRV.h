/*
 * Declares a two-parameter distribution built from shape and rate, or from a mean and standard
 * deviation that are converted to them.
 */
#ifndef GammaRV_h
#define GammaRV_h

#include "reliability/distribution/RandomVariable.h"

// Gamma distribution, f = lambda (lambda x)^(k-1) exp(-lambda x) / Gamma(k).
class GammaRV : public RandomVariable {
  public:
    GammaRV(int tag, const Vector &parameters);
    GammaRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    // Returns -1 and changes nothing unless both moments are positive; mean 4 and stdv 2 give k =
    // 4 and lambda = 1.
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  private:
    double k, lambda;
};

#endif
