/*
 * Computes the stress and tangent of a pinching hysteretic law on a trilinear backbone.
 * setTrialStrain starts from the committed state C and writes the trial state T: strains beyond a
 * committed peak go to the backbone, those between the peaks to loadPositive or loadNegative,
 * which mirror each other. commitState copies T to C and then renews the unloading factors kp and
 * kn, which stay fixed during the trials of a step. Slopes and reference energy are derived from
 * the backbone and must be recomputed by computeDerived whenever it changes.
 */
#include "material/uniaxial/hysteretic/HystereticMaterial.h"

#include <cmath>
#include <string>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"

namespace {
const double strainTolerance = 2.220446049250313e-16;  // the double epsilon

// (peak / rot1)^beta, taken as 1 below 1 and inverted above: the unloading-stiffness factor.
double degradation(double peak, double rot1, double beta) {
    double k = std::pow(peak / rot1, beta);
    return k < 1.0 ? 1.0 : 1.0 / k;
}
}  // namespace

HystereticMaterial::HystereticMaterial(int tag, const TrilinearEnvelope &backbone, double px, double py, double d1,
                                       double d2, double b)
    : UniaxialMaterial(tag, 7), bb(backbone), pinchX(px), pinchY(py), damfc1(d1), damfc2(d2), beta(b) {
    // The slopes have to exist before revertToStart, which takes E1p as the starting tangent.
    computeDerived();
    revertToStart();
}

HystereticMaterial::HystereticMaterial()
    : UniaxialMaterial(0, 7), bb(), pinchX(0.0), pinchY(0.0), damfc1(0.0), damfc2(0.0), beta(0.0) {}

HystereticMaterial *HystereticMaterial::twoPoint(int tag, double mom1p, double rot1p, double mom2p, double rot2p,
                                                 double mom1n, double rot1n, double mom2n, double rot2n,
                                                 double pinchX, double pinchY, double damfc1, double damfc2,
                                                 double beta) {
    TrilinearEnvelope b;
    // The inserted point lies on the straight line between the two given ones, so the shape is
    // unchanged: (100, 0.01) and (120, 0.03) store (110, 0.02) as second point and (120, 0.03) as
    // third.
    const double v[12] = {mom1p, rot1p, 0.5 * (mom1p + mom2p), 0.5 * (rot1p + rot2p), mom2p, rot2p,
                          mom1n, rot1n, 0.5 * (mom1n + mom2n), 0.5 * (rot1n + rot2n), mom2n, rot2n};
    b.set(v);
    errorStream << b.mom1p << " " << b.mom2p << " " << b.mom3p << " " << b.rot1p << " " << b.rot2p << " " << b.rot3p
                << "\n";
    return new HystereticMaterial(tag, b, pinchX, pinchY, damfc1, damfc2, beta);
}

const char *HystereticMaterial::invalidInput(const TrilinearEnvelope &backbone, double beta) {
    // Slopes are computed on a copy because the argument is const. The tests are written as
    // negated comparisons so that a NaN result is refused too.
    TrilinearEnvelope b = backbone;
    b.computeSlopes();
    if (!(std::fmax(b.E1p, std::fmax(b.E2p, b.E3p)) > 0.0))
        return "EmaxPos";
    if (!(std::fmax(b.E1n, std::fmax(b.E2n, b.E3n)) > 0.0))
        return "EmaxNeg";
    // The area divides the energy term of the damage, and the largest slopes above divide stresses
    // when zero-stress strains are found.
    if (!(b.area() > 0.0))
        return "energyA";
    if (!(beta >= 0.0))
        return "beta";
    // the unloading stiffness falls by (peak/rot1)^-beta
    return b.invalidUnloadingFactor(beta);
}

void HystereticMaterial::computeDerived() {
    bb.computeSlopes();
    EmaxPos = std::fmax(bb.E1p, std::fmax(bb.E2p, bb.E3p));
    EmaxNeg = std::fmax(bb.E1n, std::fmax(bb.E2n, bb.E3n));
    energyA = bb.area();
}

