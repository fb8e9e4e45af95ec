/*
 * Finds the force at which a near-field spring, a gap spring and a far-field spring in series add
 * up to a given displacement of a q-z spring. Each sub-step of a trial alternates between moving
 * the springs to the common force and correcting that force by the missing displacement. T is the
 * trial and C the last commit, while the elastic ratio is kept beside them as Cc and committedC,
 * so commit and revert handle both pairs. Constants and starting tangents must be set by
 * revertToStart, a copy or a received record before a trial, since they are used as divisors.
 */
#include "material/uniaxial/soil/QzSimple1.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/uniaxial/soil/SoilSpringRecords.h"
#include "core/TVL_Stream.h"
#include "material/MaterialRecordChecks.h"

namespace {
double signOf(double v) { return v < 0.0 ? -1.0 : 1.0; }
}

QzSimple1::QzSimple1(int tag, int qzType, double qu, double z5, double su, double dp)
    : QzSimple1(tag, 207, qzType, qu, z5, su, dp) {}

QzSimple1::QzSimple1(int tag, int classTag, int qzType, double qu, double z5, double su, double dp)
    : UniaxialMaterial(tag, classTag), QzType(qzType), Qult(qu), z50(z5), suction(su), dashpot(dp) {
    // Also sets the tangent that becomes initialTangent, so the order of these two lines matters.
    revertToStart();
    initialTangent = T.tangent;
}

QzSimple1::QzSimple1(int classTag)
    : UniaxialMaterial(0, classTag), QzType(0), Qult(0.0), z50(0.0), suction(0.0), dashpot(0.0) {}

// The class name is passed in so that one check can word its message for either form of the
// spring.
std::string QzSimple1::checkParameters(int type, double qu, double z5, const char *className) {
    std::ostringstream s;
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(qu > 0.0) || !(z5 > 0.0) || !std::isfinite(qu) || !std::isfinite(z5))
        s << className << "::" << className << " -- only accepts positive nonzero Qult and z50\n";
    else if (type != 1 && type != 2)
        s << className << "::" << className << " -- only accepts QzType of 1 or 2\n";
    return s.str();
}

const char *QzSimple1::classTypeName() const { return getClassTag() == 212 ? "QzSimple2" : "QzSimple1"; }

