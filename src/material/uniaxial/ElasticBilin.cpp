/*
 * Evaluates a two-slope elastic law with separate constants for positive and negative strain.
 * setTrialStrain computes stress and tangent together and stores them for the getters. Since the
 * response depends on strain alone, commitState keeps just the strain, and both revertToLastCommit
 * and recvSelf rebuild the rest by running setTrialStrain on it.
 */
#include "material/uniaxial/ElasticBilin.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// Class tag 46 was shared with ElasticMultiLinear; each class has its own so a stored material
// can be told apart.
ElasticBilin::ElasticBilin(int tag, double e1, double e2, double eps2)
    : UniaxialMaterial(tag, 46), E1P(e1), E1N(e1), E2P(e2), E2N(e2), eps2P(std::fabs(eps2)),
      eps2N(-std::fabs(eps2)), trialStrain(0.0), trialStress(0.0), trialTangent(e1), commitStrain(0.0) {}

// The arguments come as the whole positive side, then the whole negative side, whereas the record
// in sendSelf interleaves them. Either sign is accepted for the break strains: eps2P is stored as
// non-negative and eps2N as non-positive, which the comparisons in setTrialStrain rely on.
ElasticBilin::ElasticBilin(int tag, double e1p, double e2p, double epsp, double e1n, double e2n, double epsn)
    : UniaxialMaterial(tag, 46), E1P(e1p), E1N(e1n), E2P(e2p), E2N(e2n), eps2P(epsp < 0 ? -epsp : epsp),
      eps2N(epsn > 0 ? -epsn : epsn), trialStrain(0.0), trialStress(0.0), trialTangent(e1p), commitStrain(0.0) {}

int ElasticBilin::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    if (strain >= 0.0) {
        // The break strain itself already takes the second slope. Starting that slope from E1P *
        // eps2P keeps the stress continuous: E1P = 100, E2P = 10, eps2P = 0.01 and strain 0.03
        // give 1 + 0.2 = 1.2.
        if (strain >= eps2P) {
            trialTangent = E2P;
            trialStress = E1P * eps2P + E2P * (strain - eps2P);
        } else {
            trialTangent = E1P;
            trialStress = E1P * strain;
        }
    } else {
        // Both eps2N and the strain are negative here, so the stress comes out negative for
        // positive slopes without any sign handling.
        if (strain <= eps2N) {
            trialTangent = E2N;
            trialStress = E1N * eps2N + E2N * (strain - eps2N);
        } else {
            trialTangent = E1N;
            trialStress = E1N * strain;
        }
    }
    return 0;
}

int ElasticBilin::commitState() {
    commitStrain = trialStrain;
    return 0;
}

// Recomputing from the committed strain restores stress and tangent as well, so neither needs a
// committed copy.
int ElasticBilin::revertToLastCommit() { return setTrialStrain(commitStrain, 0.0); }

int ElasticBilin::revertToStart() {
    trialStrain = trialStress = trialTangent = commitStrain = 0.0;
    return 0;
}

// The stored break strains already have the signs the constructor wants, so they pass through it
// unchanged.
UniaxialMaterial *ElasticBilin::getCopy() { return new ElasticBilin(getTag(), E1P, E2P, eps2P, E1N, E2N, eps2N); }

void ElasticBilin::Print(TVL_Stream &s, int flag) {
    s << "ElasticBilin tag: " << getTag() << "\n";
    s << "Input Parameters: E1P: " << E1P << " E2P: " << E2P << " eps2P: " << eps2P;
    s << "  E1N: " << E1N << " E2N: " << E2N << " eps2N: " << eps2N << "\n";
    s << "Current State: strain: " << trialStrain << " stress: " << trialStress << " tangent: " << trialTangent
      << "\n";
}

ElasticBilin::ElasticBilin()
    : UniaxialMaterial(0, 46), E1P(0.0), E1N(0.0), E2P(0.0), E2N(0.0), eps2P(0.0), eps2N(0.0), trialStrain(0.0),
      trialStress(0.0), trialTangent(0.0), commitStrain(0.0) {}

// Record: one Vector of 7 (tag, the six parameters), then the committed strain appended so
// that the received law stands where the sent one was committed.
int ElasticBilin::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(8);
    // The order is E1P, E1N, E2P, E2N, and recvSelf must read it back the same way.
    const double v[8] = {double(getTag()), E1P, E1N, E2P, E2N, eps2P, eps2N, commitStrain};
    for (int i = 0; i < 8; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ElasticBilin::sendSelf() - failed to send data\n";
    return res;
}

int ElasticBilin::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(8);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticBilin::recvSelf() - failed to recv data\n";
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticBilin::recvSelf() - failed to recv data\n";
        return -1;
    }
    // The sign conditions on the break strains are the ones the constructors establish; this path
    // bypasses those constructors, so they are checked here.
    if (!MaterialRecordChecks::stored(data, "ElasticBilin", stored0,
                                      {{1, "E1P"}, {2, "E1N"}, {3, "E2P"}, {4, "E2N"},
                                       {5, "eps2P", RecordChecks::nonNegative}, {6, "eps2N", RecordChecks::nonPositive},
                                       {7, "commitStrain"}}))
        return -1;
    setTag(stored0);
    E1P = data(1), E1N = data(2), E2P = data(3), E2N = data(4), eps2P = data(5), eps2N = data(6);
    commitStrain = data(7);
    // Has to come after the parameters are assigned, because it computes the stress and tangent
    // from them.
    setTrialStrain(commitStrain, 0.0);
    return res;
}
