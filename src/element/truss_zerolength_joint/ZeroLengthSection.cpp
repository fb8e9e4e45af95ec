/*
 * Joins two nodes through a cross-section: differences of nodal translations and rotations become
 * section deformations, and the section's stress resultants become nodal forces. setDomain builds
 * the map A, one row per section response, from the local axes and the section's response codes;
 * the force, stiffness and sensitivity methods work through it. numDOF is 0 for an element not
 * attached, and they test it before touching A. Deformations are sent to the section with force
 * and tangent requests, and sectionCurrent tells commitState and getResponse whether that is still
 * to be done.
 */
#include "element/truss_zerolength_joint/ZeroLengthSection.h"
#include "element/LineElementDrawing.h"
#include "renderer/Renderer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/SensitivityAudit.h"

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/truss_zerolength_joint/ZeroLengthGeometry.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

// Works on its own copy of the section, which the destructor deletes. valid starts true and is
// cleared by a failed copy or by unusable orientation vectors; checkSetDomain and setDomain then
// refuse the element.
ZeroLengthSection::ZeroLengthSection(int tag, int dim, int nd1, int nd2, const Vector &x, const Vector &yprime,
                                     SectionForceDeformation &sec, int doRayleigh)
    : Element(tag, 5001), connectedExternalNodes(2), dimension(dim), numDOF(0), transformation(3, 3),
      useRayleighDamping(doRayleigh), theSection(sec.getCopy()), order(0), valid(true) {
    connectedExternalNodes(0) = nd1;
    connectedExternalNodes(1) = nd2;
    theNodes[0] = theNodes[1] = nullptr;
    if (theSection == nullptr) {
        errorStream << "ZeroLengthSection::ZeroLengthSection -- failed to get copy of section\n";
        valid = false;
        return;
    }
    order = theSection->getOrder();
    setUp(x, yprime);
}