void QzSimple1::nearFieldStep(double dz, double dzPrev) {
    const double z = T.nfZ;
    // Halves a step that swings back too far: 0.4 followed by -0.3 becomes -0.2.
    if (dz * dzPrev < 0.0 && std::fabs(dz / dzPrev) > 0.5)
        dz = -0.5 * dzPrev;
    // If the swing is still large compared with z50, the spring goes to the middle of its elastic
    // range and iterates from there.
    if (dz * dzPrev < -z50 * z50)
        dz = 0.5 * (T.nfZinl + T.nfZinr) - z;
    T.nfZ = z + dz;
    // Direction of loading is taken from the committed displacement, so a correction between
    // passes is not a reversal by itself.
    const double d = T.nfZ - C.nfZ;

    // For a negligible movement the force follows the tangent and the range stays as it is, so
    // rounding cannot trigger a reversal.
    if (std::fabs(T.nfTangent * d / Qult) < 3.0e-12) {
        T.nfQ += T.nfTangent * dz;
        if (std::fabs(T.nfQ) >= Qult)
            T.nfQ = signOf(T.nfQ) * capacityClamp();
        return;
    }
    // Each pass rebuilds the range from the commit, which discards a reversal seen only in an
    // earlier pass.
    T.nfQinr = C.nfQinr;
    T.nfQinl = C.nfQinl;
    T.nfZinr = C.nfZinr;
    T.nfZinl = C.nfZinl;
    // the elastic range widens from the committed ratio; a trial never narrows what commit kept
    Cc = committedC;
    bool reversed = false;
    // Unloading from the upper plastic branch. With Qult 100, Cc 0.2, a force of 80 and a lower
    // end of -20, the span of 100 exceeds 40 and raises Cc to 0.5; an elasticLimit of 0.7 brings
    // it back to 0.35, so the new range runs from 10 to 80.
    if (C.nfQinr < C.nfQ && d < 0.0) {
        reversed = true;
        if (2.0 * Qult * Cc < C.nfQ - C.nfQinl)
            Cc = (C.nfQ - C.nfQinl) / (2.0 * Qult);
        if (2.0 * Cc > elasticLimit)
            Cc = 0.5 * elasticLimit;
        T.nfQinr = C.nfQ;
        T.nfZinr = C.nfZ;
        T.nfQinl = C.nfQ - 2.0 * Qult * Cc;
        T.nfZinl = C.nfZ - (C.nfQ - T.nfQinl) / kNF;
    }
    // The same for reloading from the lower branch, with the range built upward from the committed
    // force.
    if (C.nfQinl > C.nfQ && d > 0.0) {
        reversed = true;
        if (2.0 * Qult * Cc < C.nfQinr - C.nfQ)
            Cc = (C.nfQinr - C.nfQ) / (2.0 * Qult);
        if (2.0 * Cc > elasticLimit)
            Cc = 0.5 * elasticLimit;
        T.nfQinl = C.nfQ;
        T.nfZinl = C.nfZ;
        T.nfQinr = C.nfQ + 2.0 * Qult * Cc;
        T.nfZinr = C.nfZ + (T.nfQinr - C.nfQ) / kNF;
    }
    // The turning step is limited to half the width of the elastic range, which is 2 Qult Cc /
    // kNF.
    if (reversed && std::fabs(dz) > Qult * Cc / kNF)
        dz = signOf(dz) * Qult * Cc / kNF;
    T.nfZ = z + dz;

    if (d >= 0.0) {
        if (T.nfZ > T.nfZinr) {
            // x starts at z0 on the end of the range, where the power is 1 and the force equals
            // nfQinr, so the curve continues the elastic line without a jump.
            const double x = z0 + T.nfZ - T.nfZinr;
            T.nfQ = Qult - (Qult - T.nfQinr) * std::pow(z0 / x, n);
            T.nfTangent = n * (Qult - T.nfQinr) * std::pow(z0, n) * std::pow(x, -n - 1.0);
        } else {
            T.nfTangent = kNF;
            T.nfQ = T.nfQinl + (T.nfZ - T.nfZinl) * kNF;
        }
    } else {
        if (T.nfZ < T.nfZinl) {
            const double x = z0 + T.nfZinl - T.nfZ;
            T.nfQ = (Qult + T.nfQinl) * std::pow(z0 / x, n) - Qult;
            T.nfTangent = n * (Qult + T.nfQinl) * std::pow(z0, n) * std::pow(x, -n - 1.0);
        } else {
            T.nfTangent = kNF;
            T.nfQ = T.nfQinr + (T.nfZ - T.nfZinr) * kNF;
        }
    }
    // On the clamp the force cannot grow further, so the tangent drops to its floor as well.
    if (std::fabs(T.nfQ) >= capacityClamp()) {
        T.nfQ = signOf(T.nfQ) * capacityClamp();
        T.nfTangent = 1.0e-4 * Qult / z50;
    }
    // Keeps the tangent above zero, because setTrialStrain divides by it.
    if (T.nfTangent < 1.0e-4 * Qult / z50)
        T.nfTangent = 1.0e-4 * Qult / z50;
}

void QzSimple1::closureStep(double z, double dz) {
    T.closeZ = z + dz;
    // Very stiff when closed, almost free when open: a displacement of -0.001 z50 already gives
    // -Qult, while +z50 gives just 0.001 Qult. There is no history here, as the force depends on
    // the current position alone.
    T.closeTangent = (T.closeZ <= 0.0 ? 1000.0 : 0.001) * Qult / z50;
    T.closeQ = T.closeTangent * T.closeZ;
}

void QzSimple1::suctionStep(double z, double dz) {
    const double qmax = suction * Qult;
    const double r = 0.5 * z50;
    T.suZ = z + dz;
    const double d = T.suZ - C.suZ;

    if (std::fabs(T.suTangent * d / Qult) < 3.0e-12) {
        T.suQ += T.suTangent * dz;
        if (std::fabs(T.suQ) >= qmax)
            T.suQ = signOf(T.suQ) * 0.99999999 * qmax;
        return;
    }
    T.suQin = C.suQin;
    T.suZin = C.suZin;
    // The origin of the curve moves to the committed point when the movement turns back toward the
    // old origin.
    if ((C.suZin < C.suZ && d < 0.0) || (C.suZ < C.suZin && d > 0.0)) {
        T.suZin = C.suZ;
        T.suQin = C.suQ;
    }
    const double rn = std::pow(r, nd);
    if (d >= 0.0) {
        // As nd is 1, a movement of r from zero force mobilises half of qmax, and twice that
        // movement two thirds.
        const double x = r + T.suZ - T.suZin;
        T.suQ = qmax - (qmax - T.suQin) * rn * std::pow(x, -nd);
        T.suTangent = nd * (qmax - T.suQin) * rn * std::pow(x, -nd - 1.0);
    } else {
        const double x = r - T.suZ + T.suZin;
        T.suQ = (qmax + T.suQin) * rn * std::pow(x, -nd) - qmax;
        T.suTangent = nd * (qmax + T.suQin) * rn * std::pow(x, -nd - 1.0);
    }
    if (std::fabs(T.suQ) >= 0.999999999999 * qmax)
        T.suQ = signOf(T.suQ) * 0.999999999999 * qmax;
    // This floor is relative to Qult, not to qmax, so it holds even for a vanishing suction.
    if (T.suTangent < 1.0e-4 * Qult / z50)
        T.suTangent = 1.0e-4 * Qult / z50;
}

