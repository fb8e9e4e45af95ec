/*
 * Evaluates a p-y curve that is odd in y from pu, y50 and n, and passes these three through a
 * Channel. getStress and getTangent recompute the two limits, 0.001 y50 and 2^n y50, on each call
 * and must agree on them. recvSelf applies invalidInput before it changes any field, while the
 * constructor stores what it is given.
 */
#include "material/backbone/ReeseSoftClayBackbone.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>

#include "core/TVL_Stream.h"

ReeseSoftClayBackbone::ReeseSoftClayBackbone(int tag, double pu_, double y50_, double n_)
    : HystereticBackbone(tag, 11), pu(pu_), y50(y50_), n(n_) {}

const char *ReeseSoftClayBackbone::invalidInput(double pu, double y50, double n) {
    if (!std::isfinite(pu) || !std::isfinite(y50) || !std::isfinite(n)) return "the values must be finite";
    if (y50 <= 0.0) return "y50 must be positive";
    // n is a divisor in the exponent 1/n.
    if (n <= 0.0) return "n must be positive";
    // A large n overflows the upper limit although n itself is finite: 2^2000 is already beyond a
    // double.
    if (!std::isfinite(std::pow(2.0, n) * y50)) return "2^n y50 is not finite";
    return nullptr;
}

double ReeseSoftClayBackbone::getStress(double y) {
    const double s = y > 0.0 ? 1.0 : -1.0;
    const double ay = std::fabs(y);
    const double y0 = 0.001 * y50;
    // Where the power curve reaches pu, since 0.5 pu (2^n)^(1/n) = pu. With y50 = 0.01 and n = 3
    // the limit is 0.08.
    const double yu = std::pow(2.0, n) * y50;
    double p;
    if (ay > yu)
        p = pu;
    else if (ay > y0)
        p = 0.5 * pu * std::pow(ay / y50, 1.0 / n);
    else
        p = 0.5 * pu * std::pow(0.001, 1.0 / n) / y0 * ay;
    return s * p;
}

double ReeseSoftClayBackbone::getTangent(double y) {
    const double ay = std::fabs(y);
    const double y0 = 0.001 * y50;
    const double yu = std::pow(2.0, n) * y50;
    // A small stiffness in place of the zero slope of the flat part: 10 for pu = 100 and y50 =
    // 0.01.
    if (ay > yu) return 0.001 * pu / y50;
    // Derivative of the power curve. For n > 1 it grows without bound towards y = 0, which the
    // straight line below y0 keeps out of reach.
    if (ay > y0) return pu / (2.0 * n * y50) * std::pow(y50 / ay, 1.0 - 1.0 / n);
    return 0.5 * pu * std::pow(0.001, 1.0 / n) / y0;
}

double ReeseSoftClayBackbone::getEnergy(double) { return 0.0; }

double ReeseSoftClayBackbone::getYieldStrain() { return 0.0; }

HystereticBackbone *ReeseSoftClayBackbone::getCopy() { return new ReeseSoftClayBackbone(getTag(), pu, y50, n); }

void ReeseSoftClayBackbone::Print(TVL_Stream &s, int) {
    s << "ReeseSoftClayBackbone, tag: " << getTag() << "\n";
    s << "\tpu: " << pu << "\n";
    s << "\ty50: " << y50 << "\n";
    s << "\tn: " << n << "\n";
}

// y50 = 0 makes both limits zero and the initial slope 0/0, so this form needs a successful
// recvSelf before use.
ReeseSoftClayBackbone::ReeseSoftClayBackbone() : HystereticBackbone(0, 11), pu(0.0), y50(0.0), n(0.0) {}

int ReeseSoftClayBackbone::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    // The order here is the record layout; recvSelf reads the same positions.
    const double values[4] = {static_cast<double>(getTag()), pu, y50, n};
    for (int i = 0; i < 4; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ReeseSoftClayBackbone::sendSelf -- could not send Vector\n";
    return res;
}

int ReeseSoftClayBackbone::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(4);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ReeseSoftClayBackbone::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "ReeseSoftClayBackbone", tag,
                                      {{1, "pu"}, {2, "y50", RecordChecks::positive},
                                       {3, "n", RecordChecks::positive}})) {
        errorStream << "ReeseSoftClayBackbone::recvSelf -- the record is not one of a ReeseSoftClayBackbone (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(2), data(3))) {
        errorStream << "ReeseSoftClayBackbone::recvSelf -- the record is not one of a ReeseSoftClayBackbone: " << why
                    << "\n";
        return -1;
    }
    // No field is touched until the whole record has been accepted.
    double *fields[3] = {&pu, &y50, &n};
    setTag(tag);
    for (int i = 0; i < 3; i++)
        *fields[i] = data(1 + i);
    return res;
}
