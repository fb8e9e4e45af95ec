/*
 * Evaluates a five-branch p-y curve, odd in y, from Esi, y50, As and Pc, and passes these four
 * through a Channel. getStress and getTangent both derive the branch limits y1 and yA = As y50
 * afresh and test them in rising order, so a limit changed in one must be changed in the other.
 * The constructor only reports negative values, whereas recvSelf uses invalidInput to refuse a
 * record before any field is set.
 */
#include "material/backbone/ReeseStiffClayBelowWS.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

ReeseStiffClayBelowWS::ReeseStiffClayBelowWS(int tag, double Esi_, double y50_, double As_, double Pc_)
    : HystereticBackbone(tag, 10), Esi(Esi_), y50(y50_), As(As_), Pc(Pc_) {
    const char *head = "ReeseStiffClayBelowWS::ReeseStiffClayBelowWS -- ";
    // These messages do not stop construction: the object keeps the negative value.
    if (Esi < 0.0) errorStream << head << "Esi < 0" << "\n";
    if (y50 < 0.0) errorStream << head << "y50 < 0" << "\n";
    if (As < 0.0) errorStream << head << "As < 0" << "\n";
    if (Pc < 0.0) errorStream << head << "Pc < 0" << "\n";
}

const char *ReeseStiffClayBelowWS::invalidInput(double Esi, double y50, double As, double Pc) {
    if (!std::isfinite(Esi) || !std::isfinite(y50) || !std::isfinite(As) || !std::isfinite(Pc))
        return "the values must be finite";
    // Esi and y50 are divisors in y1, and As y50 is one in the softening term.
    if (Esi == 0.0) return "Esi must not be zero";
    if (y50 == 0.0) return "y50 must not be zero";
    if (As == 0.0) return "As must not be zero";
    // the curve takes (y/y50)^0.5 and ((y - As y50)/(As y50))^1.25 of displacements beyond As y50:
    // roots of negative numbers for a negative y50 or As (a negative Esi only mirrors the first line)
    if (!(y50 > 0.0) || !(As > 0.0)) return "y50 and As must be positive (the curve takes their roots)";
    return nullptr;
}

double ReeseStiffClayBelowWS::getStress(double y) {
    const double s = y > 0.0 ? 1.0 : -1.0;
    const double ay = std::fabs(y);
    // Where Esi y meets 0.5 Pc (y / y50)^0.5. With Esi = 10000, Pc = 100 and y50 = 0.01, y1 =
    // 0.0025, and both give 25 there. Esi enters squared, so its sign does not move the limit.
    const double y1 = 0.25 * Pc * Pc / (Esi * Esi * y50);
    const double yA = As * y50;
    double p;
    if (ay <= y1)
        p = Esi * ay;
    else if (ay <= yA)
        p = 0.5 * Pc * std::pow(ay / y50, 0.5);
    else if (ay <= 6.0 * yA)
        p = 0.5 * Pc * std::pow(ay / y50, 0.5) - 0.055 * Pc * std::pow((ay - yA) / yA, 1.25);
    else if (ay <= 18.0 * yA)
        p = 0.5 * Pc * std::pow(6.0 * As, 0.5) - 0.411 * Pc - 0.0625 * Pc * (ay - 6.0 * yA) / y50;
    else
        p = Pc * (1.225 * std::sqrt(As) - 0.75 * As - 0.411);
    return s * p;
}

double ReeseStiffClayBelowWS::getTangent(double y) {
    const double ay = std::fabs(y);
    const double y1 = 0.25 * Pc * Pc / (Esi * Esi * y50);
    const double yA = As * y50;
    if (ay <= y1) return Esi;
    // The power of -0.5 is infinite at zero, but ay = 0 has already returned Esi because y1 is not
    // negative.
    if (ay <= yA) return 0.25 * Pc / y50 * std::pow(ay / y50, -0.5);
    if (ay <= 6.0 * yA)
        return 0.25 * Pc / y50 * std::pow(ay / y50, -0.5) - 0.06875 * Pc / yA * std::pow((ay - yA) / yA, 0.25);
    // Negative, since the resistance falls here: -625 for Pc = 100 and y50 = 0.01.
    if (ay <= 18.0 * yA) return -0.0625 * Pc / y50;
    // The residual is constant, yet a thousandth of Esi is returned as its stiffness.
    return Esi * 0.001;
}

double ReeseStiffClayBelowWS::getEnergy(double) { return 0.0; }

double ReeseStiffClayBelowWS::getYieldStrain() { return 0.0; }

HystereticBackbone *ReeseStiffClayBelowWS::getCopy() { return new ReeseStiffClayBelowWS(getTag(), Esi, y50, As, Pc); }

void ReeseStiffClayBelowWS::Print(TVL_Stream &s, int) {
    s << "ReeseStiffClayBelowWS, tag: " << getTag() << "\n";
    s << "\tEsi: " << Esi << "\n";
    s << "\ty50: " << y50 << "\n";
    s << "\tAs: " << As << "\n";
    s << "\tPc: " << Pc << "\n";
}

// Bypasses the sign messages. The zeros would make y1 0/0, so recvSelf has to fill the object
// before it is evaluated.
ReeseStiffClayBelowWS::ReeseStiffClayBelowWS() : HystereticBackbone(0, 10), Esi(0.0), y50(0.0), As(0.0), Pc(0.0) {}

int ReeseStiffClayBelowWS::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(5);
    const double values[5] = {static_cast<double>(getTag()), Esi, y50, As, Pc};
    for (int i = 0; i < 5; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ReeseStiffClayBelowWS::sendSelf -- could not send Vector\n";
    return res;
}

int ReeseStiffClayBelowWS::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(5);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ReeseStiffClayBelowWS::recvSelf -- could not receive Vector\n";
        return res;
    }
    int tag = 0;
    // The tag is extracted first because the check of the other values takes it as an argument.
    if (!MaterialRecordChecks::integer(data, 0, tag) ||
        !MaterialRecordChecks::stored(data, "ReeseStiffClayBelowWS", tag,
                                      {MaterialRecordChecks::nonZero(1, "Esi"), MaterialRecordChecks::nonZero(2, "y50"),
                                       MaterialRecordChecks::nonZero(3, "As"), {4, "Pc"}})) {
        errorStream << "ReeseStiffClayBelowWS::recvSelf -- the record is not one of a ReeseStiffClayBelowWS (a tag that is no "
                       "integer or a value that is no number)\n";
        return -1;
    }
    // the curve's own checks, on the values as the record holds them
    if (const char *why = invalidInput(data(1), data(2), data(3), data(4))) {
        errorStream << "ReeseStiffClayBelowWS::recvSelf -- the record is not one of a ReeseStiffClayBelowWS: " << why
                    << "\n";
        return -1;
    }
    // Assigned last, so a failed receive or a refused record keeps the old values.
    double *fields[4] = {&Esi, &y50, &As, &Pc};
    setTag(tag);
    for (int i = 0; i < 4; i++)
        *fields[i] = data(1 + i);
    return res;
}
