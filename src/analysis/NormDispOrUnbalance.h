/*
 * Declares the more lenient of the two combined norm tests, where one satisfied tolerance ends the
 * iteration.
 */
#ifndef NormDispOrUnbalance_h
#define NormDispOrUnbalance_h

#include "analysis/NormDispUnbalanceTest.h"

// Convergence test: |dU| <= tolU or |R| <= tolR.
class NormDispOrUnbalance : public NormDispUnbalanceTest {
  public:
    NormDispOrUnbalance();
    NormDispOrUnbalance(double tolDisp, double tolUnbalance, int maxIter, int printFlag, int normType = 2);
    ~NormDispOrUnbalance() override;

    ConvergenceTest *getCopy(int iterations) override;

  private:
    // Receives the solution norm first and the right-hand-side norm second.
    bool converged(double normX, double normB) const override;
};

#endif