ZeroLengthSection::ZeroLengthSection()
    : Element(0, 5001), connectedExternalNodes(2), dimension(0), numDOF(0), transformation(3, 3),
      useRayleighDamping(1), theSection(nullptr), order(0), valid(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

ZeroLengthSection::~ZeroLengthSection() { delete theSection; }

void ZeroLengthSection::setUp(const Vector &x, const Vector &yp) {
    const int result = ZeroLengthGeometry::orientation(x, yp, transformation);
    if (result == -1) {
        errorStream << "ZeroLengthSection::setUp -- incorrect dimension of orientation vectors\n";
        valid = false;
    } else if (result == -2) {
        errorStream << "ZeroLengthSection::setUp -- invalid vectors to constructor\n";
        valid = false;
    }
}

int ZeroLengthSection::checkSetDomain(Domain *theDomain) {
    if (!valid)
        return -1;
    Node *n1 = theDomain->getNode(connectedExternalNodes(0));
    Node *n2 = theDomain->getNode(connectedExternalNodes(1));
    if (n1 == nullptr || n2 == nullptr)
        return 0;  // the Domain reports missing nodes itself
    if (n1->getDofCount() != n2->getDofCount()) {
        errorStream << "ZeroLengthSection::setDomain() -- nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for ZeroLengthSection " << getTag()
                    << "\n";
        return -1;
    }
    // Both nodes together. The count alone chooses between the plane map (6) and the spatial one
    // (12); dimension is not compared with it.
    const int dofs = 2 * n1->getDofCount();
    if (dofs != 6 && dofs != 12) {
        errorStream << "ZeroLengthSection::setDomain() -- element only works for 3 (2d) or 6 (3d) dof per node\n";
        return -1;
    }
    return 0;
}

void ZeroLengthSection::setDomain(Domain *theDomain) {
    numDOF = 0;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (!valid)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    // Has to run before checkSetDomain, which returns 0 for a missing node, while the lines after
    // it read both nodes. numDOF is still 0 at this return.
    for (int k = 1; k >= 0; k--)
        if (theNodes[k] == nullptr) {
            errorStream << "ZeroLengthSection::setDomain() -- Nd" << k + 1 << ": " << connectedExternalNodes(k)
                        << " does not exist in " << "model for ZeroLengthSection with id " << getTag() << "\n";
            return;
        }
    if (checkSetDomain(theDomain) != 0)
        return;
    numDOF = 2 * theNodes[0]->getDofCount();
    theMatrix = Matrix(numDOF, numDOF);
    theVector = Vector(numDOF);
    double L;
    if (ZeroLengthGeometry::apartBeyondTolerance(theNodes[0], theNodes[1], L))
        errorStream << "ZeroLengthSection::setDomain() -- Element " << getTag() << "has L= " << L
                    << ", which is greater than the tolerance\n";
    DomainComponent::setDomain(theDomain);
    setTransformation();
}

// Rows follow the order of the section's own codes. The node-2 columns take the components of one
// local axis, the node-1 columns their negatives. With code P in row 0 and local x along global Y,
// a plane model gets A(0, 4) = 1 and A(0, 1) = -1.
void ZeroLengthSection::setTransformation() {
    A = Matrix(order, numDOF);
    v = Vector(order);
    const ID &code = theSection->getType();
    const Matrix &T = transformation;
    const int n = numDOF / 2;
    for (int i = 0; i < order; i++) {
        if (numDOF == 6) {
            switch (code(i)) {
            case SECTION_RESPONSE_MZ:
                // Column 5 is the rotation of node 2. With x = (1, 0, 0), yprime = (0, 1, 0) gives
                // T(2, 2) = 1 and yprime = (0, -1, 0) gives -1, which flips the sign of this
                // deformation.
                A(i, 5) = T(2, 2);
                break;
            case SECTION_RESPONSE_P:
                A(i, 3) = T(0, 0);
                A(i, 4) = T(0, 1);
                break;
            case SECTION_RESPONSE_VY:
                A(i, 3) = T(1, 0);
                A(i, 4) = T(1, 1);
                break;
            // A code with no part in a plane model, such as MY, keeps its row at zero: the section
            // gets no deformation for it and its resultant reaches no node.
            default:
                break;
            }
        } else {
            // first is where three columns of node 2 begin: 6 for translations (P, VY, VZ), 9 for
            // rotations (T, MY, MZ). An axis of -1 marks a code not handled, whose row stays zero.
            int axis = -1, first = 0;
            switch (code(i)) {
            case SECTION_RESPONSE_MZ: axis = 2; first = 9; break;
            case SECTION_RESPONSE_P: axis = 0; first = 6; break;
            case SECTION_RESPONSE_VY: axis = 1; first = 6; break;
            case SECTION_RESPONSE_MY: axis = 1; first = 9; break;
            case SECTION_RESPONSE_VZ: axis = 2; first = 6; break;
            case SECTION_RESPONSE_T: axis = 0; first = 9; break;
            default: break;
            }
            if (axis >= 0)
                for (int j = 0; j < 3; j++)
                    A(i, first + j) = T(axis, j);
        }
        // Derived from the finished node-2 columns, so it has to follow both branches. Opposite
        // columns make an equal motion of the two nodes free of deformation.
        for (int j = 0; j < n; j++)
            A(i, j) = -A(i, n + j);
    }
}

// Fills v from the trial displacements without telling the section. With an MZ row holding 1 in
// column 5, rotations of 0.01 at node 1 and 0.03 at node 2 give 0.02 for that row.
void ZeroLengthSection::computeSectionDefs() {
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    const int n = numDOF / 2;
    for (int i = 0; i < order; i++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++)
            sum += A(i, n + j) * (u2(j) - u1(j));
        v(i) = sum;
    }
}

void ZeroLengthSection::setSectionDeformation() {
    computeSectionDefs();
    theSection->setTrialSectionDeformation(v);
    sectionCurrent = true;
}

int ZeroLengthSection::commitState() {
    // Without this, a commit right after an update would store the section at older deformations.
    // It has to precede the section's own commit below.
    if (!sectionCurrent && numDOF != 0 && theSection != nullptr)
        setSectionDeformation();
    // A failure of the base class is reported but does not keep the section from committing; the
    // two codes are added.
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "ZeroLength::commitState () - failed in base class\n";
    return retVal + (theSection != nullptr ? theSection->commitState() : 0);
}

