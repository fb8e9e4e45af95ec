/*
 * Computes the stress and tangent of a smooth steel curve and keeps two copies of its history,
 * committed and trial. A trial strain is judged against the committed point: it continues the
 * current branch, or starts a new one when the strain increment changes sign. Trial updates may be
 * repeated freely within a step, because only commitState() moves the trial values into the
 * committed ones and revertToLastCommit() moves them back. The group calls run the same updates
 * over many materials, and sendSelf() and recvSelf() carry parameters and committed history in one
 * vector.
 */
#include "material/uniaxial/Steel02.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"

Steel02::Steel02(int tag, double fy, double e0, double B, double r0, double cr1, double cr2, double A1,
                 double A2, double A3, double A4, double sigInit)
    : UniaxialMaterial(tag, 26), Fy(fy), E0(e0), b(B), R0(r0), cR1(cr1), cR2(cr2), a1(A1), a2(A2), a3(A3),
      a4(A4), sigini(sigInit) {
    // Must follow the member initialisers, since the virgin state is computed from Fy, E0 and
    // sigini.
    setVirgin();
}

// With a1 = a3 = 0 the shift of both asymptotes stays 1; a2 = a4 = 1 keeps the divisors in the
// reversal formulas nonzero.
Steel02::Steel02(int tag, double fy, double e0, double B, double r0, double cr1, double cr2)
    : Steel02(tag, fy, e0, B, r0, cr1, cr2, 0.0, 1.0, 0.0, 1.0, 0.0) {}

Steel02::Steel02(int tag, double fy, double e0, double B)
    : Steel02(tag, fy, e0, B, 15.0, 0.925, 0.15, 0.0, 1.0, 0.0, 1.0, 0.0) {}

