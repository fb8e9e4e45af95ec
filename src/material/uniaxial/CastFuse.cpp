/*
 * Computes the force of a yielding fuse on smooth curves that run from the last reversal point
 * towards a hardening line. Each trial starts from a copy of the committed state C, decides
 * whether the direction has reversed, sets up a new curve if it has, and evaluates force and
 * tangent into T. Only commitState makes a trial permanent. K0 and Py are derived from the
 * parameters and must be current before a trial, which revertToStart and recvSelf see to.
 */
#include "material/uniaxial/CastFuse.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

CastFuse::CastFuse(int tag, double nLegs, double BO, double H, double FY, double e, double l, double B, double r0,
                   double cr1, double cr2, double A1, double A2, double A3, double A4)
    : UniaxialMaterial(tag, 51), NLegs(nLegs), bo(BO), h(H), Fy(FY), E(e), L(l), b(B), R0(r0), cR1(cr1), cR2(cr2),
      a1(A1), a2(A2), a3(A3), a4(A4) {
    // The stiffness, strength and both states are still unset at this point; revertToStart fills
    // them from the parameters initialised above.
    revertToStart();
}

int CastFuse::setTrialStrain(double x, double strainRate) {
    const double epsY = Py / K0;
    const double Esh = b * K0;
    // Starting again from the committed state keeps repeated trials within one step from piling up
    // reversals. The direction dx is likewise measured from the last commit, not from the previous
    // trial.
    T = C;
    T.eps = x;
    const double dx = x - C.eps;

    if (T.branch == 0) {
        // An untouched fuse has no direction yet. A step of only a few machine epsilons leaves the
        // branch at 0, so that roundoff does not pick one; force stays zero and the tangent
        // elastic.
        if (std::fabs(dx) < 10.0 * 2.220446049250313e-16) {
            T.e = K0;
            T.sig = 0.0;
            return 0;
        }
        // On first loading the curve runs from the origin to the yield point. Because epsRef
        // equals epsS0, xi below is zero and R is R0, which gives the sharpest knee for positive
        // cR1 and cR2.
        T.epsMax = epsY;
        T.epsMin = -epsY;
        if (dx >= 0.0) {
            T.epsS0 = epsY;
            T.sigS0 = Py;
            T.epsRef = epsY;
            T.branch = 1;
        } else {
            T.epsS0 = -epsY;
            T.sigS0 = -Py;
            T.epsRef = -epsY;
            T.branch = 2;
        }
    } else if (T.branch == 2 && dx > 0.0) {
        // Reversal from negative to positive loading: the last committed point becomes the origin
        // of the new curve. The extreme must be updated before shift is computed, since shift
        // depends on the full range travelled.
        T.epsR = C.eps;
        T.sigR = C.sig;
        T.branch = 1;
        if (C.eps < T.epsMin)
            T.epsMin = C.eps;
        // Isotropic hardening moves the hardening line outwards as the range grows. With a3 =
        // 0.05, a4 = 1 and extremes still at plus and minus epsY the power term is 1 and shift is
        // 1.05.
        const double shift = 1.0 + a3 * std::pow((T.epsMax - T.epsMin) / (2.0 * a4 * epsY), 0.8);
        T.epsRef = T.epsMax;
        // The target point is where the elastic line through the reversal point meets the shifted
        // hardening line, so K0 and Esh must differ (b not 1). With K0 = 100, Py = 10, b = 0,
        // shift = 1 and a reversal at (-0.3, -10), epsS0 = (10 + 10 - 30) / 100 = -0.1 and sigS0 =
        // 10.
        T.epsS0 = (Py * shift - Esh * epsY * shift - T.sigR + K0 * T.epsR) / (K0 - Esh);
        T.sigS0 = Py * shift + Esh * (T.epsS0 - epsY * shift);
    } else if (T.branch == 1 && dx < 0.0) {
        // Mirror image of the case above for a reversal into negative loading: a1 and a2 set the
        // shift, and the hardening line lies on the negative side.
        T.epsR = C.eps;
        T.sigR = C.sig;
        T.branch = 2;
        if (C.eps > T.epsMax)
            T.epsMax = C.eps;
        const double shift = 1.0 + a1 * std::pow((T.epsMax - T.epsMin) / (2.0 * a2 * epsY), 0.8);
        T.epsRef = T.epsMin;
        T.epsS0 = (Esh * epsY * shift - Py * shift - T.sigR + K0 * T.epsR) / (K0 - Esh);
        T.sigS0 = Esh * (T.epsS0 + epsY * shift) - Py * shift;
    }

    // xi is the distance, in yield deformations, from the earlier extreme to the new target point.
    // With positive cR1 and cR2 a larger xi lowers R and rounds the knee: R0 = 20, cR1 = 0.925,
    // cR2 = 0.15 and xi = 2 give R of about 2.79.
    const double xi = std::fabs((T.epsRef - T.epsS0) / epsY);
    const double R = R0 * (1.0 - cR1 * xi / (cR2 + xi));
    // r runs from 0 at the reversal point to 1 at the target point, so one normalised curve serves
    // both directions.
    const double r = (x - T.epsR) / (T.epsS0 - T.epsR);
    const double t = 1.0 + std::pow(std::fabs(r), R);
    const double u = std::pow(t, 1.0 / R);
    double f = (b * r + (1.0 - b) * r / u) * (T.sigS0 - T.sigR);
    // The amplification depends on the total deformation x, not on the distance from the reversal,
    // and acts on f before sigR is added. At x = 0.2 L the factor is 1 / cos(0.3), about 1.047.
    if (std::fabs(x) > std::fabs(epsY))
        f = f / std::cos(1.5 * x / L);
    T.sig = f + T.sigR;
    T.e = (b + (1.0 - b) / (u * t)) * (T.sigS0 - T.sigR) / (T.epsS0 - T.epsR);
    return 0;
}

