#include "element/bearing/SimpleBearingFrame.h"

#include <cstdlib>
#include <cstring>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
const double machineEps = 2.220446049250313e-16;
}

SimpleBearingFrame::SimpleBearingFrame(int tag, int classTag, int Nd1, int Nd2, int nd, int nMat,
                                       UniaxialMaterial **mats, const Vector &x, const Vector &y, double sDI,
                                       double m)
    : Element(tag, classTag), ndf(nd), numMaterials(nMat), connectedExternalNodes(2), theNodes{nullptr, nullptr},
      theMaterials{nullptr, nullptr, nullptr, nullptr}, orientX(x), orientY(y), shearDistI(sDI), mass(m),
      length(0.0), elementLoad(2 * nd), theMatrix(2 * nd, 2 * nd), theVector(2 * nd), basicVector(nd),
      localVector(2 * nd) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    for (int i = 0; i < numMaterials; i++)
        theMaterials[i] = mats[i]->getCopy();
    for (int i = 0; i < 6; i++)
        ub[i] = ubdot[i] = qb[i] = 0.0;
    for (double &v : uLocal)
        v = 0.0;
}

SimpleBearingFrame::~SimpleBearingFrame() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
}

int SimpleBearingFrame::checkSetDomain(Domain *theDomain) {
    Node *nI = theDomain->getNode(connectedExternalNodes(0));
    Node *nJ = theDomain->getNode(connectedExternalNodes(1));
    if (nI == nullptr || nJ == nullptr) {
        errorStream << "WARNING " << classTypeName() << "::setDomain() - Nd" << (nI == nullptr ? 1 : 2) << ": "
                    << connectedExternalNodes(nI == nullptr ? 0 : 1) << " does not exist in the model for "
                    << classTypeName() << " ele: " << getTag() << "\n";
        return -1;
    }
    for (int k = 0; k < 2; k++) {
        Node *n = k == 0 ? nI : nJ;
        if (n->getDofCount() != ndf) {
            errorStream << classTypeName() << "::setDomain() - node " << k + 1 << ": " << connectedExternalNodes(k)
                        << " has incorrect number of DOF (not " << ndf << ")\n";
            return -1;
        }
    }
    return checkOrientation(nI, nJ) ? 0 : -1;
}

bool SimpleBearingFrame::axisFromNodes(double len, bool report) {
    if (!(len > machineEps))
        return false;
    if (orientX.Size() == 0)
        return true;
    if (report)
        errorStream << "WARNING " << classTypeName() << "::setUp() - element: " << getTag() << "\n"
                    << "ignoring nodes and using specified local x vector to determine orientation\n";
    return false;
}

void SimpleBearingFrame::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    DomainComponent::setDomain(theDomain);
    setUp();
}

const Matrix &SimpleBearingFrame::getMass() {
    theMatrix.Zero();
    if (mass != 0.0) {
        const double m = 0.5 * mass;
        for (int j = 0; j < numTranslations(); j++)
            theMatrix(j, j) = theMatrix(j + ndf, j + ndf) = m;
    }
    return theMatrix;
}

void SimpleBearingFrame::clearLoads() { elementLoad.Zero(); }

int SimpleBearingFrame::addLoad(ElementalLoad *, double) {
    errorStream << classTypeName() << "::addLoad() - load type unknown for element: " << getTag() << "\n";
    return -1;
}

int SimpleBearingFrame::addInertiaLoadToUnbalance(const Vector &accel) {
    if (mass == 0.0)
        return 0;
    const Vector &Raccel1 = theNodes[0]->getRV(accel);
    const Vector &Raccel2 = theNodes[1]->getRV(accel);
    if (Raccel1.Size() != ndf || Raccel2.Size() != ndf) {
        errorStream << classTypeName() << "::addInertiaLoadToUnbalance() - "
                    << "matrix and vector sizes are incompatible\n";
        return -1;
    }
    const double m = 0.5 * mass;
    for (int j = 0; j < numTranslations(); j++) {
        elementLoad(j) -= m * Raccel1(j);
        elementLoad(j + ndf) -= m * Raccel2(j);
    }
    return 0;
}

const Vector &SimpleBearingFrame::getResistingForceIncInertia() {
    getResistingForce();
    if (addsRayleighForces() && (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0))
        theVector += getDampingForces();
    if (mass != 0.0) {
        const Vector &a1 = theNodes[0]->getTrialAccel();
        const Vector &a2 = theNodes[1]->getTrialAccel();
        const double m = 0.5 * mass;
        for (int j = 0; j < numTranslations(); j++) {
            theVector(j) += m * a1(j);
            theVector(j + ndf) += m * a2(j);
        }
    }
    return theVector;
}

// This program has no channel layer: nothing can be sent or received.
int SimpleBearingFrame::sendSelf(int, Channel &) {
    errorStream << classTypeName() << "::sendSelf() - failed to send data\n";
    return -1;
}

int SimpleBearingFrame::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << classTypeName() << "::recvSelf() - failed to receive data\n";
    return -1;
}

