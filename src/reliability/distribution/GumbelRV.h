#ifndef GumbelRV_h
#define GumbelRV_h

#include "reliability/distribution/RandomVariable.h"

// Gumbel distribution, F = exp(-exp(-alpha (x - u))).
class GumbelRV : public RandomVariable {
  public:
    GumbelRV(int tag, const Vector &parameters);
    GumbelRV(int tag, double mean, double stdv);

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

  private:
    double u, alpha;
};

#endif
