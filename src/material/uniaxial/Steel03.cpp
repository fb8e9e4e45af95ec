/*
 * Evaluates a cyclic steel stress-strain law in one dimension, following a smooth curve from the
 * last reversal point towards a hardening bound line. setTrialStrain rebuilds the trial state T
 * from the committed state C on each call, so a solver can try several strains before commitState
 * copies T to C. determineTrialState starts the first loading branch, detects reversals from the
 * sign of the strain step and evaluates the curve. sendSelf and recvSelf carry the parameters and
 * C in one Vector, whose entry order the two must share.
 */
#include "material/uniaxial/Steel03.h"

#include <algorithm>
#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

Steel03::Steel03(int tag, double FY, double E, double B, double R, double CR1, double CR2, double A1, double A2,
                 double A3, double A4)
    : UniaxialMaterial(tag, 23), fy(FY), E0(E), b(B), r(R), cR1(CR1), cR2(CR2), a1(A1), a2(A2), a3(A3), a4(A4) {
    revertToStart();
}

// Gives the curve exponent R for an excursion xi measured in yield strains; a smaller R makes a
// rounder knee. With both constants below 0.1 it takes the largest of three straight lines: r = 20
// and xi = 4 give max(2, 3.43, -4) = 3.43.
double Steel03::transition(double xi) const {
    xi = std::fabs(xi);
    if (cR1 < 0.1 && cR2 < 0.1)
        return std::max({0.1 * r, 0.2 * r - xi / 7.0, 0.6 * r - 4.0 * xi});
    double R = r * (1.0 - cR1 * xi / (xi + cR2));
    // A negative R, possible when cR1 exceeds 1, becomes a tiny positive number, because the curve
    // is raised to the power 1/R.
    return R < 0.0 ? 1.0e-8 : R;
}

int Steel03::setTrialStrain(double strain, double strainRate) {
    T = C;
    const double dStrain = strain - C.strain;
    // A step within double rounding leaves T equal to C, strain included, so the committed
    // response is returned.
    if (std::fabs(dStrain) > 2.220446049250313e-16) {
        T.strain = strain;
        determineTrialState(dStrain);
    }
    return 0;
}

int Steel03::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

void Steel03::determineTrialState(double dStrain) {
    const double K = fy * (1.0 - b);
    const double Esh = b * E0;
    const double epsY = fy / E0;
    const double eps = T.strain;

    // sigE is the elastic stress at the new strain. cP and cN use the shifts as they stood before
    // this step, so a shift updated below first moves its bound at a later reversal.
    const double sigE = C.stress + E0 * dStrain;
    const double cP = T.shiftP * K;
    const double cN = T.shiftN * K;

    // First loading: the extremes become +-fy/E0 and the bound is met at the yield strain. epsR
    // and sigR stay zero, so later steps on this branch continue the same curve through the
    // general formula at the end, with Q = fy / epsY = E0.
    if (T.dir == 0) {
        T.epsMax = epsY;
        T.epsMin = -epsY;
        if (dStrain > 0.0) {
            T.epsS0 = epsY;
            T.sigS0 = fy;
            T.epsRef = epsY;
            T.dir = 1;
        } else {
            T.epsS0 = -epsY;
            T.sigS0 = -fy;
            T.epsRef = -epsY;
            T.dir = -1;
        }
        const double t = 1.0 + std::pow(std::fabs(eps / epsY), T.R);
        T.stress = E0 * (1.0 - b) * eps / std::pow(t, 1.0 / T.R) + Esh * eps;
        T.tangent = E0 * (1.0 - b) / std::pow(t, 1.0 / T.R + 1.0) + Esh;
    }
    if (T.dir == 1 && dStrain < 0.0) {
        T.dir = -1;
        // The extreme has to be updated before shiftN, which grows with the whole strain range
        // reached so far.
        T.epsMax = std::max(T.epsMax, C.strain);
        T.epsRef = T.epsMin;
        T.shiftN = 1.0 + a1 * std::pow((T.epsMax - T.epsMin) / (2.0 * a2 * epsY), 0.8);
        T.epsR = C.strain;
        T.sigR = C.stress;
        // (epsS0, sigS0) is where the elastic line through the committed point meets the bound Esh
        // * strain - cN; the trial strain cancels out. With E0 = 200000, fy = 400, b = 0, shiftN =
        // 1 and a reversal at strain 0.01 and stress 400, it is (0.006, -400). With epsMin =
        // -0.002 the excursion is then 0.008 / 0.002 = 4.
        T.epsS0 = eps / (1.0 - b) + (sigE + cN) / (E0 * (b - 1.0));
        T.sigS0 = (b * sigE + b * cN - Esh * eps) / (b - 1.0) - cN;
        T.R = transition((T.epsS0 - T.epsMin) / epsY);
    } else if (T.dir == -1 && dStrain > 0.0) {
        T.dir = 1;
        T.epsMin = std::min(T.epsMin, C.strain);
        T.epsRef = T.epsMax;
        T.shiftP = 1.0 + a3 * std::pow((T.epsMax - T.epsMin) / (2.0 * a4 * epsY), 0.8);
        T.epsR = C.strain;
        T.sigR = C.stress;
        // Mirror case: the elastic line meets the upper bound Esh * strain + cP.
        T.epsS0 = (cP - sigE) / (E0 * (1.0 - b)) + eps / (1.0 - b);
        T.sigS0 = (b * cP - b * sigE + Esh * eps) / (1.0 - b) + cP;
        T.R = transition((T.epsMax - T.epsS0) / epsY);
    }
    // Tests the committed direction, because a first step from the virgin state already has its
    // stress and tangent.
    if (C.dir != 0) {
        const double Q = (T.sigS0 - T.sigR) / (T.epsS0 - T.epsR);
        const double x = (eps - T.epsR) / (T.epsS0 - T.epsR);
        const double t = 1.0 + std::pow(std::fabs(x), T.R);
        T.stress = T.sigR + Q * (eps - T.epsR) * (b + (1.0 - b) / std::pow(t, 1.0 / T.R));
        // Exact derivative of the stress above with respect to eps, so the two lines must change
        // together.
        T.tangent = Q * (b + (1.0 - b) / std::pow(t, 1.0 / T.R + 1.0));
    }
}

