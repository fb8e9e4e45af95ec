#include "element/contact/BeamEndContact3Dp.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/BeamContactOutput.h"
#include "element/contact/BeamEndContactOutput.h"

BeamEndContact3Dp::BeamEndContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, double penalty,
                                     int cFlag)
    : Element(tag, 26), nodeTags(2), theNodes{}, farNode(nullptr), jNode(jNode), penalty(penalty), cFlag(cFlag),
      inContact(cFlag == 0), wasInContact(cFlag == 0), inBounds(true), face(radius), gap(0.0), normalForce(0.0),
      stiff(9, 9), resid(9), response3(3), response6(6) {
    nodeTags(0) = iNode;
    nodeTags(1) = slaveNode;
}

int BeamEndContact3Dp::checkSetDomain(Domain *theDomain) {
    return BeamEndFace::check(theDomain, nodeTags, 2, jNode, getTag(), "BeamEndContact3Dp");
}

void BeamEndContact3Dp::startGeometry() {
    face.start(theNodes[0]->getCoordinates(), farNode->getCoordinates(), theNodes[1]->getCoordinates());
    wasInContact = cFlag == 0;
    inBounds = face.inBounds();
    inContact = wasInContact && inBounds;
    gap = normalForce = 0.0;
}

void BeamEndContact3Dp::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        farNode = nullptr;
        return;
    }
    for (int k = 0; k < 2; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    farNode = theDomain->getNode(jNode);
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

int BeamEndContact3Dp::update() {
    if (theNodes[0] == nullptr)
        return -1;
    gap = face.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp());
    // contact is decided here: a penetration within the face carries penalty * gap at once
    if (gap < 1.0e-6 * face.radius && inBounds) {
        inContact = true;
    } else {
        inContact = false;
        gap = 0.0;
    }
    normalForce = inContact ? penalty * gap : 0.0;
    face.project(gap);
    return 0;
}

int BeamEndContact3Dp::commitState() {
    wasInContact = gap < 1.0e-6 * face.radius;
    inBounds = face.inBounds();
    inContact = wasInContact && inBounds;
    if (Element::commitState() != 0)
        errorStream << "BeamEndContact3Dp::commitState() - failed in base class";
    return 0;
}

int BeamEndContact3Dp::revertToStart() {
    if (theNodes[0] != nullptr) {
        startGeometry();
    } else {
        inContact = wasInContact = cFlag == 0;
        inBounds = true;
    }
    return 0;
}

const Matrix &BeamEndContact3Dp::getTangentStiff() {
    stiff.Zero();
    if (inContact)
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) {
                const double k = penalty * face.normal[r] * face.normal[c];
                stiff(r, c) = stiff(6 + r, 6 + c) = k;
                stiff(r, 6 + c) = stiff(6 + r, c) = -k;
            }
    return stiff;
}

const Vector &BeamEndContact3Dp::getResistingForce() {
    resid.Zero();
    if (inContact)
        for (int r = 0; r < 3; r++) {
            resid(r) = -face.normal[r] * normalForce;
            resid(6 + r) = face.normal[r] * normalForce;
        }
    return resid;
}

Response *BeamEndContact3Dp::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamEndContactOutput::setResponse(this, "BeamEndContact3Dp", argv, argc);
}

int BeamEndContact3Dp::getResponse(int responseID, Information &eleInfo) {
    return BeamEndContactOutput::getResponse("BeamEndContact3Dp", responseID, resid, response3, response6, eleInfo);
}

void BeamEndContact3Dp::Print(TVL_Stream &s, int) {
    BeamContactOutput::print(s, "BeamEndContact3Dp", getTag(), nodeTags);
}
