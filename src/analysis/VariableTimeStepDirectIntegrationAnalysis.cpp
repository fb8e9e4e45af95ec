#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"

#include <cmath>

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisSupport.h"
#include "analysis/ConvergenceTest.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"

namespace {
// Failed attempts of one step at a size that does not shrink before the adaptive driver gives up.
const int MAX_RETRIES_PER_STEP = 50;
}

VariableTimeStepDirectIntegrationAnalysis::VariableTimeStepDirectIntegrationAnalysis(
    Domain &the_Domain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer, AnalysisModel &theModel,
    EquiSolnAlgo &theSolnAlgo, LinearSOE &theLinSOE, TransientIntegrator &theTransientIntegrator,
    ConvergenceTest *theTest)
    : DirectIntegrationAnalysis(the_Domain, theHandler, theNumberer, theModel, theSolnAlgo, theLinSOE,
                                theTransientIntegrator, theTest) {}

VariableTimeStepDirectIntegrationAnalysis::~VariableTimeStepDirectIntegrationAnalysis() = default;

// Adaptive stepping: after every attempt dt = (Jd / iterations) dt within [dtMin, dtMax]. A failed
// attempt is retried with a step that is at most the failed one (never grown), and a step that
// fails at dtMin, or keeps failing without shrinking, ends the analysis.
int VariableTimeStepDirectIntegrationAnalysis::analyze(int numSteps, double dT, double dtMin, double dtMax,
                                                       int Jd) {
    Domain *theDom = getDomainPtr();
    double totalTimeIncr = numSteps * dT;
    double currentTimeIncr = 0.0;
    double currentDt = dT;
    int retries = 0;
    if (numSteps > 0 &&
        checkPatternsForTransient("VariableTimeStepDirectIntegrationAnalysis::analyze()", *theDom) < 0)
        return -1;

    while (currentTimeIncr < totalTimeIncr) {
        // values out of range never stay: such a step is refused below, or it fails and is reverted
        ArithmeticRangeCheck stepRange(true);
        if (theAnalysisModel->newStepDomain(currentDt) < 0) {
            errorStream << "VariableTimeStepDirectIntegrationAnalysis::analyze() - the AnalysisModel failed"
                        << " in newStepDomain at time " << theDom->getCurrentTime() << "\n";
            theDom->revertToLastCommit();
            return -2;
        }
        if (this->checkDomainChange() != 0) {
            errorStream << "VariableTimeStepDirectIntegrationAnalysis::analyze() - failed checkDomainChange\n";
            return -1;
        }
        noteStaticResponse();

        int result = 0;
        if (theIntegrator->newStep(currentDt) < 0) {
            result = -2;
        } else if (theAlgorithm->solveCurrentStep() < 0) {
            result = -3;
        } else if (checkConvergedStep("VariableTimeStepDirectIntegrationAnalysis::analyze()", *theIntegrator, stepRange) < 0) {
            errorStream << " at time " << theDom->getCurrentTime() << "\n";
            result = -3;
        } else if (theIntegrator->commit() < 0) {
            result = -4;
        } else {
            currentTimeIncr += currentDt;
        }

        ConvergenceTest *theTest = theAlgorithm->getConvergenceTest();
        if (result < 0) {
            theDom->revertToLastCommit();
            theIntegrator->revertToLastStep();
            double newDt = this->getNewDeltaT(currentDt, dtMin, dtMax, Jd, theTest);
            if (newDt > currentDt)
                newDt = currentDt;
            // a retry with a smaller step moves toward dtMin; only one of the same size is a stall
            if (newDt == currentDt)
                retries++;
            if (dtMin >= currentDt || retries > MAX_RETRIES_PER_STEP) {
                errorStream << "VariableTimeStepDirectIntegrationAnalysis::analyze() - "
                            << " failed at time " << theDom->getCurrentTime() << "\n";
                return result;
            }
            currentDt = newDt;
        } else {
            retries = 0;
            currentDt = this->getNewDeltaT(currentDt, dtMin, dtMax, Jd, theTest);
        }
    }
    return 0;
}

double VariableTimeStepDirectIntegrationAnalysis::getNewDeltaT(double dT, double dtMin, double dtMax, int Jd,
                                                               ConvergenceTest *theTest) {
    double numLastIter = 1.0;
    if (theTest != nullptr)
        numLastIter = theTest->getIterationCount();
    if (numLastIter < 1.0)
        numLastIter = 1.0;
    double newDt = (double(Jd) / numLastIter) * dT;
    // A step just below dtMin marks the minimum: if it fails the analysis ends. The margin is
    // relative so that it stays positive for any dtMin.
    if (dtMin > newDt)
        return dtMin * (1.0 - 2.220446049250313e-16);
    if (newDt > dtMax)
        return dtMax;
    return newDt;
}
