/*
 * Computes a pinched hysteresis with a curved backbone, a descending branch and softened
 * reloading, by means of a numbered state machine. setTrialStrain copies the committed state C
 * into T and calls handle until one state accepts the strain and writes stress and tangent through
 * result. A state that does not accept it names its successor in T.state. The extremes, reloading
 * targets and last strain kept in T steer later steps once commitState stores them. computeDerived
 * must have run before the first trial, since the handlers use its slopes and limits.
 */
#include "material/uniaxial/hysteretic/TARNMaterial.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"

namespace {
enum Outcome { Done, SamePass, NextPass };
}

TARNMaterial::TARNMaterial(int tag, double f0, double fi, double du, double s0, double r1, double r2, double r3,
                           double r4, double alpha, double beta)
    : UniaxialMaterial(tag, 41), F0(f0), FI(fi), DU(du), S0(s0), R1(r1), R2(r2), R3(r3), R4(r4), ALPHA(alpha),
      BETA(beta), tolerance(1.0e-6) {
    computeDerived();
    revertToStart();
}

// The derived values are set to zero directly because computeDerived would divide zero by zero;
// recvSelf runs it once the parameters are in.
TARNMaterial::TARNMaterial()
    : UniaxialMaterial(0, 41), F0(0.0), FI(0.0), DU(0.0), S0(0.0), R1(0.0), R2(0.0), R3(0.0), R4(0.0), ALPHA(0.0),
      BETA(0.0), tolerance(1.0e-6), K1(0.0), Kdes(0.0), Kun(0.0), Kpin(0.0), delta0(0.0), Fu(0.0), xLimit(0.0),
      vRoot(0.0) {}

void TARNMaterial::computeDerived() {
    K1 = R1 * S0;
    Kdes = R2 * S0;
    Kun = R3 * S0;
    Kpin = R4 * S0;
    delta0 = F0 / S0;
    // envelope reads K1, so K1 has to be set before this call.
    Fu = envelope(DU);
    // The usable strain ends where the descending line reaches zero or meets the lower pinching
    // line Kpin x - FI, whichever comes first. With DU = 10, Fu = 20, Kdes = -2, FI = 5 and Kpin =
    // 0.5, xZero is 20 and xCross is (5 + 20 + 20)/2.5 = 18. Both lines give 4 at 18, so xLimit is
    // 18.
    const double xZero = DU - Fu / Kdes;
    const double xCross = (FI + Fu - Kdes * DU) / ((R4 - R2) * S0);
    xLimit = xCross < xZero ? xCross : xZero;
    // v: where the backbone meets the upper pinching line FI + Kpin y, by bisection on [0, 2 DU];
    // the bracket is halved at most 200 times (far below the tolerance in any practical case).
    double lo = 0.0, hi = 2.0 * DU, mid, f;
    int halvings = 0;
    do {
        // At y = 0 the difference f is -FI, so a negative f means the root lies further out. If f
        // stays negative over the whole bracket, mid runs to its upper end 2 DU.
        mid = 0.5 * (lo + hi);
        f = envelope(mid) - (FI + Kpin * mid);
        if (f >= 0.0)
            hi = mid;
        else
            lo = mid;
    } while (std::fabs(f) > tolerance && ++halvings < 200);
    vRoot = std::fabs(mid);
}

// Valid for y >= 0: callers pass the absolute strain and negate the result on the negative side.
// The curve leaves zero with slope S0 and tends to the line F0 + K1 y.
double TARNMaterial::envelope(double y) const { return (F0 + K1 * y) * (1.0 - std::exp(-S0 * y / F0)); }

double TARNMaterial::envelopeSlope(double y) const {
    // Product rule applied to envelope; at y = 0 it gives exactly S0.
    const double e = std::exp(-S0 * y / F0);
    return (S0 / F0) * (F0 + K1 * y) * e + K1 * (1.0 - e);
}

