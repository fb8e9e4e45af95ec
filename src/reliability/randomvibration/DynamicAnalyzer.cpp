/*
 * Drives the transient analysis that a source function returns, on behalf of the base class
 * Analyzer. The function is called afresh in each method and its result is never stored, so an
 * analysis replaced between two calls is picked up at once. Most methods treat a null result as an
 * analysis that is gone, while a run needs a live one.
 */
#include "reliability/randomvibration/DynamicAnalyzer.h"

#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "core/StandardStream.h"

DynamicAnalyzer::DynamicAnalyzer(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<InitialStaticAnalysis> initial,
                                 AnalysisSource analysis, SensitivitySource sensitivity, int steps, double delta,
                                 const std::vector<int> &selectedLoads, bool printFlag)
    : Analyzer(rd, domain, std::move(initial), std::move(sensitivity), steps, delta, selectedLoads, printFlag,
               "DynamicAnalyzer"),
      theAnalysisSource(std::move(analysis)) {
    // This stands in the body because heldSensitivity calls theAnalysisSource, which the
    // initializer list must have set first. A virtual call in a constructor reaches this class's
    // own version.
    activeSensitivity = heldSensitivity() != nullptr;
}

SensitivityAlgorithm *DynamicAnalyzer::heldSensitivity() {
    ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource();
    return a != nullptr ? a->getSensitivityAlgorithm() : nullptr;
}

void DynamicAnalyzer::holdSensitivity(SensitivityAlgorithm *algorithm) {
    if (ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource())
        a->setSensitivityAlgorithm(algorithm);
}

// The run's "step i" lines are left out: the analyzer repeats the run for every trial.
int DynamicAnalyzer::runResponse() {
    // Precondition: hasAnalysis() is true, since the pointer is used directly.
    ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource();
    const bool lines = a->writesProgressLines();
    a->setProgressLines(false);
    const int result = a->analyze(numSteps, dt);
    // The caller's setting is put back before the result is returned, so a failed run restores it
    // too.
    a->setProgressLines(lines);
    return result;
}

int DynamicAnalyzer::setGFunEachStepEvaluator(GFunEachStepEvaluator *evaluator) {
    ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource();
    if (a == nullptr) {
        errorStream << "DynamicAnalyzer::setGFunEachStepEvaluator - the response analysis no longer exists\n";
        return -1;
    }
    a->setGFunEachStepEvaluator(evaluator);
    return 0;
}

int DynamicAnalyzer::inactivatesetGFunEachStepEvaluator() {
    // With the analysis gone there is no evaluator left to detach, so this still counts as
    // success, whereas setting one in that case is an error.
    if (ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource())
        a->setGFunEachStepEvaluator(nullptr);
    return 0;
}

const Matrix *DynamicAnalyzer::getEachStepResult() {
    ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource();
    return a != nullptr ? a->getEachStepResult() : nullptr;
}

const Matrix *DynamicAnalyzer::getEachStepConvFlag() {
    ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource();
    return a != nullptr ? a->getEachStepConvFlag() : nullptr;
}

void DynamicAnalyzer::resetIntegrator() {
    if (ReliabilityDirectIntegrationAnalysis *a = theAnalysisSource())
        if (a->getIntegrator() != nullptr)
            a->getIntegrator()->revertToStart();
}
