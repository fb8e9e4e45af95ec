#include "element/contact/BeamContact3D.h"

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

BeamContact3D::BeamContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius,
                             CrdTransf &crdTransf, NDMaterial &material, double tolGap, double tolF, int cSwitch)
    : Element(tag, 13), nodeTags(4), theNodes{}, transf(nullptr), contactMaterial(nullptr), stiff(18, 18),
      zeroMatrix(18, 18), metric(2, 2), resid(18), tolGap(tolGap), tolF(tolF), cSwitch(cSwitch), surface(radius),
      Q0{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, gap(0.0), lambda(0.0), strainWork(4), response3(3), response6(6),
      response12(12) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodeTags(2) = slaveNode;
    nodeTags(3) = lambdaNode;
    NDMaterial *copy = material.getCopy("ContactMaterial3D");
    contactMaterial = dynamic_cast<ContactMaterial3D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "BeamContact3D::BeamContact3D - material needs to be of type Contact3D for ele: " << tag
                    << "\n";
    }
    transf = crdTransf.getCopy3d();
    if (transf == nullptr)
        errorStream << "Error: BeamContact3d::BeamContact3d: could not create copy of coordinate transformation object"
                    << "\n";
    if (contactMaterial == nullptr)
        errorStream << "BeamContact3D::BeamContact3D - failed allocate material model pointer\n";
    flags.start(cSwitch == 0);
    flags.inBounds = true;
}

BeamContact3D::~BeamContact3D() {
    delete contactMaterial;
    delete transf;
}

int BeamContact3D::checkSetDomain(Domain *theDomain) {
    Node *nodes[4];
    double Q[3][3];
    return BeamAttachment3D::attach(theDomain, nodeTags, 4, *transf, surface.R, tolGap, getTag(), "BeamContact3D",
                                    nodes, Q);
}

void BeamContact3D::passMetric() {
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            metric(i, j) = surface.M[i][j];
    contactMaterial->setSurfaceMetric(metric);
}

// The undeformed beam with the transformation's local axes as end frames, the projection of the
// slave, and the start flags from cSwitch.
void BeamContact3D::startGeometry() {
    surface.start(theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates(), theNodes[2]->getCoordinates(), Q0,
                  tolGap, getTag(), "BeamContact3D");
    passMetric();
    flags.start(cSwitch == 0);
    flags.inBounds = surface.xi > 0.0 && surface.xi < 1.0;
    flags.inContact = flags.wasInContact && flags.inBounds;
    gap = lambda = 0.0;
    slip.Zero();
}

void BeamContact3D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr ||
        BeamAttachment3D::attach(theDomain, nodeTags, 4, *transf, surface.R, tolGap, getTag(), "BeamContact3D",
                                 theNodes, Q0) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

int BeamContact3D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    double s[2] = {0.0, 0.0};
    gap = surface.measure(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(), theNodes[2]->getTrialDisp(),
                          flags.inContact ? s : nullptr);
    lambda = theNodes[3]->getTrialDisp()(0);
    flags.shouldBeReleased = lambda <= -tolF;
    if (flags.inContact) {
        if (slip.Size() != 2)
            slip.resize(2);
        slip(0) = s[0];
        slip(1) = s[1];
    } else if (flags.toBeReleased) {
        slip.Zero();
    } else {
        return 0;
    }
    strainWork(0) = gap;
    strainWork(1) = s[0];
    strainWork(2) = s[1];
    strainWork(3) = lambda;
    contactMaterial->setTrialStrain(strainWork);
    return 0;
}

int BeamContact3D::commitState() {
    const int status = surface.refresh(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(),
                                       theNodes[2]->getTrialDisp(), tolGap, getTag(), "BeamContact3D");
    if (status == BeamSurface3D::SlaveOnCentreline)
        errorStream << "WARNING BeamContact3D::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    else if (status == BeamSurface3D::SingularMetric)
        errorStream << "WARNING BeamContact3D::commitState() - element " << getTag()
                    << ": singular surface metric, the last one is kept\n";
    passMetric();
    flags.commit(gap < tolGap, surface.xi > 0.0 && surface.xi < 1.0);
    if (Element::commitState() != 0)
        errorStream << "BeamContact3D::commitState () - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact3D::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact3D::revertToStart() {
    if (theNodes[0] != nullptr)
        startGeometry();
    else
        flags.start(cSwitch == 0);
    return contactMaterial->revertToStart();
}

const Matrix &BeamContact3D::getTangentStiff() {
    stiff.Zero();
    if (!flags.inContact) {
        stiff(15, 15) = stiff(16, 16) = stiff(17, 17) = 1.0;
        return stiff;
    }
    const Matrix &C = contactMaterial->getTangent();
    const double (*Bs)[2] = surface.Bs;
    if (C(0, 3) != 0.0) {
        for (int i = 0; i < 15; i++) {
            stiff(i, 15) = surface.Bn[i];
            stiff(15, i) = surface.Bn[i];
        }
        stiff(16, 16) = stiff(17, 17) = 1.0;
    }
    if (contactMaterial->isSlipping())
        for (int i = 0; i < 15; i++)
            stiff(i, 15) += C(1, 3) * Bs[i][0] + C(2, 3) * Bs[i][1];
    const double c11 = C(1, 1), c21 = C(2, 1), c12 = C(1, 2), c22 = C(2, 2);
    for (int i = 0; i < 15; i++) {
        const double a = Bs[i][0] * c11 + Bs[i][1] * c21, b = Bs[i][0] * c12 + Bs[i][1] * c22;
        for (int j = 0; j < 15; j++)
            stiff(i, j) += a * Bs[j][0] + b * Bs[j][1];
    }
    return stiff;
}

// A multiplier row takes no damping.
const Matrix &BeamContact3D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Matrix &BeamContact3D::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &BeamContact3D::getResistingForce() {
    resid.Zero();
    if (flags.inContact) {
        const Vector &s = contactMaterial->getStress();
        for (int i = 0; i < 15; i++)
            resid(i) = s(1) * surface.Bs[i][0] + s(2) * surface.Bs[i][1] + lambda * surface.Bn[i];
        resid(15) = -gap;
    } else {
        resid(15) = lambda;
    }
    return resid;
}

Response *BeamContact3D::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamContact3DOutput::setResponse(this, "BeamContact3D", argv, argc);
}

int BeamContact3D::getResponse(int responseID, Information &eleInfo) {
    Vector *work[3] = {&response3, &response6, &response12};
    return BeamContact3DOutput::getResponse("BeamContact3D", responseID, *contactMaterial, surface, resid, slip,
                                            work, eleInfo);
}

int BeamContact3D::setParameter(const char **argv, int argc, Parameter &param) {
    return BeamContactOutput::setParameter(this, argv, argc, param);
}

int BeamContact3D::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

void BeamContact3D::Print(TVL_Stream &s, int) { BeamContactOutput::print(s, "BeamContact3D", getTag(), nodeTags); }
