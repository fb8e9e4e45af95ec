/*
 * Wraps a material and hands strains, responses and sensitivities straight through, leaving out
 * the commit. The trial strain goes to the inner material and the getters read its answer back,
 * with no state kept here besides the owned pointer. As this code does not call the inner
 * commitState, the inner committed state stays what it was when copied in, reset or received. In a
 * transfer the header with the inner class tag goes first, since recvSelf needs it to obtain an
 * object that can read the rest.
 */
#include "material/uniaxial/PathIndependentMaterial.h"

#include "core/TVL_Stream.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// The caller's object is copied, not taken over; the destructor deletes the copy.
PathIndependentMaterial::PathIndependentMaterial(int tag, UniaxialMaterial &material)
    : UniaxialMaterial(tag, 11), theMaterial(material.getCopy()) {}

// The inner material is null until recvSelf fills it, and the forwarding methods dereference it,
// so recvSelf has to come first.
PathIndependentMaterial::PathIndependentMaterial() : UniaxialMaterial(0, 11), theMaterial(nullptr) {}

PathIndependentMaterial::~PathIndependentMaterial() { delete theMaterial; }

// No commit comes between a trial at 0.01 and a later one at 0.002, so a material that steps from
// its committed state answers the second without a trace of the first.
int PathIndependentMaterial::setTrialStrain(double strain, double strainRate) {
    return theMaterial->setTrialStrain(strain, strainRate);
}
double PathIndependentMaterial::getStrain() { return theMaterial->getStrain(); }
double PathIndependentMaterial::getStrainRate() { return theMaterial->getStrainRate(); }
double PathIndependentMaterial::getStress() { return theMaterial->getStress(); }
double PathIndependentMaterial::getTangent() { return theMaterial->getTangent(); }
double PathIndependentMaterial::getInitialTangent() { return theMaterial->getInitialTangent(); }
double PathIndependentMaterial::getDampingTangent() { return theMaterial->getDampingTangent(); }
int PathIndependentMaterial::revertToStart() { return theMaterial->revertToStart(); }

double PathIndependentMaterial::getStressSensitivity(int gradNumber, bool conditional) {
    return theMaterial->getStressSensitivity(gradNumber, conditional);
}
double PathIndependentMaterial::getStrainSensitivity(int gradNumber) {
    return theMaterial->getStrainSensitivity(gradNumber);
}
double PathIndependentMaterial::getInitialTangentSensitivity(int gradNumber) {
    return theMaterial->getInitialTangentSensitivity(gradNumber);
}
double PathIndependentMaterial::getAuxSensitivityA(int gradNumber) { return theMaterial->getAuxSensitivityA(gradNumber); }
double PathIndependentMaterial::getAuxSensitivityB(int gradNumber) { return theMaterial->getAuxSensitivityB(gradNumber); }

UniaxialMaterial *PathIndependentMaterial::getCopy() { return new PathIndependentMaterial(getTag(), *theMaterial); }

void PathIndependentMaterial::Print(TVL_Stream &s, int flag) {
    s << "PathIndependentMaterial tag: " << getTag() << "\n";
    s << "\tmaterial: " << theMaterial->getTag() << "\n";
}

// Record: an ID of 3 (inner class tag, inner database tag, tag), then the inner material's own.
int PathIndependentMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(3);
    int dbTag = theMaterial->getDbTag();
    // A tag of 0 counts as not yet assigned; a nonzero one is kept, so a repeated send goes under
    // the same tag.
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            theMaterial->setDbTag(dbTag);
    }
    data(0) = theMaterial->getClassTag();
    data(1) = dbTag;
    data(2) = getTag();
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "PathIndependentMaterial::sendSelf -- could not send ID\n";
        return res;
    }
    res = theMaterial->sendSelf(commitTag, theChannel);
    if (res < 0)
        errorStream << "PathIndependentMaterial::sendSelf -- could not send UniaxialMaterial\n";
    return res;
}

int PathIndependentMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(3);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "PathIndependentMaterial::recvSelf -- could not receive ID\n";
        return res;
    }
    setTag(data(2));
    // An inner material of the announced class is reused and overwritten. Otherwise the old one is
    // deleted first, which does nothing for the null pointer of an object from the empty
    // constructor.
    if (theMaterial == nullptr || theMaterial->getClassTag() != data(0)) {
        const bool hadOne = theMaterial != nullptr;
        delete theMaterial;
        theMaterial = theBroker.getNewUniaxialMaterial(data(0));
        if (theMaterial == nullptr) {
            errorStream << (hadOne ? "" : " ") << "PathIndependentMaterial::recvSelf -- could not get a UniaxialMaterial\n";
            return -1;
        }
    }
    // Set before the inner recvSelf, so that the inner material has the sender's tag when it looks
    // up its own record.
    theMaterial->setDbTag(data(1));
    res = theMaterial->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0)
        errorStream << "PathIndependentMaterial::recvSelf -- could not receive UniaxialMaterial\n";
    return res;
}
