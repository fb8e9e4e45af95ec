/*
 * Follows a one-sided gap spring through trial steps and commits. Two strain limits carry the
 * history: minElasticYieldStrain is where stress starts and maxElasticYieldStrain is where
 * yielding starts. setTrialStrain reads these limits and writes only trial values, so trials can
 * be repeated within a step without changing the history. commitState then moves the limits using
 * the stress of the last trial, so it has to follow setTrialStrain. The sign of fy chooses the
 * side, and the two branches of each method mirror each other.
 */
#include "material/uniaxial/EPPGapMaterial.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/Vector.h"

EPPGapMaterial::EPPGapMaterial(int tag, double e, double f, double g, double et, int dmg)
    : UniaxialMaterial(tag, 8), commitStrain(0.0), trialStrain(0.0), E(e), fy(f), gap(g), eta(et),
      minElasticYieldStrain(g), damage(dmg), trialStress(0.0), trialTangent(0.0) {
    if (E == 0.0) {
        errorStream << "EPPGapMaterial::EPPGapMaterial -- E is zero, continuing with E = fy/0.002\n";
        // The absolute value keeps the stiffness positive for a compression gap: fy = -20 gives E
        // = 20 / 0.002 = 10000.
        if (fy != 0.0)
            E = std::fabs(fy) / 0.002;
        else
            errorStream << "EPPGapMaterial::EPPGapMaterial -- E and fy are zero\n";
    }
    // Yield begins one elastic strain beyond the gap: E = 100, fy = 10 and gap = 0.01 give 0.11.
    // With a negative fy this "max" limit is the lower of the two numbers, because it means
    // furthest from the open side.
    maxElasticYieldStrain = E != 0.0 ? fy / E + gap : gap;
    if (fy * gap < 0)
        errorStream << "EPPGapMaterial::EPPGapMaterial -- Alternate signs on fy and E encountered, "
                       "continuing anyway\n";
    // The end values are excluded too, since commitState divides by 1 - eta.
    if (eta >= 1 || eta <= -1) {
        errorStream << "EPPGapMaterial::EPPGapMaterial -- value of eta must be -1 <= eta <= 1, setting eta to 0\n";
        eta = 0;
    }
    if (damage != 0 && damage != 1)
        errorStream << "EPPGapMaterial::EPPGapMaterial -- damage switch must be 0 or 1\n";
}

EPPGapMaterial::EPPGapMaterial()
    : UniaxialMaterial(0, 8), commitStrain(0.0), trialStrain(0.0), E(0.0), fy(0.0), gap(0.0), eta(0.0),
      maxElasticYieldStrain(0.0), minElasticYieldStrain(0.0), damage(0), trialStress(0.0), trialTangent(0.0) {}

int EPPGapMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    if (fy >= 0) {
        if (trialStrain > maxElasticYieldStrain) {
            // The hardening line is anchored at the original gap, not at the moved limits, so
            // every yielding step lands on the same line. With the numbers above and eta = 0.1, a
            // strain of 0.15 gives 10 + 0.1 * 100 * (0.15 - 0.01 - 0.1) = 10.4.
            trialStress = fy + eta * E * (trialStrain - gap - fy / E);
            trialTangent = eta * E;
        } else if (trialStrain >= minElasticYieldStrain) {
            // Elastic loading is measured from the current zero-stress strain, which earlier
            // yielding may have moved away from gap.
            trialStress = E * (trialStrain - minElasticYieldStrain);
            trialTangent = E;
        } else {
            trialStress = 0.0;
            trialTangent = 0.0;
        }
    } else {
        // Compression side: the comparisons are reversed, while the formulas stay the same because
        // fy and the strains carry their signs.
        if (trialStrain < maxElasticYieldStrain) {
            trialStress = fy + eta * E * (trialStrain - gap - fy / E);
            trialTangent = eta * E;
        } else if (trialStrain <= minElasticYieldStrain) {
            trialStress = E * (trialStrain - minElasticYieldStrain);
            trialTangent = E;
        } else {
            trialStress = 0.0;
            trialTangent = 0.0;
        }
    }
    return 0;
}

// The gap is open at zero strain whenever zero lies on the open side of the gap strain:
// above it for a compression gap, below it for a tension gap.
double EPPGapMaterial::getInitialTangent() {
    // A gap of exactly zero counts as closed and gives E.
    if (fy >= 0)
        return gap > 0.0 ? 0.0 : E;
    return gap < 0.0 ? 0.0 : E;
}