// An all-zero material whose parameters recvSelf() can fill in.
Steel02::Steel02() : Steel02(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

void Steel02::setVirgin() {
    konP = 0;
    // The test on E0 keeps the all-zero material from dividing by zero.
    const double epsy = E0 != 0.0 ? Fy / E0 : 0.0;
    epsmaxP = epsy;
    epsminP = -epsy;
    epsplP = 0.0;
    epss0P = sigs0P = 0.0;
    epssrP = sigsrP = 0.0;
    epsP = sigP = 0.0;
    eP = E0;
    if (sigini != 0.0) {
        // The committed point starts on the elastic line at the initial stress: sigini = 100 with
        // E0 = 200000 gives a strain of 0.0005.
        epsP = sigini / E0;
        sigP = sigini;
    }
    epsmin = epsminP;
    epsmax = epsmaxP;
    epspl = epsplP;
    epss0 = epss0P;
    sigs0 = sigs0P;
    epsr = epssrP;
    sigr = sigsrP;
    kon = konP;
    eps = 0.0;
    sig = 0.0;
    e = E0;
}

int Steel02::setTrialStrain(double trialStrain, double strainRate) {
    const double Esh = b * E0;
    const double epsy = Fy / E0;

    // The same offset as in setVirgin(), so a trial strain of 0 on a virgin material gives deps =
    // 0 and a stress of sigini.
    eps = sigini != 0.0 ? trialStrain + sigini / E0 : trialStrain;
    const double deps = eps - epsP;

    // Restart from the committed history, so that a branch chosen by an earlier trial of the same
    // step leaves no trace.
    epsmax = epsmaxP;
    epsmin = epsminP;
    epspl = epsplP;
    epss0 = epss0P;
    sigs0 = sigs0P;
    epsr = epssrP;
    sigr = sigsrP;
    kon = konP;

    // Codes 0 and 3 both mean no loading direction yet; 1 is loading towards tension and 2 towards
    // compression.
    if (kon == 0 || kon == 3) {
        if (std::fabs(deps) < 10.0 * 2.220446049250313e-16) {
            e = E0;
            sig = sigini;
            kon = 3;
            return 0;
        }
        // The first branch keeps the committed reversal point, the origin after setVirgin(), and
        // aims at the yield point on the side of the increment.
        epsmax = epsy;
        epsmin = -epsy;
        if (deps < 0.0) {
            kon = 2;
            epss0 = epsmin;
            sigs0 = -Fy;
            epspl = epsmin;
        } else {
            kon = 1;
            epss0 = epsmax;
            sigs0 = Fy;
            epspl = epsmax;
        }
    } else if (kon == 2 && deps > 0.0) {
        // reversal from negative loading: new branch towards the tensile asymptote
        kon = 1;
        // The branch starts at the last committed point, not at an earlier trial, so its origin
        // does not depend on the iterations.
        epsr = epsP;
        sigr = sigP;
        if (epsP < epsmin)
            epsmin = epsP;
        // The strain range so far in units of a4 yield ranges: epsy = 0.002, epsmax = 0.002,
        // epsmin = -0.006 and a4 = 1 give d1 = 2 and shft = 1 + 1.741 a3.
        const double d1 = (epsmax - epsmin) / (2.0 * (a4 * epsy));
        const double shft = 1.0 + a3 * std::pow(d1, 0.8);
        // Where the line of slope E0 through the reversal point meets the shifted asymptote; b = 1
        // would make the two parallel and the divisor zero. With Fy = 400, E0 = 200000, b = 0.01,
        // shft = 1 and a reversal at (-0.01, -410), epss0 = -1194 / 198000 = -0.00603 and sigs0 =
        // 383.9.
        epss0 = (Fy * shft - Esh * epsy * shft - sigr + E0 * epsr) / (E0 - Esh);
        sigs0 = Fy * shft + Esh * (epss0 - epsy * shft);
        epspl = epsmax;
    } else if (kon == 1 && deps < 0.0) {
        // reversal from positive loading: new branch towards the compressive asymptote
        kon = 2;
        epsr = epsP;
        sigr = sigP;
        if (epsP > epsmax)
            epsmax = epsP;
        const double d1 = (epsmax - epsmin) / (2.0 * (a2 * epsy));
        const double shft = 1.0 + a1 * std::pow(d1, 0.8);
        // The mirror image of the tensile case: the yield terms change sign, while the reversal
        // point enters unchanged.
        epss0 = (Esh * epsy * shft - Fy * shft - sigr + E0 * epsr) / (E0 - Esh);
        sigs0 = Esh * (epss0 + epsy * shft) - Fy * shft;
        epspl = epsmin;
    }

    // On first loading epspl equals epss0, so xi = 0 and R = R0, the sharpest knee for positive
    // cR1 and cR2. A larger plastic excursion lowers R and rounds the curve: R0 = 15, cR1 = 0.925,
    // cR2 = 0.15 and xi = 1 give R = 2.93.
    const double xi = std::fabs((epspl - epss0) / epsy);
    const double R = R0 * (1.0 - (cR1 * xi) / (cR2 + xi));
    // Normalised strain: 0 at the reversal point, 1 at the intersection of the two lines.
    const double epsrat = (eps - epsr) / (epss0 - epsr);
    const double dum1 = 1.0 + std::pow(std::fabs(epsrat), R);
    const double dum2 = std::pow(dum1, 1.0 / R);

    sig = b * epsrat + (1.0 - b) * epsrat / dum2;
    sig = sig * (sigs0 - sigr) + sigr;
    // The exact derivative of the normalised curve, scaled back by the chain rule on the next
    // line. At the reversal point it is 1, so the branch leaves with the slope of its elastic
    // line.
    e = b + (1.0 - b) / (dum1 * dum2);
    e = e * (sigs0 - sigr) / (epss0 - epsr);
    return 0;
}

// The group's own update, without a virtual call per material (see UniaxialMaterial::setTrialGroup).
int Steel02::setTrialGroup(UniaxialMaterial *const *group, int n, const double *strain, double *stress,
                      double *tangent) {
    int res = 0;
    for (int i = 0; i < n; i++) {
        Steel02 *m = static_cast<Steel02 *>(group[i]);
        // The unchecked cast requires that the whole group be Steel02. A failing material would
        // leave its stress and tangent entries untouched while the loop goes on, and the codes are
        // summed.
        const int r = m->Steel02::setTrialStrain(strain[i]);
        if (r != 0) {
            errorStream << "UniaxialMaterial::setTrial() - material failed in setTrialStrain()\n";
            res += r;
            continue;
        }
        stress[i] = m->sig;
        tangent[i] = m->e;
    }
    return res;
}

int Steel02::commitGroup(UniaxialMaterial *const *group, int n) {
    int res = 0;
    for (int i = 0; i < n; i++)
        res += static_cast<Steel02 *>(group[i])->Steel02::commitState();
    return res;
}

int Steel02::commitState() {
    epsminP = epsmin;
    epsmaxP = epsmax;
    epsplP = epspl;
    epss0P = epss0;
    sigs0P = sigs0;
    epssrP = epsr;
    sigsrP = sigr;
    konP = kon;
    eP = e;
    sigP = sig;
    epsP = eps;
    return 0;
}

// Restores what commitState() saved, so a history variable added to one must be added to the
// other, and to setTrialStrain(), setVirgin() and the record.
int Steel02::revertToLastCommit() {
    epsmin = epsminP;
    epsmax = epsmaxP;
    epspl = epsplP;
    epss0 = epss0P;
    sigs0 = sigs0P;
    epsr = epssrP;
    sigr = sigsrP;
    kon = konP;
    e = eP;
    sig = sigP;
    eps = epsP;
    return 0;
}

int Steel02::revertToStart() {
    setVirgin();
    return 0;
}

UniaxialMaterial *Steel02::getCopy() {
    // Only the parameters and the tag are passed on: the copy starts virgin, whatever history this
    // material has.
    return new Steel02(getTag(), Fy, E0, b, R0, cR1, cR2, a1, a2, a3, a4, sigini);
}

void Steel02::Print(TVL_Stream &s, int flag) {
    s << "Steel02:(strain, stress, tangent) " << eps << " " << sig << " " << e << "\n";
}

// Record: a Vector of 23, the ten parameters, the committed history (epsmin, epsmax, epspl,
// epss0, sigs0, epsr, sigr, branch), the committed strain, stress and tangent, the tag, sigini.
int Steel02::sendSelf(int commitTag, Channel &theChannel) {
    // One buffer shared by all Steel02 objects, refilled in full on each call. The positions must
    // match the indices recvSelf() reads.
    static Vector data(23);
    const double values[23] = {Fy,     E0,      b,      R0,     cR1,    cR2,    a1,    a2,
                               a3,     a4,      epsminP, epsmaxP, epsplP, epss0P, sigs0P, epssrP,
                               sigsrP, static_cast<double>(konP), epsP, sigP, eP, static_cast<double>(getTag()), sigini};
    for (int i = 0; i < 23; i++) data(i) = values[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "Steel02::sendSelf() - failed to sendSelf\n";
        return -1;
    }
    return 0;
}

int Steel02::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(23);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "Steel02::recvSelf() - failed to recvSelf\n";
        return -1;
    }
    // the integers of the record, as the class writes them
    int stored17, stored21;
    // The checks work on the buffer and on locals, so a rejected record leaves the material's
    // members as they were.
    if (!RecordChecks::storedInt(data, 17, stored17, 0, 3) ||
        !RecordChecks::storedInt(data, 21, stored21)) {
        errorStream << "Steel02::recvSelf() - failed to recvSelf\n";
        return -1;
    }
    using MaterialRecordChecks::except;
    if (!MaterialRecordChecks::stored(data, "Steel02", stored21,
                                      {{0, "fy", RecordChecks::positive}, {1, "E", RecordChecks::positive}, except(2, "b", 1.0),
                                       {3, "R0", RecordChecks::positive}, {4, "cR1"}, {5, "cR2", RecordChecks::positive},
                                       {6, "a1"}, {7, "a2", RecordChecks::positive}, {8, "a3"},
                                       {9, "a4", RecordChecks::positive},
                                       {10, "epsminP"}, {11, "epsmaxP"}, {12, "epsplP"}, {13, "epss0P"},
                                       {14, "sigs0P"}, {15, "epssrP"}, {16, "sigsrP"}, {18, "epsP"}, {19, "sigP"},
                                       {20, "eP"}, {22, "sigInit"}}))
        return -1;
    // Slot 17 is null because the branch code is an integer and is assigned separately from its
    // checked value.
    double *fields[21] = {&Fy, &E0, &b, &R0, &cR1, &cR2, &a1, &a2, &a3, &a4, &epsminP,
                          &epsmaxP, &epsplP, &epss0P, &sigs0P, &epssrP, &sigsrP, nullptr, &epsP, &sigP, &eP};
    for (int i = 0; i < 21; i++)
        if (fields[i] != nullptr) *fields[i] = data(i);
    konP = stored17;
    setTag(stored21);
    sigini = data(22);
    // The trial state is not in the record; it is set equal to the committed one, as after
    // revertToLastCommit().
    epsmin = epsminP;
    epsmax = epsmaxP;
    epspl = epsplP;
    epss0 = epss0P;
    sigs0 = sigs0P;
    epsr = epssrP;
    sigr = sigsrP;
    kon = konP;
    eps = epsP;
    sig = sigP;
    e = eP;
    return 0;
}
