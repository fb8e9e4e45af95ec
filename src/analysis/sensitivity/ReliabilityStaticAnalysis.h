#ifndef ReliabilityStaticAnalysis_h
#define ReliabilityStaticAnalysis_h

#include "analysis/StaticAnalysis.h"

// The static analysis of the reliability tools: the load-step loop of StaticAnalysis, with the
// sensitivity algorithm (setSensitivityAlgorithm) run after every converged step and before its
// commit, so that the stored response sensitivities belong to the committed state; a failed
// sensitivity computation reverts the step (-5). The analysis only refers to its pieces: the
// destructor deletes nothing and the shell never calls clearAll on it.
class ReliabilityStaticAnalysis : public StaticAnalysis {
  public:
    ReliabilityStaticAnalysis(Domain &theDomain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer,
                              AnalysisModel &theModel, EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE,
                              StaticIntegrator &theIntegrator, ConvergenceTest *theTest = nullptr);
    ~ReliabilityStaticAnalysis() override;
};

#endif