void QzSimple1::gapStep(double dz) {
    const double z = T.gapZ;
    // crossing zero stops just past it
    if (z > 0.0 && z + dz < -1.0e-12)
        dz = -1.0e-12 - z;
    if (z < 0.0 && z + dz > 1.0e-12)
        dz = 1.0e-12 - z;
    T.gapZ = z + dz;
    // Both parts get the position before the step and the limited step; they act in parallel, so
    // forces and tangents add.
    closureStep(z, dz);
    suctionStep(z, dz);
    T.gapQ = T.closeQ + T.suQ;
    T.gapTangent = T.closeTangent + T.suTangent;
}

int QzSimple1::setTrialStrain(double newStrain, double newRate) {
    // the chain already balances the current trial strain: iterating it again would only move
    // its springs by rounding, so the state stays as it is (a repeated update, or one at the
    // committed strain after a restore, leaves the spring exactly where it was)
    if (newStrain == T.strain) {
        // The new rate still changes the dashpot force, even though the springs do not move.
        strainRate = newRate;
        return 0;
    }
    const double dz = newStrain - T.strain;

    // one sub-step per half capacity of tangent force, or per z50 when the increment exceeds it
    double count = std::isnan(dz) ? dz : 1.0;
    // If both tests apply, the count from the displacement replaces the one from the force: an
    // increment of 3.5 z50 gives 4.5.
    if (std::fabs(dz * T.tangent / Qult) > 0.5)
        count = 1.0 + std::fabs(dz * T.tangent / (0.5 * Qult));
    if (std::fabs(dz / z50) > 1.0)
        count = 1.0 + std::fabs(dz / z50);
    int N = 1;
    // NaN passes both tests above as false and arrives here through the starting value of count. A
    // refusal leaves T and strainRate as they were.
    if (!IntegerConversion::truncate(count, N, 1, maxSubStepCount)) {
        errorStream << classTypeName() << "::setTrialStrain - trial displacement " << newStrain
                    << " refused: its increment " << dz << " from " << T.strain
                    << " is not finite or needs more than " << maxSubStepCount << " sub-steps\n";
        return -1;
    }
    if (N > 100)
        N = 100;
    strainRate = newRate;
    const double step = dz / N;

    for (int i = 0; i < N; i++) {
        T.strain += step;
        double dq = step * T.tangent;
        double dzPrev = 0.0;
        for (int pass = 0; pass < 19; pass++) {
            T.stress += dq;
            // The common force is held inside the capacity before the springs see it, because the
            // near field cannot carry more and its mismatch would never vanish.
            if (std::fabs(T.stress) > capacityClamp())
                T.stress = signOf(T.stress) * capacityClamp();

            const double dzNF = (T.stress - T.nfQ) / T.nfTangent;
            // Passing the step as its own predecessor in the first pass disables the swing limits,
            // which need a real previous step.
            nearFieldStep(dzNF, pass == 0 ? dzNF : dzPrev);
            dzPrev = dzNF;
            // Mismatch left after the move, paired with the new tangent, for the displacement
            // estimate at the end of the pass.
            const double rNF = T.stress - T.nfQ;
            const double kN = T.nfTangent;

            gapStep((T.stress - T.gapQ) / T.gapTangent);
            const double rGap = T.stress - T.gapQ;
            const double kG = T.gapTangent;

            // The far field is linear, so one step brings it to the common force up to rounding.
            T.farZ = T.farZ + (T.stress - T.farQ) / T.farTangent;
            T.farQ = T.farZ * T.farTangent;

            T.tangent = 1.0 / (1.0 / T.nfTangent + 1.0 / T.gapTangent + 1.0 / T.farTangent);
            const double rFar = T.stress - T.farQ;
            // Compares the target with the displacements the springs would have after removing
            // their mismatches, then turns the difference into force. A missing 0.1 at a chain
            // tangent of 200 adds 20.
            dq = (T.strain - (T.gapZ + rGap / kG) - (T.nfZ + rNF / kN) - (T.farZ + rFar / T.farTangent)) *
                 T.tangent;
            if ((std::fabs(rGap) + std::fabs(rNF) + std::fabs(rFar)) / 3.0 / Qult < 1.0e-12)
                break;
        }
    }
    T.strain = newStrain;
    // Formed after T.strain has its exact final value, because the share divides by the strain
    // increment.
    T.share = trialShare();
    return 0;
}

