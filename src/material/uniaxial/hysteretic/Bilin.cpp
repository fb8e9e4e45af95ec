/*
 * Models a bilinear moment-rotation type spring with capping, residual strength, an ultimate
 * rotation and energy-driven cyclic deterioration. All history lives in two State structs, trial T
 * and committed C. setTrialStrain() restarts T from C, prepares a reversal, picks the branch for
 * the increment, adds up the energy and, at a half cycle, deteriorates the loaded side. The
 * positive and negative methods are near mirror images, so a change to one usually needs its
 * counterpart checked. Sending and receiving go through tables that pair each State member with
 * its record positions.
 */
#include "material/uniaxial/hysteretic/Bilin.h"

#include <cmath>
#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "domain/Parameter.h"

namespace {

// The point where the line through (x1, y1) of slope k1 meets the line through (x2, y2) of slope
// k2; false for parallel lines, which have none.
bool lineIntersect(double x1, double y1, double k1, double x2, double y2, double k2, double &x, double &y) {
    // Parallel lines leave x and y untouched, so a caller that ignores the result keeps the
    // earlier values. Example: slope 2 through (0, 0) and slope -1 through (3, 0) give x = 3 / 3 =
    // 1 and y = 2.
    if (k1 == k2)
        return false;
    x = (y2 - k2 * x2 + k1 * x1 - y1) / (k1 - k2);
    y = k1 * (x - x1) + y1;
    return true;
}

// The order is that of the array p: the key at index i gets id i + 1 in setParameter(), and
// updateParameter() writes p[id - 1]. Spelling is matched exactly, so a renamed key stops being
// found.
const char *const parameterKeys[23] = {"Ke",          "As",          "AsNeg",      "My_pos",     "My_neg",
                                       "LambaS",      "LamdaK",      "LamdaA",     "LambdaD",    "Cs",
                                       "Ck",          "Ca",          "Cd",         "Thetap_pos", "Thetap_neg",
                                       "Thetapc_pos", "Thetapc_neg", "K",          "KNeg",       "Thetau_pos",
                                       "Thetau_neg",  "PDPlus",      "PDNeg"};

}  // namespace

// The zeroed form has no usable parameters and is meant to be filled by recvSelf(); Ke is zero
// here and several later steps divide by it.
Bilin::Bilin() : UniaxialMaterial(0, 2007) {
    std::memset(p, 0, sizeof p);
    std::memset(&T, 0, sizeof T);
    std::memset(&C, 0, sizeof C);
}

Bilin::Bilin(int tag, const double parameters[23]) : UniaxialMaterial(tag, 2007) {
    std::memcpy(p, parameters, sizeof p);
    revertToStart();
}

// Names the first refused parameter, or returns null when all are accepted. Ke, My_pos and both
// Thetapc values end up in denominators, and the envelopes rely on the sign of each yield force.
// The negated comparisons refuse NaN as well.
const char *Bilin::invalidInput(const double v[23]) {
    if (!(v[0] > 0.0))
        return "Ke";
    if (!(v[3] > 0.0))
        return "My_pos";
    if (!(v[4] < 0.0))
        return "My_neg";
    if (!(v[15] > 0.0))
        return "Thetapc_pos";
    if (!(v[16] > 0.0))
        return "Thetapc_neg";
    return nullptr;
}

int Bilin::commitState() {
    C = T;
    return 0;
}

int Bilin::revertToLastCommit() {
    T = C;
    return 0;
}

int Bilin::revertToStart() {
    std::memset(&T, 0, sizeof T);
    std::memset(&C, 0, sizeof C);
    const double Ke = p[0], As = p[1], My_pos = p[3], My_neg = p[4];
    const double thetaY = My_pos / Ke;
    // T keeps its own copies of the parameters, and the response methods read those. Negative-side
    // rotations are entered as magnitudes and receive their sign here: with My_neg / Ke = -0.1 and
    // Thetap_neg = 0.1, cpNeg0 is -0.2.
    T.KeState = Ke;
    T.MyPos0 = My_pos;
    T.MyNeg0 = My_neg;
    T.AsPos0 = As;
    T.AsNeg0 = p[2];
    T.lamdaSNorm = p[5] / thetaY;
    T.lamdaKNorm = p[6] / thetaY;
    T.lamdaANorm = p[7] / thetaY;
    T.lamdaDNorm = p[8] / thetaY;
    T.CsState = p[9];
    T.CkState = p[10];
    T.CaState = p[11];
    T.CdState = p[12];
    T.cpPos0 = thetaY + p[13];
    T.cpNeg0 = My_neg / Ke - p[14];
    T.KPosState = p[17];
    T.KNegState = p[18];
    // The post-capping slope is stored as a negative fraction of Ke. With Ke = 100, My = 10, As =
    // 0.05, Thetap = 0.1 and Thetapc = 0.5, the capping rotation is 0.2, capNumPos is -(1 + 10) =
    // -11 and alphaCapPos is -11 / 50 = -0.22, a slope of -22.
    T.capNumPos = -(As * Ke * T.cpPos0 + My_pos);
    T.alphaCapPos = T.capNumPos / (Ke * p[15]);
    T.capNumNeg = -(std::fabs(T.cpNeg0) * As * Ke + std::fabs(My_neg));
    T.alphaCapNeg = T.capNumNeg / (Ke * p[16]);
    T.ultRotPos = p[19];
    T.ultRotNeg = -p[20];
    T.PDPlusState = p[21];
    T.PDNegState = p[22];
    T.prevTangentA = T.prevTangentB = T.tangent = Ke;
    T.failedFlag = 0;
    C = T;  // the committed state is the start state too (direction 0: the next trial initialises)
    return 0;
}

UniaxialMaterial *Bilin::getCopy() {
    // The constructor leaves the start state, so both structs are copied over it; the copy then
    // continues from the same trial and committed history.
    auto *copy = new Bilin(getTag(), p);
    copy->T = T;
    copy->C = C;
    return copy;
}

void Bilin::Print(TVL_Stream &s, int) {
    s << "sp: " << T.sp << "\n";
    s << "cpNeg: " << T.cpNeg << "\n";
    s << "dyNeg: " << T.dyNeg << "\n";
}

int Bilin::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    for (int i = 0; i < 23; i++)
        if (std::strcmp(argv[0], parameterKeys[i]) == 0)
            return param.addTarget(i + 1, this);
    return -1;
}

int Bilin::updateParameter(int id, Information &info) {
    if (id < 1 || id > 23)
        return -1;
    // A running history is unaffected because it works with the copies in T, which are refreshed
    // from p by revertToStart() or by a trial that starts from direction 0.
    p[id - 1] = info.theDouble;  // takes effect at the next initialisation of the state
    return 0;
}

// Envelope of the positive side: elastic Ke to My/Ke, hardening As Ke to the capping rotation,
// post-capping alphaCap Ke down to the residual My0 K, zero strength beyond the ultimate rotation.
void Bilin::posEnvelope(double My, double As, double alphaCap, double cap, double &x, double &stress,
                        double &tangent) {
    const double Ke = T.KeState, My0 = T.MyPos0, Kr = T.KPosState;
    const double thetaY = My / Ke, Kh = As * Ke, Kc = alphaCap * Ke;
    if (x < 0.0) {
        stress = 0.0;
        tangent = 1.0e-7;
    } else if (cap >= thetaY) {
        // With My = 10, Ke = 100, As = 0.05, cap = 0.2, alphaCap = -0.22 and a residual of 2, Fcap
        // is 10.5 and the falling line reaches the residual at xr = 0.2 + 8.5 / 22 = 0.586. At x =
        // 0.4 the stress is 10.5 - 22 * 0.2 = 6.1.
        const double Fcap = My + Kh * (cap - thetaY);
        const double xr = cap + (My0 * Kr - Fcap) / Kc;
        if (x <= thetaY) {
            stress = Ke * x;
            tangent = Ke;
        } else if (x <= cap) {
            stress = My + Kh * (x - thetaY);
            tangent = Kh;
        } else if (x <= xr) {
            stress = Fcap + Kc * (x - cap);
            tangent = Kc;
        } else {
            // The flat part has the slope 1.0e-7 instead of zero. Callers compare the tangent with
            // this exact number to recognise a capped or residual state, so the value must stay
            // the same in all these places.
            stress = My0 * Kr + 1.0e-7 * x;
            tangent = 1.0e-7;
        }
    } else {
        // When capping comes before yield, the elastic line ends at the cap, no hardening part
        // exists, and the residual is a fraction of the capping force instead of the initial yield
        // force.
        const double Fcap = Ke * cap;
        const double xr = cap + (Kr * Fcap - Fcap) / Kc;
        if (x <= cap) {
            stress = Ke * x;
            tangent = Ke;
        } else if (x <= xr) {
            stress = Fcap + Kc * (x - cap);
            tangent = Kc;
        } else {
            stress = Kr * Fcap + 1.0e-7 * x;
            tangent = 1.0e-7;
        }
    }
    // This test comes last so that it overrides whichever branch was taken. x is a reference and
    // is pulled back to the ultimate rotation, which the caller sees.
    if (x >= T.ultRotPos) {
        stress = 1.0e-10;
        tangent = 1.0e-7;
        x = T.ultRotPos;
        T.exhaustedFlag = 1;
    }
}