// The factors change only with the committed peaks (and stay 1 without degradation): the powers
// are taken again only when a peak has moved.
void HystereticMaterial::updateDegradation() {
    if (beta == 0.0) {
        kp = kn = 1.0;
        return;
    }
    // A stored peak of 0 goes with a factor of 1, which is what degradation would return for it,
    // so a side that has not been loaded needs no power.
    if (C.posPeak != kpPeak) {
        kpPeak = C.posPeak;
        kp = degradation(C.posPeak, bb.rot1p, beta);
    }
    if (C.negPeak != knPeak) {
        knPeak = C.negPeak;
        kn = degradation(C.negPeak, bb.rot1n, beta);
    }
}

int HystereticMaterial::setTrialStrain(double strain, double) {
    // A virgin material asked for zero strain keeps its state, including the initial tangent and
    // direction 0.
    if (T.direction == 0 && strain == 0.0)
        return 0;
    const double dStrain = strain - C.strain;
    // A step this small has no usable sense of loading, so the committed response is returned with
    // only the strain replaced.
    if (std::fabs(dStrain) < strainTolerance) {
        T = C;
        T.strain = strain;
        return 0;
    }
    // An earlier trial of the same step may have enlarged a peak or moved a zero-stress strain in
    // T, so these are taken from C again. Otherwise damage would compound with each iteration.
    T.posPeak = C.posPeak;
    T.negPeak = C.negPeak;
    T.posZero = C.posZero;
    T.negZero = C.negZero;
    T.energy = C.energy;
    T.strain = strain;
    T.direction = C.direction;
    // The first movement counts as loading in its own sense, not as a reversal.
    if (T.direction == 0)
        T.direction = dStrain < 0.0 ? 2 : 1;

    // Both peaks start at 0, so first loading to either side goes straight to the backbone. Later
    // the threshold is the committed target, including any damage growth, so the backbone is
    // rejoined only beyond the enlarged peak.
    if (strain >= C.posPeak) {
        T.posPeak = strain;
        T.direction = 1;
        T.tangent = bb.posEnvTangent(strain);
        T.stress = bb.posEnvStress(strain);
    } else if (strain <= C.negPeak) {
        T.negPeak = strain;
        T.direction = 2;
        T.tangent = bb.negEnvTangent(strain);
        T.stress = bb.negEnvStress(strain);
    } else if (dStrain < 0.0) {
        loadNegative(dStrain);
    } else {
        loadPositive(dStrain);
    }
    // Trapezoidal work of the step, including the part that is recoverable; the damage terms
    // subtract that part. Stresses 100 and 120 over a strain step of 0.01 add 1.1.
    T.energy = C.energy + 0.5 * (C.stress + T.stress) * dStrain;
    return 0;
}

