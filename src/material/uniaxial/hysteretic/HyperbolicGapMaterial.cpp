/*
 * Gives the force and stiffness of a compression-only spring that is slack until its gap closes,
 * then follows a hyperbola, and unloads and reloads along straight lines. setTrialStrain derives a
 * trial state from the committed one, and commitState makes that trial the base of the next step.
 * The path is remembered through the most compressive strain reached and the strain at which the
 * last unloading line meets zero force. sendSelf and recvSelf move parameters and state as one
 * vector with fixed positions, so the two must change together.
 */
#include "material/uniaxial/hysteretic/HyperbolicGapMaterial.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"

// Kur and Rf are not examined here. Kur is a divisor in setTrialStrain, so the caller has to keep
// it away from zero.
bool HyperbolicGapMaterial::checkParameters(double kmax, double fult, double g) {
    if (g >= 0.0) {
        errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Initial gap size must be negative for "
                       "compression-only material\n";
        return false;
    }
    if (fult > 0.0) {
        errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Fult must be negative for compression-only "
                       "material\n";
        return false;
    }
    // A zero Kmax is acceptable as long as Fult can supply the replacement. With both zero the
    // replacement would be zero too, and envelope divides by Kmax.
    if (kmax == 0.0) {
        errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Kmax is zero, continuing with Kmax = "
                       "Fult/0.002\n";
        if (fult == 0.0) {
            errorStream << "HyperbolicGapMaterial::HyperbolicGapMaterial -- Kmax and Fult are zero\n";
            return false;
        }
    }
    return true;
}

// With kmax 0 and fult -100 the stiffness becomes 100 / 0.002 = 50000. revertToStart copies Kmax
// into the trial tangent, so it has to run after the members are initialised.
HyperbolicGapMaterial::HyperbolicGapMaterial(int tag, double kmax, double kur, double rf, double fult, double g)
    : UniaxialMaterial(tag, 38), Kmax(kmax == 0.0 ? std::fabs(fult) / 0.002 : kmax), Kur(kur), Rf(rf), Fult(fult),
      gap(g) {
    revertToStart();
}

// Kmax and Fult are zero here and both are divisors in envelope, so recvSelf has to fill the
// object before a closing strain is set.
HyperbolicGapMaterial::HyperbolicGapMaterial()
    : UniaxialMaterial(0, 38), Kmax(0.0), Kur(0.0), Rf(0.0), Fult(0.0), gap(0.0) {
    revertToStart();
}

void HyperbolicGapMaterial::envelope(double e, double &force, double &tangent) const {
    if (e >= gap) {
        force = 0.0;
        // At exactly the gap the tangent is Kmax, the value the closed formula below gives for
        // delta = 0; in the open gap it is zero.
        tangent = e > gap ? 0.0 : Kmax;
        return;
    }
    const double delta = e - gap;
    // delta and Fult are both negative here, so their ratio is positive and a positive Rf softens
    // the spring. With Kmax 1000, Rf 0.5, Fult -100, gap -0.01 and e -0.11, delta is -0.1, denom
    // 0.001 + 0.0005 = 0.0015, the force -66.7 and the tangent 444.
    const double denom = 1.0 / Kmax + Rf * delta / Fult;
    force = delta / denom;
    tangent = 1.0 / (Kmax * denom * denom);
}

int HyperbolicGapMaterial::setTrialStrain(double e, double) {
    // every trial starts from the committed state: an iterate of the step leaves nothing behind
    trialStrain = e;
    trialEnvStrain = commitEnvStrain;
    trialUnloadStrain = commitUnloadStrain;
    trialZeroStrain = commitZeroStrain;
    const double delta = e - commitStrain;
    // Compression is negative, so a strain at or below the committed extreme is new ground and
    // lies on the envelope. The extreme starts at 0, which sends the first closing through the gap
    // here as well.
    if (e <= commitEnvStrain) {
        trialEnvStrain = e;
        envelope(e, trialStress, trialTangent);
    } else if (delta < 0.0) {
        // closing inside the envelope
        trialStress = commitStress + Kur * delta;
        // From a committed point in the reopened gap the force must build up from the zero-force
        // strain, not from the committed strain. With Kur 2000, zero-force strain -0.08 and
        // committed strain -0.05, closing to -0.1 gives 2000 * -0.02 = -40, where the line above
        // would give -100.
        if (trialZeroStrain > e && commitStress == 0.0)
            trialStress = Kur * (e - trialZeroStrain);
        trialTangent = Kur;
        if (trialZeroStrain < e) {
            trialStress = 0.0;
            trialTangent = 0.0;
        }
    } else if (delta > 0.0) {
        // opening: a new unloading line starts when the last committed point is on the envelope
        if (trialEnvStrain == commitStrain) {
            trialUnloadStrain = trialEnvStrain;
            trialUnloadStress = commitStress;
            trialZeroStrain = trialUnloadStrain - commitStress / Kur;
        }
        trialStress = commitStress + Kur * delta;
        trialTangent = Kur;
        // Past the zero-force strain the line would turn into tension, so the force is cut to zero
        // and the gap is open again.
        if (trialStress > 0.0) {
            trialStress = 0.0;
            trialTangent = 0.0;
        }
    } else {
        // the committed strain inside the envelope: the committed force, on the unloading line or
        // in the open gap
        trialStress = commitStress;
        trialTangent = commitStress < 0.0 ? Kur : 0.0;
    }
    return 0;
}

