/*
 * Runs a transient analysis step by step, with optional response sensitivities and an optional
 * evaluator that is called after each committed step. analyze wraps runSteps, which takes each
 * step through the model, the integrator, the solution algorithm, the range check, the
 * sensitivities and the commit, in that order. A step that fails ends the run through failStep, so
 * that the evaluator's flags agree with the returned code. setIntegrator can replace the
 * time-stepping scheme between runs.
 */
#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisSupport.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "system_of_eqn/LinearSOE.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"

ReliabilityDirectIntegrationAnalysis::ReliabilityDirectIntegrationAnalysis(
    Domain &theDomain, ConstraintHandler &theHandler, DOF_Numberer &theNumberer, AnalysisModel &theModel,
    EquiSolnAlgo &theSolnAlgo, LinearSOE &theSOE, TransientIntegrator &theIntegrator, ConvergenceTest *theTest)
    : DirectIntegrationAnalysis(theDomain, theHandler, theNumberer, theModel, theSolnAlgo, theSOE, theIntegrator,
                                theTest) {}

ReliabilityDirectIntegrationAnalysis::~ReliabilityDirectIntegrationAnalysis() = default;

// A failed step leaves its flag and every later one at 0 in the per-step evaluator.
int ReliabilityDirectIntegrationAnalysis::failStep(int step, int code) {
    // If step 3 fails, steps 0 to 2 keep their flags and those from 3 on stay at 0.
    if (theGFunEachStepEvaluator != nullptr)
        theGFunEachStepEvaluator->failedFrom(step);
    return code;
}

// A run without a sensitivity algorithm never solves again with the factors of a step's
// tangent, so the system keeps none while it lasts (no copy of A per solve, no swap per zeroA)
// and keeps them again afterwards.
int ReliabilityDirectIntegrationAnalysis::analyze(int numSteps, double dT) {
    // Stays null when there is nothing to switch off, so a system that was not keeping factors is
    // not made to keep them at the end.
    LinearSOE *paused = theSensitivityAlgorithm == nullptr && theSOE != nullptr &&
                                theSOE->keepsFactorsOfUnchangedMatrix()
                            ? theSOE
                            : nullptr;
    if (paused != nullptr)
        paused->keepFactorsOfUnchangedMatrix(false);
    // runSteps returns from many places; calling it through this wrapper restores the setting
    // after a failed run too.
    int result = runSteps(numSteps, dT);
    if (paused != nullptr)
        paused->keepFactorsOfUnchangedMatrix(true);
    return result;
}

// "step i" as one write, its digits composed by hand (i >= 0).
void ReliabilityDirectIntegrationAnalysis::progressLine(int i) {
    char line[24] = "step ";
    char digits[12];
    int n = 0;
    do {
        // Digits come out lowest first: 300 is stored as 0, 0, 3 and copied in reverse below.
        digits[n++] = static_cast<char>('0' + i % 10);
        i /= 10;
    } while (i > 0);
    // "step " takes five characters. With at most ten digits for a 32-bit int, the newline and the
    // terminator, 17 of the 24 characters are used.
    int at = 5;
    while (n > 0)
        line[at++] = digits[--n];
    line[at++] = '\n';
    line[at] = '\0';
    errorStream << line;
}

