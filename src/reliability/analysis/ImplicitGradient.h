#ifndef ImplicitGradient_h
#define ImplicitGradient_h

#include <functional>

#include "reliability/analysis/GradientEvaluator.h"

class Domain;
class SensitivityAlgorithm;

// Gradient by direct differentiation: dg/dtheta_j = sum_k dg/dr_k dr_k/dtheta_j over the
// response parameters r_k, whose sensitivities the structural sensitivity algorithm computes
// in one tangent, plus the explicit dg/dtheta_j where the expression reads a random
// variable's own value. The partial derivatives of the expression come from perturbing the
// published values only (no analysis); a derivative expression replaces grad(j). The current
// sensitivity algorithm is asked for at every gradient, since the script may replace it.
class ImplicitGradient : public GradientEvaluator {
  public:
    using AlgorithmProvider = std::function<SensitivityAlgorithm *()>;

    ImplicitGradient(std::shared_ptr<FunctionEvaluator> fe, ReliabilityDomain *rd, Domain *domain, AlgorithmProvider provider);
    int computeGradient(double g) override;
    Vector getGradient() override { return grad; }

  private:
    // (g(value + h) - g) / h with only the published value of `tag` moved.
    int partial(int tag, double value, double h, double g, double &out);

    Domain *theDomain;
    AlgorithmProvider provider;
    Vector grad, dgdr;
};

#endif
