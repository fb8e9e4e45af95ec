/*
 * Computes a flag-shaped stress response that returns toward the origin, with optional slip and
 * bearing branches. Each trial restarts from the committed state C, measures the strain from the
 * accumulated slip and, outside the central elastic zone, goes to the routine for its side. Those
 * routines write a moved elastic band into T, which lasts only if commitState copies it to C. The
 * derived constants must exist before revertToStart places the first bands, and recvSelf derives
 * them again from the received parameters.
 */
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"

SelfCenteringMaterial::SelfCenteringMaterial(int tag, double K1, double K2, double actF, double b, double slip,
                                             double bear, double r)
    : UniaxialMaterial(tag, 52), k1(K1), k2(K2), ActF(actF), beta(b), rBear(r), SlipDef(slip), BearDef(bear) {
    // revertToStart places the bands with uActF, so the constants come first.
    deriveConstants();
    revertToStart();
}

void SelfCenteringMaterial::deriveConstants() {
    uActF = ActF / k1;
    // The k2 line evaluated at SlipDef. With k1 = 100, k2 = 10, ActF = 50 and SlipDef = 1.5, uActF
    // is 0.5 and the slip stress is 50 + 10 (1.5 - 0.5) = 60.
    slipStress = ActF + k2 * (SlipDef - uActF);
    bearStress = 0.0;  // never used without bearing
    // A zero BearDef or SlipDef switches that branch off. If slip comes first, the stress is
    // already held at slipStress when bearing starts, so bearing starts from there. In the example
    // above, BearDef = 2 gives 60 with slip and 50 + 10 (2 - 0.5) = 65 without it.
    if (BearDef != 0.0)
        bearStress = (SlipDef != 0.0 && SlipDef < BearDef) ? slipStress : ActF + k2 * (BearDef - uActF);
}

// deriveConstants is not called here because ActF / k1 would be 0/0. recvSelf fills in the
// parameters and derives the constants.
SelfCenteringMaterial::SelfCenteringMaterial()
    : UniaxialMaterial(0, 52), k1(0.0), k2(0.0), ActF(0.0), beta(0.0), rBear(0.0), SlipDef(0.0), BearDef(0.0),
      uActF(0.0), slipStress(0.0), bearStress(0.0), T(), C() {}

int SelfCenteringMaterial::setTrialStrain(double x, double) {
    const double dU = x - C.strain;
    T = C;  // every trial starts from the committed flag state
    // With no strain change the committed stress and tangent are returned, and anything an earlier
    // trial wrote is gone.
    if (std::fabs(dU) < 2.220446049250313e-16)
        return 0;
    T.strain = x;
    // Slip moves the origin, so e is the strain the flag sees while x stays the total strain.
    const double e = x - C.slipStrain;
    // In this central zone both sides share the line k1 e, and the stored bands are left as they
    // were. With uActF = 0.5 and beta = 0.6 it reaches to |e| = 0.2.
    if (std::fabs(e) <= (1.0 - beta) * uActF) {
        T.tangent = k1;
        T.stress = k1 * e;
        return 0;
    }
    if (e >= 0.0)
        loadPositiveSide(e, x, dU);
    else
        loadNegativeSide(e, x, dU);
    return 0;
}