double QzSimple1::restingShare() const {
    // In a series chain the softest spring takes most of the movement: a far-field tangent of 1
    // beside two of 4 takes 1 / 1.5, about 0.67.
    return (1.0 / T.farTangent) / (1.0 / T.nfTangent + 1.0 / T.farTangent + 1.0 / T.gapTangent);
}

double QzSimple1::trialShare() const {
    // With no increment since the commit the ratio would be 0/0, so the share comes from the
    // tangents.
    if (T.strain == C.strain)
        return restingShare();
    const double ratio = (T.farZ - C.farZ) / (T.strain - C.strain);
    // The springs may move against each other within an increment, which can put the ratio outside
    // 0 to 1.
    return std::clamp(ratio, 0.0, 1.0);
}

double QzSimple1::getStress() {
    // The dashpot sees only the far-field part of the rate, and the sum is again held inside the
    // capacity.
    double s = T.stress + dashpot * strainRate * getFarFieldShare();
    if (std::fabs(s) >= capacityClamp())
        s = signOf(s) * capacityClamp();
    return s;
}

double QzSimple1::getDampingTangent() {
    double dt = dashpot * getFarFieldShare();
    // The floor scales with the far-field tangent, so the result stays positive even without a
    // dashpot.
    if (dt < 1.0e-12 * T.farTangent)
        dt = 1.0e-12 * T.farTangent;
    return dt;
}

// The widened elastic ratio becomes part of the history only here.
int QzSimple1::commitState() {
    C = T;
    committedC = Cc;
    return 0;
}

int QzSimple1::revertToLastCommit() {
    T = C;
    // Cc is not part of State, so a widening made by the dropped trial has to be undone
    // separately.
    Cc = committedC;
    return 0;
}

int QzSimple1::revertToStart() {
    // Suction ends up between 1e-12 and 0.1; the lower bound keeps qmax above zero.
    if (suction <= 1.0e-12)
        suction = 1.0e-12;
    if (suction > 0.1) {
        suction = 0.1;
        errorStream << classTypeName() << "::" << classTypeName() << " -- setting suction to max value of 0.1\n";
    }
    if (dashpot < 0.0)
        dashpot = 0.0;
    if (QzType == 0) {
        // the broker's spring before it has read its data
        Qult = Qult > 0.0 ? Qult : 1.0e-12;
        z50 = z50 > 0.0 ? z50 : 1.0e12;
    }

    const bool second = getClassTag() == 212;
    elasticLimit = 0.7;
    nd = 1.0;
    // The near field is nearly rigid inside its range: with Cc = 0.2 the first range ends at
    // 0.00002 z50.
    kNF = 10000.0 * Qult / z50;
    double kFar;
    if (QzType == 2) {
        n = 5.5;
        Cc = second ? 0.36 : 0.3;
        z0 = (second ? 9.29 : 12.3) * z50;
        kFar = 1.39 * Qult / z50;
    } else {
        n = 1.2;
        Cc = second ? 0.22 : 0.2;
        z0 = (second ? 0.5 : 0.35) * z50;
        kFar = 0.525 * Qult / z50;
    }
    // nearFieldStep starts from committedC, so it must equal the starting ratio before any trial.
    committedC = Cc;

    T = State();
    strainRate = 0.0;
    T.nfQinr = Cc * Qult;
    T.nfQinl = -Cc * Qult;
    T.nfZinr = Cc * Qult / kNF;
    T.nfZinl = -T.nfZinr;
    T.nfTangent = kNF;
    // Initial slope of the suction curve, qmax over r with r = 0.5 z50.
    T.suTangent = 2.0 * suction * Qult / z50;
    // A starting value between the closed and open stiffnesses; the first closureStep replaces it.
    // It also enters the initial tangent.
    T.closeTangent = 100.0 * Qult / z50;
    T.gapTangent = T.suTangent + T.closeTangent;
    T.farTangent = kFar;
    T.tangent = 1.0 / (1.0 / kNF + 1.0 / T.gapTangent + 1.0 / kFar);
    T.share = restingShare();
    // Copies the new state to C, so that a revert before any commit finds valid tangents.
    commitState();
    return 0;
}

