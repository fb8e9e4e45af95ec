/*
 * Declares a one-parameter law that is built from a parameter vector only and supplies its own
 * closed-form sensitivities.
 */
#ifndef RayleighRV_h
#define RayleighRV_h

#include "reliability/distribution/RandomVariable.h"

// Rayleigh distribution, F = 1 - exp(-(x/u)^2).
class RayleighRV : public RandomVariable {
  public:
    RayleighRV(int tag, const Vector &parameters);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  private:
    // Scale of x, which the density and the CDF divide by; it stays 0 when the constructor's
    // vector does not hold exactly one entry.
    double u;
};

#endif