// lastStrain is the strain the next trial compares with to detect a reversal. The lines that start
// at a reversal point pass keepLast, so that point remains their anchor over several committed
// steps; moving it would shift the line.
void TARNMaterial::result(double x, double stress, double tangent, bool keepLast) {
    T.stress = stress;
    T.tangent = tangent;
    if (!keepLast)
        T.lastStrain = x;
}

int TARNMaterial::setTrialStrain(double x, double) {
    T = C;
    T.strain = x;
    // Once committed, state 0 is permanent until revertToStart: each later trial lands here
    // whatever its strain. The tiny stiffness keeps the tangent nonzero. A failing strain that is
    // only tried does no harm, as the next trial starts from C again.
    if (std::fabs(x) >= xLimit || C.state == 0) {
        T.state = 0;
        T.tangent = 1.0e-8;
        T.stress = 1.0e-8 * x;
        errorStream << "Strain too large" << "\n";
        return 0;
    }
    double v = C.state == 5 ? -vRoot : vRoot;
    // d stays the committed last strain throughout the passes, even after result has changed
    // T.lastStrain.
    const double d = C.lastStrain;
    for (int pass = 0; pass < 10; pass++) {
        int outcome = SamePass;
        // Both SamePass and NextPass run the successor state; NextPass also ends the inner loop
        // and uses up one of the ten passes. The two bounds end the search even if states keep
        // handing the strain to each other.
        for (int step = 0; step < 16 && outcome == SamePass; step++)
            outcome = handle(x, d, v);
        if (outcome == Done)
            return 0;
    }
    // the passes are used up: the committed stress and tangent stand
    T.stress = C.stress;
    T.tangent = C.tangent;
    return 0;
}