int HyperbolicGapMaterial::commitState() {
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitEnvStrain = trialEnvStrain;
    commitUnloadStrain = trialUnloadStrain;
    commitZeroStrain = trialZeroStrain;
    return 0;
}

int HyperbolicGapMaterial::revertToLastCommit() {
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialEnvStrain = commitEnvStrain;
    trialUnloadStrain = commitUnloadStrain;
    trialZeroStrain = commitZeroStrain;
    return 0;
}

// The parameters are kept. The tangent restarts at Kmax, in agreement with getInitialTangent.
int HyperbolicGapMaterial::revertToStart() {
    trialStrain = trialStress = trialEnvStrain = trialUnloadStrain = trialZeroStrain = trialUnloadStress = 0.0;
    commitStrain = commitStress = commitEnvStrain = commitUnloadStrain = commitZeroStrain = reserved = 0.0;
    trialTangent = Kmax;
    return 0;
}

// The copy carries the committed state and the trial tangent, envelope, unloading and zero-force
// deformations, so a copy made inside the reopened gap closes again from the right point.
UniaxialMaterial *HyperbolicGapMaterial::getCopy() {
    // The constructor resets the state, so the assignments have to follow it. Kmax is passed as
    // already replaced.
    HyperbolicGapMaterial *copy = new HyperbolicGapMaterial(getTag(), Kmax, Kur, Rf, Fult, gap);
    copy->commitStrain = commitStrain;
    copy->commitStress = commitStress;
    copy->commitEnvStrain = commitEnvStrain;
    copy->commitUnloadStrain = commitUnloadStrain;
    copy->commitZeroStrain = commitZeroStrain;
    copy->reserved = reserved;
    copy->trialTangent = trialTangent;
    copy->trialEnvStrain = trialEnvStrain;
    copy->trialUnloadStrain = trialUnloadStrain;
    copy->trialZeroStrain = trialZeroStrain;
    return copy;
}

void HyperbolicGapMaterial::Print(TVL_Stream &s, int) {
    s << "Hyperbolic tag: " << getTag() << "\n";
    s << "  Kmax: " << Kmax << "\n";
    s << "  Kur: " << Kur << "\n";
    s << "  Rf: " << Rf << "\n";
    s << "  Fult: " << Fult << "\n";
    s << "  initial gap: " << gap << "\n";
}

namespace {
const int hyperbolicGapRecordSize = 19;
}

int HyperbolicGapMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(hyperbolicGapRecordSize);
    // The position in this list is the record format that recvSelf reads by index. The committed
    // strain is stored twice, at 1 and at 11.
    const double values[hyperbolicGapRecordSize] = {
        static_cast<double>(getTag()), commitStrain, Kmax, Kur, Rf, Fult, gap, commitUnloadStrain,
        commitZeroStrain, reserved, commitStress, commitStrain, trialTangent, trialEnvStrain, commitEnvStrain,
        trialUnloadStrain, trialZeroStrain, trialStress, trialUnloadStress};
    for (int i = 0; i < hyperbolicGapRecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "HyperbolicGapMaterial::sendSelf() - failed to send data\n";
    return res;
}

int HyperbolicGapMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(hyperbolicGapRecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "HyperbolicGapMaterial::recvSelf() - failed to recv data\n";
        return res;
    }
    int tag = 0;
    // The tag is read first because the later checks report under it. No member is assigned until
    // the whole record has passed, so a refused record leaves the object as it was.
    const bool integers = MaterialRecordChecks::integer(data, 0, tag);
    // Kmax is never zero (the command takes |Fult|/0.002 for a zero one), Fult not positive, the
    // gap negative
    if (!integers ||
        !MaterialRecordChecks::stored(data, "HyperbolicGapMaterial", tag,
                                      {{1, "commitStrain"}, MaterialRecordChecks::nonZero(2, "Kmax"), {3, "Kur", RecordChecks::positive},
                                       {4, "Rf"}, {5, "Fult", RecordChecks::nonPositive},
                                       {6, "gap", RecordChecks::negative}}) ||
        !RecordChecks::finiteEntries(data, "HyperbolicGapMaterial", tag, "state entry", 7, hyperbolicGapRecordSize)) {
        errorStream << "HyperbolicGapMaterial::recvSelf() - the record is not one of a HyperbolicGapMaterial (a tag "
                       "that is no integer, a value that is no number, Kmax zero, a positive Fult or a gap that is "
                       "not negative)\n";
        return -1;
    }
    setTag(tag);
    // Entry 1 supplies the trial strain; the committed strain is set again from entry 11, which
    // sendSelf fills with the same value.
    trialStrain = commitStrain = data(1);
    Kmax = data(2);
    Kur = data(3);
    Rf = data(4);
    Fult = data(5);
    gap = data(6);
    commitUnloadStrain = data(7);
    commitZeroStrain = data(8);
    reserved = data(9);
    commitStress = data(10);
    commitStrain = data(11);
    trialTangent = data(12);
    trialEnvStrain = data(13);
    commitEnvStrain = data(14);
    // the trial values a step reads before it sets them again
    trialUnloadStrain = data(15);
    trialZeroStrain = data(16);
    trialStress = data(17);
    trialUnloadStress = data(18);
    return res;
}
