#ifndef FOSMAnalysis_h
#define FOSMAnalysis_h

#include <memory>
#include <string>

#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class Domain;
class FunctionEvaluator;
class GradientEvaluator;

// First-order second-moment estimates at the means: mean g(mu), variance dG^T C dG, the
// importance sigma_i dg/dx_i (normalised) and the correlation between the limit states.
class FOSMAnalysis : public ReliabilityAnalysis {
  public:
    FOSMAnalysis(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<FunctionEvaluator> gfun,
                 std::shared_ptr<GradientEvaluator> grad, const std::string &fileName);
    int analyze() override;

  private:
    ReliabilityDomain *theReliabilityDomain;
    Domain *theDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::string fileName;
};

#endif
