#include "material/uniaxial/InitStrainMaterial.h"

#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

InitStrainMaterial::InitStrainMaterial(int tag, UniaxialMaterial &material, double eps0)
    : UniaxialMaterial(tag, 47), theMaterial(material.getCopy()), epsInit(eps0) {
    theMaterial->setTrialStrain(epsInit, 0.0);
    theMaterial->commitState();
}

InitStrainMaterial::~InitStrainMaterial() { delete theMaterial; }

int InitStrainMaterial::setTrialStrain(double strain, double strainRate) {
    return theMaterial->setTrialStrain(strain + epsInit, strainRate);
}
double InitStrainMaterial::getStrain() { return theMaterial->getStrain(); }
double InitStrainMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double InitStrainMaterial::getStress() { return theMaterial->getStress(); }
double InitStrainMaterial::getTangent() { return theMaterial->getTangent(); }
double InitStrainMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }
double InitStrainMaterial::getDampingTangent() { return theMaterial->getDampingTangent(); }
int InitStrainMaterial::commitState() { return theMaterial->commitState(); }
int InitStrainMaterial::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int InitStrainMaterial::revertToStart() {
    int res = theMaterial->revertToStart();
    res += theMaterial->setTrialStrain(epsInit, 0.0);
    res += theMaterial->commitState();
    return res;
}

int InitStrainMaterial::setParameter(const char **argv, int argc, Parameter &param) {
    return theMaterial->setParameter(argv, argc, param);
}
double InitStrainMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    return theMaterial->getStressSensitivity(gradNumber, conditional);
}
double InitStrainMaterial::getInitialTangentSensitivity(int gradNumber) {
    return theMaterial->getInitialTangentSensitivity(gradNumber);
}
int InitStrainMaterial::commitSensitivity(double strainGradient, int gradNumber, int numGrads) {
    return theMaterial->commitSensitivity(strainGradient, gradNumber, numGrads);
}

UniaxialMaterial *InitStrainMaterial::getCopy() { return new InitStrainMaterial(getTag(), *theMaterial, epsInit); }

void InitStrainMaterial::Print(TVL_Stream &s, int flag) {
    s << "InitStrainMaterial tag: " << getTag() << "\n";
    s << "\tMaterial: " << theMaterial->getTag() << "\n";
    s << "\tinitital strain: " << epsInit << "\n";
}

InitStrainMaterial::InitStrainMaterial() : UniaxialMaterial(0, 47), theMaterial(nullptr), epsInit(0.0) {}

// Record: an ID of 3 (tag, inner class tag, inner database tag), a Vector of 1 (the initial
// strain), then the inner material's own, which already stands at the initial strain.
int InitStrainMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(3);
    static Vector values(1);
    int dbTag = theMaterial->getDbTag();
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        theMaterial->setDbTag(dbTag);
    }
    data(0) = getTag();
    data(1) = theMaterial->getClassTag();
    data(2) = dbTag;
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0) {
        errorStream << "InitStrainMaterial::sendSelf() - failed to send the ID\n";
        return -1;
    }
    values(0) = epsInit;
    if (theChannel.sendVector(getDbTag(), commitTag, values) < 0) {
        errorStream << "InitStrainMaterial::sendSelf() - failed to send the Vector\n";
        return -2;
    }
    if (theMaterial->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "InitStrainMaterial::sendSelf() - failed to send the Material\n";
        return -3;
    }
    return 0;
}

int InitStrainMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(3);
    static Vector values(1);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "InitStrainMaterial::recvSelf() - failed to get the ID\n";
        return -1;
    }
    setTag(data(0));
    if (theMaterial == nullptr) {
        theMaterial = theBroker.getNewUniaxialMaterial(data(1));
        if (theMaterial == nullptr) {
            errorStream << "InitStrainMaterial::recvSelf() - failed to create Material with classTag " << data(1) << "\n";
            return -2;
        }
    }
    theMaterial->setDbTag(data(2));
    if (theChannel.recvVector(getDbTag(), commitTag, values) < 0) {
        errorStream << "InitStrainMaterial::recvSelf() - failed to get the Vector\n";
        return -3;
    }
    epsInit = values(0);
    if (theMaterial->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "InitStrainMaterial::recvSelf() - failed to get the Material\n";
        return -4;
    }
    return 0;
}
