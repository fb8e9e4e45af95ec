/*
 * Declares a RandomVariable built from k and u alone; setParameters is not overridden, so the
 * inherited one returns 0 and changes nothing.
 */
#ifndef ParetoRV_h
#define ParetoRV_h

#include "reliability/distribution/RandomVariable.h"

// Pareto distribution, F = 1 - (u/x)^k for x >= u.
class ParetoRV : public RandomVariable {
  public:
    ParetoRV(int tag, const Vector &parameters);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;

  private:
    // k also decides which moments are finite; u is the smallest value x can take.
    double k, u;
};

#endif
