/*
 * Supplies the parameters of the generalized-alpha scheme to HHTGeneralized, which does the
 * stepping, and prints them.
 */
#include "analysis/integrator/GeneralizedAlpha.h"

#include "analysis/AnalysisModel.h"
#include "core/TVL_Stream.h"

// With aM = 1 and aF = 0.9 this gives beta = 1.1 * 1.1 / 4 = 0.3025 and gamma = 0.6.
GeneralizedAlpha::GeneralizedAlpha(double aM, double aF)
    : HHTGeneralized(35, "GeneralizedAlpha", aM, aF, (aM + 1.0 - aF) * (aM + 1.0 - aF) * 0.25, aM + 0.5 - aF) {}

GeneralizedAlpha::GeneralizedAlpha(double aM, double aF, double b, double g)
    : HHTGeneralized(35, "GeneralizedAlpha", aM, aF, b, g) {}

GeneralizedAlpha::~GeneralizedAlpha() = default;

void GeneralizedAlpha::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "\t GeneralizedAlpha - no associated AnalysisModel\n";
        return;
    }
    s << "\t GeneralizedAlpha - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    // The inertia weight is held in alphaI, though it is printed as alphaM.
    s << "  alphaF: " << alphaF << "  alphaM: " << alphaI << "  beta: " << beta << "  gamma: " << gamma << "\n";
    printCoefficients(s);
}