void HystereticMaterial::loadPositive(double dStrain) {
    // The last committed movement was negative, so this is a reversal. If the stress is still
    // positive, the negative side was not entered, and neither the zero-stress strain nor the
    // damage is renewed.
    if (T.direction == 2) {
        T.direction = 1;
        if (C.stress <= 0.0) {
            const double Eun = EmaxNeg * kn;
            // The unloading line is extended to zero stress: strain -0.03, stress -100 and Eun
            // 10000 give -0.03 + 0.01 = -0.02.
            T.negZero = C.strain - C.stress / Eun;
            double damage = 0.0;
            // Damage is earned only once the negative peak has passed the first backbone point. In
            // the energy term, energy 1.5, stress -100 and Eun 10000 leave 1.5 - 0.5 = 1.0 after
            // the elastic part; with energyA 4 and damfc2 0.1 that adds 0.025.
            if (C.negPeak < bb.rot1n)
                damage = damfc1 * (C.negPeak - bb.rot1n) / bb.rot1n +
                         damfc2 * (C.energy - 0.5 * C.stress * C.stress / Eun) / energyA;
            T.posPeak = (1.0 + damage) * C.posPeak;
        }
    }
    T.direction = 1;
    // A side not yet loaded to its first backbone point is aimed at that point. This also covers a
    // peak of 0, which the damage factor cannot enlarge.
    if (T.posPeak <= bb.rot1p)
        T.posPeak = bb.rot1p;

    const double peakStress = bb.posEnvStress(T.posPeak);
    const double limit = bb.negZeroLimit(C.negPeak);
    const double release = limit > T.negZero ? limit : T.negZero;
    const double Eu = EmaxPos * kp;
    // With release -0.01, posPeak 0.03, peakStress 120, Eu 12000, pinchX 0.5 and pinchY 0.4, the
    // elastic setback is 0.6 * 120 / 12000 = 0.006 and the pinching strain -0.01 + 0.5 * (0.024 +
    // 0.01) = 0.007, reached at stress 48.
    const double pinchStrain = release + pinchX * (T.posPeak - (1.0 - pinchY) * peakStress / Eu - release);

    if (T.strain < T.negZero) {  // still unloading on the negative side
        T.tangent = EmaxNeg * kn;
        T.stress = C.stress + T.tangent * dStrain;
        // The unloading line must not cross into positive stress; from here the release and
        // pinching rules take over. The tiny tangent keeps the stiffness from being exactly zero.
        if (T.stress >= 0.0) {
            T.stress = 0.0;
            T.tangent = EmaxNeg * 1.0e-9;
        }
        return;
    }
    double path;
    if (T.strain < pinchStrain) {
        // Between the zero-stress strain and a later release the material slides without stress.
        // Returning here also leaves the divisor below positive, since release < strain <
        // pinchStrain.
        if (T.strain <= release) {
            T.stress = 0.0;
            T.tangent = EmaxPos * 1.0e-9;
            return;
        }
        T.tangent = pinchY * peakStress / (pinchStrain - release);
        path = (T.strain - release) * T.tangent;
    } else {
        // The second leg starts at the pinching stress and ends at the peak. In the example above
        // it rises 72 over 0.023, so the tangent is about 3130 and the stress reaches 120 at 0.03.
        T.tangent = (1.0 - pinchY) * peakStress / (T.posPeak - pinchStrain);
        path = pinchY * peakStress + (T.strain - pinchStrain) * T.tangent;
    }
    // The lower of the elastic line from the committed point and the pinched path governs, so
    // reloading after a partial unloading climbs at Eu until it meets the path.
    const double elastic = C.stress + Eu * dStrain;
    if (elastic < path) {
        T.stress = elastic;
        T.tangent = Eu;
    } else {
        T.stress = path;
    }
}

// Mirror of loadPositive with the comparisons turned round. Strains, stresses and peaks on this
// side are negative, so the quotients that give tangents stay positive.
void HystereticMaterial::loadNegative(double dStrain) {
    if (T.direction == 1) {
        T.direction = 2;
        if (C.stress >= 0.0) {
            const double Eup = EmaxPos * kp;
            T.posZero = C.strain - C.stress / Eup;
            double damage = 0.0;
            // Damage earned on the positive side enlarges the negative target. With posPeak 0.03,
            // rot1p 0.01, damfc1 0.05 and damfc2 0 it is 0.1, and a negPeak of -0.02 moves to
            // -0.022.
            if (C.posPeak > bb.rot1p)
                damage = damfc1 * (C.posPeak - bb.rot1p) / bb.rot1p +
                         damfc2 * (C.energy - 0.5 * C.stress * C.stress / Eup) / energyA;
            T.negPeak = (1.0 + damage) * C.negPeak;
        }
    }
    T.direction = 2;
    if (T.negPeak >= bb.rot1n)
        T.negPeak = bb.rot1n;

    const double peakStress = bb.negEnvStress(T.negPeak);
    const double limit = bb.posZeroLimit(C.posPeak);
    // On this side the release is the more negative of the two strains, so sliding lasts until
    // both have been passed.
    const double release = limit < T.posZero ? limit : T.posZero;
    const double Eu = EmaxNeg * kn;
    const double pinchStrain = release + pinchX * (T.negPeak - (1.0 - pinchY) * peakStress / Eu - release);

    if (T.strain > T.posZero) {  // still unloading on the positive side
        T.tangent = EmaxPos * kp;
        T.stress = C.stress + T.tangent * dStrain;
        if (T.stress <= 0.0) {
            T.stress = 0.0;
            T.tangent = EmaxPos * 1.0e-9;
        }
        return;
    }
    double path;
    if (T.strain > pinchStrain) {
        if (T.strain >= release) {
            T.stress = 0.0;
            T.tangent = EmaxNeg * 1.0e-9;
            return;
        }
        T.tangent = pinchY * peakStress / (pinchStrain - release);
        path = (T.strain - release) * T.tangent;
    } else {
        T.tangent = (1.0 - pinchY) * peakStress / (T.negPeak - pinchStrain);
        path = pinchY * peakStress + (T.strain - pinchStrain) * T.tangent;
    }
    // The greater value is the one closer to zero here, so this picks the weaker response just as
    // loadPositive does.
    const double elastic = C.stress + Eu * dStrain;
    if (elastic > path) {
        T.stress = elastic;
        T.tangent = Eu;
    } else {
        T.stress = path;
    }
}

