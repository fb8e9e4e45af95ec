#ifndef FORMAnalysis_h
#define FORMAnalysis_h

#include <memory>
#include <string>
#include <vector>

#include "reliability/analysis/ReliabilityAnalysis.h"

class ReliabilityDomain;
class FindDesignPointAlgorithm;
class FunctionEvaluator;
class ProbabilityTransformation;
class ScriptHost;

// First-order reliability: for each limit-state function the design point u*, beta = alpha . u*
// and pf1 = Phi(-beta), with the importance vectors and, on request, the sensitivities of beta
// to the means and standard deviations, delta_i = sigma_i alpha . du*/dmu_i and
// eta_i = sigma_i alpha . du*/dsigma_i. Results go to the report and to the script arrays
// betaFORM, alphaFORM and gammaFORM.
class FORMAnalysis : public ReliabilityAnalysis {
  public:
    FORMAnalysis(ReliabilityDomain *rd, std::shared_ptr<FindDesignPointAlgorithm> search,
                 std::shared_ptr<FunctionEvaluator> gfun, std::shared_ptr<ProbabilityTransformation> transformation,
                 ScriptHost &host, const std::string &fileName, int relSensFlag);

    // 0; -1 when the report cannot be opened or a limit state failed (its block is still
    // written, with the values of the last iteration).
    int analyze() override;
    const std::vector<int> &getFailedLimitStates() const { return failed; }

  private:
    ReliabilityDomain *theReliabilityDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theSearch;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
    ScriptHost &host;
    std::string fileName;
    int relSensFlag;
    std::vector<int> failed;
};

#endif
