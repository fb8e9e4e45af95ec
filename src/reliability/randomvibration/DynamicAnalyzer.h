/*
 * Declares the transient variant of the response analyzer, which fills in the base class's hooks
 * for running, resetting and sensitivity by forwarding them to an analysis obtained through a
 * callable.
 */
#ifndef DynamicAnalyzer_h
#define DynamicAnalyzer_h

#include "reliability/randomvibration/Analyzer.h"

class ReliabilityDirectIntegrationAnalysis;

// Runs numSteps steps of dt of the shell's reliability transient analysis and hands the
// per-step limit-state evaluator through to it.
class DynamicAnalyzer : public Analyzer {
  public:
    using AnalysisSource = std::function<ReliabilityDirectIntegrationAnalysis *()>;

    DynamicAnalyzer(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<InitialStaticAnalysis> initial,
                    AnalysisSource analysis, SensitivitySource sensitivity, int numSteps, double dt,
                    const std::vector<int> &selectedLoads, bool print);

    int setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) override;
    int inactivatesetGFunEachStepEvaluator() override;
    const Matrix *getEachStepResult() override;
    const Matrix *getEachStepConvFlag() override;
    // Calls the source again, so the answer holds for this moment only; ask just before a run.
    bool hasAnalysis() override { return theAnalysisSource() != nullptr; }

  protected:
    SensitivityAlgorithm *heldSensitivity() override;
    void holdSensitivity(SensitivityAlgorithm *algorithm) override;
    int runResponse() override;
    void resetIntegrator() override;

  private:
    // Must be able to return null: that is how a wiped analysis shows itself here.
    AnalysisSource theAnalysisSource;
};

#endif