int HystereticMaterial::commitState() {
    // The copy comes first because updateDegradation reads the committed peaks.
    C = T;
    updateDegradation();
    return 0;
}

int HystereticMaterial::revertToLastCommit() {
    // kp and kn belong to the committed peaks, which a trial does not alter, so they need no
    // restoring.
    T = C;
    return 0;
}

int HystereticMaterial::revertToStart() {
    C = State();
    C.tangent = bb.E1p;
    T = C;
    kp = kn = 1.0;
    kpPeak = knPeak = 0.0;
    return 0;
}

UniaxialMaterial *HystereticMaterial::getCopy() {
    auto *copy = new HystereticMaterial(getTag(), bb, pinchX, pinchY, damfc1, damfc2, beta);
    // The copy starts from the last commit, not from the current trial. The factors travel with
    // the peaks they were computed for, so the next commit does not take the powers again
    // needlessly.
    copy->C = C;
    copy->T = C;
    copy->kp = kp;
    copy->kpPeak = kpPeak;
    copy->knPeak = knPeak;
    copy->kn = kn;
    return copy;
}

void HystereticMaterial::Print(TVL_Stream &s, int) {
    s << "Hysteretic Material, tag: " << getTag() << "\n";
    bb.print(s);
    s << "pinchX: " << pinchX << "\n" << "pinchY: " << pinchY << "\n";
    s << "damfc1: " << damfc1 << "\n" << "damfc2: " << damfc2 << "\n";
    s << "energyA: " << energyA << "\n" << "beta: " << beta << "\n";
}

namespace {
const int hystereticRecordSize = 27;
}

int HystereticMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(hystereticRecordSize);
    // recvSelf and storedValuesAccepted read these positions by index. The direction, entry 23, is
    // an integer stored as a double.
    const double values[hystereticRecordSize] = {
        static_cast<double>(getTag()), bb.mom1p, bb.rot1p, bb.mom2p, bb.rot2p, bb.mom3p, bb.rot3p, bb.mom1n,
        bb.rot1n, bb.mom2n, bb.rot2n, bb.mom3n, bb.rot3n, pinchX, pinchY, damfc1, damfc2, beta, C.posPeak,
        C.negPeak, C.posZero, C.negZero, C.energy, static_cast<double>(C.direction), C.stress, C.strain,
        T.tangent};
    for (int i = 0; i < hystereticRecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "HystereticMaterial::sendSelf() - failed to send data\n";
    return res;
}

