#include "material/uniaxial/ENTMaterial.h"

#include <cmath>

#include <cstring>

#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"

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
    if (tensionA == 0.0)
        return 0.0;
    return tensionA * E * std::tanh(tensionB * trialStrain);
}

double ENTMaterial::getTangent() {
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
