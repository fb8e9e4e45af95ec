/*
 * Gives the stress for a slip with memory of its path: an envelope that is straight up to sy,
 * curved up to su and flat beyond, plus unloading and reloading curves between the extremes
 * reached so far. C is the committed state and T the trial state; each trial starts by copying C
 * into T, so trials leave the committed history alone. Until the committed state has yielded, the
 * envelope alone gives the stress; afterwards travel picks the curve.
 */
#include "material/uniaxial/Bond_SP01.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

Bond_SP01::Bond_SP01(int tag, double FY, double SY, double FU, double SU, double B, double r)
    : UniaxialMaterial(tag, 27), fy(FY), sy(SY), fu(FU), su(SU), b(B), R(r), Cd(0.0), db(1.0), fc(4.35), lba(0.0) {
    init(false);
}

Bond_SP01::Bond_SP01(int tag, double FY, double SY, double FU, double SU, double B, double r, double CD,
                     double DB, double FC, double LA)
    : UniaxialMaterial(tag, 27), fy(FY), sy(SY), fu(FU), su(SU), b(B), R(r), Cd(CD), db(DB), fc(FC), lba(LA) {
    init(true);
}

void Bond_SP01::init(bool longForm) {
    if (fy >= 1000.0 || sy >= 1.0) {
        if (longForm)
            errorStream << "WARNING: For the Strain-Penetration Model: input values in ksi and in." << "\n";
        else
            errorStream << "WARNING: WARNING: For the Strain-Penetration Model: input values in ksi and in." << "\n";
    }
    // K has to be set before revertToStart, which stores it as the starting stiffness; fy = 60 and
    // sy = 0.02 give K = 3000.
    K = fy / sy;
    Re = 1.01;
    sinit = 0.04 * std::pow(0.4, 2.5);
    revertToStart();
}

// Besides returning the stress this writes T.tangent and may set T.yielded, so a caller that wants
// only the value has to restore the tangent.
double Bond_SP01::envelope(double s) {
    if (std::fabs(s) > sy)
        T.yielded = 1;
    if (std::fabs(s) < machineEps) {
        T.tangent = K;
        return 0.0;
    }
    if ((s > 0.0 && s <= sy) || (s >= -sy && s <= 0.0)) {
        T.tangent = K;
        return K * s;
    }
    if (s >= su) {
        T.tangent = 0.0;
        return fu;
    }
    if (s <= -su) {
        T.tangent = 0.0;
        return -fu;
    }
    // w runs from 0 at sy towards infinity at su, which joins the curve to fy and fu. With fy =
    // 60, fu = 90, sy = 0.02, su = 0.7 and b = 0.5, a slip of 0.36 gives mu = 34, st = 17, w = 1
    // and a stress near 88.4.
    const double mu = (su - sy) / sy;
    const double st = (std::fabs(s) - sy) / sy;
    const double w = st / (mu - st);
    const double A = std::pow(1.0 / (mu * b), Re);
    const double S = A + std::pow(w, Re);
    T.tangent = K * std::pow(mu, 1.0 - Re) / (std::pow(b, Re) * (mu - st) * (mu - st) * std::pow(S, 1.0 + 1.0 / Re));
    const double f = fy + (fu - fy) * w / std::pow(S, 1.0 / Re);
    return s > 0.0 ? f : -f;
}

// Runs from (sa, fa) towards (st, ft): Q is 0 at the start, giving fa, and grows without limit
// near st, where the stress nears ft. The slip s must stop short of st, where r - P is 0, and ft
// must not be 0 because P and r divide by ft / k.
void Bond_SP01::reload(double s, double sa, double fa, double st, double ft, double k) {
    const double P = (s - sa) / (ft / k);
    const double r = (st - sa) / (ft / k);
    const double Q = P / (r - P);
    const double m = R + std::pow((s - sa) / (st - sa), 1.0 / (R * R)) * (1.01 - R);
    const double S = std::pow(r, -m) + std::pow(Q, m);
    T.stress = fa + (ft - fa) * Q / std::pow(S, 1.0 / m);
    T.tangent = k * std::pow(r, 1.0 - m) / ((r - P) * (r - P) * std::pow(S, 1.0 / m + 1.0));
}

// The turning point is the committed slip and stress, because T.slip already holds the new trial.
// It has to run before travel, which reads T.sr, T.fr and T.Kr.
void Bond_SP01::reverse(int newDir) {
    if (T.dir == 1)
        T.smax = std::max(T.smax, C.slip);
    else if (T.dir == -1)
        T.smin = std::min(T.smin, C.slip);
    T.sr = C.slip;
    T.fr = C.stress;
    T.Kr = K;
    T.dir = newDir;
}