void Bilin::negEnvelope(double My, double As, double alphaCap, double cap, double &x, double &stress,
                        double &tangent) {
    // Here My, cap and the ultimate rotation are negative while the slopes keep their signs, so
    // the comparisons are reversed: My = -10 and cap = -0.2 with a hardening slope of 5 give Fcap
    // = -10.5.
    const double Ke = T.KeState, My0 = T.MyNeg0, Kr = T.KNegState;
    const double thetaY = My / Ke, Kh = As * Ke, Kc = alphaCap * Ke;
    if (x > 0.0) {
        stress = 0.0;
        tangent = 1.0e-7;
    } else if (cap <= thetaY) {
        const double Fcap = My + Kh * (cap - thetaY);
        const double xr = cap + (My0 * Kr - Fcap) / Kc;
        if (x >= thetaY) {
            stress = Ke * x;
            tangent = Ke;
        } else if (x >= cap) {
            stress = My + Kh * (x - thetaY);
            tangent = Kh;
        } else if (x >= xr) {
            stress = Fcap + Kc * (x - cap);
            tangent = Kc;
        } else {
            stress = My0 * Kr + 1.0e-7 * x;
            tangent = 1.0e-7;
        }
    } else {
        const double Fcap = Ke * cap;
        const double xr = cap + (Kr * Fcap - Fcap) / Kc;
        if (x >= cap) {
            stress = Ke * x;
            tangent = Ke;
        } else if (x >= xr) {
            stress = Fcap + Kc * (x - cap);
            tangent = Kc;
        } else {
            stress = Kr * Fcap + 1.0e-7 * x;
            tangent = 1.0e-7;
        }
    }
    if (x <= T.ultRotNeg) {
        stress = 1.0e-10;
        tangent = 1.0e-7;
        x = T.ultRotNeg;
        T.exhaustedFlag = 1;
    }
}

// A post-capping branch that crosses zero stress ends the strength.
void Bilin::zeroStressCheck(double Fc, double &stress) {
    // Fc is the committed stress, so a negative product means that this increment took the stress
    // through zero. The flags are set for the side being left, and failedFlag makes later steps
    // carry practically no stress. With Fc equal to zero nothing happens.
    if (Fc > 0.0 && Fc * stress < 0.0) {
        stress = 0.0;
        T.posCapFlag = 1;
    } else if (Fc < 0.0 && Fc * stress < 0.0) {
        stress = 0.0;
        T.negCapFlag = 1;
    } else {
        return;
    }
    T.failedFlag = 1;
    T.tangentWork = 1.0e-7;
}

// The strain beyond which the positive response is capped: where the negative hardening line
// meets the positive post-capping line or its zero-stress level.
double Bilin::posCapLimit() {
    // Refreshes T.dyNeg as a side effect. The second intersection uses an almost horizontal line
    // through the rotation where the post-capping line has dropped to zero, for example 0.2 + 10.5
    // / 22 = 0.677. The larger rotation wins, and HUGE_VAL means that no limit exists.
    T.dyNeg = T.MyNegCur / T.KeState;
    double ax, ay, bx, by;
    const bool a = lineIntersect(T.dyNeg, T.MyNegCur, T.KeState * T.AsNegCur, 0.0, T.capInterceptPos,
                                 T.KeState * T.alphaCapPos, ax, ay);
    const bool b = lineIntersect(T.dyNeg, T.MyNegCur, T.KeState * T.AsNegCur,
                                 T.cpPos - T.capForcePos / (T.KeState * T.alphaCapPos), 0.0, 1.0e-10, bx, by);
    if (a && b)
        return std::fmax(ax, bx);
    return a ? ax : (b ? bx : HUGE_VAL);
}

double Bilin::negCapLimit() {
    // Mirror of posCapLimit(): it refreshes T.dyPos, takes the more negative rotation and returns
    // -HUGE_VAL when neither pair of lines meets.
    T.dyPos = T.MyPosCur / T.KeState;
    double ax, ay, bx, by;
    const bool a = lineIntersect(T.dyPos, T.MyPosCur, T.KeState * T.AsPosCur, 0.0, T.capInterceptNeg,
                                 T.KeState * T.alphaCapNeg, ax, ay);
    const bool b = lineIntersect(T.dyPos, T.MyPosCur, T.KeState * T.AsPosCur,
                                 T.cpNeg - T.capForceNeg / (T.KeState * T.alphaCapNeg), 0.0, 1.0e-10, bx, by);
    if (a && b)
        return std::fmin(ax, bx);
    return a ? ax : (b ? bx : -HUGE_VAL);
}

// Reloading target toward the positive side: where the unloading line from the committed point
// meets the positive hardening line or the post-capping line, whichever comes first.
void Bilin::updatePosTarget(double Uc, double Fc) {
    const double Ku = T.Kunload;
    T.dyPos = T.MyPosCur / T.KeState;
    const double px = T.cpPos > T.dyPos ? T.dyPos : T.cpPos;
    const double py = T.cpPos > T.dyPos ? T.MyPosCur : T.capForcePos;
    double ax, ay, bx, by;
    const bool a = lineIntersect(px, py, T.KeState * T.AsPosCur, Uc, Fc, Ku, ax, ay);
    const bool b = lineIntersect(0.0, T.capInterceptPos, T.KeState * T.alphaCapPos, Uc, Fc, Ku, bx, by);
    if (!a && !b)
        return;
    T.targetPos = a && b ? std::fmin(ax, bx) : (a ? ax : bx);
    T.posTargetForce = a && b ? std::fmin(ay, by) : (a ? ay : by);
    // The values before any cut are kept, because positiveIncrement() compares targetPos with
    // targetPosRaw to learn whether the target was moved afterwards.
    T.targetPosRaw = T.targetPos;
    T.posTargetForceRaw = T.posTargetForce;
    T.posTargetSet = 1;
    double zx, zy;
    // After a reversal from a residual state without force, the target may not lie above the
    // zero-force level. posHardZeroB then records where the hardening line crosses zero force,
    // which ends the hardening branch in positiveIncrement().
    if (T.posResidualFlag == 1 && T.posRevForce == 0.0) {
        if (lineIntersect(T.posRevRot, 0.0, 0.0, Uc, Fc, Ku, zx, zy) && T.targetPos > zx) {
            T.targetPos = zx;
            T.posTargetForce = zy;
        }
        lineIntersect(T.posRevRot, 0.0, 0.0, T.dyPos, T.MyPosCur, T.KeState * T.AsPosCur, T.posHardZeroB,
                      T.spareForceA);
    }
    // r is the rotation at which the post-capping line reaches the residual level. If it lies
    // before the target, the target moves to the point where the unloading line meets that level.
    const double r = T.cpPos + (T.MyPosCur * T.KPosState - T.capForcePos) / (T.KeState * T.alphaCapPos);
    if (r < T.targetPos && lineIntersect(r, T.MyPosCur * T.KPosState, 1.0e-10, Uc, Fc, Ku, zx, zy)) {
        T.targetPos = zx;
        T.posTargetForce = zy;
    }
}

