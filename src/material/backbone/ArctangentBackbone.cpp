#include "material/backbone/ArctangentBackbone.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

ArctangentBackbone::ArctangentBackbone(int tag, double K1_, double gammaY_, double alpha_)
    : HystereticBackbone(tag, 4), K1(K1_), gammaY(gammaY_), alpha(alpha_) {
    if (gammaY == 0.0) errorStream << "ArctangentBackbone::ArctangentBackbone -- gammaY is zero" << "\n";
    gammaY = std::fabs(gammaY);
    alpha = std::fabs(alpha);
    a = std::tan(alpha) / gammaY;
}

const char *ArctangentBackbone::invalidInput(double K1, double gammaY, double alpha) {
    if (!std::isfinite(K1) || !std::isfinite(gammaY) || !std::isfinite(alpha)) return "the values must be finite";
    if (gammaY == 0.0) return "gammaY must not be zero";
    if (!std::isfinite(std::tan(std::fabs(alpha)) / std::fabs(gammaY))) return "tan(alpha) / gammaY is not finite";
    return nullptr;
}

double ArctangentBackbone::getStress(double strain) { return K1 * std::atan(a * strain); }

double ArctangentBackbone::getTangent(double strain) {
    const double u = a * strain;
    return K1 * a / (1.0 + u * u);
}

// The area under the curve: (K1 / a)(u atan u - ln(1 + u^2) / 2), u = a e.
double ArctangentBackbone::getEnergy(double strain) {
    const double u = a * strain;
    return K1 / a * (u * std::atan(u) - 0.5 * std::log1p(u * u));
}

double ArctangentBackbone::getYieldStrain() { return gammaY; }

HystereticBackbone *ArctangentBackbone::getCopy() { return new ArctangentBackbone(getTag(), K1, gammaY, alpha); }

void ArctangentBackbone::Print(TVL_Stream &s, int) {
    s << "ArctangentBackbone, tag: " << getTag() << "\n";
    s << "\tK1: " << K1 << "\n";
    s << "\tgammaY: " << gammaY << "\n";
    s << "\talpha: " << alpha << "\n";
}
