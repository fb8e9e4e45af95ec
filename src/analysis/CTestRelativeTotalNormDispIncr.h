/*
 * Declares a test whose reference grows during the step, with the system pointer and norm history
 * kept in the base class.
 */
#ifndef CTestRelativeTotalNormDispIncr_h
#define CTestRelativeTotalNormDispIncr_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: |dU_k| / sum_{i<=k} |dU_i| <= tol.
class CTestRelativeTotalNormDispIncr : public SOE_ConvergenceTest {
  public:
    CTestRelativeTotalNormDispIncr();
    CTestRelativeTotalNormDispIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeTotalNormDispIncr() override;

    ConvergenceTest *getCopy(int iterations) override;
    int start() override;
    int test() override;

  private:
    double tol;
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
    // Running sum of increment norms: start() zeroes it and test() adds to it.
    double norm0 = 0.0;  // reference value of the step
};

#endif
