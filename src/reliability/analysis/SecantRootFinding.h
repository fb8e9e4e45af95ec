#ifndef SecantRootFinding_h
#define SecantRootFinding_h

#include <memory>

#include "reliability/analysis/RootFinding.h"

class ReliabilityDomain;
class ProbabilityTransformation;
class FunctionEvaluator;

// Secant walk along a line to g = 0: c_{k+1} = -g_k c_k / (g_k - g_{k-1}), |c| bounded by the
// maximum step length, converged when |g / g_start| < tol (|g| < tol when |g_start| <= 1e-4).
class SecantRootFinding : public RootFinding {
  public:
    SecantRootFinding(ReliabilityDomain *rd, std::shared_ptr<ProbabilityTransformation> transformation,
                      std::shared_ptr<FunctionEvaluator> gfun, int maxIter, double tol, double maxStepLength);

    // The point reached, or an empty vector when an evaluation fails.
    Vector findLimitStateSurface(int space, double g, Vector direction, Vector point) override;

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    int maxIter;
    double tol;
    double maxStepLength;
};

#endif
