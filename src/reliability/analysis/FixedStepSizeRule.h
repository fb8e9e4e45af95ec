#ifndef FixedStepSizeRule_h
#define FixedStepSizeRule_h

#include "reliability/analysis/StepSizeRule.h"

// A fixed step, shortened for good by factors 0.75^k whenever a step would change the
// distance from the origin by more than 15.
class FixedStepSizeRule : public StepSizeRule {
  public:
    explicit FixedStepSizeRule(double stepSize) : stepSize(stepSize) {}
    int computeStepSize(const Vector &u, const Vector &gradU, double g, const Vector &direction, int stepNumber,
                        int reschk) override;
    double getStepSize() override { return stepSize; }
    double getInitialStepSize() override { return stepSize; }

  private:
    double stepSize;
};

#endif
