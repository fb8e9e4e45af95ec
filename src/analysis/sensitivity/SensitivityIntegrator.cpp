/*
 * Supplies the batch answers a scheme inherits when it does not override them, and two helpers for
 * derived schemes. The defaults work as a pair: forming returns 1 with nothing written, which
 * sends SensitivityAlgorithm::computeBatch back to the one-parameter loop, so the -1 of the commit
 * default is not reached from there.
 */
#include "analysis/sensitivity/SensitivityIntegrator.h"

#include "analysis/AnalysisModel.h"
#include "analysis/FE_EleIter.h"
#include "analysis/FE_Element.h"
#include "core/StandardStream.h"

SensitivityIntegrator::~SensitivityIntegrator() = default;

int SensitivityIntegrator::formSensitivityRHSBatch(const int *, int, double *, int) { return 1; }

int SensitivityIntegrator::commitSensitivityBatch(const int *, int, int) { return -1; }

int SensitivityIntegrator::commitElementSensitivities(AnalysisModel *theModel, int gradNumber, int numGrads) {
    if (theModel == nullptr)
        return -1;
    FE_EleIter &theEles = theModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr)
        elePtr->commitSensitivity(gradNumber, numGrads);
    return 0;
}

int SensitivityIntegrator::refuseGradNumberUpdate() {
    errorStream << "Fatal NewmarkSensitivityIntegrator::updateGradNumber";
    errorStream << "This function should not be called from this object\n";
    errorStream << "This function should be called from NewNewmarkSensitivityIntegrator\n";
    return -1;
}
