#include "element/contact/BeamContact3DBase.h"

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

BeamContact3DBase::BeamContact3DBase(int tag, int classTag, const char *name, int nNodes, double radius,
                                     CrdTransf &crdTransf, NDMaterial &material, double projTol, int cSw)
    : Element(tag, classTag), numNodes(nNodes), projectionTol(projTol), nodeTags(nNodes), theNodes{},
      transf(nullptr), contactMaterial(nullptr), stiff(3 * nNodes + 6, 3 * nNodes + 6),
      zeroMatrix(3 * nNodes + 6, 3 * nNodes + 6), metric(2, 2), resid(3 * nNodes + 6), cSwitch(cSw),
      surface(radius), Q0{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, gap(0.0), lambda(0.0), strainWork(4), response3(3),
      response6(6), response12(12) {
    NDMaterial *copy = material.getCopy("ContactMaterial3D");
    contactMaterial = dynamic_cast<ContactMaterial3D *>(copy);
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << name << "::" << name << " - material needs to be of type Contact3D for ele: " << tag << "\n";
    }
    transf = crdTransf.getCopy3d();
    if (transf == nullptr)
        errorStream << "Error: BeamContact3d::BeamContact3d: could not create copy of coordinate transformation object"
                    << "\n";
    if (contactMaterial == nullptr)
        errorStream << name << "::" << name << " - failed allocate material model pointer\n";
}

BeamContact3DBase::~BeamContact3DBase() {
    delete contactMaterial;
    delete transf;
}

int BeamContact3DBase::checkSetDomain(Domain *theDomain) {
    Node *nodes[4];
    double Q[3][3];
    return BeamAttachment3D::attach(theDomain, nodeTags, numNodes, *transf, surface.R, projectionTol, getTag(),
                                    classTypeName(), nodes, Q);
}

void BeamContact3DBase::passMetric() {
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            metric(i, j) = surface.M[i][j];
    contactMaterial->setSurfaceMetric(metric);
}

void BeamContact3DBase::startGeometry() {
    surface.start(theNodes[0]->getCoordinates(), theNodes[1]->getCoordinates(), theNodes[2]->getCoordinates(), Q0,
                  projectionTol, getTag(), classTypeName());
    passMetric();
    startFlags();
    gap = lambda = 0.0;
    slip.Zero();
}

void BeamContact3DBase::setDomain(Domain *theDomain) {
    if (theDomain == nullptr ||
        BeamAttachment3D::attach(theDomain, nodeTags, numNodes, *transf, surface.R, projectionTol, getTag(),
                                 classTypeName(), theNodes, Q0) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    startGeometry();
    DomainComponent::setDomain(theDomain);
}

int BeamContact3DBase::commitState() {
    const int status = surface.refresh(theNodes[0]->getTrialDisp(), theNodes[1]->getTrialDisp(),
                                       theNodes[2]->getTrialDisp(), projectionTol, getTag(), classTypeName());
    if (status == BeamSurface3D::SlaveOnCentreline)
        errorStream << "WARNING " << classTypeName() << "::commitState() - element " << getTag()
                    << ": the slave node lies on the centreline, the last normal is kept\n";
    else if (status == BeamSurface3D::SingularMetric)
        errorStream << "WARNING " << classTypeName() << "::commitState() - element " << getTag()
                    << ": singular surface metric, the last one is kept\n";
    passMetric();
    commitFlags();
    if (Element::commitState() != 0)
        errorStream << classTypeName() << "::commitState () - failed in base class";
    return contactMaterial->commitState();
}

int BeamContact3DBase::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

int BeamContact3DBase::revertToStart() {
    if (theNodes[0] != nullptr)
        startGeometry();
    else
        resetFlags();
    return contactMaterial->revertToStart();
}

const Matrix &BeamContact3DBase::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

Response *BeamContact3DBase::setResponse(const char **argv, int argc, TVL_Stream &) {
    return BeamContact3DOutput::setResponse(this, classTypeName(), argv, argc);
}

int BeamContact3DBase::getResponse(int responseID, Information &eleInfo) {
    Vector *work[3] = {&response3, &response6, &response12};
    return BeamContact3DOutput::getResponse(classTypeName(), responseID, *contactMaterial, surface, resid, slip,
                                            work, eleInfo);
}

int BeamContact3DBase::setParameter(const char **argv, int argc, Parameter &param) {
    return BeamContactOutput::setParameter(this, argv, argc, param);
}

int BeamContact3DBase::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

void BeamContact3DBase::Print(TVL_Stream &s, int) { BeamContactOutput::print(s, classTypeName(), getTag(), nodeTags); }
