/*
 * Evaluates a uniaxial material directly from a backbone curve. setTrialStrain() stores the
 * strain, and stress and tangent are computed from it on request, so there is no trial and
 * committed pair to keep in step. The object owns its backbone through a raw pointer, taking a
 * private copy on construction and deleting it at the end. sendSelf() and recvSelf() must exchange
 * the ID, the strain and the backbone in the same order.
 */
#include "material/uniaxial/hysteretic/BackboneMaterial.h"

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/MaterialRecordChecks.h"
#include "material/backbone/ArctangentBackbone.h"
#include "material/backbone/HystereticBackbone.h"
#include "material/backbone/ManderBackbone.h"
#include "material/backbone/RaynorBackbone.h"
#include "material/backbone/ReeseSandBackbone.h"
#include "material/backbone/ReeseSoftClayBackbone.h"
#include "material/backbone/ReeseStiffClayBelowWS.h"
#include "material/backbone/TrilinearBackbone.h"

BackboneMaterial::BackboneMaterial(int tag, HystereticBackbone &b)
    : UniaxialMaterial(tag, 10), backbone(b.getCopy()), strain(0.0) {}

BackboneMaterial::BackboneMaterial() : UniaxialMaterial(0, 10), backbone(nullptr), strain(0.0) {}

// Deleting a null pointer has no effect, so an empty object that never received a backbone can be
// destroyed too.
BackboneMaterial::~BackboneMaterial() { delete backbone; }

int BackboneMaterial::setTrialStrain(double e, double) {
    strain = e;
    return 0;
}

// These three evaluations, getCopy() and Print() need a backbone, so an empty object must complete
// recvSelf() first.
double BackboneMaterial::getStress() { return backbone->getStress(strain); }
double BackboneMaterial::getTangent() { return backbone->getTangent(strain); }
double BackboneMaterial::getInitialTangent() { return backbone->getTangent(0.0); }

UniaxialMaterial *BackboneMaterial::getCopy() {
    // The constructor clones the backbone again, so original and copy each delete their own. It
    // starts at zero strain, which is why the strain is carried over afterwards.
    BackboneMaterial *copy = new BackboneMaterial(getTag(), *backbone);
    copy->strain = strain;
    return copy;
}

void BackboneMaterial::Print(TVL_Stream &s, int flag) {
    s << "BackboneMaterial tag: " << getTag() << "\n";
    backbone->Print(s, flag);
}

namespace {
// An empty backbone of the class tag, or null for a tag no backbone has.
HystereticBackbone *newBackbone(int classTag) {
    // The case numbers must equal what getClassTag() returns for each class, since sendSelf()
    // writes that value into the record.
    switch (classTag) {
    case 4: return new ArctangentBackbone();
    case 5: return new TrilinearBackbone();
    case 7: return new ManderBackbone();
    case 9: return new RaynorBackbone();
    case 10: return new ReeseStiffClayBelowWS();
    case 11: return new ReeseSoftClayBackbone();
    case 12: return new ReeseSandBackbone();
    default: return nullptr;
    }
}
}  // namespace

int BackboneMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(3);
    static Vector data(1);
    if (backbone == nullptr) {
        errorStream << "BackboneMaterial::sendSelf() - material " << getTag() << " has no backbone to send\n";
        return -1;
    }
    // A backbone whose database tag is zero gets one from the channel before the ID is filled,
    // because the receiver sets the same tag on its new backbone to find the record.
    if (backbone->getDbTag() == 0)
        backbone->setDbTag(theChannel.getDbTag());
    idData(0) = getTag();
    idData(1) = backbone->getClassTag();
    idData(2) = backbone->getDbTag();
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "BackboneMaterial::sendSelf() - material " << getTag() << " failed to send its ID\n";
        return res;
    }
    data(0) = strain;
    res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "BackboneMaterial::sendSelf() - material " << getTag() << " failed to send its strain\n";
        return res;
    }
    res = backbone->sendSelf(commitTag, theChannel);
    if (res < 0)
        errorStream << "BackboneMaterial::sendSelf() - material " << getTag() << " failed to send its backbone\n";
    return res;
}

int BackboneMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(3);
    static Vector data(1);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "BackboneMaterial::recvSelf() - failed to receive the ID\n";
        return res;
    }
    res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "BackboneMaterial::recvSelf() - material " << idData(0) << " failed to receive its strain\n";
        return res;
    }
    if (!MaterialRecordChecks::stored(data, "BackboneMaterial", idData(0), {{0, "strain"}})) {
        errorStream << "BackboneMaterial::recvSelf() - the strain of material " << idData(0) << " is no number\n";
        return -1;
    }
    HystereticBackbone *received = newBackbone(idData(1));
    if (received == nullptr) {
        errorStream << "BackboneMaterial::recvSelf() - material " << idData(0) << " names a backbone of class tag "
                    << idData(1) << ", which no backbone has\n";
        return -1;
    }
    received->setDbTag(idData(2));
    res = received->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0) {
        delete received;
        errorStream << "BackboneMaterial::recvSelf() - material " << idData(0) << " failed to receive its backbone\n";
        return res;
    }
    // The old backbone, tag and strain are replaced after every receive and check has succeeded,
    // so a failed call leaves the material as it was.
    delete backbone;
    backbone = received;
    setTag(idData(0));
    strain = data(0);
    return res;
}
