#ifndef CTestRelativeNormUnbalance_h
#define CTestRelativeNormUnbalance_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: |R_k| / |R_0| <= tol (R_0 the unbalance at the start of the step).
class CTestRelativeNormUnbalance : public SOE_ConvergenceTest {
  public:
    CTestRelativeNormUnbalance();
    CTestRelativeNormUnbalance(double tol, int maxIter, int printFlag, int normType = 2);
    ~CTestRelativeNormUnbalance() override;

    ConvergenceTest *getCopy(int iterations) override;
    int start() override;
    int test() override;

  private:
    double tol;
    double *toleranceSlot(int i) override { return i == 0 ? &tol : nullptr; }
    int historySizeFor(int maxIter) const override { return maxIter + 1; }
    double norm0 = 0.0;  // reference value of the step
};

#endif