int CastFuse::commitState() {
    C = T;
    return 0;
}

int CastFuse::revertToLastCommit() {
    T = C;
    return 0;
}

namespace {
double initialStiffness(double NLegs, double bo, double h, double E, double L) {
    return (h / L) * (h / L) * (h / L) * NLegs * bo * E / 6.0;
}
double yieldForce(double NLegs, double bo, double h, double Fy, double L) { return h * h * NLegs * bo * Fy / (4.0 * L); }
}  // namespace

// Static, so that recvSelf can test a record's parameters before any member changes. NLegs and bo
// cancel in the ratio, leaving 1.5 Fy L^2 / (E h).
double CastFuse::yieldDeformation(double NLegs, double bo, double h, double Fy, double E, double L) {
    return yieldForce(NLegs, bo, h, Fy, L) / initialStiffness(NLegs, bo, h, E, L);
}

void CastFuse::deriveStiffnessAndStrength() {
    K0 = initialStiffness(NLegs, bo, h, E, L);
    Py = yieldForce(NLegs, bo, h, Fy, L);
}

int CastFuse::revertToStart() {
    deriveStiffnessAndStrength();
    const double epsY = Py / K0;
    // Starting the extremes at the yield deformation means the range used for shift is never less
    // than 2 epsY.
    C.epsMax = epsY;
    C.epsMin = -epsY;
    C.epsRef = C.epsS0 = C.sigS0 = C.epsR = C.sigR = 0.0;
    C.branch = 0;
    C.eps = C.sig = 0.0;
    C.e = K0;
    T = C;
    return 0;
}

UniaxialMaterial *CastFuse::getCopy() {
    return new CastFuse(getTag(), NLegs, bo, h, Fy, E, L, b, R0, cR1, cR2, a1, a2, a3, a4);
}

void CastFuse::Print(TVL_Stream &s, int flag) {
    s << "Cast Fuse tag: " << getTag() << "\n";
    s << "  Finger Yield Strength: " << Fy << "\n";
    s << "  Finger height: " << h << "\n";
    s << "  Number of fingers: " << NLegs << "\n";
    s << "  Finger Length: " << L << "\n";
}

