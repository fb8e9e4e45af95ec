#include "element/contact/BeamContact3Dp.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/BeamAttachment3D.h"
#include "element/contact/BeamContact3DOutput.h"
#include "element/contact/BeamContactOutput.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/nd/ContactMaterial3D.h"

namespace {
const double projectionTol = 1.0e-10;
}

BeamContact3Dp::BeamContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, CrdTransf &crdTransf,
                               NDMaterial &material, double penalty, int cSwitch)
    : Element(tag, 25), nodeTags(3), theNodes{}, transf(nullptr), contactMaterial(nullptr), stiff(15, 15),
      zeroMatrix(15, 15), metric(2, 2), resid(15), penalty(penalty), cSwitch(cSwitch), inContact(cSwitch == 0),
      wasInContact(cSwitch == 0), inBounds(true), surface(radius), Q0{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, gap(0.0),
      lambda(0.0), strainWork(4), response3(3), response6(6), response12(12) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    NDMaterial *copy = material.getCopy("ContactMaterial3D");
    contactMaterial = dynamic_cast<ContactMaterial3D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "BeamContact3Dp::BeamContact3Dp - material needs to be of type Contact3D for ele: " << tag
                    << "\n";
    }
    transf = crdTransf.getCopy3d();
    if (transf == nullptr)
        errorStream << "Error: BeamContact3d::BeamContact3d: could not create copy of coordinate transformation object"
                    << "\n";
    if (contactMaterial == nullptr)
        errorStream << "BeamContact3Dp::BeamContact3Dp - failed allocate material model pointer\n";
}

BeamContact3Dp::~BeamContact3Dp() {
    delete contactMaterial;
    delete transf;
}

int BeamContact3Dp::checkSetDomain(Domain *theDomain) {
    Node *nodes[3];
    double Q[3][3];
    return BeamAttachment3D::attach(theDomain, nodeTags, 3, *transf, surface.R, projectionTol, getTag(),
                                    "BeamContact3Dp", nodes, Q);
}

void BeamContact3Dp::passMetric() {
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            metric(i, j) = surface.M[i][j];
    contactMaterial->setSurfaceMetric(metric);
}

void BeamContact3Dp::startGeometry() {
    surface.start(theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates(), theNodes[2]->getCoordinates(), Q0,
                  projectionTol, getTag(), "BeamContact3Dp");
    passMetric();
    wasInContact = cSwitch == 0;
    inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    inContact = wasInContact && inBounds;
    gap = lambda = 0.0;
    slip.Zero();
}

void BeamContact3Dp::setDomain(Domain *theDomain) {
    if (theDomain == nullptr ||
        BeamAttachment3D::attach(theDomain, nodeTags, 3, *transf, surface.R, projectionTol, getTag(),
                                 "BeamContact3Dp", theNodes, Q0) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

int BeamContact3Dp::update() {
    if (theNodes[0] == nullptr)
        return -1;
    double s[2] = {0.0, 0.0};
    gap = surface.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp(), s);
    // contact is decided here: a penetration within the beam carries penalty * gap at once
    if (gap < 1.0e-6 * surface.R && inBounds) {
        inContact = true;
        lambda = penalty * gap;
        if (slip.Size() != 2)
            slip.resize(2);
        slip(0) = s[0];
        slip(1) = s[1];
    } else {
        inContact = false;
        gap = lambda = 0.0;
        s[0] = s[1] = 0.0;
        slip.Zero();
    }
    strainWork(0) = gap;
    strainWork(1) = s[0];
    strainWork(2) = s[1];
    strainWork(3) = -lambda;
    contactMaterial->setTrialStrain(strainWork);
    return 0;
}

int BeamContact3Dp::commitState() {
    const int status = surface.refresh(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(),
                                       theNodes[2]->getTrialDisp(), projectionTol, getTag(), "BeamContact3Dp");
    if (status == BeamSurface3D::SlaveOnCentreline)
        errorStream << "WARNING BeamContact3Dp::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    else if (status == BeamSurface3D::SingularMetric)
        errorStream << "WARNING BeamContact3Dp::commitState() - element " << getTag()
                    << ": singular surface metric, the last one is kept\n";
    passMetric();
    wasInContact = gap < 1.0e-6 * surface.R;
    inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    inContact = wasInContact && inBounds;
    if (Element::commitState() != 0)
        errorStream << "BeamContact3Dp::commitState () - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact3Dp::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact3Dp::revertToStart() {
    if (theNodes[0] != nullptr) {
        startGeometry();
    } else {
        inContact = wasInContact = cSwitch == 0;
        inBounds = true;
    }
    return contactMaterial->revertToStart();
}

const Matrix &BeamContact3Dp::getTangentStiff() {
    stiff.Zero();
    if (!inContact)
        return stiff;
    const Matrix &C = contactMaterial->getTangent();
    const double (*Bs)[2] = surface.Bs;
    const double *Bn = surface.Bn;
    const double c11 = C(1, 1), c21 = C(2, 1), c22 = C(2, 2), c13 = C(1, 3), c23 = C(2, 3), p = penalty;
    // the tangential block is used as symmetric (C(2,1) in both off-diagonal places)
    for (int i = 0; i < 15; i++) {
        const double a = Bs[i][0] * c11 + Bs[i][1] * c21, b = Bs[i][0] * c21 + Bs[i][1] * c22;
        const double n = p * Bn[i] + p * (c13 * Bs[i][0] + c23 * Bs[i][1]);
        for (int j = 0; j < 15; j++)
            stiff(i, j) = a * Bs[j][0] + b * Bs[j][1] + n * Bn[j];
    }
    return stiff;
}

const Matrix &BeamContact3Dp::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamContact3Dp::getResistingForce() {
    resid.Zero();
    if (inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 15; i++)
            resid(i) = s(1) * surface.Bs[i][0] + s(2) * surface.Bs[i][1] - lambda * surface.Bn[i];
    }
    return resid;
}

Response *BeamContact3Dp::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamContact3DOutput::setResponse(this, "BeamContact3Dp", argv, argc);
}

int BeamContact3Dp::getResponse(int responseID, Information &eleInfo) {
    Vector *work[3] = {&response3, &response6, &response12};
    return BeamContact3DOutput::getResponse("BeamContact3Dp", responseID, *contactMaterial, surface, resid, slip,
                                            work, eleInfo);
}

int BeamContact3Dp::setParameter(const char **argv, int argc, Parameter &param) {
    return BeamContactOutput::setParameter(this, argv, argc, param);
}

int BeamContact3Dp::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

void BeamContact3Dp::Print(TVL_Stream &s, int) { BeamContactOutput::print(s, "BeamContact3Dp", getTag(), nodeTags); }