void Bilin::updateNegTarget(double Uc, double Fc) {
    // Mirror of updatePosTarget(): sp holds the target rotation of the negative side, and the
    // larger, less negative, of the two intersections is the one met first.
    const double Ku = T.Kunload;
    T.dyNeg = T.MyNegCur / T.KeState;
    const double px = T.cpNeg < T.dyNeg ? T.dyNeg : T.cpNeg;
    const double py = T.cpNeg < T.dyNeg ? T.MyNegCur : T.capForceNeg;
    double ax, ay, bx, by;
    const bool a = lineIntersect(px, py, T.KeState * T.AsNegCur, Uc, Fc, Ku, ax, ay);
    const bool b = lineIntersect(0.0, T.capInterceptNeg, T.KeState * T.alphaCapNeg, Uc, Fc, Ku, bx, by);
    if (!a && !b)
        return;
    T.sp = a && b ? std::fmax(ax, bx) : (a ? ax : bx);
    T.negTargetForce = a && b ? std::fmax(ay, by) : (a ? ay : by);
    T.spRaw = T.sp;
    T.negTargetForceRaw = T.negTargetForce;
    T.negTargetSet = 1;
    double zx, zy;
    if (T.negResidualFlag == 1 && T.negRevForce == 0.0) {
        if (lineIntersect(T.negRevRot, 0.0, 0.0, Uc, Fc, Ku, zx, zy) && zx > T.sp) {
            T.sp = zx;
            T.negTargetForce = zy;
        }
        lineIntersect(T.negRevRot, 0.0, 0.0, T.dyNeg, T.MyNegCur, T.KeState * T.AsNegCur, T.negHardZeroB,
                      T.spareForceB);
    }
    const double r = T.cpNeg + (T.MyNegCur * T.KNegState - T.capForceNeg) / (T.KeState * T.alphaCapNeg);
    if (r > T.sp && lineIntersect(r, T.MyNegCur * T.KNegState, 1.0e-10, Uc, Fc, Ku, zx, zy)) {
        T.sp = zx;
        T.negTargetForce = zy;
    }
}

double Bilin::deteriorationPower(double energy, double reference, double exponent) const {
    // The share of the remaining energy capacity used by one excursion, raised to the exponent and
    // limited to 1. An energy of 2 against a reference of 8 gives 0.25 with exponent 1 and 0.0625
    // with exponent 2.
    const double ratio = energy / reference;
    const double beta = exponent == 1.0 ? ratio : std::pow(ratio, exponent);  // x^1 = x exactly
    return std::fabs(beta) >= 1.0 ? 1.0 : beta;
}

void Bilin::initializeState(double dU) {
    // Runs for each trial that starts from a committed direction of 0, so repeated first trials
    // before a commit begin from identical values. It fills the parts that revertToStart() leaves
    // at zero, such as targets, capping forces and energy capacities.
    const double Ke = p[0], As = p[1], My_pos = p[3], My_neg = p[4];
    const double thYp = My_pos / Ke, thYn = My_neg / Ke;
    T.KeState = Ke;
    T.MyPos0 = My_pos;
    T.MyNeg0 = My_neg;
    T.AsPos0 = As;
    T.AsNeg0 = p[2];
    T.CsState = p[9];
    T.CkState = p[10];
    T.CaState = p[11];
    T.CdState = p[12];
    T.KPosState = p[17];
    T.KNegState = p[18];
    T.PDPlusState = p[21];
    T.PDNegState = p[22];
    T.ultRotPos = p[19];
    T.ultRotNeg = -p[20];
    T.cpPos0 = thYp + p[13];
    T.cpNeg0 = thYn - p[14];
    T.lamdaSNorm = p[5] / thYp;
    T.lamdaKNorm = p[6] / thYp;
    T.lamdaANorm = p[7] / thYp;
    T.lamdaDNorm = p[8] / thYp;
    // Capacities are parameter times My_pos, for both loading directions. A parameter of zero
    // gives a zero capacity, which later tests treat as that kind of deterioration being switched
    // off, not as used up.
    T.EtS = p[5] * My_pos;
    T.EtK = p[6] * My_pos;
    T.EtD = p[8] * My_pos;
    T.capNumPos = -(As * Ke * T.cpPos0 + My_pos);
    T.alphaCapPos = T.capNumPos / (Ke * p[15]);
    T.capNumNeg = -(std::fabs(T.cpNeg0) * As * Ke + std::fabs(My_neg));
    T.alphaCapNeg = T.capNumNeg / (Ke * p[16]);
    T.AsPosCur = As;
    T.AsNegCur = p[2];
    T.KhardPos = As * Ke;
    T.KhardNeg = As * Ke;
    T.MyPosCur = My_pos;
    T.MyNegCur = My_neg;
    T.posTargetForce = My_pos;
    T.negTargetForce = My_neg;
    T.cpPos = T.cpPos0;
    T.cpNeg = T.cpNeg0;
    T.tangent = T.prevTangentA = T.prevTangentB = T.Kunload = T.KunloadRef = Ke;
    T.posMaxRot = thYp;
    T.negMaxRot = thYn;
    T.dyPos0 = thYp;
    T.dyNeg0 = thYn;
    // The capping force lies on the elastic line if the cap comes before yield, otherwise on the
    // hardening line: 10 + 5 * (0.2 - 0.1) = 10.5. The intercept is the post-capping line extended
    // to zero rotation, here 10.5 + 22 * 0.2 = 14.9.
    T.capForcePos0 = thYp > T.cpPos0 ? My_pos * T.cpPos0 / thYp : My_pos + As * Ke * (T.cpPos0 - thYp);
    T.capForceNeg0 = thYn < T.cpNeg0 ? My_neg * T.cpNeg0 / thYn : My_neg + As * Ke * (T.cpNeg0 - thYn);
    T.capForcePos = T.capForcePos0;
    T.capForceNeg = T.capForceNeg0;
    T.capInterceptPos = T.capForcePos - Ke * T.alphaCapPos * T.cpPos0;
    T.capInterceptNeg = T.capForceNeg - Ke * T.alphaCapNeg * T.cpNeg0;
    T.alphaCapPos0 = T.alphaCapPos;
    T.alphaCapNeg0 = T.alphaCapNeg;
    T.energyTotal = T.energyExcursion = 0.0;
    T.failedFlag = T.posResidualFlag = T.negResidualFlag = 0;
    T.posRevForce = T.negRevForce = T.posRevRot = T.negRevRot = 0.0;
    T.posCapFlag = T.negCapFlag = T.signLatch = T.deteriorationOff = 0;
    T.cpPosA = T.cpPosB = T.cpNegA = T.cpNegB = T.dyPos = T.dyNeg = 0.0;
    T.posEnvForce = T.negEnvForce = T.elasticEnergy = T.lastRotC = T.spareTangent = 0.0;
    T.cycleCount = 0;
    T.posTargetSet = T.negTargetSet = 0;
    // Direction 1 is positive and 2 negative loading. Setting it from the first increment keeps
    // the prepare methods from taking that increment for a reversal.
    T.direction = dU >= 0.0 ? 1 : 2;
}

