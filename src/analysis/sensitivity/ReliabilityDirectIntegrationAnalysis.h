#ifndef ReliabilityDirectIntegrationAnalysis_h
#define ReliabilityDirectIntegrationAnalysis_h

#include "analysis/DirectIntegrationAnalysis.h"

class Matrix;
class GFunEachStepEvaluator;

// The transient analysis of the reliability tools: the fixed-step loop of DirectIntegrationAnalysis
// with the sensitivity algorithm run after every converged step and before its commit, and a
// progress line "step i" every 100 steps. The analysis only refers to its pieces: the destructor
// and setIntegrator delete nothing, and the shell never calls clearAll on it.
class ReliabilityDirectIntegrationAnalysis : public DirectIntegrationAnalysis {
  public:
    ReliabilityDirectIntegrationAnalysis(Domain &theDomain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer,
                                         AnalysisModel &theModel, EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE,
                                         TransientIntegrator &theIntegrator, ConvergenceTest *theTest = nullptr);
    ~ReliabilityDirectIntegrationAnalysis() override;

    // 0 after the last step (the last commit's value), or -1 ... -5 as DirectIntegrationAnalysis.
    int analyze(int numSteps, double dT) override;

    // Links the new scheme in place of the old one, which is not deleted; the changed Domain, or
    // else the new scheme alone, then takes the model into account. 0, or -1 with a message.
    int setIntegrator(TransientIntegrator &theNewIntegrator);

    // Per-step limit-state values and convergence flags of the random-vibration analyses: the
    // evaluator, when one is set, records every step of each run (borrowed, never deleted).
    // Without one each getter says so and returns null.
    void setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) { theGFunEachStepEvaluator = evaluator; }
    GFunEachStepEvaluator *getGFunEachStepEvaluator() const { return theGFunEachStepEvaluator; }
    const Matrix *getEachStepResult();
    const Matrix *getEachStepConvFlag();

    // The "step i" lines of a run: on by default; a response analyzer, which repeats the run for
    // every trial and gradient, turns them off for its runs, where thousands of them would bury the
    // messages that matter.
    void setProgressLines(bool on) { progressLines = on; }
    bool writesProgressLines() const { return progressLines; }

  private:
    // The steps of analyze.
    int runSteps(int numSteps, double dT);
    static void progressLine(int step);
    int failStep(int step, int code);

    GFunEachStepEvaluator *theGFunEachStepEvaluator = nullptr;
    bool progressLines = true;
};

#endif
