/*
 * Configures the generalized explicit base as an explicit Newmark scheme: three of its numeric
 * settings are fixed at 1.0, 1.0 and 0.0, while gamma, the domain-update flag and, in one
 * constructor, the Rayleigh factors come from the caller.
 */
#include "analysis/integrator/NewmarkExplicit.h"

#include "analysis/AnalysisModel.h"
#include "core/TVL_Stream.h"

NewmarkExplicit::NewmarkExplicit(double g, bool flag)
    : HHTGeneralizedExplicit(18, "NewmarkExplicit", 1.0, 1.0, 0.0, g, flag) {}

NewmarkExplicit::NewmarkExplicit(double g, double aM, double bK, double bKi, double bKc, bool flag)
    : HHTGeneralizedExplicit(18, "NewmarkExplicit", 1.0, 1.0, 0.0, g, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

NewmarkExplicit::~NewmarkExplicit() = default;

void NewmarkExplicit::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    // The time is read from the model, so without one the report ends here and the coefficients
    // are not printed either.
    if (theModel == nullptr) {
        s << "NewmarkExplicit - no associated AnalysisModel\n";
        return;
    }
    s << "NewmarkExplicit - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  gamma: " << gamma << "\n";
    s << "  c2: " << c2 << "  c3: " << c3 << "\n";
    s << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK << "  betaKi: " << betaKi
      << "  betaKc: " << betaKc << "\n";
}
