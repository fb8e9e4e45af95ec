/*
 * Declares a test that compares each displacement increment with a reference kept for the current
 * step, while the system pointer, norm history and iteration count come from the base class.
 */
#ifndef CTestRelativeNormDispIncr_h
#define CTestRelativeNormDispIncr_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: |dU_k| / |dU_1| <= tol.
class CTestRelativeNormDispIncr : public SOE_ConvergenceTest {
  public:
    CTestRelativeNormDispIncr();
    CTestRelativeNormDispIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeNormDispIncr() override;

    ConvergenceTest *getCopy(int iterations) override;
    int start() override;
    int test() override;

  private:
    double tol;
    // Only index 0 names a tolerance; other indices give null.
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
    double norm0 = 0.0;  // reference value of the step
};

#endif
