#ifndef StaticAnalyzer_h
#define StaticAnalyzer_h

#include "reliability/randomvibration/Analyzer.h"

class ReliabilityStaticAnalysis;

// Runs numSteps load steps of the shell's reliability static analysis. A static run has no
// per-step limit-state record: those four operations refuse with a message.
class StaticAnalyzer : public Analyzer {
  public:
    using AnalysisSource = std::function<ReliabilityStaticAnalysis *()>;

    StaticAnalyzer(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<InitialStaticAnalysis> initial,
                   AnalysisSource analysis, SensitivitySource sensitivity, int numSteps, double dt,
                   const std::vector<int> &selectedLoads, bool print);

    int setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) override;
    int inactivatesetGFunEachStepEvaluator() override;
    const Matrix *getEachStepResult() override;
    const Matrix *getEachStepConvFlag() override;
    bool hasAnalysis() override { return theAnalysisSource() != nullptr; }

  protected:
    SensitivityAlgorithm *heldSensitivity() override;
    void holdSensitivity(SensitivityAlgorithm *algorithm) override;
    int runResponse() override;

  private:
    AnalysisSource theAnalysisSource;
};

#endif
