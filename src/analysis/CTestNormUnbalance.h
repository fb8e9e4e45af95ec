#ifndef CTestNormUnbalance_h
#define CTestNormUnbalance_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: norm of the unbalance |R| <= tol.
class CTestNormUnbalance : public SOE_ConvergenceTest {
  public:
    CTestNormUnbalance();
    CTestNormUnbalance(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestNormUnbalance() override;

    ConvergenceTest *getCopy(int iterations) override;
    int test() override;

  private:
    double tol;
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
};

#endif