int Steel03::commitState() {
    C = T;
    return 0;
}

int Steel03::revertToLastCommit() {
    T = C;
    return 0;
}

// Reads E0, r, cR1 and cR2, so constructors may call it only once the parameters are set.
int Steel03::revertToStart() {
    C.epsMin = C.epsMax = 0.0;
    C.shiftP = C.shiftN = 1.0;
    C.dir = 0;
    C.epsS0 = C.sigS0 = C.epsR = C.sigR = C.epsRef = 0.0;
    C.strain = C.stress = 0.0;
    C.tangent = E0;
    C.R = transition(0.0);
    T = C;
    return 0;
}

// Builds the copy through the constructor so that its reference members bind to its own T; a
// memberwise copy would leave them referring to the source's T. The caller has to delete the
// result.
UniaxialMaterial *Steel03::getCopy() {
    auto *theCopy = new Steel03(getTag(), fy, E0, b, r, cR1, cR2, a1, a2, a3, a4);
    theCopy->C = C;
    theCopy->T = T;
    return theCopy;
}

void Steel03::Print(TVL_Stream &s, int flag) {
    s << "Steel03 tag: " << getTag() << "\n";
    s << " fy: " << fy << " ";
    s << "  E0: " << E0 << " ";
    s << "  b: " << b << " ";
    s << "  r:  " << r << " cR1: " << cR1 << " cR2: " << cR2 << "\n";
    s << "  a1: " << a1 << " ";
    s << "  a2: " << a2 << " ";
    s << "  a3: " << a3 << " ";
    s << "  a4: " << a4 << " ";
}

Steel03::Steel03()
    : UniaxialMaterial(0, 23), fy(0.0), E0(0.0), b(0.0), r(0.0), cR1(0.0), cR2(0.0), a1(0.0), a2(0.0), a3(0.0),
      a4(0.0) {
    revertToStart();
}

// Record: one Vector of 25 (tag, the ten parameters, the committed history).
int Steel03::sendSelf(int commitTag, Channel &theChannel) {
    // The static buffer is shared by all objects of the class and overwritten on each call.
    static Vector data(25);
    const double v[25] = {double(getTag()), fy, E0, b, r, cR1, cR2, a1, a2, a3, a4, C.epsMin, C.epsMax,
                          C.shiftP, C.shiftN, double(C.dir), C.epsS0, C.sigS0, C.epsR, C.sigR, C.epsRef,
                          C.strain, C.stress, C.tangent, C.R};
    for (int i = 0; i < 25; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Steel03::sendSelf() - failed to send data\n";
    return res;
}

int Steel03::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(25);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Steel03::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored15;
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 15, stored15, -1, 1)) {
        errorStream << "Steel03::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // b = 1 is excluded because the bound intersection divides by 1 - b. Entry 15, the direction,
    // has passed the integer check, so the finite checks go around it.
    if (!MaterialRecordChecks::stored(data, "Steel03", stored0,
                                      {{1, "fy", RecordChecks::positive}, {2, "E0", RecordChecks::positive},
                                       MaterialRecordChecks::except(3, "b", 1.0), {4, "r", RecordChecks::positive},
                                       {5, "cR1"}, {6, "cR2"}, {7, "a1"}, {8, "a2", RecordChecks::positive}, {9, "a3"},
                                       {10, "a4", RecordChecks::positive}}) ||
        // the curvature's strain constant, where the curvature uses it (not both constants below 0.1)
        !((data(5) < 0.1 && data(6) < 0.1) ||
          MaterialRecordChecks::checked(data(6), "Steel03", stored0, {6, "cR2", RecordChecks::positive})) ||
        !RecordChecks::finiteEntries(data, "Steel03", stored0, "committed state", 11, 15) ||
        !RecordChecks::finiteEntries(data, "Steel03", stored0, "committed state", 16, 25))
        return -1;
    setTag(stored0);
    fy = data(1), E0 = data(2), b = data(3), r = data(4), cR1 = data(5), cR2 = data(6);
    a1 = data(7), a2 = data(8), a3 = data(9), a4 = data(10);
    C.epsMin = data(11), C.epsMax = data(12), C.shiftP = data(13), C.shiftN = data(14);
    C.dir = stored15;
    C.epsS0 = data(16), C.sigS0 = data(17), C.epsR = data(18), C.sigR = data(19), C.epsRef = data(20);
    C.strain = data(21), C.stress = data(22), C.tangent = data(23), C.R = data(24);
    // Only committed values travel, so the trial state restarts from them.
    T = C;
    return res;
}