// Preparation of a positive increment: at a reversal from negative loading the unloading
// stiffness deteriorates and the reloading target is placed on the positive side.
void Bilin::preparePositive(double x, double Uc, double Fc) {
    double hx, hy;
    // negHardZero is where the negative hardening line crosses zero force; negative loading stays
    // at zero stress until it is reached. It is refreshed before the direction test, so it also
    // follows when no reversal takes place.
    if (T.posCapFlag == 1 && lineIntersect(T.dyNeg, T.MyNegCur, T.KhardNeg, 0.0, 0.0, 0.0, hx, hy))
        T.negHardZero = hx;
    if (T.direction != 2)
        return;
    T.direction = 1;
    T.negRevPointRot = Uc;
    T.negRevPointForce = Fc;
    // A reversal from inside the earlier negative range must not replace the recorded envelope
    // reversal, which deteriorate() and the residual branches use later.
    if (Uc <= T.negMaxRot) {
        T.negRevForce = Fc;
        T.negRevRot = Uc;
    }
    double &Ku = T.Kunload;
    // The recoverable part of the energy is the triangle under the unloading line. If the target
    // force is not positive, the area up to the target and the part beyond it are added instead.
    if (T.posTargetForce > 0.0)
        T.elasticEnergy = Fc * Fc / (2.0 * Ku);
    else
        T.elasticEnergy = (T.posTargetForce + Fc) / 2.0 * (T.targetPos - Uc) +
                          T.posTargetForce * T.posTargetForce / (2.0 * T.AsPosCur * T.KeState);
    const double used = T.energyTotal - T.elasticEnergy;
    if (T.EtK != 0.0 && T.EtK - used <= 0.0)
        T.exhaustedFlag = 1;
    if (T.lamdaKNorm != 0.0 && x < T.sp && std::fabs(T.alphaCapPos) >= 0.001 && std::fabs(T.alphaCapNeg) >= 0.001) {
        // Example with exponent 1: a dissipated excursion energy of 2 against a remaining 20 gives
        // betaK = 0.1, so Ku falls from 100 to 90. The test on used covers an exhausted capacity,
        // where the quotient means nothing, and Ku never drops below a tenth of Ke in this block.
        double betaK = std::pow((T.energyExcursion - T.elasticEnergy) / (T.EtK - used), T.CkState);
        if (used >= T.EtK || betaK >= 1.0)
            betaK = 1.0;
        Ku = T.deteriorationOff == 1 ? T.KunloadRef : (1.0 - betaK) * T.KunloadRef;
        if (Ku <= 0.1 * T.KeState)
            Ku = 0.1 * T.KeState;
    }
    const bool yielded = T.dyNeg0 > T.negMaxRot || T.posMaxRot > T.dyPos0;
    if (yielded && (Uc < T.sp || (Uc > T.sp && T.prevTangentA == Ku))) {
        updatePosTarget(Uc, Fc);
        if (std::fabs(T.posMaxRot - T.dyPos0) >= 1.0e-10 && std::fabs(T.targetPos - T.dyPos0) <= 1.0e-10)
            T.targetPos = T.dyPos0 - 1.0e-9;
    }
    // positiveIncrement() treats a rotation beyond posMaxRot as a new envelope point, so the
    // maximum must not lie before the target, or the reloading line would be left too early.
    if (T.targetPos > T.posMaxRot)
        T.posMaxRot = T.targetPos;
    // With the negative side capped, reloading carries no force up to posHardZero. The target is
    // placed just before that rotation with zero force, so hardening starts from there.
    if (T.negCapFlag == 1 && T.posHardZero >= Uc) {
        T.targetPos = T.posHardZero - 1.0e-6;
        T.posTargetForce = 0.0;
        T.posTargetSet = 1;
    }
}

void Bilin::prepareNegative(double x, double Uc, double Fc) {
    double hx, hy;
    if (T.negCapFlag == 1 && lineIntersect(T.dyPos, T.MyPosCur, T.KhardPos, 0.0, 0.0, 0.0, hx, hy))
        T.posHardZero = hx;
    if (T.direction != 1)
        return;
    // Taken once per reversal from positive loading; later negative increments leave at the test
    // above and keep the stiffness and target found here.
    T.direction = 2;
    T.posRevPointRot = Uc;
    T.posRevPointForce = Fc;
    if (Uc >= T.posMaxRot) {
        T.posRevForce = Fc;
        T.posRevRot = Uc;
    }
    double &Ku = T.Kunload;
    if (T.negTargetForce < 0.0)
        T.elasticEnergy = Fc * Fc / (2.0 * Ku);
    else
        T.elasticEnergy = (Uc - T.sp) * (T.posTargetForce + Fc) / 2.0 +
                          T.negTargetForce * T.negTargetForce / (2.0 * T.AsNegCur * T.KeState);
    const double used = T.energyTotal - T.elasticEnergy;
    if (T.EtK != 0.0 && T.EtK - used <= 0.0)
        T.exhaustedFlag = 1;
    // The condition is not a plain mirror of preparePositive(): with deteriorationOff set, Ku
    // stays as it is, whereas the positive side resets it to KunloadRef.
    if (T.lamdaKNorm != 0.0 && x > T.targetPos && T.deteriorationOff != 1) {
        double betaK = std::pow((T.energyExcursion - T.elasticEnergy) / (T.EtK - used), T.CkState);
        if (used >= T.EtK || betaK >= 1.0)
            betaK = 1.0;
        Ku = (1.0 - betaK) * T.KunloadRef;
        if (Ku <= 0.1 * T.KeState)
            Ku = 0.1 * T.KeState;
    }
    const bool yielded = T.dyNeg0 > T.negMaxRot || T.posMaxRot > T.dyPos0;
    if (yielded && (Uc > T.targetPos || (Uc < T.targetPos && T.prevTangentA == Ku))) {
        updateNegTarget(Uc, Fc);
        if (std::fabs(T.negMaxRot - T.dyNeg0) >= 1.0e-10 && std::fabs(T.sp - T.dyNeg0) <= 1.0e-10)
            T.sp = T.dyNeg0 - 1.0e-9;
    }
    // Keeps the largest negative rotation at or beyond the target, so that the reloading line is
    // followed to its end before the envelope takes over.
    if (T.sp < T.negMaxRot)
        T.negMaxRot = T.sp;
    if (T.posCapFlag == 1 && T.negHardZero <= Uc) {
        T.sp = T.negHardZero + 1.0e-6;
        T.negTargetForce = 0.0;
        T.negTargetSet = 1;
    }
}

