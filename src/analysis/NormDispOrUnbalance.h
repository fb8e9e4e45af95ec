#ifndef NormDispOrUnbalance_h
#define NormDispOrUnbalance_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: |dU| <= tolU or |R| <= tolR.
class NormDispOrUnbalance : public SOE_ConvergenceTest {
  public:
    NormDispOrUnbalance();
    NormDispOrUnbalance(double tolDisp, double tolUnbalance, int maxIter, int printFlag, int normType = 2);
    ~NormDispOrUnbalance() override;

    ConvergenceTest *getCopy(int iterations) override;
    int test() override;

  private:
    double tolDisp;
    double tolUnbalance;
};

#endif