// A backbone kept at data(first) .. data(first + 11) (mom1p, rot1p, ..., mom3n, rot3n) as the
// command takes it, the first refused value named (prefix + name): every value finite, the
// strains ordered away from the origin on each side, a positive largest slope on each side and
// a positive energy.
bool HystereticMaterial::storedBackboneAccepted(const Vector &data, int first, int tag, const char *className,
                                                const char *prefix) {
    static const char *const names[12] = {"mom1p", "rot1p", "mom2p", "rot2p", "mom3p", "rot3p",
                                          "mom1n", "rot1n", "mom2n", "rot2n", "mom3n", "rot3n"};
    double points[12];
    for (int i = 0; i < 12; i++) {
        points[i] = data(first + i);
        // the strains leave the origin: rot1p > 0, rot2p > rot1p, ...; rot1n < 0, rot2n < rot1n, ...
        RecordChecks::ValueRange range = RecordChecks::anyFinite;
        // Odd entries are strains. The first of each side is compared with 0, the others with the
        // strain before them: rot2p at index 3 must exceed index 1, and rot2n at index 9 must lie
        // below index 7.
        if (i % 2 == 1) {
            const double previous = i == 1 || i == 7 ? 0.0 : points[i - 2];
            range = i < 6 ? RecordChecks::above(previous)
                          : RecordChecks::ValueRange{-RecordChecks::inf, previous, true, true};
        }
        const std::string field = std::string(prefix) + names[i];
        if (!RecordChecks::checkedDouble(points[i], className, tag, field.c_str(), range))
            return false;
    }
    // The slopes are computed only after the strains are known to be ordered, so no two
    // neighbouring points share a strain.
    TrilinearEnvelope b;
    b.set(points);
    b.computeSlopes();
    const std::string pos = std::string(prefix) + "backbone's largest positive slope";
    const std::string neg = std::string(prefix) + "backbone's largest negative slope";
    const std::string energy = std::string(prefix) + "backbone's energy";
    return RecordChecks::checkedDouble(std::fmax(b.E1p, std::fmax(b.E2p, b.E3p)), className, tag, pos.c_str(),
                                       RecordChecks::positive) &&
           RecordChecks::checkedDouble(std::fmax(b.E1n, std::fmax(b.E2n, b.E3n)), className, tag, neg.c_str(),
                                       RecordChecks::positive) &&
           RecordChecks::checkedDouble(b.area(), className, tag, energy.c_str(), RecordChecks::positive);
}

// The doubles of a record as the command takes them: the backbone (entries 1 to 12), then the
// pinching and damage factors, beta not negative, and the committed state.
bool HystereticMaterial::storedValuesAccepted(const Vector &data, int tag, const char *className) {
    // Entry 23 is left out of the list because recvSelf checks the direction as an integer from 0
    // to 2.
    return storedBackboneAccepted(data, 1, tag, className, "") &&
           MaterialRecordChecks::stored(data, className, tag,
                                        {{13, "pinchX"}, {14, "pinchY"}, {15, "damfc1"}, {16, "damfc2"},
                                         {17, "beta", RecordChecks::nonNegative}, {18, "posPeak"}, {19, "negPeak"},
                                         {20, "posZero"}, {21, "negZero"}, {22, "energy"}, {24, "stress"},
                                         {25, "strain"}, {26, "tangent"}});
}

int HystereticMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(hystereticRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "HystereticMaterial::recvSelf() - failed to receive data\n";
        return res;
    }
    int tag = 0, direction = 0;
    // The backbone is assembled in a local object, so a refused record leaves the material
    // unchanged.
    TrilinearEnvelope backbone;
    double points[12];
    for (int i = 0; i < 12; i++)
        points[i] = data(1 + i);
    backbone.set(points);
    // The order matters: the tag is needed for the messages, and beta at entry 17 has passed its
    // own check before invalidInput uses it with the backbone.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, 23, direction, 0, 2) ||
        !storedValuesAccepted(data, tag, "HystereticMaterial") || !backbone.strainsOrdered() ||
        invalidInput(backbone, data(17))) {
        errorStream << "HystereticMaterial::recvSelf() - the record is not one of a HystereticMaterial (a tag or "
                       "direction that is no integer of its range, a value that is no number, or a backbone the "
                       "command refuses)\n";
        return -1;
    }
    setTag(tag);
    bb = backbone;
    pinchX = data(13);
    pinchY = data(14);
    damfc1 = data(15);
    damfc2 = data(16);
    beta = data(17);
    C.posPeak = data(18);
    C.negPeak = data(19);
    C.posZero = data(20);
    C.negZero = data(21);
    C.energy = data(22);
    C.direction = direction;
    C.stress = data(24);
    C.strain = data(25);
    C.tangent = data(26);
    // Only committed values are received, so the trial state restarts from them.
    T = C;
    computeDerived();
    // the unloading-stiffness factors of the received peaks, as a commit of them leaves them
    kp = kn = 1.0;
    // An object that was in use may hold peaks and factors of its former state; clearing them
    // makes the comparison in updateDegradation start afresh.
    kpPeak = knPeak = 0.0;
    updateDegradation();
    return 0;
}