// A positive increment (dU >= 0): the working stress s and the branch code.
void Bilin::positiveIncrement(double &x, double dU, double Uc, double Fc, double &s) {
    // El is the stress reached from the committed point at the unloading stiffness, and many
    // branches use it as a bound. The order of the tests matters: capped and failed states and the
    // ultimate rotation come first, then a new envelope point, then the reloading cycles and last
    // the first excursion. t goes back through T.tangentWork, and code records the branch taken.
    const double Ku = T.Kunload, El = Ku * dU + Fc;
    const double Ke = T.KeState;
    double &t = T.tangentWork;
    int &code = T.branchCode;
    const double residual = T.KPosState * T.MyPos0;
    if (T.negCapFlag == 1 && T.posCapFlag == 1 && x < T.ultRotPos) {
        t = 1.0e-7, s = residual, code = 8;
    } else if ((T.negCapFlag == 1 && T.posCapFlag == 1 && x >= T.ultRotPos) || T.failedFlag == 1) {
        // A stress of 1.0e-10 stands for no strength. Setting deteriorationOff also keeps
        // setTrialStrain() from running deteriorate() in this same trial.
        t = 1.0e-7, s = 1.0e-10, code = 9, T.deteriorationOff = 1;
    } else if (T.posCapFlag == 1 && x > T.targetPos && x < T.ultRotPos) {
        t = 1.0e-7, s = residual, code = 8;
    } else if (T.posCapFlag == 1 && x > T.targetPos && x >= T.ultRotPos) {
        // passing the ultimate rotation ends the strength for good, capped or not
        t = 1.0e-7, s = 1.0e-10, code = 9, T.deteriorationOff = 1, T.failedFlag = 1;
    } else if (x >= T.ultRotPos) {
        t = 1.0e-7, s = 1.0e-10, code = 9, T.deteriorationOff = 1, T.failedFlag = 1;
    } else if (T.posCapFlag == 1 && x < T.targetPos) {
        t = Ku, s = El, code = 2;
    } else if (T.negCapFlag == 1 && x < T.posHardZero) {
        t = 1.0e-7, s = 0.0, code = 8;
    } else if (x > T.posMaxRot) {  // a new point of the envelope
        posEnvelope(T.MyPosCur, T.AsPosCur, T.alphaCapPos, T.cpPos, x, s, t);
        T.posMaxRot = x;
        T.posEnvForce = s;
        // The comparison can be exact because posEnvelope() returns the product of the same two
        // factors. A falling slope also passes the test t <= 1.0e-7, so posPostCapFlag marks both
        // the post-capping and the residual part.
        code = t == Ke * T.alphaCapPos ? 7 : 5;
        if (t <= 1.0e-7) {
            code = 8;
            T.posPostCapFlag = 1;
        }
        if (x > posCapLimit() || t == 1.0e-7)
            T.posCapFlag = 1;
    } else if (T.posTargetSet) {  // inside the hysteresis cycles
        const double Kh = Ke * T.AsPosCur, Kc = Ke * T.alphaCapPos;
        // The capping point lies at or before the current yield rotation, so the post-capping line
        // can cut the unloading line as well as the hardening line. The farther of the two
        // crossings becomes the start o of the falling branch.
        if (T.posResidualFlag == 0 && T.cpPos <= T.dyPos) {
            double ax, ay, bx, by, o = 0.0, G = 0.0;
            const bool a = lineIntersect(T.targetPos, T.posTargetForce, T.KhardPos, T.cpPos, T.capForcePos, Kc, ax, ay);
            const bool b = lineIntersect(T.targetPos, T.posTargetForce, Ku, T.cpPos, T.capForcePos, Kc, bx, by);
            if (a && (!b || ax > bx))
                o = ax, G = ay;
            else if (b)
                o = bx, G = by;
            else
                o = HUGE_VAL;
            if (x <= T.targetPos && x <= o) {
                t = Ku, s = El, code = 2;
            } else if (x > T.targetPos && x <= o) {
                t = Kh, s = std::fmin(El, T.posTargetForce + Kh * (x - T.targetPos)), code = 5;
            } else {
                t = Kc, s = std::fmin(El, G + Kc * (x - o));
                if (t != Ku)
                    zeroStressCheck(Fc, s);
                T.posPostCapFlag = 1;
                code = 7;
            }
        } else if (T.posResidualFlag == 0) {
            double ax, ay;
            // With the capping point beyond yield, reloading follows Ku to the target, then the
            // hardening line, then the post-capping line. ax is where the last two meet; HUGE_VAL
            // switches that limit off when they are parallel.
            if (!lineIntersect(T.targetPos, T.posTargetForce, T.KhardPos, T.cpPos, T.capForcePos, Kc, ax, ay))
                ax = HUGE_VAL;
            if (x <= T.targetPos && x <= ax) {
                t = Ku, s = El, code = 2;
            } else if (x > T.targetPos && x <= T.cpPos && x <= ax) {
                t = Kh, s = std::fmin(El, T.posTargetForce + Kh * (x - T.targetPos));
                // std::fmin keeps the stress from exceeding the line from the committed point. If
                // that line governs, the tangent has to be Ku to agree with the stress returned.
                if (std::fabs(s - El) < 1.0e-10)
                    t = Ku;
                code = 5;
            } else if (x < T.ultRotPos && (x > T.cpPos || (x > T.targetPos && x > ax))) {
                // on the post-capping line (also beyond the intersection before the capping point,
                // where that line lies below the hardening line from the target)
                t = Kc, s = std::fmin(El, T.capForcePos + Kc * (x - T.cpPos));
                if (std::fabs(s - El) < 1.0e-10)
                    t = Ku;
                if (t != Ku)
                    zeroStressCheck(Fc, s);
                T.posPostCapFlag = 1;
                code = 7;
            } else {
                code = 0;
                if (x >= T.ultRotPos)
                    t = -1.0e-7, s = 1.0e-10, code = 9, T.deteriorationOff = 1;
            }
            // Overrides the branch above once the post-capping line would fall below the residual:
            // with a residual of 2 this happens beyond 0.2 + 8.5 / 22 = 0.586.
            if (x < T.ultRotPos && x > T.cpPos + (residual - T.capForcePos) / Kc)
                t = -1.0e-7, s = residual, code = 9;
            if (T.failedFlag == 1)
                s = 1.0e-10, code = 10;
        } else if (x <= T.targetPos) {
            t = Ku, s = El, code = 2;
        } else if ((T.targetPos == T.targetPosRaw && x <= T.posHardZeroB) ||
                   (T.negCapFlag == 1 && x < T.posHardZeroB)) {
            t = Kh, s = std::fmin(El, T.posTargetForce + Kh * (x - T.targetPos));
            if (std::fabs(s - El) < 1.0e-10)
                t = Ku;
            code = 5;
        } else {
            // In the residual state the stress is held at the force of the last envelope reversal,
            // which deteriorate() recomputes whenever it lowers the positive strength.
            t = 0.0, s = std::fmin(El, T.posRevForce);
            if (std::fabs(s - El) < 1.0e-10)
                t = Ku;
            code = 8;
        }
    } else {  // first excursion: the envelope of the side of the strain
        // No reloading target exists yet, so the response is read from the undamaged envelope. The
        // sign of the strain picks the side, since a positive increment can still end at a
        // negative strain.
        if (x > 0.0)
            posEnvelope(T.MyPosCur, T.AsPosCur, T.alphaCapPos, T.cpPos, x, s, t);
        else
            negEnvelope(T.MyNegCur, T.AsNegCur, T.alphaCapNeg, T.cpNeg, x, s, t);
        code = t == Ke * T.AsPosCur ? 1 : 0;
        if (t == Ke * T.alphaCapPos)
            code = 7;
        if (t <= 1.0e-7)
            code = 8;
    }
}