int ZeroLengthSection::revertToLastCommit() { return theSection != nullptr ? theSection->revertToLastCommit() : 0; }

int ZeroLengthSection::revertToStart() { return theSection != nullptr ? theSection->revertToStart() : 0; }

// The deformations reach the section in the force and tangent requests; an update only notes that
// the section no longer follows the nodes, so that a commit or a section query made before the next
// request (after algorithm Linear's solve, say) gives it its deformations first.
int ZeroLengthSection::update() {
    sectionCurrent = false;
    return 0;
}

const Matrix &ZeroLengthSection::getTangentStiff() {
    if (numDOF == 0)
        return theMatrix;
    // The deformations go first, since the tangent depends on them. In the product the factor 0.0
    // drops what theMatrix held before, so it need not be cleared.
    setSectionDeformation();
    theMatrix.addMatrixTripleProduct(0.0, A, theSection->getSectionTangent(), 1.0);
    return theMatrix;
}

const Matrix &ZeroLengthSection::getInitialStiff() {
    if (numDOF == 0)
        return theMatrix;
    // No deformations are needed for the initial tangent. The result replaces a tangent stiffness
    // held in theMatrix.
    theMatrix.addMatrixTripleProduct(0.0, A, theSection->getInitialTangent(), 1.0);
    return theMatrix;
}

const Matrix &ZeroLengthSection::getDampMatrix() {
    // Only the value 1 gives the base class's damping. Otherwise theMatrix is cleared and
    // returned, which also wipes a stiffness handed out before.
    if (useRayleighDamping == 1)
        return Element::getDampMatrix();
    theMatrix.Zero();
    return theMatrix;
}

const Matrix &ZeroLengthSection::getMass() { return Element::getMass(); }

void ZeroLengthSection::clearLoads() {}