// Copies Cc as well as committedC, so a copy taken in the middle of a trial continues from the
// same point. The tag is left to the caller.
void QzSimple1::copyStateFrom(const QzSimple1 &o) {
    QzType = o.QzType;
    Qult = o.Qult;
    z50 = o.z50;
    suction = o.suction;
    dashpot = o.dashpot;
    z0 = o.z0;
    n = o.n;
    Cc = o.Cc;
    committedC = o.committedC;
    elasticLimit = o.elasticLimit;
    nd = o.nd;
    kNF = o.kNF;
    strainRate = o.strainRate;
    initialTangent = o.initialTangent;
    T = o.T;
    C = o.C;
}

UniaxialMaterial *QzSimple1::getCopy() {
    // Built with the same class tag but without revertToStart, so the copied history survives.
    auto *copy = new QzSimple1(getClassTag());
    copy->setTag(getTag());
    copy->copyStateFrom(*this);
    return copy;
}

void QzSimple1::Print(TVL_Stream &s, int) {
    s << classTypeName() << ", tag: " << getTag() << "\n";
    s << "  QzType: " << QzType << "\n";
    s << "  Qult: " << Qult << "\n";
    s << "  z50: " << z50 << "\n";
    s << "  suction: " << suction << "\n";
    s << "  dashpot: " << dashpot << "\n";
}

namespace {
const int qzSimpleRecordSize = 39;
}

// The committed fields in the order of the record, positions 6-35 (C is the committed elastic
// ratio).
#define QZ_SIMPLE_FIELDS                                                                                           \
    &z0, &n, &committedC, &elasticLimit, &nd, &kNF, &C.nfQinr, &C.nfQinl, &C.nfZinr, &C.nfZinl, &C.nfQ, &C.nfZ,   \
        &C.nfTangent, &C.suQin, &C.suZin, &C.suQ, &C.suZ, &C.suTangent, &C.closeQ, &C.closeZ, &C.closeTangent,     \
        &C.gapZ, &C.gapQ, &C.gapTangent, &C.farZ, &C.farQ, &C.farTangent, &C.strain, &C.stress, &C.tangent

// Everything after the tag and type, in the order of the record.
#define QZ_SIMPLE_VALUES &Qult, &z50, &suction, &dashpot, QZ_SIMPLE_FIELDS, &strainRate, &initialTangent, &C.share

int QzSimple1::sendSelf(int commitTag, Channel &theChannel) {
    double *values[] = {QZ_SIMPLE_VALUES};
    // Ties the lists to the record size: 37 values here plus the tag and the type make 39.
    static_assert(sizeof(values) / sizeof(values[0]) + 2 == qzSimpleRecordSize, "the QzSimple1 record");
    return SoilSpringRecords::send(*this, commitTag, theChannel, QzType, values, qzSimpleRecordSize - 2);
}

int QzSimple1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double *values[] = {QZ_SIMPLE_VALUES};
    // Taken before the lambda, which captures just this name, so a refusal is worded for the class
    // actually receiving.
    const char *className = classTypeName();
    const auto accepts = [className](int type, const Vector &data) {
        // Positions 2 and 3 are Qult and z50; the last position is the committed share, which must
        // lie within 0 to 1.
        return checkParameters(type, data(2), data(3), className).empty() &&
               RecordChecks::unitClosed.contains(data(qzSimpleRecordSize - 1));
    };
    const int res = SoilSpringRecords::receive(*this, commitTag, theChannel, "type", accepts, QzType, values,
                                               qzSimpleRecordSize - 2, {"Qult", "z50", "suction", "dashpot"});
    if (res < 0)
        return res;
    Cc = committedC;
    // The record holds committed values, so the trial state is set equal to them before the spring
    // is used.
    revertToLastCommit();
    return res;
}
#undef QZ_SIMPLE_VALUES
#undef QZ_SIMPLE_FIELDS
