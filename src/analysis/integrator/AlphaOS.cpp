/*
 * Turns the constructor arguments into the weights of AlphaOSGeneralized, with the acceleration
 * weight held at 1, and inherits the whole stepping procedure. The class tag 28 passed along also
 * selects the shorter parameter record in the base class.
 */
#include "analysis/integrator/AlphaOS.h"

#include "analysis/AnalysisModel.h"
#include "core/TVL_Stream.h"

// An alpha of 1 gives beta 0.25 and gamma 0.5; an alpha of 0.9 gives 0.3025 and 0.6.
AlphaOS::AlphaOS(double alpha, bool flag)
    : AlphaOSGeneralized(28, "AlphaOS", 1.0, alpha, (2.0 - alpha) * (2.0 - alpha) * 0.25, 1.5 - alpha, flag) {}

AlphaOS::AlphaOS(double alpha, double aM, double bK, double bKi, double bKc, bool flag) : AlphaOS(alpha, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

AlphaOS::AlphaOS(double alpha, double b, double g, bool flag)
    : AlphaOSGeneralized(28, "AlphaOS", 1.0, alpha, b, g, flag) {}

AlphaOS::AlphaOS(double alpha, double b, double g, double aM, double bK, double bKi, double bKc, bool flag)
    : AlphaOS(alpha, b, g, flag) {
    setRayleigh(aM, bK, bKi, bKc);
}

AlphaOS::~AlphaOS() = default;

void AlphaOS::Print(TVL_Stream &s, int) {
    AnalysisModel *theModel = getAnalysisModel();
    if (theModel == nullptr) {
        s << "AlphaOS - no associated AnalysisModel\n";
        return;
    }
    s << "AlphaOS - currentTime: " << theModel->getCurrentDomainTime() << "\n";
    s << "  alpha: " << alphaF << "  beta: " << beta << "  gamma: " << gamma << "\n";
    printRest(s);
}
