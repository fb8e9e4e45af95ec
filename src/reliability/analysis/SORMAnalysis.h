#ifndef SORMAnalysis_h
#define SORMAnalysis_h

#include <memory>
#include <string>
#include <vector>

#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class FindCurvatures;
class FunctionEvaluator;

// Second-order reliability by the improved Breitung formula:
// pf2 = Phi(-beta) prod_i (1 + kappa_i psi)^(-1/2), psi = phi(beta)/Phi(-beta), beta2 = -Phi^-1(pf2),
// with beta the FORM index of each limit state (read back through the function evaluator).
class SORMAnalysis : public ReliabilityAnalysis {
  public:
    SORMAnalysis(ReliabilityDomain *rd, std::shared_ptr<FindCurvatures> finder,
                 std::shared_ptr<FunctionEvaluator> gfun, const std::string &fileName);
    // 0; -1 when the report cannot be opened, a curvature search fails or a result is not finite.
    int analyze() override;
    const std::vector<int> &getFailedLimitStates() const { return failed; }

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FindCurvatures> theFinder;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::string fileName;
    std::vector<int> failed;
};

#endif
