#ifndef NormDispUnbalanceTest_h
#define NormDispUnbalanceTest_h

#include "analysis/SOE_ConvergenceTest.h"

// The tests on both norms, |dU| against tolDisp and |R| against tolUnbalance: the history holds
// |dU| of each iteration, then |R| of each iteration; converged() combines the two checks.
class NormDispUnbalanceTest : public SOE_ConvergenceTest {
  public:
    int test() override;

  protected:
    NormDispUnbalanceTest(int classTag, const char *name, const char *noSOEMessage, double tolDisp,
                          double tolUnbalance, int maxIter, int printFlag, int normType);

    virtual bool converged(double normX, double normB) const = 0;

    double tolDisp;
    double tolUnbalance;
    double *toleranceSlot(int i) override { return i == 0 ? &tolDisp : i == 1 ? &tolUnbalance : nullptr; }
    int historySizeFor(int maxIter) const override { return 2 * (maxIter > 0 ? maxIter : 1); }
};

#endif
