/*
 * Declares a one-parameter distribution that borrows the gamma functions for its density and
 * probability, and a temporary GammaRV for its inverse.
 */
#ifndef ChiSquareRV_h
#define ChiSquareRV_h

#include "reliability/distribution/RandomVariable.h"

// Chi-square distribution with nu degrees of freedom: Gamma(nu/2, 1/2).
class ChiSquareRV : public RandomVariable {
  public:
    ChiSquareRV(int tag, const Vector &parameters);
    // Only the mean is used; one that is not positive leaves nu at 0.
    ChiSquareRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  private:
    // Shifted and restored during getCDFparameterSensitivity, so it cannot be const.
    double nu;
};

#endif
