#ifndef StepSizeRule_h
#define StepSizeRule_h

#include "core/Vector.h"

// Length of the step along the search direction. computeStepSize answers 0 when the step is
// final, 1 when the caller is to move and ask again, negative on failure.
class StepSizeRule {
  public:
    virtual ~StepSizeRule() = default;
    virtual int initialize() { return 0; }
    virtual int getNumReductions() { return 0; }
    virtual int computeStepSize(const Vector &u, const Vector &gradU, double g, const Vector &direction,
                                int stepNumber, int reschk) = 0;
    virtual double getStepSize() = 0;
    virtual double getInitialStepSize() = 0;
};

#endif
