/*
 * Models a shaft spring as a nonlinear near field in series with a linear far field, both carrying
 * the same force. A trial splits its increment into sub-steps and iterates on the force until the
 * two displacements add up to the imposed one. Everything is worked out in the trial state T,
 * while the committed state C stays fixed as the reference for load reversals and for the
 * dashpot's share. commitState and revertToLastCommit copy one to the other, and records carry
 * only the committed side.
 */
#include "material/uniaxial/soil/TzSimple1.h"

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

TzSimple1::TzSimple1(int tag, int classTag, int type, double tu, double z5, double dp)
    : UniaxialMaterial(tag, classTag), tzType(type), tult(tu), z50(z5), dashpot(dp) {
    // Inside a constructor this runs the version of this class, even for a derived spring. For
    // type 1 the tangent it leaves is 1/(1/3 + 1/0.70791), about 0.573 tult/z50.
    revertToStart();
    initialTangent = T.tangent;
}

// Does not call revertToStart; getCopy and recvSelf fill the members afterwards.
TzSimple1::TzSimple1(int classTag) : UniaxialMaterial(0, classTag), tzType(0), tult(0.0), z50(0.0), dashpot(0.0) {}

std::string TzSimple1::checkParameters(int type, double tu, double z5) {
    std::ostringstream s;
    // Written as !(x > 0) so that NaN is refused too.
    if (!(tu > 0.0) || !(z5 > 0.0) || !std::isfinite(tu) || !std::isfinite(z5))
        s << "WARNING -- only accepts positive nonzero tult and z50\nTzLiq1: \ntzType: " << type << "\n";
    else if (type != 1 && type != 2)
        s << "WARNING -- only accepts tzType of 1 or 2\nTzLiq1: \ntzType: " << type << "\n";
    return s.str();
}

const char *TzSimple1::classTypeName() const { return getClassTag() == 211 ? "TzSimple2" : "TzSimple1"; }

void TzSimple1::nearFieldStep(double dz, double dzPrev) {
    const double z = T.nfZ;
    // Damps an iteration that swings back: after a step of 2, a step of -1.5 is cut to -1. The
    // first pass hands in its own step as dzPrev and is never cut.
    if (dz * dzPrev < 0.0 && std::fabs(dz / dzPrev) > 0.5)
        dz = -0.5 * dzPrev;
    T.nfZ = z + dz;
    const double d = T.nfZ - C.nfZ;

    // A move this small from the committed point, zero included, follows the current tangent and
    // keeps the branch origin, so rounding cannot count as a reversal.
    if (std::fabs(T.nfTangent * d / tult) < 1.0e-11) {
        T.nfT += T.nfTangent * dz;
        if (std::fabs(T.nfT) >= capacityClamp())
            T.nfT = signOf(T.nfT) * capacityClamp();
        return;
    }
    T.nfTin = C.nfTin;
    T.nfZin = C.nfZin;
    // The origin is chosen afresh from the committed state on every pass, so an iteration that
    // crosses the committed point and returns does not lose its branch. Moving against the
    // committed direction starts a new branch at the committed point.
    if ((C.nfZin < C.nfZ && d < 0.0) || (C.nfZ < C.nfZin && d > 0.0)) {
        T.nfZin = C.nfZ;
        T.nfTin = C.nfT;
    }
    const double z0n = std::pow(z0, n);
    if (d > 0.0) {
        // The origin never lies ahead of the motion, so x exceeds z0 and the power is defined.
        // From rest with type 1, nfZ = 0.5 z50 gives x = z50 and a force of (1 - 0.5^1.5) tult,
        // about 0.646 tult.
        const double x = z0 + T.nfZ - T.nfZin;
        T.nfT = tult - (tult - T.nfTin) * z0n * std::pow(x, -n);
        T.nfTangent = n * (tult - T.nfTin) * z0n * std::pow(x, -n - 1.0);
    } else if (d < 0.0) {
        const double x = z0 - T.nfZ + T.nfZin;
        T.nfT = (tult + T.nfTin) * z0n * std::pow(x, -n) - tult;
        T.nfTangent = n * (tult + T.nfTin) * z0n * std::pow(x, -n - 1.0);
    }
    if (std::fabs(T.nfT) >= tult)
        T.nfT = signOf(T.nfT) * capacityClamp();
    // The floor keeps the divisions by nfTangent finite once the curve has flattened out near
    // capacity.
    if (T.nfTangent <= 1.0e-4 * tult / z50)
        T.nfTangent = 1.0e-4 * tult / z50;
}

