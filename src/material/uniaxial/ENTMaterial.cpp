/*
 * Computes a uniaxial stress that is linear in compression and, with tensionA at zero, nil in
 * tension. setTrialStrain only stores the strain; getStress and getTangent work out their answers
 * from it on each call, so no result is cached and a changed E takes effect at once. Parameter id
 * 1 ties the sensitivity methods together: setParameter registers it for "E", updateParameter
 * writes E under it, and activateParameter selects it for getStressSensitivity.
 */
#include "material/uniaxial/ENTMaterial.h"

#include <cmath>

#include <cstring>

#include "core/RecordChecks.h"
#include "material/MaterialRecordChecks.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

ENTMaterial::ENTMaterial(int tag, double e, double a, double b)
    : UniaxialMaterial(tag, 14), E(e), trialStrain(0.0), parameterID(0), tensionA(a), tensionB(b) {}

ENTMaterial::ENTMaterial() : ENTMaterial(0, 0.0, 0.0, 1.0) {}

int ENTMaterial::setTrialStrain(double strain, double strainRate) {
    trialStrain = strain;
    return 0;
}

double ENTMaterial::getStress() {
    if (trialStrain < 0.0)
        return E * trialStrain;
    // A zero tensionA returns an exact zero without evaluating tanh.
    if (tensionA == 0.0)
        return 0.0;
    return tensionA * E * std::tanh(tensionB * trialStrain);
}

double ENTMaterial::getTangent() {
    // Zero strain counts as compression here, so an unstrained material reports E, the same value
    // as getInitialTangent.
    if (trialStrain <= 0.0)
        return E;
    if (tensionA == 0.0)
        return 0.0;
    double t = std::tanh(tensionB * trialStrain);
    return tensionA * E * (1.0 - t * t);
}

UniaxialMaterial *ENTMaterial::getCopy() {
    auto *theCopy = new ENTMaterial(getTag(), E, 0.0, 1.0);
    theCopy->trialStrain = trialStrain;
    theCopy->parameterID = parameterID;
    return theCopy;
}

void ENTMaterial::Print(TVL_Stream &s, int flag) {
    s << "ENTMaterial, tag: " << getTag() << "\n";
    s << "  E: " << E << "\n";
}

int ENTMaterial::activateParameter(int paramID) {
    parameterID = paramID;
    return 0;
}

double ENTMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    // In compression the stress is E times strain, so its derivative with respect to E at fixed
    // strain is the strain itself: at -0.002 the result is -0.002.
    if (parameterID == 1 && trialStrain < 0.0)
        return trialStrain;
    return 0.0;
}

int ENTMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc >= 1 && std::strcmp(argv[0], "E") == 0)
        return param.addTarget(1, this);
    return -1;
}

int ENTMaterial::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        E = info.theDouble;
        return 0;
    }
    return -1;
}

// Record: one Vector of 2 (tag, E).
int ENTMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(2);
    const double v[2] = {double(getTag()), E};
    for (int i = 0; i < 2; i++)
        data(i) = v[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "ENTMaterial::sendSelf() - failed to send data\n";
    return res;
}

int ENTMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(2);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ENTMaterial::recvSelf() - failed to receive data\n";
        // A failed transfer leaves a zero stiffness and tag 0 rather than the values held before
        // the call.
        E = 0.0;
        setTag(0);
        return res;
    }
    // the integers of the record, as the class writes them
    int stored0;
    if (!RecordChecks::storedInt(data, 0, stored0)) {
        errorStream << "ENTMaterial::recvSelf() - failed to receive data\n";
        setTag(0);
        return -1;
    }
    // This check comes before the assignments, so a refused record leaves the tag and E untouched.
    if (!MaterialRecordChecks::stored(data, "ENTMaterial", stored0, {{1, "E"}}))
        return -1;
    setTag(stored0);
    E = data(1);
    return res;
}
