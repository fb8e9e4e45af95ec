#include "reliability/analysis/FunctionEvaluator.h"

#include "core/StandardStream.h"

int FunctionEvaluator::setResponseVariable(const char *, int, double) { return 0; }
int FunctionEvaluator::setResponseVariable(const char *, int, int, double) { return 0; }
double FunctionEvaluator::getResponseVariable(const char *, int) { return 0.0; }
double FunctionEvaluator::getResponseVariable(const char *, int, int) { return 0.0; }

void FunctionEvaluator::set_nsteps(int) {
    errorStream << "FunctionEvaluator::set_nsteps() -- This method is not " << "\n"
                << " implemented for the chosen type of FunctionEvaluator." << "\n";
}

double FunctionEvaluator::getDt() {
    errorStream << "FunctionEvaluator::getDt() -- This method is not " << "\n"
                << " implemented for the chosen type of FunctionEvaluator." << "\n";
    return 0.0;
}

int FunctionEvaluator::setParameterVariable(int, double) { return -1; }