int TARNMaterial::handle(double x, double d, double &v) {
    const double ax = std::fabs(x), ad = std::fabs(d);
    const double pinchGap = (R4 - R3) * S0;  // slope difference of the pinching and unloading lines
    switch (T.state) {
    case 1: {
        // Backbone without recorded extremes, used up to 5% past the root v. Beyond that, state 2
        // takes over and starts recording.
        const double X1 = 1.05 * std::fabs(v);
        if (x >= 0.0 && x <= X1) {
            result(x, envelope(x), envelopeSlope(x), false);
            return Done;
        }
        if (x < 0.0 && x >= -X1) {
            result(x, -envelope(ax), envelopeSlope(ax), false);
            return Done;
        }
        T.state = 2;
        T.prevState = 1;
        return SamePass;
    }
    case 2:
        // Accepted only while moving outward from d and not past DU. Otherwise the strain is
        // unloading (state 4) or on the descending branch (state 3).
        if (ax <= DU && ax >= ad) {
            const double stress = x < 0.0 ? -envelope(ax) : envelope(ax);
            T.prevState = 2;
            if (x < 0.0) {
                T.negLoaded = 1;
                T.dMaxNeg = x;
                T.fMaxNeg = stress;
                // Reloading will aim at a point beyond the extreme when BETA exceeds 1: with BETA
                // = 1.1 and x = -10 the target strain is -11. Its stress is held to Fu in
                // magnitude.
                T.dTargetNeg = BETA * x;
                T.fTargetNeg = std::fmax(-envelope(std::fabs(BETA * x)), -Fu);
            } else {
                T.posLoaded = 1;
                T.dMaxPos = x;
                T.fMaxPos = stress;
                T.dTargetPos = BETA * x;
                T.fTargetPos = std::fmin(envelope(BETA * x), Fu);
            }
            result(x, stress, envelopeSlope(ax), false);
            return Done;
        }
        T.state = ax <= DU ? 4 : 3;
        return SamePass;
    case 3:
        if (ax < ad) {
            T.state = 4;
            return SamePass;
        }
        if (x > 0.0) {
            // Straight line through (DU, Fu) with slope Kdes. The target is taken on this same
            // line, so its strength falls as the strain grows.
            const double stress = Fu + Kdes * (x - DU);
            T.posLoaded = 1;
            T.prevState = 3;
            T.dMaxPos = x;
            T.fMaxPos = stress;
            T.dTargetPos = BETA * x;
            T.fTargetPos = Fu + Kdes * (BETA * x - DU);
            result(x, stress, Kdes, false);
            return Done;
        }
        if (x < 0.0) {
            const double stress = -Fu + Kdes * (x + DU);
            T.negLoaded = 1;
            T.prevState = 3;
            T.dMaxNeg = x;
            T.fMaxNeg = stress;
            T.dTargetNeg = BETA * x;
            T.fTargetNeg = -Fu + Kdes * (DU + BETA * x);
            result(x, stress, Kdes, false);
            return Done;
        }
        return NextPass;
    case 4:
        // A step that changes the sign of the strain goes to states 13 and 14, which continue the
        // unloading line across zero; the code below chooses its extreme point by the sign of x.
        if (d < 0.0 && x >= 0.0) {
            T.prevState = 4;
            T.state = 13;
            return NextPass;
        }
        if (d > 0.0 && x <= 0.0) {
            T.prevState = 4;
            T.state = 14;
            return NextPass;
        }
        if (x < 0.0) {
            // x0 is the strain where the unloading line through the recorded extreme has zero
            // stress.
            const double x0 = T.dMaxNeg - T.fMaxNeg / Kun;
            const double xi = (-FI - x0 * Kun) / pinchGap;  // meets the upper pinching line
            if (x <= xi) {
                const double stress = Kun * (x - x0);
                // A stress beyond the recorded extreme means the line has been followed back
                // outward. This step still returns the line's value, and the next one starts in
                // state 2.
                if (T.fMaxNeg > stress) {
                    T.prevState = 4;
                    T.state = 2;
                }
                result(x, stress, Kun, false);
                return Done;
            }
            T.state = 7;
            return SamePass;
        } else {
            // With dMaxPos = 5, fMaxPos = 18, Kun = 9, Kpin = 1 and FI = 2, x0 is 3 and xi is (2 -
            // 27)/(-8) = 3.125, where both lines give 1.125. Above xi the unloading line holds;
            // below it the lower pinching line takes over.
            const double x0 = T.dMaxPos - T.fMaxPos / Kun;
            const double xi = (FI - x0 * Kun) / pinchGap;  // meets the lower pinching line
            if (x >= xi) {
                const double stress = Kun * (x - x0);
                if (T.fMaxPos < stress) {
                    T.prevState = 4;
                    T.state = 2;
                }
                result(x, stress, Kun, false);
                return Done;
            }
            T.state = 5;
            return SamePass;
        }
    case 5: {
        v = -std::fabs(v);
        // Only if the previous step also ended on this line is d a point of it, so only then does
        // an upward move count as a reversal.
        if (T.prevState == 5 && x > d) {
            T.state = 9;
            return SamePass;
        }
        // The reloading stiffness falls as the target moves out, for a positive ALPHA: with delta0
        // = 1, a target of -4 and ALPHA = 0.5 it is S0 (1/4)^0.5 = 0.5 S0.
        if (T.negLoaded == 1 && T.dTargetNeg != 0.0)
            T.kReload = S0 * std::pow(delta0 / std::fabs(T.dTargetNeg), ALPHA);
        else if (T.negLoaded == 0)
            T.kReload = S0;
        // xr is where the reloading line through the target meets the lower pinching line.
        const double xr = (T.kReload * T.dTargetNeg - (FI + T.fTargetNeg)) / (T.kReload - Kpin);
        if (x >= v || (T.negLoaded != 0 && x >= xr)) {
            T.prevState = 5;
            result(x, Kpin * x - FI, Kpin, false);
            return Done;
        }
        // With no earlier negative loading there is no target to aim at. The backbone meets the
        // pinching line at v, so state 1 takes over without a jump.
        if (T.negLoaded == 0) {
            T.prevState = 5;
            T.state = 1;
            return NextPass;
        }
        T.state = 6;
        return SamePass;
    }
    case 6:
        if (T.prevState == 6 && x > d) {
            T.state = 11;
            return SamePass;
        }
        // Follows the line to the recorded target; past it the backbone resumes through state 2.
        // An upward move after a step on this line goes to state 11.
        if (x >= T.dTargetNeg) {
            T.prevState = 6;
            result(x, T.fTargetNeg + T.kReload * (x - T.dTargetNeg), T.kReload, false);
            return Done;
        }
        T.state = 2;
        return NextPass;
    case 7: {
        // Mirror of state 5 on the upper pinching line Kpin x + FI, with downward moves as
        // reversals and state 8 as the reloading line.
        if (T.prevState == 7 && x < d) {
            T.state = 10;
            return SamePass;
        }
        if (T.posLoaded == 1 && T.dTargetPos != 0.0)
            T.kReload = S0 * std::pow(delta0 / T.dTargetPos, ALPHA);
        else if (T.posLoaded == 0)
            T.kReload = S0;
        const double xr = (T.kReload * T.dTargetPos + (FI - T.fTargetPos)) / (T.kReload - Kpin);
        if (x <= v || (T.posLoaded != 0 && x <= xr)) {
            T.prevState = 7;
            result(x, Kpin * x + FI, Kpin, false);
            return Done;
        }
        T.prevState = 7;
        if (T.posLoaded == 0) {
            T.state = 1;
            return NextPass;
        }
        T.state = 8;
        return SamePass;
    }
    case 8:
        // Mirror of state 6, with the reversal handled by state 12.
        if (T.prevState == 8 && x < d) {
            T.state = 12;
            return SamePass;
        }
        if (x <= T.dTargetPos) {
            T.prevState = 8;
            result(x, T.fTargetPos + T.kReload * (x - T.dTargetPos), T.kReload, false);
            return Done;
        }
        T.state = 2;
        return NextPass;
    case 9: {  // reversal on the lower pinching line
        // Y is the stress at the reversal point d, and X the strain where the unloading line
        // through that point meets the upper pinching line. Between d and X the point moves
        // elastically; outside, one of the two pinching lines resumes.
        const double Y = Kpin * d - FI;
        const double X = (Y - FI - Kun * d) / pinchGap;
        T.prevState = 9;
        if (x <= d) {
            T.state = 5;
        } else if (x < X) {
            result(x, Y + Kun * (x - d), Kun, true);
            return Done;
        } else {
            T.state = 7;
        }
        return NextPass;
    }
    case 10: {  // reversal on the upper pinching line
        const double Y = Kpin * d + FI;
        // xa is where the unloading line meets the lower pinching line. Since Y lies on the upper
        // line, xb reduces to (Kpin - Kun) d / pinchGap = d, so the stress below is measured from
        // the reversal point.
        const double xa = (FI + Y - Kun * d) / pinchGap;
        const double xb = (Y - FI - Kun * d) / pinchGap;
        T.prevState = 10;
        if (x <= xa) {
            T.state = 5;
        } else if (x < xb) {
            result(x, Y + Kun * (x - xb), Kun, true);
            return Done;
        } else {
            T.state = 7;
        }
        return NextPass;
    }
    case 11: {  // reversal on the negative reloading line
        T.kReload = S0 * std::pow(delta0 / std::fabs(T.dTargetNeg), ALPHA);
        const double xr = (T.kReload * T.dTargetNeg - (FI + T.fTargetNeg)) / (T.kReload - Kpin);
        const int previous = T.prevState;
        T.prevState = 11;
        if (previous == 4 && x <= xr) {
            T.state = 6;
            return NextPass;
        }
        // R is the stress on the reloading line at the reversal strain d, and X the strain where
        // unloading from there reaches the upper pinching line. Going back below d rejoins the
        // reloading line, or the backbone if the target has been passed.
        const double R = T.fTargetNeg + T.kReload * (d - T.dTargetNeg);
        const double X = (R - FI - Kun * d) / pinchGap;
        if (x <= d) {
            T.state = x <= T.dTargetNeg ? 2 : 6;
        } else if (x < X) {
            result(x, R + Kun * (x - d), Kun, true);
            return Done;
        } else {
            T.state = 7;
        }
        return NextPass;
    }
    case 12: {  // reversal on the positive reloading line
        T.kReload = S0 * std::pow(delta0 / T.dTargetPos, ALPHA);
        const double xr = (T.kReload * T.dTargetPos + (FI - T.fTargetPos)) / (T.kReload - Kpin);
        const int previous = T.prevState;
        T.prevState = 12;
        if (previous == 7 && x >= xr) {
            T.state = 8;
            return NextPass;
        }
        // Here X is a stress and Y a strain, the other way round from state 9: X is the reloading
        // stress at d, and Y is where unloading meets the lower pinching line.
        const double X = T.fTargetPos + T.kReload * (d - T.dTargetPos);
        const double Y = (FI + X - Kun * d) / pinchGap;
        if (x <= Y) {
            T.state = 5;
        } else if (x < d) {
            result(x, X + Kun * (x - d), Kun, true);
            return Done;
        } else {
            T.state = 8;
        }
        return NextPass;
    }
    case 13: {  // crossing zero upward after negative unloading
        // The same unloading line as in state 4, followed past zero strain until it meets the
        // upper pinching line at W.
        const double x0 = T.dMaxNeg - T.fMaxNeg / Kun;
        const double W = (-FI - x0 * Kun) / pinchGap;
        T.prevState = 13;
        if (x < W) {
            const double stress = Kun * (x - x0);
            if (T.fTargetNeg > stress)
                T.state = 1;
            result(x, stress, Kun, false);
            return Done;
        }
        T.state = 7;
        return NextPass;
    }
    case 14: {  // crossing zero downward after positive unloading
        // Mirror of state 13: the line from the positive extreme is followed down to the lower
        // pinching line at W.
        const double x0 = T.dMaxPos - T.fMaxPos / Kun;
        const double W = (FI - x0 * Kun) / pinchGap;
        T.prevState = 14;
        if (x > W) {
            const double stress = Kun * (x - x0);
            if (T.fTargetPos < stress)
                T.state = 1;
            result(x, stress, Kun, false);
            return Done;
        }
        T.state = 5;
        return NextPass;
    }
    default:
        return NextPass;
    }
}

