#ifndef CTestNormDispIncr_h
#define CTestNormDispIncr_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: norm of the displacement increment |dU| <= tol.
class CTestNormDispIncr : public SOE_ConvergenceTest {
  public:
    CTestNormDispIncr();
    CTestNormDispIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestNormDispIncr() override;

    ConvergenceTest *getCopy(int iterations) override;
    int test() override;

  private:
    double tol;
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
};

#endif
