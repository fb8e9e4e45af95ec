/*
 * Evaluates an arctangent envelope curve and moves it through a channel. The slope factor a is
 * derived from gammaY and alpha when the curve is built or received, and stress, tangent and
 * energy all work from it. Nothing changes between those two moments, so evaluations may come in
 * any order.
 */
#include "material/backbone/ArctangentBackbone.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

// The signs of gammaY and alpha are dropped, while K1 keeps its own. A zero gammaY is only
// reported here and the object is still made; invalidInput is the function that refuses it.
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
    // Finite inputs can still overflow in the quotient: a tangent of 1 over a gammaY of 1e-310 is
    // beyond the range of a double. The magnitudes are taken as in the constructor, so raw command
    // values can be passed.
    if (!std::isfinite(std::tan(std::fabs(alpha)) / std::fabs(gammaY))) return "tan(alpha) / gammaY is not finite";
    return nullptr;
}

// With K1 = 100, gammaY = 0.002 and tan(alpha) = 1, a is 500; at strain 0.002 the argument is 1
// and the stress is 78.5, which is K1 alpha.
double ArctangentBackbone::getStress(double strain) { return K1 * std::atan(a * strain); }

// The derivative of getStress: K1 a at the origin, halved where a times strain is 1, and never of
// the opposite sign to K1.
double ArctangentBackbone::getTangent(double strain) {
    const double u = a * strain;
    return K1 * a / (1.0 + u * u);
}

// The area under the curve: (K1 / a)(u atan u - ln(1 + u^2) / 2), u = a e.
double ArctangentBackbone::getEnergy(double strain) {
    const double u = a * strain;
    // log1p keeps the digits of u * u that would be lost in 1 + u * u at small strains.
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

ArctangentBackbone::ArctangentBackbone() : HystereticBackbone(0, 4), K1(0.0), a(0.0), gammaY(0.0), alpha(0.0) {}

int ArctangentBackbone::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    const double values[5] = {static_cast<double>(getTag()), K1, gammaY, alpha, a};
    for (int i = 0; i < 5; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ArctangentBackbone::sendSelf -- could not send Vector\n";
    return res;
}

int ArctangentBackbone::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(5);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ArctangentBackbone::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    // All checks run before the first assignment, so a refused record leaves the curve as it was.
    // gammaY must be positive and alpha non-negative because the constructor stores magnitudes.
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "ArctangentBackbone", tag,
                                      {{1, "K1"}, {2, "gammaY", RecordChecks::positive},
                                       {3, "alpha", RecordChecks::nonNegative}, {4, "a"}})) {
        errorStream << "ArctangentBackbone::recvSelf -- the record is not one of an ArctangentBackbone (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(2), data(3))) {
        errorStream << "ArctangentBackbone::recvSelf -- the record is not one of an ArctangentBackbone: " << why << "\n";
        return -1;
    }
    double *fields[4] = {&K1, &gammaY, &alpha, &a};
    setTag(tag);
    for (int i = 0; i < 4; i++)
        *fields[i] = data(1 + i);
    // This replaces the received a, which therefore only has to be finite to pass.
    a = std::tan(alpha) / gammaY;  // as the constructor derives it
    return res;
}
