#ifndef OptimalityConditionReliabilityConvergenceCheck_h
#define OptimalityConditionReliabilityConvergenceCheck_h

#include "reliability/analysis/StandardReliabilityConvergenceCheck.h"

// Criterion 1 as the standard check; criterion 2 is 1 - |alpha . u| / |u|, one minus the
// cosine of the angle between u and the gradient (1 at the origin).
class OptimalityConditionReliabilityConvergenceCheck : public StandardReliabilityConvergenceCheck {
  public:
    OptimalityConditionReliabilityConvergenceCheck(double e1, double e2, double scaleValue, int printFlag)
        : StandardReliabilityConvergenceCheck(e1, e2, scaleValue, printFlag, true) {}
};

#endif
