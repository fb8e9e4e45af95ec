/*
 * Declares a heavy-tailed law on x > 0 that can be fitted to a mean and a deviation but keeps the
 * base class's default sensitivities.
 */
#ifndef Type2LargestValueRV_h
#define Type2LargestValueRV_h

#include "reliability/distribution/RandomVariable.h"

// Type II largest-value (Frechet) distribution, F = exp(-(u/x)^k).
class Type2LargestValueRV : public RandomVariable {
  public:
    Type2LargestValueRV(int tag, const Vector &parameters);
    Type2LargestValueRV(int tag, double mean, double stdv);

    void Print(TVL_Stream &s, int flag = 0) override;
    const char *getType() override;
    double getMean() override;
    double getStdv() override;
    const Vector &getParameters() override;
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;

  private:
    double u, k;
    // Finds k from the ratio stdv/mean first, then u from the mean and the new k; setParameters
    // checks that both moments are positive before calling it.
    int solveShape(double mean, double stdv);
};

#endif
