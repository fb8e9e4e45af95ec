/*
 * Declares a four-parameter bounded distribution whose inverse tries Newton steps first and falls
 * back on bisectInverse.
 */
#ifndef BetaRV_h
#define BetaRV_h

#include "reliability/distribution/RandomVariable.h"

// Beta distribution on [a, b] with shapes q and r.
class BetaRV : public RandomVariable {
  public:
    BetaRV(int tag, const Vector &parameters);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    // The result is one static vector shared by all objects; the next call overwrites it.
    const Vector &getParameters() override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  private:
    // getCDFparameterSensitivity shifts each in place and then restores it.
    double a, b, q, r;
    double bisectInverse(double p);
};

#endif