int ZeroLengthSection::addLoad(ElementalLoad *, double) {
    errorStream << "ZeroLengthSection::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

int ZeroLengthSection::addInertiaLoadToUnbalance(const Vector &) { return 0; }

const Vector &ZeroLengthSection::getResistingForce() {
    if (numDOF == 0)
        return theVector;
    // Sent on each request, whatever sectionCurrent says. With a resultant of 7 in a P row along
    // global X, node 2 gets 7 and node 1 gets -7.
    setSectionDeformation();
    theVector.addMatrixTransposeVector(0.0, A, theSection->getStressResultant(), 1.0);
    return theVector;
}

const Vector &ZeroLengthSection::getResistingForceIncInertia() {
    // Fills theVector, to which the damping part is then added. The flag is tested as in
    // getDampMatrix; with all four Rayleigh factors at zero the damping forces are not computed.
    getResistingForce();
    if (numDOF != 0 && useRayleighDamping == 1 &&
        (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0))
        theVector.addVector(1.0, getDampingForces(), 1.0);
    return theVector;
}

Response *ZeroLengthSection::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ZeroLengthSection");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    char label[16];
    if (argc > 0 && numDOF != 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForces") == 0 ||
            strcmp(w, "globalforces") == 0) {
            // Numbered through both nodes: in a plane model P1 to P3 belong to node 1 and P4 to P6
            // to node 2.
            for (int i = 1; i <= numDOF; i++) {
                snprintf(label, sizeof(label), "P%d", i);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "basicForce") == 0 || strcmp(w, "basicForces") == 0 || strcmp(w, "localForce") == 0 ||
                   strcmp(w, "localForces") == 0) {
            for (int i = 1; i <= order; i++) {
                snprintf(label, sizeof(label), "P%d", i);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 2, Vector(order));
        } else if (strcmp(w, "defo") == 0 || strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0) {
            for (int i = 1; i <= order; i++) {
                snprintf(label, sizeof(label), "e%d", i);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 3, Vector(order));
        } else if (strcmp(w, "section") == 0 && argc == 3 && strcmp(argv[2], "dsdh") == 0) {
            // Tested before the plain section branches, which would pass these words on to the
            // section. Number 4 is answered by getResponseGradient; getResponse returns -1 for it.
            // A section number other than 1 gives no response.
            if (strcmp(argv[1], "1") == 0)
                theResponse = new ElementResponse(this, 4, Vector(order));
        } else if (strcmp(w, "section") == 0 && argc > 2 && strcmp(argv[1], "1") == 0) {
            // the one section by its number, as the section queries name it
            theResponse = theSection->setResponse(&argv[2], argc - 2, output);
        } else if (strcmp(w, "section") == 0) {
            theResponse = theSection->setResponse(&argv[1], argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int ZeroLengthSection::getResponse(int responseID, Information &info) {
    if (numDOF == 0)
        return -1;
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2:
        // Section forces depend on the deformations the section was last given, so these are
        // brought up to date first. Response 3 comes straight from the nodes and leaves the
        // section alone.
        if (!sectionCurrent)
            setSectionDeformation();
        return info.setVector(theSection->getStressResultant());
    case 3:
        computeSectionDefs();
        return info.setVector(v);
    default:
        return -1;
    }
}

// Record: an ID of 9 (tag, dimension, DOF count, order, the nodes, the section's class and database
// tags, the Rayleigh flag), the orientation matrix, then the section's own. The section
// transformation is rebuilt by the next setDomain.
int ZeroLengthSection::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(9);
    int secDbTag = theSection->getDbTag();
    // The tag travels in data(7), so it has to be settled before the record goes out. A 0 from the
    // channel is not stored on the section.
    if (secDbTag == 0) {
        secDbTag = theChannel.getDbTag();
        if (secDbTag != 0)
            theSection->setDbTag(secDbTag);
    }
    data(0) = getTag();
    data(1) = dimension;
    data(2) = numDOF;
    data(3) = order;
    data(4) = connectedExternalNodes(0);
    data(5) = connectedExternalNodes(1);
    data(6) = theSection->getClassTag();
    data(7) = secDbTag;
    data(8) = useRayleighDamping;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ZeroLengthSection::sendSelf -- failed to send ID data\n";
        return res;
    }
    res += theChannel.sendMatrix(getDbTag(), commitTag, transformation);
    if (res < 0) {
        errorStream << "ZeroLengthSection::sendSelf -- failed to send transformation Matrix\n";
        return res;
    }
    res += theSection->sendSelf(commitTag, theChannel);
    if (res < 0)
        errorStream << "ZeroLengthSection::sendSelf -- failed to send Section\n";
    return res;
}

int ZeroLengthSection::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(9);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "ZeroLengthSection::recvSelf -- failed to receive ID data\n";
        return res;
    }
    Matrix orientation(3, 3);
    res += theChannel.recvMatrix(getDbTag(), commitTag, orientation);
    if (res < 0) {
        errorStream << "ZeroLengthSection::recvSelf -- failed to receive transformation Matrix\n";
        return res;
    }
    // This test and the next come before the first assignment, so a record refused by either
    // leaves the element as it was.
    if (data(1) < 1 || data(1) > 3 || data(2) < 0 || data(2) > 12 || data(8) < 0 || data(8) > 1) {
        errorStream << "ZeroLengthSection::recvSelf -- failed to receive ID data\n";
        return -1;
    }
    // The rows are copied into A, so axes that are not unit and perpendicular would distort
    // deformations and forces alike.
    if (!RecordChecks::orthonormalRows(orientation, "ZeroLengthSection", data(0), "orientation"))
        return -1;
    transformation = orientation;
    setTag(data(0));
    dimension = data(1);
    numDOF = data(2);
    connectedExternalNodes(0) = data(4);
    connectedExternalNodes(1) = data(5);
    useRayleighDamping = data(8);
    // A section of the same class is kept and filled by its own recvSelf; another class is
    // replaced through the broker. A failed allocation leaves the pointer null, which the
    // destructor accepts.
    if (theSection == nullptr || theSection->getClassTag() != data(6)) {
        delete theSection;
        theSection = theBroker.getNewSection(data(6));
        if (theSection == nullptr) {
            errorStream << "ZeroLengthSection::recvSelf -- failed to allocate new Section\n";
            return -1;
        }
    }
    theSection->setDbTag(data(7));
    res += theSection->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0) {
        errorStream << "ZeroLengthSection::recvSelf -- failed to receive Section\n";
        return res;
    }
    // Taken from the received section, not from data(3), because v, A and the loops must fit what
    // the section returns.
    order = theSection->getOrder();
    valid = true;
    return res;
}