void Bilin::negativeIncrement(double &x, double dU, double Uc, double Fc, double &s) {
    // Follows the order of positiveIncrement() with sp as target and negMaxRot as envelope limit.
    // Stresses are negative here, so std::fmax picks the smaller magnitude where the positive side
    // uses std::fmin.
    const double Ku = T.Kunload, El = Ku * dU + Fc;
    const double Ke = T.KeState;
    double &t = T.tangentWork;
    int &code = T.branchCode;
    const double residual = T.KNegState * T.MyNeg0;
    if (T.negCapFlag == 1 && T.posCapFlag == 1 && x > T.ultRotNeg) {
        t = 1.0e-7, s = residual, code = 8;
    } else if ((T.negCapFlag == 1 && T.posCapFlag == 1 && x <= T.ultRotNeg) || T.failedFlag == 1) {
        t = 1.0e-7, s = -1.0e-10, code = 9, T.deteriorationOff = 1;
    } else if (T.negCapFlag == 1 && x < T.sp && x > T.ultRotNeg) {
        t = 1.0e-7, s = residual, code = 8;
    } else if (T.negCapFlag == 1 && x < T.sp && x <= T.ultRotNeg) {
        t = 1.0e-7, s = -1.0e-10, code = 9, T.deteriorationOff = 1, T.failedFlag = 1;
    } else if (x <= T.ultRotNeg) {
        t = 1.0e-7, s = -1.0e-10, code = 9, T.deteriorationOff = 1, T.failedFlag = 1;
    } else if (T.negCapFlag == 1 && x >= T.sp) {
        t = Ku, s = El, code = 2;
    } else if (T.posCapFlag == 1 && x > T.negHardZero) {
        t = 1.0e-7, s = 0.0, code = 8;
    } else if (x < T.negMaxRot) {
        // A rotation beyond the earlier negative maximum returns to the envelope and becomes the
        // new maximum. negCapFlag is set once the rotation passes negCapLimit() or the slope is
        // the flat 1.0e-7.
        negEnvelope(T.MyNegCur, T.AsNegCur, T.alphaCapNeg, T.cpNeg, x, s, t);
        T.negMaxRot = x;
        T.negEnvForce = s;
        code = t == Ke * T.alphaCapNeg ? 7 : 5;
        if (t <= 1.0e-7) {
            code = 8;
            T.negPostCapFlag = 1;
        }
        if (x < negCapLimit() || t == 1.0e-7)
            T.negCapFlag = 1;
    } else if (T.negTargetSet) {
        const double Kh = Ke * T.AsNegCur, Kc = Ke * T.alphaCapNeg;
        if (T.negResidualFlag == 0 && T.cpNeg >= T.dyNeg) {
            double ax, ay, bx, by, m = 0.0, G = 0.0;
            const bool a = lineIntersect(T.sp, T.negTargetForce, Kh, T.cpNeg, T.capForceNeg, Kc, ax, ay);
            const bool b = lineIntersect(T.sp, T.negTargetForce, Ku, T.cpNeg, T.capForceNeg, Kc, bx, by);
            // Of the two crossings with the post-capping line the more negative one is taken, and
            // its force G is the starting value of the falling branch.
            if (a && (!b || bx > ax))
                m = ax, G = ay;
            else if (b)
                m = bx, G = by;
            else
                m = -HUGE_VAL;
            if (x >= T.sp && x >= m) {
                t = Ku, s = El, code = 2;
            } else if (x < T.sp && x >= m) {
                t = Kh, s = std::fmax(El, T.negTargetForce + Kh * (x - T.sp));
                if (std::fabs(s - El) < 1.0e-10)
                    t = Ku;
                code = 5;
            } else {
                t = Kc, s = std::fmax(El, G + Kc * (x - m));
                if (std::fabs(s - El) < 1.0e-10)
                    t = Ku;
                if (t != Ku)
                    zeroStressCheck(Fc, s);
                T.negPostCapFlag = 1;
                code = 7;
            }
        } else if (T.negResidualFlag == 0) {
            double ax, ay;
            // Without a crossing the limit becomes -HUGE_VAL, so every rotation passes x >= ax and
            // the sequence is ruled by the target and the capping rotation.
            if (!lineIntersect(T.sp, T.negTargetForce, Kh, T.cpNeg, T.capForceNeg, Kc, ax, ay))
                ax = -HUGE_VAL;
            if (x >= T.sp && x >= ax) {
                t = Ku, s = El, code = 2;
            } else if (x < T.sp && x >= T.cpNeg && x >= ax) {
                t = Kh, s = std::fmax(El, T.negTargetForce + Kh * (x - T.sp));
                if (std::fabs(s - El) < 1.0e-10)
                    t = Ku;
                code = 5;
            } else if (x > T.ultRotNeg && (x < T.cpNeg || (x < T.sp && x < ax))) {
                t = Kc, s = std::fmax(El, T.capForceNeg + Kc * (x - T.cpNeg));
                if (std::fabs(s - El) < 1.0e-10)
                    t = Ku;
                if (t != Ku)
                    zeroStressCheck(Fc, s);
                T.negPostCapFlag = 1;
                code = 7;
            } else {
                code = 0;
                if (x <= T.ultRotNeg)
                    t = -1.0e-7, s = 1.0e-10, code = 9, T.deteriorationOff = 1, T.failedFlag = 1;
            }
            if (x > T.ultRotNeg && x < T.cpNeg + (residual - T.capForceNeg) / Kc)
                t = -1.0e-7, s = residual, code = 9;
            if (T.failedFlag == 1)
                s = 1.0e-10, code = 10;
        } else if (x >= T.sp) {
            t = Ku, s = El, code = 2;
        } else if ((T.sp == T.spRaw && x > T.negHardZeroB) || (T.posCapFlag == 1 && x > T.negHardZeroB)) {
            t = Kh, s = std::fmax(El, T.negTargetForce + Kh * (x - T.sp));
            if (std::fabs(s - El) < 1.0e-10)
                t = Ku;
            code = 5;
        } else {
            // The residual level is the force of the last negative envelope reversal, approached
            // along Ku and never exceeded in magnitude.
            t = 1.0e-7, s = std::fmax(El, T.negRevForce);
            if (std::fabs(s - El) < 1.0e-10)
                t = Ku;
            code = 8;
        }
    } else {
        if (x > 0.0)
            posEnvelope(T.MyPosCur, T.AsPosCur, T.alphaCapPos, T.cpPos, x, s, t);
        else
            negEnvelope(T.MyNegCur, T.AsNegCur, T.alphaCapNeg, T.cpNeg, x, s, t);
        code = t == Ke * T.AsNegCur ? 1 : 0;
        if (t == Ke * T.alphaCapNeg)
            code = 7;
        if (t <= 1.0e-7)
            code = 8;
    }
}

// Cyclic deterioration at a half cycle: the energy dissipated since the last one lowers the
// strength and the post-capping line of the side being loaded.
void Bilin::deteriorate(double &x, double dU, double s, double &finalStress) {
    T.cycleCount++;
    double betaS, betaD;
    // Once the strength capacity is used up the full strength reduction applies and the
    // post-capping one is dropped; the second case is the reverse. Otherwise each factor compares
    // the last excursion with what remains: with EtS = 30, a total of 6 and an excursion of 3,
    // exponent 1 gives 3 / 24 = 0.125.
    if (T.energyTotal >= T.EtS && T.EtS != 0.0) {
        betaS = 1.0, betaD = 0.0;
    } else if (T.energyTotal >= T.EtD && T.EtD != 0.0) {
        betaS = 0.0, betaD = 1.0;
    } else {
        betaS = T.lamdaSNorm != 0.0 ? deteriorationPower(T.energyExcursion, T.EtS - T.energyTotal, T.CsState) : 0.0;
        betaD = T.lamdaDNorm != 0.0 ? deteriorationPower(T.energyExcursion, T.EtD - T.energyTotal, T.CdState) : 0.0;
    }
    // The unloading stiffness reached so far becomes the base for the next reduction, so
    // reductions build up from one half cycle to the next. The excursion energy restarts, but only
    // after the factors above have used it.
    T.KunloadRef = T.Kunload;
    T.energyExcursion = 0.0;
    if (T.cpNeg > T.negMaxRot && T.negResidualFlag == 1)
        T.negPostCapFlag = 1;
    if (T.posMaxRot > T.cpPos && T.posResidualFlag == 1)
        T.posPostCapFlag = 1;
    const double Ke = T.KeState;
    const double Uc = C.strain, Fc = C.prevForce;
    finalStress = s;
    if (dU < 0.0) {
        const double f = 1.0 - T.PDNegState * betaS;
        T.AsNegCur *= f;
        T.MyNegCur *= f;
        T.capInterceptNeg *= 1.0 - T.PDNegState * betaD;
        const double r = T.MyNeg0 * T.KNegState;
        // Strength stops at the residual. The nearly flat replacement slopes stay nonzero because
        // other steps divide by them, and deteriorationOff ends further deterioration on both
        // sides.
        if (T.MyNegCur >= r) {
            T.MyNegCur = r, T.AsNegCur = 1.0e-4, T.capInterceptNeg = r, T.alphaCapNeg = -1.0e-6;
            T.deteriorationOff = 1;
        } else {
            T.alphaCapNeg = (1.0 - std::fabs(r / T.MyNegCur)) * T.alphaCapNeg0;
            if (T.alphaCapNeg >= 0.0)
                T.alphaCapNeg = -1.0e-6;
        }
        T.dyNeg = T.MyNegCur / Ke;
        T.KhardNeg = Ke * T.AsNegCur;
        // The new capping point lies on the lowered post-capping line at its original slope: once
        // where that line meets the elastic line, once where it meets the hardening line. The more
        // negative rotation is kept, and its force is read from the same line.
        T.cpNegA = T.capInterceptNeg / (Ke - Ke * T.alphaCapNeg0);
        T.cpNegB = (T.dyNeg * T.KhardNeg + T.capInterceptNeg - T.MyNegCur) / (T.KhardNeg - Ke * T.alphaCapNeg0);
        T.cpNeg = std::fmin(T.cpNegA, T.cpNegB);
        T.capForceNeg = Ke * T.alphaCapNeg0 * T.cpNeg + T.capInterceptNeg;
        // Recomputes the force at the last reversal rotation on the reduced envelope. It must come
        // after all strength and capping values are updated, and updateNegTarget() after it, since
        // the target is tested against that force.
        negEnvelope(T.MyNegCur, T.AsNegCur, T.alphaCapNeg, T.cpNeg, T.negRevRot, T.negRevForce, T.spareTangent);
        updateNegTarget(Uc, Fc);
        // If the stress found for this increment lies beyond the lowered target, the result is
        // moved back to the target point. x changes for the caller too, while T.strain keeps the
        // requested strain.
        if (s < T.negTargetForce) {
            finalStress = T.negTargetForce;
            x = T.sp;
            T.tangentWork = T.KhardNeg;
        }
    } else {
        // With betaS = 0.125 and PDPlus = 1, a yield force of 10 becomes 8.75 and a hardening
        // ratio of 0.05 becomes 0.04375.
        const double f = 1.0 - T.PDPlusState * betaS;
        T.AsPosCur *= f;
        T.MyPosCur *= f;
        T.capInterceptPos *= 1.0 - T.PDPlusState * betaD;
        const double r = T.MyPos0 * T.KPosState;
        if (T.MyPosCur <= r) {
            T.MyPosCur = r, T.AsPosCur = 1.0e-4, T.capInterceptPos = r, T.alphaCapPos = -1.0e-6;
            T.deteriorationOff = 1;
        } else {
            // The slope flattens as the yield force nears the residual: r = 2 and a yield force of
            // 8.75 give 0.771 times -0.22, about -0.170. The limit keeps it negative, so the line
            // still falls and can be divided by.
            T.alphaCapPos = (1.0 - std::fabs(r / T.MyPosCur)) * T.alphaCapPos0;
            if (T.alphaCapPos >= 0.0)
                T.alphaCapPos = -1.0e-6;
        }
        T.dyPos = T.MyPosCur / Ke;
        T.KhardPos = Ke * T.AsPosCur;
        // Without any reduction this returns the start values: 14.9 / 122 = 0.122 and (0.5 + 14.9
        // - 10) / 27 = 0.2, so the cap stays at 0.2 with a force of 14.9 - 4.4 = 10.5.
        T.cpPosA = T.capInterceptPos / (Ke - Ke * T.alphaCapPos0);
        T.cpPosB = (T.dyPos * T.KhardPos + T.capInterceptPos - T.MyPosCur) / (T.KhardPos - Ke * T.alphaCapPos0);
        T.cpPos = std::fmax(T.cpPosA, T.cpPosB);
        T.capForcePos = Ke * T.alphaCapPos0 * T.cpPos + T.capInterceptPos;
        posEnvelope(T.MyPosCur, T.AsPosCur, T.alphaCapPos, T.cpPos, T.posRevRot, T.posRevForce, T.spareTangent);
        updatePosTarget(Uc, Fc);
        if (s > T.posTargetForce) {
            finalStress = T.posTargetForce;
            x = T.targetPos;
            T.tangentWork = T.KhardPos;
        }
    }
}