void SelfCenteringMaterial::loadPositiveSide(double e, double x, double dU) {
    // b is the band's height in stress and bu its width in strain; both stay fixed while the band
    // moves.
    const double b = beta * ActF, bu = b / k1;
    // Bearing is tested on the total strain x and before slip, so it takes over even while the
    // device would still be slipping. Neither of these two branches moves the band.
    if (BearDef != 0.0 && x > BearDef) {
        T.tangent = rBear * k1;
        T.stress = bearStress + rBear * k1 * (x - BearDef);
    } else if (SlipDef != 0.0 && e > SlipDef) {
        T.stress = slipStress;  // the tangent stays the committed one
        // The whole step goes into the slip, so e at the new point equals the committed e.
        T.slipStrain = C.slipStrain + dU;
    } else if (C.posInner <= e && e <= C.posOuter) {
        T.tangent = k1;
        T.stress = k1 * (e - C.posShift);
    } else if (e > C.posOuter) {  // loading beyond the band: the band travels with the point
        // With k1 = 100, k2 = 10, ActF = 50 and beta = 0.6, loading to e = 1.5 gives 50 + 10 (1.5
        // - 0.5) = 60. The band becomes 1.2 to 1.5 with stresses 30 to 60, and posShift is 1.5 -
        // 0.6 = 0.9. The elastic line then gives 100 (1.2 - 0.9) = 30 at the inner end, so the
        // branches join without a jump.
        T.tangent = k2;
        T.stress = C.posOuterStress + k2 * (e - C.posOuter);
        T.posOuter = e;
        T.posInner = e - bu;
        T.posOuterStress = T.stress;
        T.posInnerStress = T.stress - b;
        T.posShift = e - T.stress / k1;
    } else {  // unloading below the band
        // The point now drags the band by its inner end. Continuing the example, unloading to e =
        // 0.7 gives 30 + 10 (0.7 - 1.2) = 25, and the outer end becomes 1.0 with stress 55, which
        // lies on the loading line again.
        T.tangent = k2;
        T.stress = C.posInnerStress + k2 * (e - C.posInner);
        T.posInner = e;
        T.posOuter = e + bu;
        T.posInnerStress = T.stress;
        T.posOuterStress = T.stress + b;
        T.posShift = e - T.stress / k1;
    }
}

// Mirror of loadPositiveSide with its own band: negOuter is the more negative end, so the band
// runs from negOuter up to negInner. A slipping step has a negative dU here and lowers slipStrain.
void SelfCenteringMaterial::loadNegativeSide(double e, double x, double dU) {
    const double b = beta * ActF, bu = b / k1;
    if (BearDef != 0.0 && x < -BearDef) {
        T.tangent = rBear * k1;
        T.stress = -bearStress + rBear * k1 * (x + BearDef);
    } else if (SlipDef != 0.0 && e < -SlipDef) {
        T.stress = -slipStress;
        T.slipStrain = C.slipStrain + dU;
    } else if (C.negOuter <= e && e <= C.negInner) {
        T.tangent = k1;
        T.stress = k1 * (e - C.negShift);
    } else if (e < C.negOuter) {
        T.tangent = k2;
        T.stress = C.negOuterStress + k2 * (e - C.negOuter);
        T.negOuter = e;
        T.negInner = e + bu;
        T.negOuterStress = T.stress;
        T.negInnerStress = T.stress + b;
        T.negShift = e - T.stress / k1;
    } else {
        T.tangent = k2;
        T.stress = C.negInnerStress + k2 * (e - C.negInner);
        T.negInner = e;
        T.negOuter = e - bu;
        T.negInnerStress = T.stress;
        T.negOuterStress = T.stress - b;
        T.negShift = e - T.stress / k1;
    }
}

int SelfCenteringMaterial::commitState() {
    C = T;
    return 0;
}

int SelfCenteringMaterial::revertToLastCommit() {
    T = C;
    return 0;
}

int SelfCenteringMaterial::revertToStart() {
    // Zero shifts put the elastic line of both bands through the origin. Their inner ends lie at
    // the edge of the central zone of setTrialStrain, so the stress is continuous there.
    C.posShift = C.negShift = C.slipStrain = 0.0;
    C.posOuter = uActF;
    C.posInner = (1.0 - beta) * uActF;
    C.posOuterStress = ActF;
    C.posInnerStress = (1.0 - beta) * ActF;
    C.negOuter = -uActF;
    C.negInner = -(1.0 - beta) * uActF;
    C.negOuterStress = -ActF;
    C.negInnerStress = -(1.0 - beta) * ActF;
    C.strain = C.stress = 0.0;
    C.tangent = k1;
    T = C;
    return 0;
}

