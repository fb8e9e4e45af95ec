/*
 * Adds an adaptive analyze overload beside the inherited ones and leaves the step-size rule to a
 * virtual method that subclasses can replace.
 */
#ifndef VariableTimeStepDirectIntegrationAnalysis_h
#define VariableTimeStepDirectIntegrationAnalysis_h

#include "analysis/DirectIntegrationAnalysis.h"

// Transient driver whose step adapts to the iterations of the last step:
//   dt_new = (Jd / iterations) dt, kept within [dtMin, dtMax].
class VariableTimeStepDirectIntegrationAnalysis : public DirectIntegrationAnalysis {
  public:
    VariableTimeStepDirectIntegrationAnalysis(Domain &theDomain, ConstraintHandler &theHandler,
                                              DOF_Numberer &theNumberer, AnalysisModel &theModel,
                                              EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE,
                                              TransientIntegrator &theIntegrator,
                                              ConvergenceTest *theTest = nullptr);
    ~VariableTimeStepDirectIntegrationAnalysis() override;

    using DirectIntegrationAnalysis::analyze;
    // numSteps * dT is the time to cover, not a count of steps taken. Returns 0 when it is
    // covered, negative otherwise.
    int analyze(int numSteps, double dT, double dtMin, double dtMax, int Jd);

  protected:
    // With Jd 10, 5 iterations and dT 0.01, the proposal is 0.02 before the limits apply.
    virtual double getNewDeltaT(double dT, double dtMin, double dtMax, int Jd, ConvergenceTest *theTest);
};

#endif
