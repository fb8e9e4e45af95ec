#ifndef GradientProjectionSearchDirection_h
#define GradientProjectionSearchDirection_h

#include <memory>

#include "reliability/analysis/SearchDirection.h"

class StepSizeRule;
class ProbabilityTransformation;
class FunctionEvaluator;
class RootFinding;

// Gradient projection: step b along the tangent plane, q = u - b (I - G G^T / G.G) u, walk back
// to the surface along G with the root finder to p, and point at it, d = (p - u) / b. On the
// first step the walk starts at u along the negative HLRF direction. The root finder is handed
// g at u for the point q, which saves an analysis where g(q) is close to g(u).
class GradientProjectionSearchDirection : public SearchDirection {
  public:
    GradientProjectionSearchDirection(std::shared_ptr<StepSizeRule> step,
                                      std::shared_ptr<ProbabilityTransformation> transformation,
                                      std::shared_ptr<FunctionEvaluator> gfun, std::shared_ptr<RootFinding> root);
    int computeSearchDirection(int stepNumber, const Vector &u, double g, const Vector &gradU) override;
    const Vector &getSearchDirection() override { return searchDirection; }

  private:
    std::shared_ptr<StepSizeRule> theStepSizeRule;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<RootFinding> theRootFinding;
    Vector searchDirection;
};

#endif