UniaxialMaterial *SelfCenteringMaterial::getCopy() {
    auto *copy = new SelfCenteringMaterial(getTag(), k1, k2, ActF, beta, SlipDef, BearDef, rBear);
    copy->C = C;
    // The copy starts from the committed state; an uncommitted trial is not carried over.
    copy->T = C;
    return copy;
}

void SelfCenteringMaterial::Print(TVL_Stream &s, int) {
    s << "SelfCenteringMaterial, tag: " << getTag() << "\n";
    s << "  k1: " << k1 << "\n";
    s << "  k2: " << k2 << "\n";
    s << "  ActF: " << ActF << "\n";
    s << "  beta: " << beta << "\n";
    s << "  rBear: " << rBear << "\n";
    s << "  SlipDef: " << SlipDef << "\n";
    s << "  BearDef: " << BearDef << "\n";
}

namespace {
const int selfCenteringRecordSize = 28;
}

int SelfCenteringMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(selfCenteringRecordSize);
    // The order must match the fields array in recvSelf entry by entry. Of the trial state only
    // strain, stress and tangent are sent.
    const double values[selfCenteringRecordSize] = {
        static_cast<double>(getTag()), k1, k2, ActF, beta, rBear, SlipDef, BearDef, slipStress, uActF, bearStress,
        C.posShift, C.negShift, C.slipStrain, C.posOuter, C.posInner, C.posOuterStress, C.posInnerStress,
        C.negOuter, C.negInner, C.negOuterStress, C.negInnerStress, T.strain, T.stress, T.tangent, C.strain,
        C.stress, C.tangent};
    for (int i = 0; i < selfCenteringRecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "SelfCenteringMaterial::sendSelf() - failed to send data\n";
    return res;
}

int SelfCenteringMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(selfCenteringRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "SelfCenteringMaterial::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    int tag = 0;
    // Everything is checked before a member is written, so a refused record leaves the object as
    // it was.
    const bool integers = MaterialRecordChecks::integer(data, 0, tag);
    // the parameters as the command takes them, then the state; the activation strain and the slip
    // and bearing stresses (entries 8 to 10) are derived again from the parameters
    if (!integers || !MaterialRecordChecks::stored(data, "SelfCenteringMaterial", tag,
                                                   {{1, "k1", RecordChecks::positive}, {2, "k2"}, {3, "ActF"},
                                                    {4, "beta"}, {5, "rBear"}, {6, "SlipDef"}, {7, "BearDef"},
                                                    {8, "slipStress"}, {9, "uActF"}, {10, "bearStress"}}) ||
        !RecordChecks::finiteEntries(data, "SelfCenteringMaterial", tag, "state entry", 11, selfCenteringRecordSize)) {
        errorStream << "SelfCenteringMaterial::recvSelf() - the record is not one of a SelfCenteringMaterial "
                       "(a tag that is no integer, a value that is no number or a parameter the command refuses)\n";
        return -1;
    }
    setTag(tag);
    double *fields[selfCenteringRecordSize - 1] = {
        &k1, &k2, &ActF, &beta, &rBear, &SlipDef, &BearDef, &slipStress, &uActF, &bearStress,
        &C.posShift, &C.negShift, &C.slipStrain, &C.posOuter, &C.posInner, &C.posOuterStress, &C.posInnerStress,
        &C.negOuter, &C.negInner, &C.negOuterStress, &C.negInnerStress, &T.strain, &T.stress, &T.tangent,
        &C.strain, &C.stress, &C.tangent};
    // Entry 0 is the tag, already set, hence the offset of one between record and fields.
    for (int i = 1; i < selfCenteringRecordSize; i++)
        *fields[i - 1] = data(i);
    deriveConstants();
    // the trial flag state starts from the committed one, as every trial does
    const State trial = T;
    T = C;
    T.strain = trial.strain;
    T.stress = trial.stress;
    T.tangent = trial.tangent;
    return res;
}
