/*
 * Evaluates a compression-only concrete envelope from three positive magnitudes and moves it
 * through a channel. The secant modulus and the exponent r are worked out again at each
 * evaluation, so the object holds and sends its inputs alone. invalidInput guards the divisions
 * that the evaluations make without testing.
 */
#include "material/backbone/ManderBackbone.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>

#include "core/TVL_Stream.h"

// Taking magnitudes means that a strength or peak strain given as negative, the usual sign for
// compression, yields the same curve as a positive one.
ManderBackbone::ManderBackbone(int tag, double fpc_, double epsc_, double Ec_)
    : HystereticBackbone(tag, 7), fpc(std::fabs(fpc_)), epsc(std::fabs(epsc_)), Ec(std::fabs(Ec_)) {}

// The curve needs epsc != 0 and Ec above the secant modulus fpc / epsc (else r is not positive
// and finite).
const char *ManderBackbone::invalidInput(double fpc, double epsc, double Ec) {
    if (!std::isfinite(fpc) || !std::isfinite(epsc) || !std::isfinite(Ec)) return "the values must be finite";
    if (epsc == 0.0) return "epsc must not be zero";
    if (std::fabs(Ec) <= std::fabs(fpc) / std::fabs(epsc)) return "Ec must exceed fpc / epsc";
    // the curve of the magnitudes -fpc r eta/(r - 1 + eta^r), eta = -strain/epsc, with
    // r = Ec/(Ec - fpc/epsc) above 1 (at r = 1, a zero fpc or an Ec far above fpc/epsc, it is 0/0 at
    // eta = 0)
    const double Esec = std::fabs(fpc) / std::fabs(epsc);
    // An Ec of 1e17 with fpc and epsc both 1 passes the test above, but subtracting 1 leaves 1e17
    // unchanged, so the ratio is exactly 1 and is refused here.
    if (!(std::fabs(Ec) / (std::fabs(Ec) - Esec) > 1.0)) return "Ec / (Ec - fpc / epsc) must exceed 1 (it rounds to 1)";
    return nullptr;
}

// With fpc = 30, epsc = 0.002 and Ec = 30000, the secant modulus is 15000 and r is 2. Strain
// -0.001 gives eta = 0.5 and stress -24; strain -0.002 gives eta = 1 and the peak, -30.
double ManderBackbone::getStress(double strain) {
    // Tension must leave before the power is taken, since a negative eta raised to a fractional r
    // is not a number.
    if (strain > 0.0) return 0.0;
    const double Esec = fpc / epsc;
    const double r = Ec / (Ec - Esec);
    const double eta = -strain / epsc;
    return -fpc * r * eta / (r - 1.0 + std::pow(eta, r));
}

double ManderBackbone::getTangent(double strain) {
    if (strain > 0.0) return 0.0;
    const double Esec = fpc / epsc;
    const double r = Ec / (Ec - Esec);
    const double etaR = std::pow(-strain / epsc, r);
    const double d = r - 1.0 + etaR;
    // The derivative of getStress by strain. It equals Ec at zero strain, is zero at the peak
    // where etaR is 1, and turns negative beyond it as the curve softens.
    return Esec * r * (r - 1.0) * (1.0 - etaR) / (d * d);
}

double ManderBackbone::getEnergy(double) { return 0.0; }

// This is the strain at peak stress, returned as a positive magnitude although the curve lies at
// negative strains.
double ManderBackbone::getYieldStrain() { return epsc; }

HystereticBackbone *ManderBackbone::getCopy() { return new ManderBackbone(getTag(), fpc, epsc, Ec); }

void ManderBackbone::Print(TVL_Stream &s, int) {
    s << "ManderBackbone, tag: " << getTag() << "\n";
    s << "\tfpc: " << fpc << "\n";
    s << "\tepsc: " << epsc << "\n";
    s << "\tEc: " << Ec << "\n";
}

ManderBackbone::ManderBackbone() : HystereticBackbone(0, 7), fpc(0.0), epsc(0.0), Ec(0.0) {}

int ManderBackbone::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    const double values[4] = {static_cast<double>(getTag()), fpc, epsc, Ec};
    for (int i = 0; i < 4; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ManderBackbone::sendSelf -- could not send Vector\n";
    return res;
}

int ManderBackbone::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(4);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ManderBackbone::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    // The order matters: the slots are checked first, so epsc is known to be positive when data(1)
    // / data(2) is formed for the last test.
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "ManderBackbone", tag,
                                      {{1, "fpc", RecordChecks::nonNegative}, {2, "epsc", RecordChecks::positive},
                                       {3, "Ec", RecordChecks::nonNegative}}) ||
        // above the secant modulus to the peak
        !RecordChecks::checkedDouble(data(3), "ManderBackbone", tag, "Ec", RecordChecks::above(data(1) / data(2)))) {
        errorStream << "ManderBackbone::recvSelf -- the record is not one of a ManderBackbone (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(2), data(3))) {
        errorStream << "ManderBackbone::recvSelf -- the record is not one of a ManderBackbone: " << why << "\n";
        return -1;
    }
    // The pointers follow the order of the values in sendSelf; a new parameter must be added at
    // the same place in both.
    double *fields[3] = {&fpc, &epsc, &Ec};
    setTag(tag);
    for (int i = 0; i < 3; i++)
        *fields[i] = data(1 + i);
    return res;
}
