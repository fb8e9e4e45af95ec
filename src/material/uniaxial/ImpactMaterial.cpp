/*
 * Computes the stress of a contact that acts only once the strain falls below a gap. Inside
 * contact the stress moves with stiffness K1 from the last committed point and is held between two
 * lines of slope K2, one limiting closing and the other limiting opening, which makes the path a
 * loop. Since each trial is an increment from the committed stress and strain, the result depends
 * on what was committed before. Repeated trials within a step do not build on each other.
 */
#include "material/uniaxial/ImpactMaterial.h"

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

ImpactMaterial::ImpactMaterial(int tag, double k1, double k2, double dy, double g)
    : UniaxialMaterial(tag, 39), K1(k1), K2(k2), Delta_y(dy), gap(g), strainIncrement(0.0) {
    // Gives the trial and committed values and the tangent their first values, which the
    // initializer list leaves out.
    revertToStart();
    revertToLastCommit();
}

int ImpactMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    strainIncrement = trialStrain - commitStrain;
    // At or above the gap strain there is no contact, whatever the committed stress was.
    if (trialStrain >= gap) {
        trialStress = 0.0;
        trialTangent = 0.0;
    } else if (strainIncrement < 0.0) {
        trialTangent = K1;
        trialStress = commitStress + K1 * strainIncrement;
        // Closing limit: a line of slope K2 through stress K1 * Delta_y at strain gap + Delta_y.
        // With K1 = 100, K2 = 10, Delta_y = -0.01, gap = -0.02 and a commit at strain -0.02 with
        // zero stress, strain -0.04 gives -2 by K1, but the line stands at -1.1 and takes over
        // with tangent 10.
        double envelope = K1 * Delta_y + K2 * (trialStrain - gap - Delta_y);
        if (trialStress < envelope) {
            trialTangent = K2;
            trialStress = envelope;
        }
    } else if (strainIncrement > 0.0) {
        trialTangent = K1;
        trialStress = commitStress + K1 * strainIncrement;
        // Opening limit: a line of slope K2 that reaches zero at the gap. From the committed -1.1
        // at strain -0.04, going back to -0.035 gives -0.6 by K1; going back to -0.025 would give
        // 0.4, so the line's -0.05 is used.
        double bound = K2 * (trialStrain - gap);
        if (trialStress > bound) {
            trialTangent = K2;
            trialStress = bound;
        }
    }
    return 0;
}

int ImpactMaterial::commitState() {
    commitStress = trialStress;
    commitStrain = trialStrain;
    return 0;
}

int ImpactMaterial::revertToLastCommit() {
    trialStress = commitStress;
    trialStrain = commitStrain;
    return 0;
}

int ImpactMaterial::revertToStart() {
    commitStrain = trialStrain = 0.0;
    commitStress = trialStress = 0.0;
    trialTangent = K1;
    return 0;
}

UniaxialMaterial *ImpactMaterial::getCopy() {
    auto *theCopy = new ImpactMaterial(getTag(), K1, K2, Delta_y, gap);
    // The constructor has put the copy at the start state; the committed pair carries the path,
    // because setTrialStrain measures its increments from it.
    theCopy->commitStress = commitStress;
    theCopy->commitStrain = commitStrain;
    theCopy->trialTangent = trialTangent;
    return theCopy;
}

void ImpactMaterial::Print(TVL_Stream &s, int flag) {
    s << "Impact tag: " << getTag() << "\n";
    s << "  K1: " << K1 << "\n";
    s << "  K2: " << K2 << "\n";
    s << "  Delta_y: " << Delta_y << "\n";
    s << "  initial gap: " << gap << "\n";
}

ImpactMaterial::ImpactMaterial()
    : UniaxialMaterial(0, 39), K1(0.0), K2(0.0), Delta_y(0.0), gap(0.0), strainIncrement(0.0), trialStress(0.0),
      trialStrain(0.0), trialTangent(0.0), commitStrain(0.0), commitStress(0.0) {}

// Record: one Vector of 8 (tag, parameters, the committed stress and strain, the tangent).
int ImpactMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    // recvSelf reads the entries by these positions, stress before strain.
    const double v[8] = {double(getTag()), K1, K2, Delta_y, gap, commitStress, commitStrain, trialTangent};
    for (int i = 0; i < 8; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ImpactMaterial::sendSelf() - failed to send data\n";
    return res;
}

int ImpactMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(8);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ImpactMaterial::recvSelf() - failed to recv data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ImpactMaterial::recvSelf() - failed to recv data\n";
        return -1;
    }
    // gap and Delta_y have to be negative, as contact lies on the side of falling strain and the
    // limit lines are built on that sign.
    if (!MaterialRecordChecks::stored(data, "ImpactMaterial", stored0,
                                      {{1, "K1"}, {2, "K2"}, {3, "Delta_y", RecordChecks::negative},
                                       {4, "gap", RecordChecks::negative}, {5, "commitStress"}, {6, "commitStrain"},
                                       {7, "tangent"}}))
        return -1;
    // No member is touched before this point, so a refused record leaves the law unchanged.
    setTag(stored0);
    K1 = data(1), K2 = data(2), Delta_y = data(3), gap = data(4);
    commitStress = data(5), commitStrain = data(6), trialTangent = data(7);
    // The trial pair is not in the record and starts from the committed one.
    trialStress = commitStress, trialStrain = commitStrain;
    return res;
}