int TzSimple1::setTrialStrain(double newStrain, double newRate) {
    // the chain already balances the current trial strain: iterating it again would only move
    // its springs by rounding, so the state stays as it is (a repeated update, or one at the
    // committed strain after a restore, leaves the spring exactly where it was)
    if (newStrain == T.strain) {
        strainRate = newRate;
        return 0;
    }
    const double dz = newStrain - T.strain;

    // one sub-step per half capacity of tangent force, or per z50 when the increment exceeds it
    double count = std::isnan(dz) ? dz : 1.0;
    if (std::fabs(dz * T.tangent / tult) > 0.5)
        count = 1.0 + std::fabs(dz * T.tangent / (0.5 * tult));
    // This count replaces the one from the tangent force: 2.5 z50 gives 3.5, truncated to 3
    // sub-steps. A NaN increment fails both comparisons, which is why count starts as NaN for it
    // and is refused below.
    if (std::fabs(dz / z50) > 1.0)
        count = 1.0 + std::fabs(dz / z50);
    int N = 1;
    if (!IntegerConversion::truncate(count, N, 1, maxSubStepCount)) {
        errorStream << classTypeName() << "::setTrialStrain - trial displacement " << newStrain
                    << " refused: its increment " << dz << " from " << T.strain
                    << " is not finite or needs more than " << maxSubStepCount << " sub-steps\n";
        return -1;
    }
    // Beyond 100 the sub-steps grow longer instead of more numerous.
    if (N > 100)
        N = 100;
    strainRate = newRate;
    const double step = dz / N;

    for (int i = 0; i < N; i++) {
        T.strain += step;
        // The first force guess comes from the last chain tangent; later passes replace it with
        // the correction computed at the end of the loop.
        double dt = step * T.tangent;
        double dzPrev = 0.0;
        for (int pass = 0; pass < 19; pass++) {
            T.stress += dt;
            if (std::fabs(T.stress) > capacityClamp())
                T.stress = signOf(T.stress) * capacityClamp();

            const double dzNF = (T.stress - T.nfT) / T.nfTangent;
            nearFieldStep(dzNF, pass == 0 ? dzNF : dzPrev);
            dzPrev = dzNF;
            const double rNF = T.stress - T.nfT;
            const double kN = T.nfTangent;

            // The far field is linear, so one step brings it to the chain force and its residual
            // is only rounding.
            T.farZ = T.farZ + (T.stress - T.farT) / T.farTangent;
            T.farT = T.farZ * T.farTangent;

            T.tangent = 1.0 / (1.0 / T.farTangent + 1.0 / T.nfTangent);
            const double rFar = T.stress - T.farT;
            // The displacement still unaccounted for, once each spring is extended to carry the
            // chain force, times the chain tangent gives the next force correction.
            dt = (T.strain - (T.nfZ + rNF / kN) - (T.farZ + rFar / T.farTangent)) * T.tangent;
            if ((std::fabs(rFar) + std::fabs(rNF)) / tult < 1.0e-12)
                break;
        }
    }
    // Removes the rounding summed over the sub-steps, so that the equality test at the top
    // recognises a repeated strain. The share must be formed after this.
    T.strain = newStrain;
    T.share = trialShare();
    return 0;
}

double TzSimple1::restingShare() const {
    // At the start of type 1 the flexibilities are 1/0.70791 and 1/3, a share of about 0.81.
    return (1.0 / T.farTangent) / (1.0 / T.nfTangent + 1.0 / T.farTangent);
}

double TzSimple1::trialShare() const {
    if (T.strain == C.strain)
        return restingShare();
    // If the strain has moved 0.010 since the commit and the far field 0.004, the share is 0.4.
    const double ratio = (T.farZ - C.farZ) / (T.strain - C.strain);
    return std::clamp(ratio, 0.0, 1.0);
}

double TzSimple1::getStress() {
    double s = T.stress + dashpot * strainRate * getFarFieldShare();
    if (std::fabs(s) >= capacityClamp())
        s = signOf(s) * capacityClamp();
    return s;
}

double TzSimple1::getDampingTangent() {
    double dt = dashpot * getFarFieldShare();
    // Keeps the damping tangent above zero even when the dashpot is zero.
    if (dt < 1.0e-12 * T.farTangent)
        dt = 1.0e-12 * T.farTangent;
    return dt;
}