void ZeroLengthSection::Print(TVL_Stream &s, int) {
    s << "ZeroLengthSection, tag: " << getTag() << "\n";
    s << "\tConnected Nodes: " << connectedExternalNodes << "\n";
    s << "\tSection, tag: " << (theSection != nullptr ? theSection->getTag() : 0) << "\n";
}

// Modes 1 and 2: one line between the displaced end points, value 0; nothing otherwise.
int ZeroLengthSection::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr || (displayMode != 1 && displayMode != 2)) return 0;
    LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, dimension);
    return theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), 0.0f, 0.0f, 1, 1);
}

int ZeroLengthSection::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || theSection == nullptr)
        return -1;
    // A word containing "section" serves as an address and is stripped, so at least one more word
    // must follow. Other words go to the section unchanged.
    if (strstr(argv[0], "section") != nullptr)
        return argc < 2 ? -1 : theSection->setParameter(argv + 1, argc - 1, param);
    return theSection->setParameter(argv, argc, param);
}

const Vector &ZeroLengthSection::getResistingForceSensitivity(int gradIndex) {
    if (numDOF == 0 || theSection == nullptr)
        return theVector;
    // The argument true asks for the derivative at fixed deformations, so only the section's own
    // dependence on the parameter enters. theVector is overwritten, and with it a force returned
    // earlier.
    theVector.addMatrixTransposeVector(0.0, A, theSection->getStressResultantSensitivity(gradIndex, true), 1.0);
    return theVector;
}

int ZeroLengthSection::commitGradient(int gradIndex, int numGrads) {
    if (numDOF == 0 || theSection == nullptr || order > 6)
        return -1;
    const int n = numDOF / 2;
    // dv writes the deformation derivatives into this array and commitTotal reads them from it
    // below. Its six places are why an order above 6 is refused.
    double data[6];
    Vector dv(data, order);
    for (int i = 0; i < order; i++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++)
            sum += A(i, n + j) * (theNodes[1]->getDispSensitivity(j + 1, gradIndex) -
                                  theNodes[0]->getDispSensitivity(j + 1, gradIndex));
        dv(i) = sum;
    }
    // Set up at the first commit; until then getResponseGradient returns -1.
    if (!sectionGradients.hasOrders())
        sectionGradients.setOrders(&order, 1);
    // The part at fixed deformations is stored first, then commitTotal gets the tangent and the
    // deformation derivatives to complete it. Both come before commitSensitivity, which hands the
    // section its new derivatives.
    sectionGradients.setConditional(gradIndex, 0, theSection->getStressResultantSensitivity(gradIndex, true));
    sectionGradients.commitTotal(gradIndex, 0, theSection->getSectionTangent(), data);
    // a section without a history of derivatives has nothing to commit
    theSection->commitSensitivity(dv, gradIndex, numGrads);
    return 0;
}

int ZeroLengthSection::getResponseGradient(int responseID, int gradIndex, Information &info) {
    // Number 4 is the only one answered here. ds is scratch space for six entries, so order is
    // tested again.
    if (responseID != 4 || numDOF == 0 || !sectionGradients.hasOrders() || order > 6)
        return -1;
    double ds[6];
    return sectionGradients.setGradient(gradIndex, 1, order, ds, info);
}

void ZeroLengthSection::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theSection != nullptr)
        theSection->auditSensitivity(audit);
}
