/*
 * Models a spring and dashpot in series by a closed-form update over one time step: the committed
 * stress decays by an exponential factor and the strain increment adds an elastic part. The step
 * length comes from the global ops_Dt, not from an argument, so it must be current before
 * setTrialStrain runs. Trial values are computed from the committed ones and become permanent in
 * commitState. Records carry the parameters and the committed state.
 */
#include "material/uniaxial/Maxwell.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/StepState.h"
#include "channel/Channel.h"
#include "core/Vector.h"

Maxwell::Maxwell(int tag, double k, double c, double a, double len)
    : UniaxialMaterial(tag, 50), K(k), C(c), Alpha(a), Length(len), trialStrain(0.0), trialStress(0.0),
      trialTangent(k), commitStrain(0.0), commitStress(0.0), commitTangent(k) {
    // The test is on the member after initialisation, so -0.5 is reported and replaced by 1.0,
    // while 0 is kept and makes the length factor 1.
    if (Alpha < 0.0) {
        errorStream << "Maxwell::Maxwell -- Alpha < 0.0, setting to 1.0\n";
        Alpha = 1.0;
    }
}

int Maxwell::setTrialStrain(double strain, double strainRate) {
    const double dt = ops_Dt;
    trialTangent = commitTangent;
    // with no dashpot (C = 0) the force relaxes at once; with dt = 0 it does not relax at all
    double h;
    // This test comes first, so dt = 0 gives h = 1 even when C is 0. The next test keeps C = 0 out
    // of the division.
    if (dt == 0.0)
        h = 1.0;
    else if (C == 0.0)
        h = 0.0;
    else
        h = std::exp(-dt * K * std::pow(Length, Alpha) / C);
    trialStrain = strain;
    // With K = 100, C = 50, Length = Alpha = 1 and dt = 0.5, h = exp(-1), about 0.368. A committed
    // stress of 10 and a strain increment of 0.01 give 3.68 + 1.368 * 50 * 0.01, about 4.36. With
    // dt = 0 the result is 10 + 1 = 11, the purely elastic answer. Starting from committed values
    // means repeated trials within a step do not accumulate.
    trialStress = h * commitStress + (1.0 + h) * (K / 2.0) * (strain - commitStrain);
    return 0;
}

// Secant of the trial state; zero at zero strain, where the secant is undefined.
double Maxwell::getDampingTangent() {
    if (trialStrain == 0.0)
        return 0.0;
    return trialStress / trialStrain;
}

int Maxwell::commitState() {
    commitStrain = trialStrain;
    commitStress = trialStress;
    commitTangent = trialTangent;
    return 0;
}

int Maxwell::revertToLastCommit() {
    trialStrain = commitStrain;
    trialStress = commitStress;
    trialTangent = commitTangent;
    return 0;
}

int Maxwell::revertToStart() {
    trialStrain = commitStrain = 0.0;
    trialStress = commitStress = 0.0;
    trialTangent = commitTangent = K;
    return 0;
}

// Trial and committed values are both carried over, replacing those set by the constructor, so a
// copy taken in the middle of a step continues from the same point.
UniaxialMaterial *Maxwell::getCopy() {
    auto *theCopy = new Maxwell(getTag(), K, C, Alpha, Length);
    theCopy->trialStrain = trialStrain;
    theCopy->trialStress = trialStress;
    theCopy->trialTangent = trialTangent;
    theCopy->commitStrain = commitStrain;
    theCopy->commitStress = commitStress;
    theCopy->commitTangent = commitTangent;
    return theCopy;
}

void Maxwell::Print(TVL_Stream &s, int flag) {
    s << "Maxwell tag: " << getTag() << "\n";
    s << "  K: " << K << "\n";
    s << "  C: " << C << "\n";
    s << "  Alpha: " << Alpha << "\n";
    s << "  Length: " << Length << "\n";
}

Maxwell::Maxwell()
    : UniaxialMaterial(0, 50), K(0.0), C(0.0), Alpha(0.0), Length(0.0), trialStrain(0.0), trialStress(0.0),
      trialTangent(0.0), commitStrain(0.0), commitStress(0.0), commitTangent(0.0) {}

// Record: one Vector of 8 (tag, parameters, the committed state).
int Maxwell::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    // recvSelf reads by position, so this order and the indices there must change together.
    const double v[8] = {double(getTag()), K, C, Alpha, Length, commitStrain, commitStress, commitTangent};
    for (int i = 0; i < 8; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "Maxwell::sendSelf() - failed to send data\n";
    return res;
}

int Maxwell::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(8);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "Maxwell::recvSelf() - failed to receive data\n";
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "Maxwell::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // Runs before any member is assigned, so refused values leave the object as it was. A negative
    // Length with a fractional Alpha would make std::pow return NaN in setTrialStrain, hence the
    // sign conditions.
    if (!MaterialRecordChecks::stored(data, "Maxwell", stored0,
                                      {{1, "K"}, {2, "C"}, {3, "Alpha", RecordChecks::nonNegative},
                                       {4, "Length", RecordChecks::nonNegative},
                                       {5, "commitStrain"}, {6, "commitStress"}, {7, "commitTangent"}}))
        return -1;
    setTag(stored0);
    K = data(1), C = data(2), Alpha = data(3), Length = data(4);
    commitStrain = data(5), commitStress = data(6), commitTangent = data(7);
    // The record has no trial values; starting them at the committed ones gives the state that
    // follows revertToLastCommit.
    trialStrain = commitStrain, trialStress = commitStress, trialTangent = commitTangent;
    return res;
}