int Bilin::setTrialStrain(double strain, double) {
    // every trial starts from the committed state; one at the committed strain is that state
    T = C;
    // No increment means no direction, so the committed stress and tangent are returned unchanged
    // and no reversal is recorded.
    if (strain == C.strain)
        return 0;
    double x = strain;
    T.strain = x;
    T.strainCopy = x;
    const double dU = x - C.strain, Uc = C.strain, Fc = C.prevForce;
    T.prevRot = Uc;
    T.halfCycleFlag = 0;
    if (C.direction != 0) {
        // The bound is the rotation where the post-capping line meets the residual, (2 - 14.9) /
        // -22 = 0.586 in the example values. Back inside it, the side is no longer held in its
        // capped or residual state.
        if (x > 0.0 && x < (T.KPosState * T.MyPos0 - T.capInterceptPos) / (T.KeState * T.alphaCapPos)) {
            T.posCapFlag = 0;
            T.posResidualFlag = 0;
        }
        if (x <= 0.0 && x > (T.KNegState * T.MyNeg0 - T.capInterceptNeg) / (T.KeState * T.alphaCapNeg)) {
            T.negCapFlag = 0;
            T.negResidualFlag = 0;
        }
    } else {
        initializeState(dU);
    }

    double s = 0.0;
    if (dU >= 0.0) {
        // Preparation has to run first, because it sets the unloading stiffness and the target
        // that the increment reads.
        preparePositive(x, Uc, Fc);
        positiveIncrement(x, dU, Uc, Fc, s);
    } else {
        prepareNegative(x, Uc, Fc);
        negativeIncrement(x, dU, Uc, Fc, s);
    }

    // energy and half cycles
    T.lastRotC = x;
    // Work by the trapezoidal rule. Elastic loading from zero to 0.1 at Ke = 100 adds 0.5, and the
    // elastic energy below is 100 / 200 = 0.5 as well, so nothing counts as dissipated.
    const double dE = (s + Fc) / 2.0 * dU;
    T.energyTotal += dE;
    T.energyExcursion += dE;
    T.elasticEnergy = s * s / (2.0 * T.Kunload);
    // A half cycle is a change of stress sign after yielding. signLatch prevents a second count
    // until the response has again reached a hardening or post-capping slope, which is tested at
    // the end of the trial.
    if (s * Fc < 0.0 && T.signLatch == 0 &&
        ((Fc > 0.0 && T.posMaxRot > T.dyPos0) || (Fc < 0.0 && T.dyNeg0 > T.negMaxRot))) {
        T.halfCycleFlag = 1;
        T.signLatch = 1;
    }
    double finalStress = s;
    // Runs after the energies are updated, since the factors depend on them, and before the
    // results are stored, since it may change x, the stress and the tangent.
    if (T.deteriorationOff == 0 && T.halfCycleFlag == 1)
        deteriorate(x, dU, s, finalStress);

    // results
    const double t = T.tangentWork;
    // The absolute value lets the small negative slopes of the residual branches count as flat
    // too. The flags take effect from the next trial, through the committed state.
    if (x < 0.0 && std::fabs(t) <= 1.0e-7)
        T.negResidualFlag = 1;
    if (x > 0.0 && std::fabs(t) <= 1.0e-7)
        T.posResidualFlag = 1;
    T.lastForceRaw = s;
    T.lastRotA = T.lastRotB = T.lastRotC;
    T.prevTangentA = T.prevTangentB = t;
    // The stress after deterioration becomes Fc of the next step, so energy and unloading start
    // from the lowered value; lastForceRaw keeps the one before it.
    T.prevForce = finalStress;
    T.prevRot = x;
    const double Ke = T.KeState;
    if ((T.signLatch == 1 && t == Ke * T.AsPosCur) || t == Ke * T.AsNegCur || t == Ke * T.alphaCapPos ||
        t == Ke * T.alphaCapNeg)
        T.signLatch = 0;
    T.stress = finalStress;
    T.tangent = t;
    return 0;
}

