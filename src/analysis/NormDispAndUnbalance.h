/*
 * Declares the stricter of the two combined norm tests, which differs from its sibling only in
 * converged().
 */
#ifndef NormDispAndUnbalance_h
#define NormDispAndUnbalance_h

#include "analysis/NormDispUnbalanceTest.h"

// Convergence test: |dU| <= tolU and |R| <= tolR.
class NormDispAndUnbalance : public NormDispUnbalanceTest {
  public:
    NormDispAndUnbalance();
    NormDispAndUnbalance(double tolDisp, double tolUnbalance, int maxIter, int printFlag, int normType = 2);
    ~NormDispAndUnbalance() override;

    ConvergenceTest *getCopy(int iterations) override;

  private:
    // Called by the base class's test() with norms it has already computed.
    bool converged(double normX, double normB) const override;
};

#endif
