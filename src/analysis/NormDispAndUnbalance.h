#ifndef NormDispAndUnbalance_h
#define NormDispAndUnbalance_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: |dU| <= tolU and |R| <= tolR.
class NormDispAndUnbalance : public SOE_ConvergenceTest {
  public:
    NormDispAndUnbalance();
    NormDispAndUnbalance(double tolDisp, double tolUnbalance, int maxIter, int printFlag, int normType = 2);
    ~NormDispAndUnbalance() override;

    ConvergenceTest *getCopy(int iterations) override;
    int test() override;

  private:
    double tolDisp;
    double tolUnbalance;
};

#endif
