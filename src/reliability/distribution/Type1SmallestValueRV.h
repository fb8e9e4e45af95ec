#ifndef Type1SmallestValueRV_h
#define Type1SmallestValueRV_h

#include "reliability/distribution/RandomVariable.h"

// Type I smallest-value distribution, F = 1 - exp(-exp(alpha (x - u))).
class Type1SmallestValueRV : public RandomVariable {
  public:
    Type1SmallestValueRV(int tag, const Vector &parameters);
    Type1SmallestValueRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    // Replaces both parameters together, or returns -1 and replaces neither when stdv is not above
    // 0.
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  private:
    // u is the location of the density's peak and alpha the inverse scale, which the moments and
    // the quantile divide by.
    double u, alpha;
};

#endif