int TzSimple1::commitState() {
    C = T;
    return 0;
}

int TzSimple1::revertToLastCommit() {
    T = C;
    return 0;
}

int TzSimple1::revertToStart() {
    // Type 0 becomes a spring of negligible force, with tult and z50 nonzero so that the divisions
    // by them stay defined.
    if (tzType == 0) {
        tult = 1.0e-12;
        z50 = 1.0e12;
    }
    if (dashpot < 0.0)
        dashpot = 0.0;
    double kFar;
    // In the first form both types reach half of tult at about z50 when loaded from rest: for type
    // 1 the near field gives 0.294 z50 and the far field 0.5/0.70791 = 0.706 z50.
    if (tzType == 2) {
        n = 0.85;
        z0 = (getClassTag() == 211 ? 0.26 : 0.6) * z50;
        kFar = 2.0504 * tult / z50;
    } else {
        n = 1.5;
        z0 = 0.5 * z50;
        kFar = 0.70791 * tult / z50;
    }
    T = State();
    strainRate = 0.0;
    T.nfTangent = n * tult / z0;
    T.farTangent = kFar;
    T.tangent = 1.0 / (1.0 / T.nfTangent + 1.0 / kFar);
    T.share = restingShare();
    // The call is virtual, so a fully built derived spring runs its own commit here.
    commitState();
    return 0;
}

void TzSimple1::copyStateFrom(const TzSimple1 &o) {
    tzType = o.tzType;
    tult = o.tult;
    z50 = o.z50;
    dashpot = o.dashpot;
    z0 = o.z0;
    n = o.n;
    strainRate = o.strainRate;
    initialTangent = o.initialTangent;
    T = o.T;
    C = o.C;
}

UniaxialMaterial *TzSimple1::getCopy() {
    auto *copy = new TzSimple1(getClassTag());
    copy->setTag(getTag());
    copy->copyStateFrom(*this);
    return copy;
}

void TzSimple1::Print(TVL_Stream &s, int) {
    s << classTypeName() << ", tag: " << getTag() << "\n";
    s << "  tzType: " << tzType << "\n";
    s << "  tult: " << tult << "\n";
    s << "  z50: " << z50 << "\n";
    s << "  dashpot: " << dashpot << "\n";
}

namespace {
const int tzSimpleRecordSize = 21;
}

// The committed fields in the order of the record, positions 5-17.
#define TZ_SIMPLE_FIELDS                                                                                          \
    &z0, &n, &C.nfTin, &C.nfZin, &C.nfT, &C.nfZ, &C.nfTangent, &C.farZ, &C.farT, &C.farTangent, &C.strain,      \
        &C.stress, &C.tangent

// Everything after the tag and type, in the order of the record.
#define TZ_SIMPLE_VALUES &tult, &z50, &dashpot, TZ_SIMPLE_FIELDS, &strainRate, &initialTangent, &C.share

int TzSimple1::sendSelf(int commitTag, Channel &theChannel) {
    // Pointers into this object, shared by sendSelf and recvSelf through the macro, so both use
    // the same order. A field added there must also change tzSimpleRecordSize, or the assertion
    // fails.
    double *values[] = {TZ_SIMPLE_VALUES};
    static_assert(sizeof(values) / sizeof(values[0]) + 2 == tzSimpleRecordSize, "the TzSimple1 record");
    return SoilSpringRecords::send(*this, commitTag, theChannel, tzType, values, tzSimpleRecordSize - 2);
}

int TzSimple1::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    double *values[] = {TZ_SIMPLE_VALUES};
    const auto accepts = [](int type, const Vector &data) {
        // The last entry is the committed share, which has to lie within [0, 1].
        return checkParameters(type, data(2), data(3)).empty() &&
               RecordChecks::unitClosed.contains(data(tzSimpleRecordSize - 1));
    };
    const int res = SoilSpringRecords::receive(*this, commitTag, theChannel, "type", accepts, tzType, values,
                                               tzSimpleRecordSize - 2, {"tult", "z50", "dashpot"});
    if (res < 0)
        return res;
    // The record filled only C, so the trial state is copied from it.
    revertToLastCommit();
    return res;
}
#undef TZ_SIMPLE_VALUES
#undef TZ_SIMPLE_FIELDS
