#ifndef CTestFixedNumIter_h
#define CTestFixedNumIter_h

#include "analysis/SOE_ConvergenceTest.h"

// Convergence test: a fixed number of iterations; the energy increment is recorded, never compared.
class CTestFixedNumIter : public SOE_ConvergenceTest {
  public:
    CTestFixedNumIter();
    CTestFixedNumIter(int maxIter, int printFlag, int normType = 2);
    ~CTestFixedNumIter() override;

    ConvergenceTest *getCopy(int iterations) override;
    int test() override;

  private:
};

#endif
