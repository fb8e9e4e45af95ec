#ifndef FiniteDifferenceGradient_h
#define FiniteDifferenceGradient_h

#include "reliability/analysis/GradientEvaluator.h"

class Domain;

// Forward differences dg/dtheta_i = (g(theta + h_i e_i) - g) / h_i, one structural analysis
// per parameter, h_i the parameter's own perturbation size. A derivative expression that
// the limit-state function gives for a parameter replaces its difference.
class FiniteDifferenceGradient : public GradientEvaluator {
  public:
    FiniteDifferenceGradient(std::shared_ptr<FunctionEvaluator> fe, ReliabilityDomain *rd, Domain *domain);
    int computeGradient(double g) override;
    Vector getGradient() override { return grad; }

  private:
    Domain *theDomain;
    Vector grad;
};

#endif
