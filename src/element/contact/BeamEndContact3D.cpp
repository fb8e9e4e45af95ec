#include "element/contact/BeamEndContact3D.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/BeamContactOutput.h"
#include "element/contact/BeamEndContactOutput.h"

BeamEndContact3D::BeamEndContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius,
                                   double gapTol, double forceTol, int cFlag)
    : Element(tag, 16), nodeTags(3), theNodes{}, farNode(nullptr), jNode(jNode), gapTol(gapTol), forceTol(forceTol),
      cFlag(cFlag), face(radius), gap(0.0), lambda(0.0), stiff(12, 12), zeroMatrix(12, 12), resid(12),
      response3(3), response6(6) {
    nodeTags(0) = iNode;
    nodeTags(1) = slaveNode;
    nodeTags(2) = lambdaNode;
    flags.start(cFlag == 0);
    flags.inBounds = true;
}

int BeamEndContact3D::checkSetDomain(Domain *theDomain) {
    return BeamEndFace::check(theDomain, nodeTags, 3, jNode, getTag(), "BeamEndContact3D");
}

// The initial face and projection, with the start flags from cFlag.
void BeamEndContact3D::startGeometry() {
    face.start(theNodes[0]->getCoordinates(), farNode->getCoordinates(), theNodes[1]->getCoordinates());
    flags.start(cFlag == 0);
    flags.inBounds = face.inBounds();
    flags.inContact = flags.wasInContact && flags.inBounds;
    gap = lambda = 0.0;
}

void BeamEndContact3D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        farNode = nullptr;
        return;
    }
    for (int k = 0; k < 3; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    farNode = theDomain->getNode(jNode);
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

int BeamEndContact3D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    gap = face.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp());
    face.project(gap);
    lambda = theNodes[2]->getTrialDisp()(0);
    flags.shouldBeReleased = lambda <= -forceTol;
    return 0;
}

int BeamEndContact3D::commitState() {
    flags.commit(gap < gapTol, face.inBounds());
    if (Element::commitState() != 0)
        errorStream << "BeamEndContact3D::commitState() - failed in base class";
    return 0;
}

int BeamEndContact3D::revertToStart() {
    if (theNodes[0] != nullptr) {
        startGeometry();
    } else {
        flags.start(cFlag == 0);
        flags.inBounds = true;
    }
    return 0;
}

const Matrix &BeamEndContact3D::getTangentStiff() {
    stiff.Zero();
    if (flags.inContact) {
        for (int r = 0; r < 3; r++) {
            stiff(r, 9) = stiff(9, r) = face.normal[r];
            stiff(6 + r, 9) = stiff(9, 6 + r) = -face.normal[r];
        }
    } else {
        stiff(9, 9) = 1.0;
    }
    stiff(10, 10) = stiff(11, 11) = 1.0;
    return stiff;
}

// A multiplier row takes no damping.
const Matrix &BeamEndContact3D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamEndContact3D::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        for (int r = 0; r < 3; r++) {
            resid(r) = lambda * face.normal[r];
            resid(6 + r) = -lambda * face.normal[r];
        }
        resid(9) = -gap;
    } else {
        resid(9) = lambda;
    }
    return resid;
}

Response *BeamEndContact3D::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamEndContactOutput::setResponse(this, "BeamEndContact3D", argv, argc);
}

int BeamEndContact3D::getResponse(int responseID, Information &eleInfo) {
    return BeamEndContactOutput::getResponse("BeamEndContact3D", responseID, resid, response3, response6, eleInfo);
}

void BeamEndContact3D::Print(TVL_Stream &s, int) {
    BeamContactOutput::print(s, "BeamEndContact3D", getTag(), nodeTags);
}
