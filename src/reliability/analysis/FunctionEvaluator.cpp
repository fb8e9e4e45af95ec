/*
 * Gives the optional operations of a function evaluator default bodies, so that a concrete
 * evaluator overrides just those it supports. The defaults decline in different ways: the
 * response-variable calls quietly return 0, setParameterVariable quietly returns -1, and the
 * others write a message to errorStream.
 */
#include "reliability/analysis/FunctionEvaluator.h"

#include "core/StandardStream.h"

int FunctionEvaluator::setResponseVariable(const char *, int, double) { return 0; }
int FunctionEvaluator::setResponseVariable(const char *, int, int, double) { return 0; }
// A response can itself be 0, so the value does not tell a caller that nothing was looked up.
double FunctionEvaluator::getResponseVariable(const char *, int) { return 0.0; }
int FunctionEvaluator::forgetResponseVariable(const char *, int) { return 0; }
int FunctionEvaluator::forgetResponseVariable(const char *, int, int) { return 0; }
double FunctionEvaluator::getResponseVariable(const char *, int, int) { return 0.0; }

void FunctionEvaluator::set_nsteps(int) {
    errorStream << "FunctionEvaluator::set_nsteps() -- This method is not " << "\n"
                << " implemented for the chosen type of FunctionEvaluator." << "\n";
}

double FunctionEvaluator::getDt() {
    errorStream << "FunctionEvaluator::getDt() -- This method is not " << "\n"
                << " implemented for the chosen type of FunctionEvaluator." << "\n";
    // This 0 is no usable time step; a caller that divides by it has to test it first.
    return 0.0;
}

// Fails without a message, so the caller has to check the result and report it.
int FunctionEvaluator::setParameterVariable(int, double) { return -1; }

namespace {
void notForThisEvaluator(const char *operation) {
    errorStream << "FunctionEvaluator::" << operation << "() -- This method is not " << "\n"
                << " implemented for the chosen type of FunctionEvaluator." << "\n";
}
}  // namespace

int FunctionEvaluator::prepareTrialAnalysis() {
    notForThisEvaluator("prepareTrialAnalysis");
    return -1;
}
// With no return value, the message is the only sign that the threshold was not stored.
void FunctionEvaluator::setThreshold(double) { notForThisEvaluator("setThreshold"); }
void FunctionEvaluator::setPerformFuncCoeffs(TaggedObjectStorage *) { notForThisEvaluator("setPerformFuncCoeffs"); }
void FunctionEvaluator::setPerformFuncCoeffIter(PerformanceFunctionCoeffIter *) {
    notForThisEvaluator("setPerformFuncCoeffIter");
}
int FunctionEvaluator::setGFunEachStepEvaluator(GFunEachStepEvaluator *) {
    notForThisEvaluator("setGFunEachStepEvaluator");
    return -1;
}
int FunctionEvaluator::inactivatesetGFunEachStepEvaluator() {
    notForThisEvaluator("inactivatesetGFunEachStepEvaluator");
    return -1;
}
