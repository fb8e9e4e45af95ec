#ifndef CTestEnergyIncr_h
#define CTestEnergyIncr_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: energy increment 0.5 |dU . R| <= tol.
class CTestEnergyIncr : public SOE_ConvergenceTest {
  public:
    CTestEnergyIncr();
    CTestEnergyIncr(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestEnergyIncr() override;

    ConvergenceTest *getCopy(int iterations) override;
    int test() override;

  private:
    double tol;
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
};

#endif
