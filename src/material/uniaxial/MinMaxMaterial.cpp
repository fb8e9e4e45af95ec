#include "material/uniaxial/MinMaxMaterial.h"

#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

MinMaxMaterial::MinMaxMaterial(int tag, UniaxialMaterial &material, double min, double max)
    : UniaxialMaterial(tag, 16), theMaterial(material.getCopy()), minStrain(min), maxStrain(max), Tfailed(false),
      Cfailed(false) {}

MinMaxMaterial::MinMaxMaterial()
    : UniaxialMaterial(0, 16), theMaterial(nullptr), minStrain(0.0), maxStrain(0.0), Tfailed(false),
      Cfailed(false) {}

MinMaxMaterial::~MinMaxMaterial() { delete theMaterial; }

int MinMaxMaterial::setTrialStrain(double strain, double strainRate) {
    if (Cfailed)
        return 0;
    if (strain >= maxStrain || strain <= minStrain) {
        Tfailed = true;
        return 0;
    }
    Tfailed = false;
    return theMaterial->setTrialStrain(strain, strainRate);
}

double MinMaxMaterial::getStrain() { return theMaterial->getStrain(); }
double MinMaxMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double MinMaxMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }

double MinMaxMaterial::getStress() { return Tfailed ? 0.0 : theMaterial->getStress(); }

double MinMaxMaterial::getTangent() {
    return Tfailed ? 1.0e-8 * theMaterial->getInitialTangent() : theMaterial->getTangent();
}

double MinMaxMaterial::getDampingTangent() { return Tfailed ? 0.0 : theMaterial->getDampingTangent(); }

int MinMaxMaterial::commitState() {
    Cfailed = Tfailed;
    if (Cfailed)
        return 0;
    return theMaterial->commitState();
}

// A revert undoes the last trial, its failure included.
int MinMaxMaterial::revertToLastCommit() {
    Tfailed = Cfailed;
    if (Cfailed)
        return 0;
    return theMaterial->revertToLastCommit();
}

int MinMaxMaterial::revertToStart() {
    Cfailed = false;
    Tfailed = false;
    return theMaterial->revertToStart();
}

UniaxialMaterial *MinMaxMaterial::getCopy() {
    auto *theCopy = new MinMaxMaterial(getTag(), *theMaterial, minStrain, maxStrain);
    theCopy->Cfailed = Cfailed;
    theCopy->Tfailed = Tfailed;
    return theCopy;
}

void MinMaxMaterial::Print(TVL_Stream &s, int flag) {
    s << "MinMaxMaterial tag: " << getTag() << "\n";
    s << "\tMaterial: " << theMaterial->getTag() << "\n";
    s << "\tMin strain: " << minStrain << "\n";
    s << "\tMax strain: " << maxStrain << "\n";
}

// Record: an ID of 3 (tag, inner class tag, inner database tag), a Vector of 3 (the limits and
// the committed failure flag), then the inner material's own.
int MinMaxMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(3);
    static Vector values(3);
    int dbTag = theMaterial->getDbTag();
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        theMaterial->setDbTag(dbTag);
    }
    data(0) = getTag();
    data(1) = theMaterial->getClassTag();
    data(2) = dbTag;
    if (theChannel.sendID(getDbTag(), commitTag, data) < 0) {
        errorStream << "MinMaxMaterial::sendSelf() - failed to send the ID\n";
        return -1;
    }
    values(0) = minStrain;
    values(1) = maxStrain;
    values(2) = Cfailed ? 1.0 : 0.0;
    if (theChannel.sendVector(getDbTag(), commitTag, values) < 0) {
        errorStream << "MinMaxMaterial::sendSelf() - failed to send the Vector\n";
        return -2;
    }
    if (theMaterial->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "MinMaxMaterial::sendSelf() - failed to send the Material\n";
        return -3;
    }
    return 0;
}

int MinMaxMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(3);
    static Vector values(3);
    if (theChannel.recvID(getDbTag(), commitTag, data) < 0) {
        errorStream << "MinMaxMaterial::recvSelf() - failed to get the ID\n";
        return -1;
    }
    setTag(data(0));
    if (theMaterial == nullptr) {
        theMaterial = theBroker.getNewUniaxialMaterial(data(1));
        if (theMaterial == nullptr) {
            errorStream << "MinMaxMaterial::recvSelf() - failed to create Material with classTag " << data(1) << "\n";
            return -2;
        }
    }
    theMaterial->setDbTag(data(2));
    if (theChannel.recvVector(getDbTag(), commitTag, values) < 0) {
        errorStream << "MinMaxMaterial::recvSelf() - failed to get the Vector\n";
        return -3;
    }
    minStrain = values(0);
    maxStrain = values(1);
    Tfailed = Cfailed = values(2) == 1.0;
    if (theMaterial->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "MinMaxMaterial::recvSelf() - failed to get the Material\n";
        return -4;
    }
    return 0;
}
