/*
 * Stores the gradient number handed in by the driver without checking it; setting up a parameter
 * history succeeds without doing anything, and Print writes nothing.
 */
#include "analysis/sensitivity/NewStaticSensitivityIntegrator.h"

NewStaticSensitivityIntegrator::NewStaticSensitivityIntegrator(AnalysisModel *theModel, LinearSOE *theLinSOE)
    : StaticSensitivityIntegrator(theModel, theLinSOE) {}

int NewStaticSensitivityIntegrator::updateGradNumber(int newGradNumber) {
    gradNumber = newGradNumber;
    return 0;
}

int NewStaticSensitivityIntegrator::setUpParameterHistory(int) { return 0; }

void NewStaticSensitivityIntegrator::Print(TVL_Stream &, int) {}
