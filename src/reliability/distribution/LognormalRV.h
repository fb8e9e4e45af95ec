#ifndef LognormalRV_h
#define LognormalRV_h

#include "reliability/distribution/RandomVariable.h"

// Lognormal distribution: ln|x| ~ N(lambda, zeta); the mirrored form is the negative of
// an ordinary lognormal variable, for variables that take only negative values.
class LognormalRV : public RandomVariable {
  public:
    LognormalRV(int tag, const Vector &parameters);
    LognormalRV(int tag, double mean, double stdv);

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
    bool givesSensitivities() const override { return true; }

  private:
    double lambda, zeta;
    bool isPositive = true;  // false: the mirrored form of a negative variable
};

#endif