int TARNMaterial::commitState() {
    C = T;
    return 0;
}

int TARNMaterial::revertToLastCommit() {
    T = C;
    return 0;
}

int TARNMaterial::revertToStart() {
    C = State();
    C.tangent = S0;
    T = C;
    return 0;
}

UniaxialMaterial *TARNMaterial::getCopy() {
    auto *copy = new TARNMaterial(getTag(), F0, FI, DU, S0, R1, R2, R3, R4, ALPHA, BETA);
    copy->C = C;
    // An uncommitted trial is not copied; the derived values come from the constructor.
    copy->T = C;
    return copy;
}

void TARNMaterial::Print(TVL_Stream &s, int) {
    s << "TARNMaterial, tag: " << getTag() << "\n";
    s << "F0: " << F0 << "\n" << "FI: " << FI << "\n" << "DU: " << DU << "\n" << "S0: " << S0 << "\n";
    s << "R1: " << R1 << "\n" << "R2: " << R2 << "\n" << "R3: " << R3 << "\n" << "R4: " << R4 << "\n";
    s << "ALPHA: " << ALPHA << "\n" << "BETA: " << BETA << "\n";
}

namespace {
const int tarnRecordSize = 28;
}

int TARNMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(tarnRecordSize);
    // Only the committed state travels, with the integers stored as doubles. The positions are
    // fixed: parameters in 1 to 10, strain, tangent and stress in 11 to 13, the four flags in 14
    // to 17 and the history from 18. recvSelf reads them by these numbers.
    const double values[tarnRecordSize] = {static_cast<double>(getTag()),
                                           F0, FI, DU, S0, R1, R2, R3, R4, ALPHA, BETA,
                                           C.strain, C.tangent, C.stress,
                                           static_cast<double>(C.state), static_cast<double>(C.prevState),
                                           static_cast<double>(C.posLoaded), static_cast<double>(C.negLoaded),
                                           C.lastStrain, C.dMaxPos, C.fMaxPos, C.dMaxNeg, C.fMaxNeg,
                                           C.dTargetPos, C.fTargetPos, C.dTargetNeg, C.fTargetNeg, C.kReload};
    for (int i = 0; i < tarnRecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "TARNMaterial::sendSelf() - failed to send data\n";
    return res;
}

int TARNMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(tarnRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "TARNMaterial::recvSelf() - failed to receive data\n";
        return res;
    }
    // the parameters the command accepts: the backbone and the state machine need them
    int tag = 0, flags[4] = {0, 0, 0, 0};
    using RecordChecks::positive;
    // No member is written until all checks pass. F0, S0 and R2 are divisors in computeDerived; R3
    // above R4 keeps pinchGap from being zero, and a positive beta keeps the target of a nonzero
    // strain away from zero, where the reloading stiffness divides by it.
    bool valid = MaterialRecordChecks::integer(data, 0, tag) &&
                 MaterialRecordChecks::stored(data, "TARNMaterial", tag,
                                              {{1, "F0", positive}, {2, "FI"}, {3, "dU", positive}, {4, "S0", positive},
                                               {5, "R1"}, {6, "R2", RecordChecks::negative}, {7, "R3"}, {8, "R4"},
                                               {9, "alpha"}, {10, "beta", positive}, {11, "strain"}, {12, "tangent"},
                                               {13, "stress"}}) &&
                 RecordChecks::checkedDouble(data(7), "TARNMaterial", tag, "R3", RecordChecks::above(data(8))) &&
                 RecordChecks::finiteEntries(data, "TARNMaterial", tag, "history", 18, tarnRecordSize);
    // The current and previous states may run from 0 to 14, the two loading flags from 0 to 1.
    for (int i = 0; i < 4 && valid; i++)
        valid = MaterialRecordChecks::integer(data, 14 + i, flags[i], 0, i < 2 ? 14 : 1);
    if (!valid) {
        errorStream << "TARNMaterial::recvSelf() - the record is not one of a TARNMaterial (a tag or state that is "
                       "no integer of its range, a value that is no number, or parameters the command refuses)\n";
        return -1;
    }
    setTag(tag);
    double *params[10] = {&F0, &FI, &DU, &S0, &R1, &R2, &R3, &R4, &ALPHA, &BETA};
    for (int i = 0; i < 10; i++)
        *params[i] = data(1 + i);
    C.strain = data(11);
    C.tangent = data(12);
    C.stress = data(13);
    C.state = flags[0];
    C.prevState = flags[1];
    C.posLoaded = flags[2];
    C.negLoaded = flags[3];
    double *history[10] = {&C.lastStrain, &C.dMaxPos, &C.fMaxPos, &C.dMaxNeg, &C.fMaxNeg,
                           &C.dTargetPos, &C.fTargetPos, &C.dTargetNeg, &C.fTargetNeg, &C.kReload};
    for (int i = 0; i < 10; i++)
        *history[i] = data(18 + i);
    // Needs the received parameters, so it follows their assignment. The trial state then starts
    // equal to the committed one.
    computeDerived();
    T = C;
    return 0;
}
