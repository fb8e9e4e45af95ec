/*
 * Supplies the explicit HHT parameters to HHTGeneralizedExplicit, which does the stepping, and
 * prints them. The inertia weight is fixed at 1 and beta at 0 in every constructor; gamma is 0.5
 * unless given.
 */
#include "analysis/integrator/HHTExplicit.h"

#include "analysis/AnalysisModel.h"
#include "core/TVL_Stream.h"

HHTExplicit::HHTExplicit(double alpha, bool flag)
    : HHTGeneralizedExplicit(22, "HHTExplicit", 1.0, alpha, 0.0, 0.5, flag) {}

HHTExplicit::HHTExplicit(double alpha, double aM, double bK, double bKi, double bKc, bool flag)
    : HHTGeneralizedExplicit(22, "HHTExplicit", 1.0, alpha, 0.0, 0.5, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

// The number of arguments tells the overloads apart: with three the second is gamma, with six it
// is the Rayleigh factor aM.
HHTExplicit::HHTExplicit(double alpha, double g, bool flag)
    : HHTGeneralizedExplicit(22, "HHTExplicit", 1.0, alpha, 0.0, g, flag) {}

HHTExplicit::HHTExplicit(double alpha, double g, double aM, double bK, double bKi, double bKc, bool flag)
    : HHTGeneralizedExplicit(22, "HHTExplicit", 1.0, alpha, 0.0, g, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

HHTExplicit::~HHTExplicit() = default;

void HHTExplicit::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "HHTExplicit - no associated AnalysisModel\n";
        return;
    }
    s << "HHTExplicit - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    // The time weight given as alpha is read back from alphaF; alphaM below is the Rayleigh mass
    // factor, not an inertia weight.
    s << "  alpha: " << alphaF << " gamma: " << gamma << "\n";
    s << "  c2: " << c2 << " c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "   betaKi: " << betaKi << "\n";
}
