/*
 * Declares the bounded smallest-value law, which takes its three parameters directly and overrides
 * neither setParameters nor the sensitivity methods.
 */
#ifndef Type3SmallestValueRV_h
#define Type3SmallestValueRV_h

#include "reliability/distribution/RandomVariable.h"

// Type III smallest-value distribution with lower bound epsilon,
// F = 1 - exp(-((x - epsilon)/(u - epsilon))^k).
class Type3SmallestValueRV : public RandomVariable {
  public:
    Type3SmallestValueRV(int tag, const Vector &parameters);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;

  private:
    // A distribution needs u > epsilon and k > 0; otherwise the moment methods return HUGE_VAL.
    double epsilon, u, k;
};

#endif
