/*
 * Declares a RandomVariable that replaces the base class's general normal-space maps with closed
 * forms and also supplies analytic CDF sensitivities.
 */
#ifndef NormalRV_h
#define NormalRV_h

#include "reliability/distribution/RandomVariable.h"

// Normal distribution N(mu, sigma).
class NormalRV : public RandomVariable {
  public:
    NormalRV(int tag, const Vector &parameters);
    NormalRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    double getCurrentStandardNormalValue() override;
    double transformStandardNormalToX(double u) override;
    double getDxDuValue(double u) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    // True because the three overrides above fill out; the base versions return 0 without writing
    // to it. Keep the two in step.
    bool givesSensitivities() const override { return true; }

  private:
    double mu, sigma;
};

#endif