// Sets plain zeros instead of calling revertToStart, whose formulas would divide by L = 0.
CastFuse::CastFuse()
    : UniaxialMaterial(0, 51), NLegs(0.0), bo(0.0), h(0.0), Fy(0.0), E(0.0), L(0.0), b(0.0), R0(0.0), cR1(0.0),
      cR2(0.0), a1(0.0), a2(0.0), a3(0.0), a4(0.0), K0(0.0), Py(0.0), C{}, T{} {}

// Record: one Vector of 28 (tag, the fourteen parameters, the committed history, Py and K0).
int CastFuse::sendSelf(int commitTag, Channel &theChannel) {
    // Only the committed state is packed, so an uncommitted trial does not travel. The order of
    // the slots must match recvSelf; slot 22 holds the branch, an integer stored as a double.
    static Vector data(28);
    const double v[28] = {double(getTag()), NLegs, bo, h, Fy, E, L, b, R0, cR1, cR2, a1, a2, a3, a4,
                          C.epsMin, C.epsMax, C.epsRef, C.epsS0, C.sigS0, C.epsR, C.sigR, double(C.branch),
                          C.eps, C.sig, C.e, Py, K0};
    for (int i = 0; i < 28; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Cast::sendSelf() - failed to send data\n";
    return res;
}

int CastFuse::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(28);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Cast::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored22;
    // The branch may only be 0, 1 or 2, the values that setTrialStrain tells apart.
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 22, stored22, 0, 2)) {
        errorStream << "Cast::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // the parameters as the command takes them, the committed state; the stiffness and strength
    // (entries 26, 27) are derived again from the parameters
    using RecordChecks::positive;
    if (!MaterialRecordChecks::stored(data, "CastFuse", stored0,
                                      {{1, "NLegs", positive}, {2, "bo", positive}, {3, "h", positive},
                                       {4, "Fy", positive}, {5, "E", positive}, {6, "L", positive},
                                       {7, "b", RecordChecks::ValueRange{-RecordChecks::inf, 1.0, true, true}},
                                       {8, "R0", positive}, {9, "cR1"}, {10, "cR2", positive}, {11, "a1"},
                                       {12, "a2", positive}, {13, "a3"}, {14, "a4", positive}, {15, "epsMin"}, {16, "epsMax"}, {17, "epsRef"}, {18, "epsS0"},
                                       {19, "sigS0"}, {20, "epsR"}, {21, "sigR"}, {23, "eps"}, {24, "sig"},
                                       {25, "e"}, {26, "Py"}, {27, "K0"}}))
        return -1;
    // the yield displacement Py/K0 a normal number, as the command takes it
    if (!std::isnormal(yieldDeformation(data(1), data(2), data(3), data(4), data(5), data(6)))) {
        // Zero, subnormal, infinite and NaN displacements all end up here, because setTrialStrain
        // divides by the yield deformation. The members are still untouched.
        errorStream << "WARNING CastFuse::recvSelf() - " << stored0 << ": stored Fy " << data(4)
                    << " gives no normal yield displacement; record refused\n";
        return -1;
    }
    setTag(stored0);
    NLegs = data(1), bo = data(2), h = data(3), Fy = data(4), E = data(5), L = data(6), b = data(7);
    R0 = data(8), cR1 = data(9), cR2 = data(10), a1 = data(11), a2 = data(12), a3 = data(13), a4 = data(14);
    C.epsMin = data(15), C.epsMax = data(16), C.epsRef = data(17), C.epsS0 = data(18), C.sigS0 = data(19);
    C.epsR = data(20), C.sigR = data(21), C.branch = stored22;
    C.eps = data(23), C.sig = data(24), C.e = data(25);
    // Must follow the assignments above, since it reads the members and not the record.
    deriveStiffnessAndStrength();
    // the received state is a committed one; a response asked for before the next trial is its
    T = C;
    return res;
}