// The wire positions (trial, committed) of every history value, 24-245 in the order of the
// format, then the two reloading-target flags at 246-249.
struct Bilin::DoubleField {
    // A pointer to member lets one table entry address the same field in T and in C, so the send,
    // check and receive loops cannot disagree on positions.
    double State::*member;
    int trial, committed;
};
struct Bilin::IntField {
    int State::*member;
    int trial, committed;
};
// Most members use neighbouring positions, but sp, alphaCapNeg0 and strainCopy do not follow that
// pattern. Sender and receiver depend on these numbers, so they must not be tidied up or reused.
const Bilin::DoubleField Bilin::doubleFields[97] = {
    {&State::strain, 24, 25}, {&State::stress, 26, 27}, {&State::tangent, 28, 29},
    {&State::negHardZero, 30, 31}, {&State::posHardZero, 32, 33},
    {&State::spareTangent, 40, 41}, {&State::alphaCapPos, 62, 63}, {&State::cpPos0, 64, 65},
    {&State::cpNeg0, 66, 67}, {&State::KeState, 68, 69}, {&State::MyPos0, 70, 71},
    {&State::MyNeg0, 72, 73}, {&State::AsPos0, 74, 75}, {&State::lamdaSNorm, 76, 77},
    {&State::lamdaKNorm, 78, 79}, {&State::lamdaDNorm, 80, 81}, {&State::CsState, 82, 83},
    {&State::CkState, 84, 85}, {&State::CdState, 86, 87}, {&State::posMaxRot, 88, 89},
    {&State::negMaxRot, 90, 91}, {&State::energyTotal, 92, 93},
    {&State::energyExcursion, 94, 95}, {&State::MyPosCur, 96, 97},
    {&State::negRevForce, 98, 99}, {&State::MyNegCur, 100, 101},
    {&State::prevTangentA, 102, 103}, {&State::Kunload, 104, 105}, {&State::sp, 241, 106},
    {&State::targetPos, 107, 108}, {&State::prevRot, 109, 110}, {&State::prevForce, 111, 112},
    {&State::tangentWork, 113, 114}, {&State::prevTangentB, 115, 116},
    {&State::posRevRot, 117, 118}, {&State::negRevRot, 119, 120}, {&State::lastRotA, 121, 122},
    {&State::lastForceRaw, 123, 124}, {&State::lastRotB, 125, 126},
    {&State::lastRotC, 127, 128}, {&State::cpPos, 129, 130}, {&State::cpNeg, 131, 132},
    {&State::posRevForce, 133, 134}, {&State::posRevPointRot, 135, 136},
    {&State::posRevPointForce, 137, 138}, {&State::negRevPointRot, 139, 140},
    {&State::negRevPointForce, 141, 142}, {&State::KunloadRef, 143, 144},
    {&State::elasticEnergy, 145, 146}, {&State::capForcePos0, 147, 148},
    {&State::capForceNeg0, 149, 150}, {&State::cpPosA, 151, 152}, {&State::cpPosB, 153, 154},
    {&State::cpNegA, 155, 156}, {&State::cpNegB, 157, 158}, {&State::AsNegCur, 159, 160},
    {&State::AsPosCur, 161, 162}, {&State::KhardNeg, 163, 164}, {&State::KhardPos, 165, 166},
    {&State::capInterceptPos, 167, 168}, {&State::capInterceptNeg, 169, 170},
    {&State::EtS, 171, 172}, {&State::EtK, 173, 174}, {&State::EtD, 175, 176},
    {&State::dyPos, 177, 178}, {&State::dyNeg, 179, 180}, {&State::dyPos0, 181, 182},
    {&State::dyNeg0, 183, 184}, {&State::spareForceA, 185, 186},
    {&State::posEnvForce, 187, 188}, {&State::negEnvForce, 189, 190},
    {&State::negTargetForce, 191, 192}, {&State::posTargetForce, 193, 194},
    {&State::capForcePos, 195, 196}, {&State::capForceNeg, 197, 198},
    {&State::posHardZeroB, 199, 200}, {&State::negHardZeroB, 201, 202},
    {&State::spareForceB, 203, 204}, {&State::targetPosRaw, 205, 206},
    {&State::posTargetForceRaw, 207, 208}, {&State::spRaw, 209, 210},
    {&State::negTargetForceRaw, 211, 212}, {&State::KPosState, 213, 214},
    {&State::alphaCapPos0, 215, 216}, {&State::ultRotPos, 217, 218},
    {&State::ultRotNeg, 219, 220}, {&State::PDPlusState, 221, 222},
    {&State::PDNegState, 223, 224}, {&State::AsNeg0, 225, 226}, {&State::lamdaANorm, 227, 228},
    {&State::CaState, 229, 230}, {&State::KNegState, 231, 232}, {&State::capNumPos, 233, 234},
    {&State::capNumNeg, 235, 236}, {&State::alphaCapNeg, 237, 238},
    {&State::alphaCapNeg0, 243, 242}, {&State::strainCopy, 245, 244}
};
// The integer members share the record with the doubles. A new member needs positions of its own,
// a larger record size and a new array bound.
const Bilin::IntField Bilin::intFields[16] = {
    {&State::exhaustedFlag, 34, 35}, {&State::halfCycleFlag, 36, 37},
    {&State::deteriorationOff, 38, 39}, {&State::signLatch, 42, 43},
    {&State::branchCode, 44, 45}, {&State::direction, 46, 47}, {&State::negPostCapFlag, 48, 49},
    {&State::negCapFlag, 50, 51}, {&State::posCapFlag, 52, 53},
    {&State::posPostCapFlag, 54, 55}, {&State::cycleCount, 56, 57},
    {&State::posResidualFlag, 58, 59}, {&State::negResidualFlag, 60, 61},
    {&State::failedFlag, 239, 240},
    {&State::posTargetSet, 246, 247}, {&State::negTargetSet, 248, 249}};

namespace {
// One tag, 23 parameters, 97 doubles and 16 integers, the last two groups stored twice: 1 + 23 +
// 194 + 32 = 250.
const int bilinRecordSize = 250;
}

int Bilin::sendSelf(int commitTag, Channel &theChannel) {
    // The buffer is shared by all objects of the class and keeps its old contents, which does no
    // harm because the tag, the parameters and the two tables together write every position.
    static Vector data(bilinRecordSize);
    data(0) = getTag();
    for (int i = 0; i < 23; i++)
        data(1 + i) = p[i];
    for (const DoubleField &f : doubleFields) {
        data(f.trial) = T.*f.member;
        data(f.committed) = C.*f.member;
    }
    for (const IntField &f : intFields) {
        data(f.trial) = T.*f.member;
        data(f.committed) = C.*f.member;
    }
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Bilin::sendSelf() - failed to send data\n";
    return res;
}

// The 23 parameters as the command takes them (Ke, My_pos, Thetapc_pos and Thetapc_neg positive,
// My_neg negative, the rest any finite number), then every double of the state finite; the
// first refused value named.
bool Bilin::storedValuesAccepted(const Vector &data, int tag) {
    using RecordChecks::positive;
    const char *name = "Bilin";
    if (!MaterialRecordChecks::stored(
            data, name, tag,
            {{1, "Ke", positive},  {2, "As"},          {3, "AsNeg"},       {4, "My_pos", positive},
             {5, "My_neg", RecordChecks::negative},    {6, "LamdaS"},      {7, "LamdaK"},
             {8, "LamdaA"},        {9, "LamdaD"},      {10, "Cs"},         {11, "Ck"},
             {12, "Ca"},           {13, "Cd"},         {14, "Thetap_pos"}, {15, "Thetap_neg"},
             {16, "Thetapc_pos", positive},            {17, "Thetapc_neg", positive},
             {18, "K"},            {19, "KNeg"},       {20, "Thetau_pos"}, {21, "Thetau_neg"},
             {22, "PDPlus"},       {23, "PDNeg"}}))
        return false;
    // Walks the state in table order, trial before committed, and stops at the first value that is
    // not finite. Its record position becomes the field name, as state members have no parameter
    // key.
    for (const DoubleField &f : doubleFields)
        for (int k : {f.trial, f.committed})
            if (!std::isfinite(data(k))) {
                const std::string field = "state entry " + std::to_string(k);
                return RecordChecks::checkedDouble(data(k), name, tag, field.c_str());
            }
    return true;
}

int Bilin::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(bilinRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Bilin::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    int tag = 0, value = 0;
    double params[23];
    for (int i = 0; i < 23; i++)
        params[i] = data(1 + i);
    // The tag is read first because the checks that follow report it. invalidInput() applies the
    // same rules as for direct input to the parameters unpacked from the record.
    bool valid = MaterialRecordChecks::integer(data, 0, tag) && storedValuesAccepted(data, tag) &&
                 invalidInput(params) == nullptr;
    // A first pass converts the integers into a scratch variable, so a bad flag is found before
    // any member has been changed.
    for (const IntField &f : intFields)
        valid = valid && MaterialRecordChecks::integer(data, f.trial, value) &&
                MaterialRecordChecks::integer(data, f.committed, value);
    if (!valid) {
        errorStream << "Bilin::recvSelf() - the record is not one of a Bilin (a tag or flag that is no integer, a "
                       "value that is no number, or parameters the command refuses)\n";
        return -1;
    }
    // From here on nothing can be refused, so tag, parameters and both states change together; a
    // rejected record leaves the object as it was.
    setTag(tag);
    std::memcpy(p, params, sizeof p);
    for (const DoubleField &f : doubleFields) {
        T.*f.member = data(f.trial);
        C.*f.member = data(f.committed);
    }
    for (const IntField &f : intFields) {
        // The results need no test, since the same conversions already succeeded in the pass
        // above.
        MaterialRecordChecks::integer(data, f.trial, T.*f.member);
        MaterialRecordChecks::integer(data, f.committed, C.*f.member);
    }
    return res;
}