// Returns the last commit's result, or 0 when numSteps is 0. Failures give -1 for the evaluator's
// start or a rebuild, -2 for the model or the integrator's newStep, -3 for the solution or the
// range check, -4 for the commit and -5 for the sensitivities.
int ReliabilityDirectIntegrationAnalysis::runSteps(int numSteps, double dT) {
    int result = 0;
    if (theGFunEachStepEvaluator != nullptr && theGFunEachStepEvaluator->startRun() < 0)
        return failStep(0, -1);
    Domain *domain = getDomainPtr();
    // Has to be called before the domain is reverted, so that the time printed is the one the
    // failed step had reached.
    auto reportTime = [domain]() { errorStream << " at time " << domain->getCurrentTime() << "\n"; };
    for (int i = 0; i < numSteps; i++) {
        // Writes a line for steps 0, 100, 200 and so on.
        if (progressLines && i % 100 == 0)
            progressLine(i);
        // values out of range never stay: such a step is refused below, or it fails and is reverted
        ArithmeticRangeCheck stepRange(true);
        if (theAnalysisModel->newStepDomain(dT) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the AnalysisModel failed";
            reportTime();
            domain->revertToLastCommit();
            return failStep(i, -2);
        }
        // Placed after newStepDomain and before newStep, so that a change made while the model
        // enters the step is handled before the integrator uses its vectors.
        if (rebuildIfDomainChanged(*this, domainStamp) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - domainChanged() failed\n";
            return failStep(i, -1);
        }
        if (theIntegrator->newStep(dT) < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the Integrator failed";
            reportTime();
            domain->revertToLastCommit();
            return failStep(i, -2);
        }
        if (theAlgorithm->solveCurrentStep() < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - the Algorithm failed";
            reportTime();
            domain->revertToLastCommit();
            // From here on the integrator holds trial values of the step as well, so reverting the
            // domain alone would leave the two out of step.
            theIntegrator->revertToLastStep();
            return failStep(i, -3);
        }
        if (checkConvergedStep("DirectIntegrationAnalysis::analyze()", *theIntegrator, stepRange) < 0) {
            reportTime();
            domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return failStep(i, -3);
        }
        // Runs between convergence and commit, because the sensitivity terms need the trial motion
        // of the step just solved.
        if (computeSensitivities(theSensitivityAlgorithm) < 0) {
            errorStream << "StaticAnalysis::analyze() - the SensitivityAlgorithm failed"
                        << " at iteration: " << i << " with domain at load factor " << domain->getCurrentTime()
                        << "\n";
            domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return failStep(i, -5);
        }
        result = theIntegrator->commit();
        if (result < 0) {
            errorStream << "DirectIntegrationAnalysis::analyze() - " << "the Integrator failed to commit";
            reportTime();
            domain->revertToLastCommit();
            theIntegrator->revertToLastStep();
            return failStep(i, -4);
        }
        if (theGFunEachStepEvaluator != nullptr)
            theGFunEachStepEvaluator->evaluateStep(i);
    }
    return result;
}

int ReliabilityDirectIntegrationAnalysis::setIntegrator(TransientIntegrator &theNewIntegrator) {
    // Only the address is kept, so the integrator must live as long as this analysis uses it. The
    // links below have to be renewed before any domainChanged call, because the handler and the
    // algorithm still refer to the previous integrator.
    theIntegrator = &theNewIntegrator;
    theIntegrator->setLinks(*theAnalysisModel, *theSOE, theTest);
    theConstraintHandler->setLinks(*getDomainPtr(), *theAnalysisModel, *theIntegrator);
    theAlgorithm->setLinks(*theAnalysisModel, *theIntegrator, *theSOE, theTest);
    const int stamp = getDomainPtr()->updateChangeStamp();
    // A stamp of 0, or one that differs from the domain's, calls for a full rebuild. If the stamps
    // agree, the existing set-up stands and only the new integrator has to size its vectors.
    if (stamp != domainStamp || domainStamp == 0) {
        if (rebuildIfDomainChanged(*this, domainStamp) < 0) {
            errorStream << "DirectIntegrationAnalysis::setAlgorithm() - " << "domainChanged failed";
            return -1;
        }
        return 0;
    }
    if (theIntegrator->domainChanged() < 0) {
        errorStream << "DirectIntegrationAnalysis::setAlgorithm() - " << "Integrator::domainChanged failed";
        return -1;
    }
    return 0;
}

// Returns nullptr when no evaluator is set, so callers must test the result before using it.
const Matrix *ReliabilityDirectIntegrationAnalysis::getEachStepResult() {
    if (theGFunEachStepEvaluator != nullptr)
        return theGFunEachStepEvaluator->getEachStepResult();
    errorStream << "ERROR in DirectIntegrationAnalysis::getEachStepResult\n"
                << "theGFunEachStepEvaluator is NULL\n"
                << "when calling getEachStepResult()\n";
    return nullptr;
}

// The flags follow the same rule: nullptr without an evaluator, otherwise the evaluator's own
// matrix.
const Matrix *ReliabilityDirectIntegrationAnalysis::getEachStepConvFlag() {
    if (theGFunEachStepEvaluator != nullptr)
        return theGFunEachStepEvaluator->getEachStepConvFlag();
    errorStream << "ERROR in DirectIntegrationAnalysis::getEachStepResult\n"
                << "theGFunEachStepEvaluator is NULL\n"
                << "when calling getEachStepConvFlag()\n";
    return nullptr;
}
