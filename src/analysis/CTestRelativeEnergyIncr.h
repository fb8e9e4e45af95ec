#ifndef CTestRelativeEnergyIncr_h
#define CTestRelativeEnergyIncr_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: E_k / E_1 <= tol with E = 0.5 |dU . R|.
class CTestRelativeEnergyIncr : public SOE_ConvergenceTest {
  public:
    CTestRelativeEnergyIncr();
    CTestRelativeEnergyIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeEnergyIncr() override;

    ConvergenceTest *getCopy(int iterations) override;
    int start() override;
    int test() override;

  private:
    double tol;
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
    double norm0 = 0.0;  // reference value of the step
};

#endif