int EPPGapMaterial::commitState() {
    if (fy >= 0) {
        // After yielding, the reached strain becomes the new yield limit and the zero-stress point
        // lies one elastic unloading behind it. Committing 0.15 at stress 10.4 with E = 100 gives
        // limits 0.15 and 0.15 - 0.104 = 0.046.
        if (trialStrain > maxElasticYieldStrain) {
            maxElasticYieldStrain = trialStrain;
            minElasticYieldStrain = trialStrain - trialStress / E;
        } else if (trialStrain < minElasticYieldStrain && trialStrain > gap && damage == 0) {
            // Without damage, the gap closes to the committed strain. The new yield limit is where
            // the elastic line from that strain meets the hardening line. Going on to 0.03 with
            // eta = 0.1 gives (0.03 - 0.001) / 0.9 + 0.1, about 0.1322, where both lines have a
            // stress of about 10.22.
            maxElasticYieldStrain = (trialStrain - eta * gap) / (1 - eta) + fy / E;
            minElasticYieldStrain = trialStrain;
        }
    } else {
        if (trialStrain < maxElasticYieldStrain) {
            maxElasticYieldStrain = trialStrain;
            minElasticYieldStrain = trialStrain - trialStress / E;
        } else if (trialStrain > minElasticYieldStrain && trialStrain < gap && damage == 0) {
            maxElasticYieldStrain = (trialStrain - eta * gap) / (1 - eta) + fy / E;
            minElasticYieldStrain = trialStrain;
        }
    }
    commitStrain = trialStrain;
    return 0;
}

int EPPGapMaterial::revertToLastCommit() {
    trialStrain = commitStrain;
    return 0;
}

int EPPGapMaterial::revertToStart() {
    trialStrain = commitStrain = 0.0;
    minElasticYieldStrain = gap;
    maxElasticYieldStrain = fy / E + gap;
    return 0;
}

UniaxialMaterial *EPPGapMaterial::getCopy() {
    auto *theCopy = new EPPGapMaterial(getTag(), E, fy, gap, eta, damage);
    theCopy->trialStrain = trialStrain;
    // The constructor sets both limits to their unyielded values, so the moved ones have to be
    // written over them afterwards.
    theCopy->maxElasticYieldStrain = maxElasticYieldStrain;
    theCopy->minElasticYieldStrain = minElasticYieldStrain;
    return theCopy;
}

void EPPGapMaterial::Print(TVL_Stream &s, int flag) {
    s << "EPPGap tag: " << getTag() << "\n";
    s << "  E: " << E << ", kinematic hardening ratio: " << eta << "\n";
    s << "  fy: " << fy << "\n";
    s << "  initial gap: " << gap << "\n";
    if (damage == 1)
        s << "  damage accumulation specified" << "\n";
}

// Record: one Vector of 9 (tag, committed strain, parameters, the two branch strains, damage).
int EPPGapMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(9);
    // The positions here must match the indices that recvSelf reads.
    const double v[9] = {double(getTag()), commitStrain, E, fy, gap, eta, maxElasticYieldStrain, minElasticYieldStrain, double(damage)};
    for (int i = 0; i < 9; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "EPPGapMaterial::sendSelf() - failed to send data\n";
    return res;
}

int EPPGapMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(9);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "EPPGapMaterial::recvSelf() - failed to recv data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0, stored8;
    // The damage switch is checked against the range 0 to 1 along with the tag, because both
    // travel as doubles.
    if (!RecordChecks::storedInt(data, 0, stored0) ||
        !RecordChecks::storedInt(data, 8, stored8, 0, 1)) {
        errorStream << "EPPGapMaterial::recvSelf() - failed to recv data\n";
        return -1;
    }
    // E is never zero: the command refuses E and fy both zero and takes |fy|/0.002 for a zero E
    if (!MaterialRecordChecks::stored(data, "EPPGapMaterial", stored0,
                                      {{1, "commitStrain"}, MaterialRecordChecks::nonZero(2, "E"), {3, "fy"},
                                       {4, "gap"}, {5, "eta", RecordChecks::open(-1.0, 1.0)},
                                       {6, "maxElasticYieldStrain"}, {7, "minElasticYieldStrain"}}))
        return -1;
    // Members are assigned only after all checks have passed, so a failed or refused record leaves
    // the object as it was.
    setTag(stored0);
    commitStrain = data(1), E = data(2), fy = data(3), gap = data(4), eta = data(5);
    maxElasticYieldStrain = data(6), minElasticYieldStrain = data(7), damage = stored8;
    trialStrain = commitStrain;
    return res;
}
