/*
 * Evaluates an envelope made of an elastic line, a plateau of slope Ey, a power-law hardening
 * branch and a constant end stress, mirrored for negative strains. The yield strain fy / Es and
 * the stress at the plateau's end are derived again in each evaluation, so only the seven inputs
 * are stored and sent. Stress, tangent and energy choose their branch by the same strain limits,
 * so a change to one limit has to be made in all three.
 */
#include "material/backbone/RaynorBackbone.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

// Inputs keep their signs. The two messages only report an order of strains that the branches do
// not expect; the object is made all the same, and invalidInput does not test that order.
RaynorBackbone::RaynorBackbone(int tag, double Es_, double fy_, double fsu_, double Epsilonsh_, double Epsilonsm_,
                               double C1_, double Ey_)
    : HystereticBackbone(tag, 9), Es(Es_), fy(fy_), fsu(fsu_), Epsilonsh(Epsilonsh_), Epsilonsm(Epsilonsm_), C1(C1_),
      Ey(Ey_) {
    if (Epsilonsh >= Epsilonsm) errorStream << "RaynorBackbone::RaynorBackbone -- Esilonsm-Epsilonsh <= 0" << "\n";
    if (fy / Es > Epsilonsh) errorStream << "RaynorBackbone::RaynorBackbone -- Esilony > Epsilonsh" << "\n";
}

const char *RaynorBackbone::invalidInput(double Es, double fy, double fsu, double Epsilonsh, double Epsilonsm,
                                         double C1, double Ey) {
    if (!std::isfinite(Es) || !std::isfinite(fy) || !std::isfinite(fsu) || !std::isfinite(Epsilonsh) ||
        !std::isfinite(Epsilonsm) || !std::isfinite(C1) || !std::isfinite(Ey))
        return "the values must be finite";
    // Es divides fy in every evaluation to give the yield strain.
    if (Es == 0.0) return "Es must not be zero";
    // a negative exponent makes the hardening branch infinite at Epsilonsm
    if (C1 < 0.0) return "C1 must not be negative";
    return nullptr;
}

// With Es = 200000, fy = 400, fsu = 600, Epsilonsh = 0.01, Epsilonsm = 0.1, C1 = 2 and Ey = 0,
// yielding is at 0.002 and the plateau stays at 400. Strain 0.055 is halfway along the hardening
// branch, so the stress is 600 - 200 * 0.25 = 550.
double RaynorBackbone::getStress(double strain) {
    const double ey = fy / Es;
    const double fsh = fy + Ey * (Epsilonsh - ey);
    const double L = Epsilonsm - Epsilonsh;
    if (std::fabs(strain) <= ey) return Es * strain;
    if (strain > ey && strain <= Epsilonsh) return fy + Ey * (strain - ey);
    if (strain >= -Epsilonsh && strain < -ey) return -fy + Ey * (strain + ey);
    // The power falls from 1 at Epsilonsh to 0 at Epsilonsm for a positive C1, so the branch joins
    // the plateau at fsh and ends at fsu.
    if (strain > Epsilonsh && strain <= Epsilonsm) return fsu - (fsu - fsh) * std::pow((Epsilonsm - strain) / L, C1);
    if (strain >= -Epsilonsm && strain < -Epsilonsh)
        return -fsu + (fsu - fsh) * std::pow((Epsilonsm + strain) / L, C1);
    return strain < -Epsilonsm ? -fsu : fsu;
}

double RaynorBackbone::getTangent(double strain) {
    const double ey = fy / Es;
    // The curve is odd in strain, so its slope is the same on both sides and the magnitude is
    // enough.
    const double e = std::fabs(strain);
    if (e <= ey) return Es;
    if (e <= Epsilonsh) return Ey;
    if (e <= Epsilonsm) {
        // With C1 = 0 the branch is flat. Without this return the exponent would be -1, and at
        // Epsilonsm the product would be zero times infinity.
        if (C1 == 0.0) return 0.0;
        const double fsh = fy + Ey * (Epsilonsh - ey);
        const double L = Epsilonsm - Epsilonsh;
        return C1 * (fsu - fsh) / L * std::pow((Epsilonsm - e) / L, C1 - 1.0);
    }
    // The stress is constant here, yet a small stiffness is returned instead of zero: 20 for an Es
    // of 200000.
    return Es * 1.0e-4;
}

