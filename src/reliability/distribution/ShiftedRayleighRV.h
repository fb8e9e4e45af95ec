/*
 * Declares a two-parameter law that can be built from its parameters or from a mean and a
 * deviation, and can be refitted later through setParameters.
 */
#ifndef ShiftedRayleighRV_h
#define ShiftedRayleighRV_h

#include "reliability/distribution/RandomVariable.h"

// Rayleigh distribution shifted to start at x0, F = 1 - exp(-((x - x0)/u)^2).
class ShiftedRayleighRV : public RandomVariable {
  public:
    ShiftedRayleighRV(int tag, const Vector &parameters);
    ShiftedRayleighRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    // Returns 0 when the moments were taken and -1 when stdv is not above 0, in which case u and
    // x0 are unchanged.
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    int getCDFparameterSensitivity(Vector &out) override;
    int getMeanSensitivity(Vector &out) override;
    int getStdvSensitivity(Vector &out) override;
    bool givesSensitivities() const override { return true; }

  private:
    // u is the scale and x0 the lower end of the range, in the units of x; both are 0 until a
    // constructor accepts its input.
    double u, x0;
};

#endif
