#ifndef SafeGuardedZeroFindingAlgorithm_h
#define SafeGuardedZeroFindingAlgorithm_h

#include "reliability/analysis/ZeroFindingAlgorithm.h"

// Safeguarded bracketing zero finder on [a, b] with F(a) > 0 > F(b): a first false-position
// step e = b - (b - a) F(b)/(F(b) - F(a)) (the midpoint when the last evaluation failed), then
// secant steps x = h - (h - x_p) f/(f - g_p) through the anchor h (the bracket end of smaller
// |F|) and the stored point nearest to it, each falling back to the midpoint when it leaves
// the bracket or comes too close to a known point. A failed evaluation makes the trial point
// the upper end without a usable value.
class SafeGuardedZeroFindingAlgorithm : public ZeroFindingAlgorithm {
  public:
    explicit SafeGuardedZeroFindingAlgorithm(SamplingAnalysis *analysis);

    int findZeroPoint(double x0) override;
    double getFunctionValue(double x) override;

  private:
    // 1 at a zero, -1 for an inconsistent bracket, 0 to go on.
    int update(double x, double F, bool first);

    SamplingAnalysis *theAnalysis;
};

#endif
