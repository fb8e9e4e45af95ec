/*
 * Runs a static analysis for the reliability code and manages the sensitivity algorithm attached
 * to it. The analysis itself is not stored: theAnalysisSource is asked for it at each use, so the
 * object follows whatever the source currently yields. Operations on a per-step evaluator report
 * an error and return -1 or a null pointer.
 */
#include "reliability/randomvibration/StaticAnalyzer.h"

#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"
#include "core/StandardStream.h"

StaticAnalyzer::StaticAnalyzer(ReliabilityDomain *rd, Domain *domain, std::shared_ptr<InitialStaticAnalysis> initial,
                               AnalysisSource analysis, SensitivitySource sensitivity, int steps, double delta,
                               const std::vector<int> &selectedLoads, bool printFlag)
    : Analyzer(rd, domain, std::move(initial), std::move(sensitivity), steps, delta, selectedLoads, printFlag,
               "StaticAnalyzer"),
      theAnalysisSource(std::move(analysis)) {
    // Set in the body because heldSensitivity reads theAnalysisSource, which is initialised only
    // after the base class.
    activeSensitivity = heldSensitivity() != nullptr;
}

SensitivityAlgorithm *StaticAnalyzer::heldSensitivity() {
    ReliabilityStaticAnalysis *a = theAnalysisSource();
    return a != nullptr ? a->getSensitivityAlgorithm() : nullptr;
}

void StaticAnalyzer::holdSensitivity(SensitivityAlgorithm *algorithm) {
    // With no analysis the request is dropped silently; runResponse, in contrast, needs one to be
    // present.
    if (ReliabilityStaticAnalysis *a = theAnalysisSource())
        a->setSensitivityAlgorithm(algorithm);
}

int StaticAnalyzer::runResponse() { return theAnalysisSource()->analyze(numSteps); }

namespace {
int notForStatic(const char *operation) {
    errorStream << "ERROR StaticAnalyzer::" << operation << "\n" << "This is not implemented yet\n";
    return -1;
}
}  // namespace

int StaticAnalyzer::setGFunEachStepEvaluator(GFunEachStepEvaluator *) {
    return notForStatic("setGFunEachStepEvaluator");
}
int StaticAnalyzer::inactivatesetGFunEachStepEvaluator() { return notForStatic("inactivatesetGFunEachStepEvaluator"); }
const Matrix *StaticAnalyzer::getEachStepResult() {
    notForStatic("getEachStepResult");
    return nullptr;
}
const Matrix *StaticAnalyzer::getEachStepConvFlag() {
    notForStatic("getEachStepConvFlag");
    return nullptr;
}
