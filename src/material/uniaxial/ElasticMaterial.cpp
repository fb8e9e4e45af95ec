/*
 * Implements a spring and dashpot in parallel, whose stress follows directly from the current
 * strain and strain rate. setTrial stores both and returns stress and tangent in one call, while
 * the inline setTrialStrain stores them for the getters to use later. The ids 1 for E and 2 for
 * eta link setParameter, updateParameter, activateParameter and the sensitivity methods, so they
 * have to change together.
 */
#include "material/uniaxial/ElasticMaterial.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

ElasticMaterial::ElasticMaterial(int tag, double e, double et)
    : UniaxialMaterial(tag, 1), trialStrain(0.0), trialStrainRate(0.0), E(e), eta(et), parameterID(0) {}

ElasticMaterial::ElasticMaterial() : ElasticMaterial(0, 0.0, 0.0) {}

int ElasticMaterial::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    trialStrain = strain;
    trialStrainRate = strainRate;
    // Same formula as getStress, so the two must be kept alike. E = 200, eta = 5, strain 0.01 and
    // rate 0.1 give 2 + 0.5 = 2.5.
    stress = E * strain + eta * strainRate;
    // The tangent covers the strain term only; the rate term is reported through
    // getDampingTangent.
    tangent = E;
    return 0;
}

int ElasticMaterial::revertToStart() {
    trialStrain = 0.0;
    trialStrainRate = 0.0;
    return 0;
}

UniaxialMaterial *ElasticMaterial::getCopy() {
    auto *theCopy = new ElasticMaterial(getTag(), E, eta);
    theCopy->trialStrain = trialStrain;
    theCopy->trialStrainRate = trialStrainRate;
    return theCopy;
}

void ElasticMaterial::Print(TVL_Stream &s, int flag) {
    s << "Elastic tag: " << getTag() << "\n";
    s << "  E: " << E << " eta: " << eta << "\n";
}

int ElasticMaterial::activateParameter(int paramID) {
    parameterID = paramID;
    return 0;
}

double ElasticMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    // The stress is linear in both constants, so each derivative is simply the factor beside it:
    // the strain for E and the strain rate for eta. Any other active id gives zero.
    if (parameterID == 1)
        return trialStrain;
    if (parameterID == 2)
        return trialStrainRate;
    return 0.0;
}

int ElasticMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    // Guards the reads of argv[0] below against an empty argument list.
    if (argc < 1)
        return -1;
    if (std::strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    if (std::strcmp(argv[0], "eta") == 0)
        return param.addTarget(2, this);
    return -1;
}

int ElasticMaterial::updateParameter(int parameterID, Information &info) {
    switch (parameterID) {
    case 1: E = info.theDouble; return 0;
    case 2: eta = info.theDouble; return 0;
    default: return -1;
    }
}

// Record: a Vector of 3, the tag, E and eta (the trial state is not sent).
int ElasticMaterial::sendSelf(int commitTag, Channel &theChannel) {
    // One buffer serves every object of the class, so its contents hold only until the next call;
    // all three entries are rewritten each time.
    static Vector data(3);
    data(0) = getTag();
    data(1) = E;
    data(2) = eta;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) errorStream << "ElasticMaterial::sendSelf() - failed to send data\n";
    return res;
}

int ElasticMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(3);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ElasticMaterial::recvSelf() - failed to receive data\n";
        // A failed transfer clears the tag and E, so the object does not go on under its earlier
        // identity.
        setTag(0);
        E = 0.0;
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ElasticMaterial::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // A refusal here returns before the tag, E and eta are assigned.
    if (!MaterialRecordChecks::stored(data, "ElasticMaterial", stored0, {{1, "E"}, {2, "eta"}}))
        return -1;
    setTag(stored0);
    E = data(1);
    eta = data(2);
    return res;
}