// Travel after yielding, positive or negative, with the extremes and their envelope stresses
// taken at entry.
void Bond_SP01::travel(double s, bool positive, double fmax, double fmin, double smaxIn, double sminIn) {
    // Slip at which straight unloading from the turning point reaches zero stress. For sr = 0.1,
    // fr = 60 and Kr = 3000 it is 0.08: moving back, a slip of 0.09 gives a stress of 30 on the
    // line, and below 0.08 the curve heads for the opposite extreme.
    const double s0 = T.sr - T.fr / T.Kr;
    if (positive) {
        if (s >= smaxIn) {
            T.stress = envelope(s);
        } else if (s0 > T.sr) {
            if (s >= s0) {
                reload(s, s0, 0.0, smaxIn, fmax, K);
            } else {
                T.stress = T.fr * (s - s0) / (T.sr - s0);
                T.tangent = K;
            }
        } else {
            reload(s, T.sr, T.fr, smaxIn, fmax, T.Kr);
        }
    } else {
        if (s <= sminIn) {
            T.stress = envelope(s);
        } else if (T.sr > s0) {
            if (s <= s0) {
                reload(s, s0, 0.0, sminIn, fmin, K);
            } else {
                T.stress = T.fr * (s - s0) / (T.sr - s0);
                T.tangent = K;
            }
        } else {
            reload(s, T.sr, T.fr, sminIn, fmin, T.Kr);
        }
    }
}

int Bond_SP01::setTrialStrain(double s, double strainRate) {
    T = C;
    T.slip = s;
    const double ds = s - C.slip;
    if (std::fabs(ds) <= machineEps)
        return 0;
    if (T.dir == 0) {
        T.stress = envelope(s);
        if (ds > 0.0) {
            T.dir = 1;
            // Gives the side not yet visited a non-zero extreme; with 0 its envelope stress would
            // be 0, and reload would divide by it after a turn.
            T.smin = -sinit;
        } else {
            T.dir = -1;
            T.smax = sinit;
        }
        return 0;
    }
    if (C.yielded == 0) {
        T.stress = envelope(s);
        if ((T.dir == 1 && ds < 0.0) || (T.dir == -1 && ds > 0.0))
            reverse(-T.dir);
        return 0;
    }
    // Read before reverse runs, yet still current in travel: a turn changes only the extreme on
    // the side being left, and travel uses the one ahead.
    const double smaxIn = T.smax, sminIn = T.smin;
    State saved = T;
    const double fmax = envelope(smaxIn);
    const double fmin = envelope(sminIn);
    // the envelope evaluations above only read the extremes: keep the entry tangent and flags
    const int yieldedAfter = T.yielded;
    T = saved;
    T.yielded = yieldedAfter;
    if (T.dir == 1 && ds > 0.0) {
        travel(s, true, fmax, fmin, smaxIn, sminIn);
    } else if (T.dir == -1 && ds < 0.0) {
        travel(s, false, fmax, fmin, smaxIn, sminIn);
    } else if (T.dir == 1) {
        reverse(-1);
        travel(s, false, fmax, fmin, smaxIn, sminIn);
    } else {
        reverse(1);
        travel(s, true, fmax, fmin, smaxIn, sminIn);
    }
    return 0;
}

int Bond_SP01::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = T.stress;
    tangent = T.tangent;
    return 0;
}

int Bond_SP01::commitState() {
    C = T;
    return 0;
}

int Bond_SP01::revertToLastCommit() {
    T = C;
    return 0;
}

int Bond_SP01::revertToStart() {
    C.sr = C.fr = 0.0;
    C.Kr = K;
    C.smax = C.smin = 0.0;
    C.dir = 0;
    C.yielded = 0;
    C.slip = C.stress = 0.0;
    C.tangent = K;
    T = C;
    return 0;
}

UniaxialMaterial *Bond_SP01::getCopy() {
    auto *theCopy = new Bond_SP01(getTag(), fy, sy, fu, su, b, R, Cd, db, fc, lba);
    // The constructor has reset both states, so they are copied over afterwards.
    theCopy->C = C;
    theCopy->T = T;
    return theCopy;
}

void Bond_SP01::Print(TVL_Stream &s, int flag) {
    s << "Bond_SP01 tag: " << getTag() << "\n";
    s << "  sy: " << sy << " ";
    s << "  fy: " << fy << " ";
    s << "  su: " << su << " ";
    s << "  fu: " << fu << " ";
    s << "  Kz: " << b << " ";
    s << "  R: " << R << " ";
    s << "  Cd: " << Cd << " ";
    s << "  db: " << db << " ";
    s << "  fc: " << fc << " ";
    s << "  lba:" << lba << " ";
}