void SimpleBearingFrame::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "  type: " << classTypeName() << "  iNode: " << connectedExternalNodes(0)
      << "  jNode: " << connectedExternalNodes(1) << "\n";
    printOwn(s);
    if (theNodes[0] != nullptr)
        s << "  resisting force: " << getResistingForce() << "\n";
}

Response *SimpleBearingFrame::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", classTypeName());
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    auto is = [&](const char *w) { return std::strcmp(argv[0], w) == 0; };
    auto labels = [&](const char *const *names, int n) {
        for (int i = 0; i < n; i++)
            output.tag("ResponseType", names[i]);
    };
    // the basic components are labelled by number: qb1.. and ub1..
    auto basicLabels = [&](char letter) {
        char name[8];
        for (int i = 0; i < ndf; i++) {
            name[0] = letter, name[1] = 'b', name[2] = static_cast<char>('1' + i), name[3] = '\0';
            output.tag("ResponseType", name);
        }
    };
    if (argc > 0) {
        if (is("force") || is("forces") || is("globalForce") || is("globalForces")) {
            labels(globalForceLabels(), 2 * ndf);
            theResponse = new ElementResponse(this, 1, Vector(2 * ndf));
        } else if (is("localForce") || is("localForces")) {
            labels(localForceLabels(), 2 * ndf);
            theResponse = new ElementResponse(this, 2, Vector(2 * ndf));
        } else if (is("basicForce") || is("basicForces")) {
            basicLabels('q');
            theResponse = new ElementResponse(this, 3, Vector(ndf));
        } else if (is("localDisplacement") || is("localDisplacements")) {
            labels(localDispLabels(), 2 * ndf);
            theResponse = new ElementResponse(this, 4, Vector(2 * ndf));
        } else if (is("deformation") || is("deformations") || is("basicDeformation") || is("basicDeformations") ||
                   is("basicDisplacement") || is("basicDisplacements")) {
            basicLabels('u');
            theResponse = new ElementResponse(this, 5, Vector(ndf));
        } else if (is("material") && argc > 2) {
            const int n = std::atoi(argv[1]);
            if (n >= 1 && n <= numMaterials)
                theResponse = theMaterials[n - 1]->setResponse(argv + 2, argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

int SimpleBearingFrame::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2: {
        double ql[12];
        localForce(ql);
        for (int i = 0; i < 2 * ndf; i++)
            localVector(i) = ql[i];
        return eleInfo.setVector(localVector);
    }
    case 3:
        for (int i = 0; i < ndf; i++)
            basicVector(i) = qb[i];
        return eleInfo.setVector(basicVector);
    case 4:
        for (int i = 0; i < 2 * ndf; i++)
            localVector(i) = uLocal[i];
        return eleInfo.setVector(localVector);
    case 5:
        for (int i = 0; i < ndf; i++)
            basicVector(i) = ub[i];
        return eleInfo.setVector(basicVector);
    default:
        return -1;
    }
}

// The end points are pI = cI + f tI and pJ = cJ + f tJ, t the nodes' translations from the
// committed displacements (mode >= 0) or from eigenvector m-1 (mode -m; the bare coordinates when
// a node lacks that mode). The elastomeric bearings draw pI-pJ; the sliders draw pI-pM-pJ with
// the contact point
//   pendulum: pM = cI + f (tJ + rJ x (cI - cJ)),   flat: pM = cI + f tJ,
// and return the sum of the two lines' results.
int SimpleBearingFrame::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) return 0;
    const int nt = numTranslations();
    if (!LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, nt)) return 0;
    const Vector &pI = LineElementDrawing::endI();
    const Vector &pJ = LineElementDrawing::endJ();
    const DrawnPath path = drawnPath();
    if (path == DrawnPath::Straight) return theRenderer.drawLine(pI, pJ, 1.0f, 1.0f, 1, 1);

    static Vector pM(3);
    const bool shape = displayMode < 0 && LineElementDrawing::holdsMode(theNodes[0], -displayMode) &&
                       LineElementDrawing::holdsMode(theNodes[1], -displayMode);
    const Vector &cI = theNodes[0]->getCoordinates();
    const Vector &cJ = theNodes[1]->getCoordinates();
    double t[3] = {0.0, 0.0, 0.0}, r[3] = {0.0, 0.0, 0.0}, d[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < nt; k++) {
        t[k] = LineElementDrawing::motion(theNodes[1], displayMode, shape, k);
        d[k] = cI(k) - cJ(k);
    }
    if (path == DrawnPath::Pendulum) {
        if (nt == 2)
            r[2] = LineElementDrawing::motion(theNodes[1], displayMode, shape, 2);
        else
            for (int k = 0; k < 3; k++) r[k] = LineElementDrawing::motion(theNodes[1], displayMode, shape, 3 + k);
    }
    const double rxd[3] = {r[1] * d[2] - r[2] * d[1], r[2] * d[0] - r[0] * d[2], r[0] * d[1] - r[1] * d[0]};
    pM.Zero();
    for (int k = 0; k < nt; k++) pM(k) = cI(k) + fact * (t[k] + rxd[k]);
    return theRenderer.drawLine(pI, pM, 1.0f, 1.0f, 1, 1) + theRenderer.drawLine(pM, pJ, 1.0f, 1.0f, 1, 1);
}
