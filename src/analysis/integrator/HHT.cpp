/*
 * Supplies the HHT parameters to HHTGeneralized, with the inertia weight fixed at 1, and prints
 * them.
 */
#include "analysis/integrator/HHT.h"

#include "analysis/AnalysisModel.h"
#include "core/TVL_Stream.h"

// Here beta and gamma are zero, not the 0.25 and 0.5 that the next constructor derives from alpha
// = 1.
HHT::HHT() : HHTGeneralized(2, "HHT", 1.0, 1.0, 0.0, 0.0) {}

HHT::HHT(double alpha) : HHTGeneralized(2, "HHT", 1.0, alpha, (2.0 - alpha) * (2.0 - alpha) * 0.25, 1.5 - alpha) {}

HHT::HHT(double alpha, double b, double g) : HHTGeneralized(2, "HHT", 1.0, alpha, b, g) {}

HHT::~HHT() = default;

void HHT::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t HHT - no associated AnalysisModel\n";
        return;
    }
    s << "\t HHT - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  alpha: " << alphaF << "  beta: " << beta << "  gamma: " << gamma << "\n";
    printCoefficients(s);
}