// The area under the curve from the origin (the same for -e as for e); 0 with a message beyond
// Epsilonsm.
double RaynorBackbone::getEnergy(double strain) {
    const double ey = fy / Es;
    const double e = std::fabs(strain);
    if (e <= ey) return 0.5 * Es * e * e;
    // The elastic triangle plus the area under the plateau. With the numbers used at getStress,
    // strain 0.01 gives 0.4 + 3.2 = 3.6.
    if (e <= Epsilonsh) return 0.5 * Es * ey * ey + fy * (e - ey) + 0.5 * Ey * (e - ey) * (e - ey);
    if (e <= Epsilonsm) {
        const double fsh = fy + Ey * (Epsilonsh - ey);
        const double L = Epsilonsm - Epsilonsh;
        const double toPlateauEnd =
            0.5 * Es * ey * ey + fy * (Epsilonsh - ey) + 0.5 * Ey * (Epsilonsh - ey) * (Epsilonsh - ey);
        // The integral of the hardening branch is added to the area up to Epsilonsh. For the same
        // numbers at strain 0.1 this is 3.6 + 54 - 6 = 51.6. C1 + 1 cannot be zero, since a
        // negative C1 is refused by invalidInput.
        return toPlateauEnd + fsu * (e - Epsilonsh) -
               (fsu - fsh) * L / (C1 + 1.0) * (1.0 - std::pow((Epsilonsm - e) / L, C1 + 1.0));
    }
    errorStream << "RaynorBackbone::RaynorBackbone -- fabs(strain) > Epsilonsm" << "\n";
    return 0.0;
}

double RaynorBackbone::getYieldStrain() { return fy / Es; }

HystereticBackbone *RaynorBackbone::getCopy() {
    // The copy goes through the full constructor, so a curve with badly ordered strains repeats
    // the messages each time it is copied.
    return new RaynorBackbone(getTag(), Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey);
}

void RaynorBackbone::Print(TVL_Stream &s, int) {
    s << "RaynorBackbone, tag: " << getTag() << "\n";
    s << "\tEs: " << Es << "\n";
    s << "\tfy: " << fy << "\n";
    s << "\tfsu: " << fsu << "\n";
    s << "\tEpsilonsh: " << Epsilonsh << "\n";
    s << "\tEpsilonsm: " << Epsilonsm << "\n";
    s << "\tC1: " << C1 << "\n";
    s << "\tEy: " << Ey << "\n";
}

// Es is zero in this form, so recvSelf must succeed before the curve is evaluated.
RaynorBackbone::RaynorBackbone()
    : HystereticBackbone(0, 9), Es(0.0), fy(0.0), fsu(0.0), Epsilonsh(0.0), Epsilonsm(0.0), C1(0.0), Ey(0.0) {}

int RaynorBackbone::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    // This order is the record's layout; the slot numbers and the field list in recvSelf depend on
    // it.
    const double values[8] = {static_cast<double>(getTag()), Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey};
    for (int i = 0; i < 8; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "RaynorBackbone::sendSelf -- could not send Vector\n";
    return res;
}

int RaynorBackbone::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(8);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "RaynorBackbone::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    // Only Es and C1 are restricted; the others may be any finite number, as the constructor takes
    // them unchanged.
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "RaynorBackbone", tag,
                                      {MaterialRecordChecks::nonZero(1, "Es"), {2, "fy"}, {3, "fsu"}, {4, "Epsilonsh"},
                                       {5, "Epsilonsm"}, {6, "C1", RecordChecks::nonNegative}, {7, "Ey"}})) {
        errorStream << "RaynorBackbone::recvSelf -- the record is not one of a RaynorBackbone (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(2), data(3), data(4), data(5), data(6), data(7))) {
        errorStream << "RaynorBackbone::recvSelf -- the record is not one of a RaynorBackbone: " << why << "\n";
        return -1;
    }
    // Tag and fields are written only after both checks have passed, so a refused record changes
    // nothing.
    double *fields[7] = {&Es, &fy, &fsu, &Epsilonsh, &Epsilonsm, &C1, &Ey};
    setTag(tag);
    for (int i = 0; i < 7; i++)
        *fields[i] = data(1 + i);
    return res;
}
