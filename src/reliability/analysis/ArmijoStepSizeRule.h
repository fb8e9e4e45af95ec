#ifndef ArmijoStepSizeRule_h
#define ArmijoStepSizeRule_h

#include <memory>

#include "reliability/analysis/StepSizeRule.h"

class ReliabilityDomain;
class FunctionEvaluator;
class ProbabilityTransformation;
class MeritFunctionCheck;
class RootFinding;

// Armijo-type rule: the first numberOfShortSteps steps have length b0; later the step is
// base^k with k counting every reduction of the search, repeated while k <= maxNumReductions.
// A hyper-sphere of radius `radius` is watched and grows by `evolution` when the point stays
// near it. The rule evaluates no limit state and consults no merit check, so once the counter
// has passed its limit every step is shorter than the one before and a search can stall.
class ArmijoStepSizeRule : public StepSizeRule {
  public:
    ArmijoStepSizeRule(ReliabilityDomain *rd, std::shared_ptr<FunctionEvaluator> gfun,
                       std::shared_ptr<ProbabilityTransformation> transformation,
                       std::shared_ptr<MeritFunctionCheck> merit, std::shared_ptr<RootFinding> root, double base,
                       int maxNumReductions, double b0, int numberOfShortSteps, double radius, double surfaceDistance,
                       double evolution, int printFlag);

    int initialize() override;
    int getNumReductions() override { return numReductions; }
    int computeStepSize(const Vector &u, const Vector &gradU, double g, const Vector &direction, int stepNumber,
                        int reschk) override;
    double getStepSize() override { return stepSize; }
    double getInitialStepSize() override { return b0; }
    double getRadius() const { return radius; }

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    std::shared_ptr<MeritFunctionCheck> theMeritFunctionCheck;
    std::shared_ptr<RootFinding> theRootFinding;
    double base;
    int maxNumReductions;
    double b0;
    int numberOfShortSteps;
    double radius, surfaceDistance, evolution;
    int printFlag;
    double stepSize = 0.0;
    int numReductions = 0;
    bool isCloseToSphere = false, isOutsideSphere = false, wasCloseToSphere = false;
};

#endif
