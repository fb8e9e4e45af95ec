/*
 * Turns the relative translation of two joined nodes into material strains, and the material
 * stresses back into nodal forces and stiffness. A successful setDomain fixes numDOF and builds
 * the strain map A that the force, stiffness and sensitivity methods work with; numDOF = 0 marks
 * an element not attached. Results land in arrays shared by the whole class, so a returned
 * reference holds only until the next request. Materials get their strains when forces or tangents
 * are asked for, and materialsCurrent tells commitState and getResponse whether that still has to
 * happen.
 */
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "core/InputRefusal.h"

#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/SensitivityAudit.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/truss_zerolength_joint/ZeroLengthGeometry.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

namespace {
// Result storage for all ZeroLengthND objects. setTransformation points K, P and v into it, so an
// element must not delete them, and their content does not survive a call on another element of
// the same size.
struct ZeroLengthNDWork {
    Matrix K6{6, 6}, K12{12, 12};
    Vector P6{6}, P12{12};
    Vector v2{2}, v3{3};
};
ZeroLengthNDWork &work() {
    static ZeroLengthNDWork w;
    return w;
}
}  // namespace

// Copies the materials and owns the copies; the pointers start as null so that the destructor
// works after any of the early returns. A failure does not throw: it clears valid, and
// checkSetDomain then refuses the element.
ZeroLengthND::ZeroLengthND(int tag, int dim, int Nd1, int Nd2, const Vector &x, const Vector &yp,
                           NDMaterial &ndMaterial, UniaxialMaterial *uniaxial)
    : Element(tag, 5002), connectedExternalNodes(2), dimension(dim), numDOF(0), transformation(3, 3),
      v(nullptr), e(0.0), K(nullptr), P(nullptr), theNDMaterial(nullptr), the1DMaterial(nullptr), order(0),
      valid(true) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    theNDMaterial = ndMaterial.getCopy();
    if (theNDMaterial == nullptr) {
        errorStream << "ZeroLengthND::zeroLengthND-- failed to get copy of NDMaterial\n";
        valid = false;
        return;
    }
    order = theNDMaterial->getOrder();
    if (uniaxial != nullptr) {
        // The spring uses row 2 of A, local z, which an order-3 material already takes for its
        // third strain.
        if (order != 2) {
            errorStream << "ZeroLengthND::ZeroLengthND-- NDMaterial not of order 2\n";
            valid = false;
            return;
        }
        the1DMaterial = uniaxial->getCopy();
        if (the1DMaterial == nullptr) {
            errorStream << "ZeroLengthNDZeroLengthND -- failed to get copy of UniaxialMaterial\n";
            valid = false;
            return;
        }
    } else if (order < 2 || order > 3) {
        errorStream << "ZeroLengthND::  -- NDMaterial not of order 2 or 3\n";
        valid = false;
        return;
    }
    const int result = ZeroLengthGeometry::orientation(x, yp, transformation);
    if (result == -1) {
        errorStream << "ZeroLengthND -- incorrect dimension of orientation vectors\n";
        valid = false;
    } else if (result == -2) {
        errorStream << "ZeroLengthND::setUP -- invalid vectors to constructor\n";
        valid = false;
    }
}

ZeroLengthND::ZeroLengthND()
    : Element(0, 5002), connectedExternalNodes(2), dimension(0), numDOF(0), transformation(3, 3), v(nullptr), e(0.0),
      K(nullptr), P(nullptr), theNDMaterial(nullptr), the1DMaterial(nullptr), order(0), valid(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

ZeroLengthND::~ZeroLengthND() {
    delete theNDMaterial;
    delete the1DMaterial;
}

int ZeroLengthND::checkSetDomain(Domain *theDomain) {
    if (!valid)
        return -1;
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end2 == nullptr) {
        InputRefusal::missing("ZeroLengthND", getTag(), "node", connectedExternalNodes(1));
        return -1;
    }
    if (end1 == nullptr) {
        InputRefusal::missing("ZeroLengthND", getTag(), "node", connectedExternalNodes(0));
        return -1;
    }
    if (end1->getDofCount() != end2->getDofCount()) {
        errorStream << "ZeroLengthND::setDomain -- nodes have differing dof's at end\n";
        return -1;
    }
    // Counts both nodes. The test below also ties the count to the dimension: 6 DOFs a node give
    // 12, which is refused when the dimension is 2.
    const int dofs = 2 * end1->getDofCount();
    // a plane model needs x, y, rotation; a spatial one three translations and three rotations
    if ((dimension == 2 && dofs != 6) || (dimension == 3 && dofs != 12) || (dimension != 2 && dimension != 3)) {
        errorStream << "ZeroLengthND::setDomain -  element only works for 3 (2d) or 6 (3d) dof per node\n";
        return -1;
    }
    return 0;
}

void ZeroLengthND::setDomain(Domain *theDomain) {
    // Cleared first and set again only after the checks, so a null or refused domain leaves numDOF
    // = 0 and the node pointers null, which the other methods take as not attached.
    numDOF = 0;
    theNodes[0] = theNodes[1] = nullptr;
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    // nodes apart are only reported: the material still acts between them as if of zero length
    double L;
    if (ZeroLengthGeometry::apartBeyondTolerance(theNodes[0], theNodes[1], L))
        errorStream << "ZeroLengthND::setDomain -- Element has L=, which is greater than the tolerance\n";
    // Has to precede setTransformation, which sizes A and picks the work arrays by numDOF.
    numDOF = 2 * theNodes[0]->getDofCount();
    DomainComponent::setDomain(theDomain);
    setTransformation();
}

// Rows: ND strain component i along local axis i, then (with a uniaxial material) local z; the node-2
// columns hold the axis, the node-1 columns its negative. A plane model (3 DOFs a node) keeps x and y.
void ZeroLengthND::setTransformation() {
    const int rows = the1DMaterial != nullptr ? order + 1 : order;
    // The rotation columns are not written below, so A has to start as zeros: columns 2 and 5 in a
    // plane model, 3 to 5 and 9 to 11 in a spatial one. That keeps rotations out of strain, force
    // and stiffness.
    A = Matrix(rows, numDOF);
    K = numDOF == 6 ? &work().K6 : &work().K12;
    P = numDOF == 6 ? &work().P6 : &work().P12;
    v = order == 2 ? &work().v2 : &work().v3;
    const int n = numDOF / 2;
    const int components = numDOF == 6 ? 2 : 3;
    for (int i = 0; i < rows; i++) {
        // With order 2 and a spring, i = 2 selects local z. In a plane model whose local z is
        // global Z the two stored components are 0, so the spring has no effect there.
        const int axis = i < order ? i : 2;
        for (int j = 0; j < components; j++) {
            A(i, n + j) = transformation(axis, j);
            A(i, j) = -transformation(axis, j);
        }
    }
}

// Fills the shared v and the member e from the trial displacements without telling the materials.
// v has to be used at once, before another element of the same order writes to it.
void ZeroLengthND::computeStrain() {
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    const int n = numDOF / 2;
    for (int i = 0; i < order; i++) {
        double sum = 0.0;
        // The node-2 columns are enough, as the node-1 columns are their negatives. With local x
        // along global X, x displacements of 0.1 at node 1 and 0.3 at node 2 give 0.2 in component
        // 0.
        for (int j = 0; j < n; j++)
            sum += A(i, n + j) * (u2(j) - u1(j));
        (*v)(i) = sum;
    }
    if (the1DMaterial != nullptr) {
        e = 0.0;
        for (int j = 0; j < n; j++)
            e += A(2, n + j) * (u2(j) - u1(j));
    }
}

void ZeroLengthND::setMaterialStrains() {
    computeStrain();
    theNDMaterial->setTrialStrain(*v);
    if (the1DMaterial != nullptr)
        the1DMaterial->setTrialStrain(e, 0.0);
    materialsCurrent = true;
}

// K = A_nd^T D A_nd + E a_z^T a_z. A symmetric D gives the lower triangle mirrored; a law whose
// tangent is not symmetric (non-associative flow, the multi-yield soils) gets every entry, so
// that K is the exact derivative of the resisting force: Newton keeps its quadratic rate and the
// direct differentiation solves with the true tangent.
void ZeroLengthND::formStiffness(const Matrix &D, double E) {
    bool symmetric = true;
    // Entries are compared exactly, without a tolerance: a difference in the last digit selects
    // the full loop, which also gives the right K, at about twice the work. The outer condition
    // ends the search, since break leaves only the inner loop.
    for (int i = 0; i < order && symmetric; i++)
        for (int j = 0; j < i; j++)
            if (D(i, j) != D(j, i)) {
                symmetric = false;
                break;
            }
    Matrix &k = *K;
    k.Zero();
    for (int a = 0; a < numDOF; a++)
        for (int b = 0; b < (symmetric ? a + 1 : numDOF); b++) {
            // With local axes along the global ones, D = diag(10, 20), 3 DOFs a node and no
            // spring, k(0, 0) = k(3, 3) = 10, k(3, 0) = -10 and k(4, 1) = -20; rows and columns 2
            // and 5 are zero.
            double sum = 0.0;
            for (int i = 0; i < order; i++)
                for (int j = 0; j < order; j++)
                    sum += A(i, a) * D(i, j) * A(j, b);
            if (the1DMaterial != nullptr)
                sum += E * A(2, a) * A(2, b);
            k(a, b) = sum;
            if (symmetric)
                k(b, a) = sum;
        }
}

// Sends the current strains before asking for the tangent, so the result belongs to the trial
// displacements even if no force was requested first. getInitialStiff, getDampMatrix and getMass
// write to the same matrix, so a caller that needs two of them together has to copy.
const Matrix &ZeroLengthND::getTangentStiff() {
    if (numDOF == 0)
        return work().K6;
    setMaterialStrains();
    formStiffness(theNDMaterial->getTangent(), the1DMaterial != nullptr ? the1DMaterial->getTangent() : 0.0);
    return *K;
}

const Matrix &ZeroLengthND::getInitialStiff() {
    if (numDOF == 0)
        return work().K6;
    formStiffness(theNDMaterial->getInitialTangent(), the1DMaterial != nullptr ? the1DMaterial->getInitialTangent() : 0.0);
    return *K;
}

const Matrix &ZeroLengthND::getDampMatrix() {
    // Same storage as K: asking for damping or mass wipes a stiffness returned earlier. An
    // unattached element gives a 6 x 6 zero matrix.
    Matrix &k = numDOF == 12 ? work().K12 : work().K6;
    k.Zero();
    return k;
}

const Matrix &ZeroLengthND::getMass() { return getDampMatrix(); }

const Vector &ZeroLengthND::getResistingForce() {
    if (numDOF == 0)
        return work().P6;
    setMaterialStrains();
    const Vector &s = theNDMaterial->getStress();
    Vector &p = *P;
    // Stress 5 along a local x that lies on global X gives p(0) = -5 and p(numDOF / 2) = 5: the
    // forces on the two nodes balance because their columns in A are opposite.
    for (int a = 0; a < numDOF; a++) {
        double sum = 0.0;
        for (int i = 0; i < order; i++)
            sum += s(i) * A(i, a);
        p(a) = sum;
    }
    if (the1DMaterial != nullptr) {
        const double sigma = the1DMaterial->getStress();
        for (int a = 0; a < numDOF; a++)
            p(a) += sigma * A(2, a);
    }
    return p;
}

int ZeroLengthND::commitState() {
    // After an update with no force or tangent request since, the materials still hold older
    // strains, and those would be committed. An unattached element has no nodes to read, hence the
    // test of numDOF.
    if (!materialsCurrent && numDOF != 0)
        setMaterialStrains();
    int result = theNDMaterial->commitState();
    if (the1DMaterial != nullptr)
        result += the1DMaterial->commitState();
    return result;
}

int ZeroLengthND::revertToLastCommit() {
    int result = theNDMaterial->revertToLastCommit();
    if (the1DMaterial != nullptr)
        result += the1DMaterial->revertToLastCommit();
    return result;
}

int ZeroLengthND::revertToStart() {
    int result = theNDMaterial->revertToStart();
    if (the1DMaterial != nullptr)
        result += the1DMaterial->revertToStart();
    return result;
}

int ZeroLengthND::addLoad(ElementalLoad *, double) {
    errorStream << "ZeroLength::addLoad - load type unknown for ZeroLengthND\n";
    return -1;
}

void ZeroLengthND::Print(TVL_Stream &s, int flag) {
    s << "ZeroLengthND, tag: " << getTag() << "\n";
    s << "\tConnected Nodes: " << connectedExternalNodes << "\n";
    s << "\tNDMaterial, tag: " << theNDMaterial->getTag() << "\n";
    if (the1DMaterial != nullptr)
        s << "\tUniaxialMaterial, tag: " << the1DMaterial->getTag() << "\n";
}

// Describes the requested quantity in the output and ties it to a number that getResponse answers:
// 1 for nodal forces, 2 for material forces, 3 for strains. Words not recognised, or an element
// not attached, give null.
Response *ZeroLengthND::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ZeroLength");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    const int q = the1DMaterial != nullptr ? 3 : order;
    char label[16];
    if (argc > 0 && numDOF != 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForces") == 0 ||
            strcmp(w, "globalforces") == 0) {
            const int n = numDOF / 2;
            for (int node = 1; node <= 2; node++)
                for (int i = 1; i <= n; i++) {
                    snprintf(label, sizeof(label), "P%d_%d", node, i);
                    output.tag("ResponseType", label);
                }
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "basicForce") == 0 || strcmp(w, "basicForces") == 0) {
            for (int i = 1; i <= q; i++) {
                snprintf(label, sizeof(label), "P%d", i);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 2, Vector(q));
        } else if (strcmp(w, "defo") == 0 || strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0) {
            for (int i = 1; i <= q; i++) {
                snprintf(label, sizeof(label), "e%d", i);
                output.tag("ResponseType", label);
            }
            theResponse = new ElementResponse(this, 3, Vector(q));
        } else if (strcmp(w, "material") == 0 && argc > 1) {
            theResponse = theNDMaterial->setResponse(argv + 1, argc - 1, output);
            if (theResponse == nullptr && the1DMaterial != nullptr)
                theResponse = the1DMaterial->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int ZeroLengthND::getResponse(int responseID, Information &info) {
    if (numDOF == 0)
        return -1;
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2:
    case 3: {
        if (info.theVector == nullptr)
            return 0;
        Vector &out = *info.theVector;
        // Strains are computed anew even if the materials are current, since another element may
        // have written to the shared v. They are not sent on, so materialsCurrent keeps its value.
        // Forces need current materials instead.
        if (responseID == 3)
            computeStrain();
        else if (!materialsCurrent)
            setMaterialStrains();
        const Vector &s = theNDMaterial->getStress();
        // Entries that do not fit into the caller's vector are left out. A spring's value goes to
        // entry 2, behind the two of the ND material.
        for (int i = 0; i < order && i < out.Size(); i++)
            out(i) = responseID == 2 ? s(i) : (*v)(i);
        if (the1DMaterial != nullptr && out.Size() > order)
            out(order) = responseID == 2 ? the1DMaterial->getStress() : e;
        return 0;
    }
    default:
        return -1;
    }
}

int ZeroLengthND::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(11);
    if (theNDMaterial == nullptr) {
        errorStream << "ZeroLengthND::  -- failed to send NDMaterial\n";
        return -1;
    }
    MovableObject *mats[2] = {theNDMaterial, the1DMaterial};
    // Tags are settled before idData is filled, because entries 8 and 10 carry them to the
    // receiver. A 0 from the channel is not stored, and the material stays as it is.
    for (MovableObject *m : mats)
        if (m != nullptr && m->getDbTag() == 0) {
            const int dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                m->setDbTag(dbTag);
        }
    idData(0) = getTag();
    idData(1) = dimension;
    idData(2) = numDOF;
    idData(3) = order;
    idData(4) = the1DMaterial != nullptr ? 1 : 0;
    idData(5) = connectedExternalNodes(0);
    idData(6) = connectedExternalNodes(1);
    idData(7) = theNDMaterial->getClassTag();
    idData(8) = theNDMaterial->getDbTag();
    idData(9) = the1DMaterial != nullptr ? the1DMaterial->getClassTag() : 0;
    idData(10) = the1DMaterial != nullptr ? the1DMaterial->getDbTag() : 0;
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "ZeroLengthND::sendSelf() -- failed to send ID data\n";
        return res;
    }
    res += theChannel.sendMatrix(getDbTag(), commitTag, transformation);
    if (res < 0) {
        errorStream << "ZeroLengthND::sendSelf -- failed to send transformation Matrix\n";
        return res;
    }
    res += theNDMaterial->sendSelf(commitTag, theChannel);
    if (res < 0) {
        errorStream << "ZeroLengthND::  -- failed to send NDMaterial\n";
        return res;
    }
    if (the1DMaterial != nullptr) {
        res += the1DMaterial->sendSelf(commitTag, theChannel);
        if (res < 0) {
            errorStream << "ZeroLengthND::sendSelf-- failed to send UniaxialMaterial";
            return res;
        }
    }
    return res;
}

// The strain map A, the work objects and the DOF count are formed again by the next setDomain.
int ZeroLengthND::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(11);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "ZeroLengtHND::recvSelf -- failed to receive ID data\n";
        return res;
    }
    Matrix orientation(3, 3);
    res += theChannel.recvMatrix(getDbTag(), commitTag, orientation);
    if (res < 0) {
        errorStream << "zeroLengthND::revbSelf -- failed to receive transformation Matrix\n";
        return res;
    }
    // Checked before use: order selects the work vector, and a spring needs the third row of A to
    // be free. A record refused here or by the next test leaves the element as it was.
    const int ndOrder = idData(3);
    const bool withUniaxial = idData(4) == 1;
    if (ndOrder < 2 || ndOrder > 3 || (withUniaxial && ndOrder != 2) || idData(4) < 0 || idData(4) > 1) {
        errorStream << "ZeroLengthND::  -- NDMaterial not of order 2 or 3\n";
        return -1;
    }
    if (idData(1) < 2 || idData(1) > 3 || idData(2) < 0 || idData(2) > 12) {
        errorStream << "ZeroLengtHND::recvSelf -- failed to receive ID data\n";
        return -1;
    }
    // From here on members change, so a failure leaves the element refused by checkSetDomain until
    // a later record is read in full.
    valid = false;
    if (!RecordChecks::orthonormalRows(orientation, "ZeroLengthND", idData(0), "orientation"))
        return -1;
    transformation = orientation;
    setTag(idData(0));
    dimension = idData(1);
    numDOF = idData(2);
    order = ndOrder;
    connectedExternalNodes(0) = idData(5);
    connectedExternalNodes(1) = idData(6);
    // A material of the same class is kept and filled by its own recvSelf; otherwise the broker
    // makes a new one. After a failed allocation the pointer is null, so the destructor does not
    // delete twice.
    if (theNDMaterial == nullptr || theNDMaterial->getClassTag() != idData(7)) {
        delete theNDMaterial;
        theNDMaterial = theBroker.getNewNDMaterial(idData(7));
        if (theNDMaterial == nullptr) {
            errorStream << "ZeroLengthND::  -- failed to allocate new NDMaterial\n";
            return -1;
        }
    }
    theNDMaterial->setDbTag(idData(8));
    res += theNDMaterial->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0) {
        errorStream << "ZeroLengthND::  -- failed to receive NDMaterial\n";
        return res;
    }
    // The received material brings its own order, which must agree with the record, since
    // computeStrain and getResistingForce loop up to order over its strain and stress.
    if (theNDMaterial->getOrder() != order) {
        errorStream << "ZeroLengthND::  -- NDMaterial not of order 2 or 3\n";
        return -1;
    }
    if (withUniaxial) {
        if (the1DMaterial == nullptr || the1DMaterial->getClassTag() != idData(9)) {
            delete the1DMaterial;
            the1DMaterial = theBroker.getNewUniaxialMaterial(idData(9));
            if (the1DMaterial == nullptr) {
                errorStream << "ZeroLengthND::  -- failed to allocate new UniaxialMaterial\n";
                return -1;
            }
        }
        the1DMaterial->setDbTag(idData(10));
        res += the1DMaterial->recvSelf(commitTag, theChannel, theBroker);
        if (res < 0) {
            errorStream << "ZeroLengthND::  -- failed to receive UniaxialMaterial\n";
            return res;
        }
    } else {
        // A spring left from an earlier state has to go, as the other methods take a non-null
        // pointer as the sign that there is one.
        delete the1DMaterial;
        the1DMaterial = nullptr;
    }
    valid = true;
    return res;
}

// Modes 1 and 2: one line between the displaced end points, value 0; nothing otherwise.
int ZeroLengthND::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr || (displayMode != 1 && displayMode != 2)) return 0;
    LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, dimension);
    return theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), 0.0f, 0.0f, 1, 1);
}

int ZeroLengthND::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || theNDMaterial == nullptr)
        return -1;
    if (std::strcmp(argv[0], "1dMaterial") == 0)
        return argc < 2 || the1DMaterial == nullptr ? -1 : the1DMaterial->setParameter(argv + 1, argc - 1, param);
    if (std::strstr(argv[0], "material") != nullptr)
        return argc < 2 ? -1 : theNDMaterial->setParameter(argv + 1, argc - 1, param);
    int result = theNDMaterial->setParameter(argv, argc, param);
    if (the1DMaterial != nullptr) {
        // The spring's answer replaces the ND material's unless it is -1: results 3 and -1 give 3,
        // -1 and 2 give 2, and 3 and 2 give 2.
        const int r = the1DMaterial->setParameter(argv, argc, param);
        if (r != -1)
            result = r;
    }
    return result;
}

// The argument true asks the materials for the derivative at fixed strains. No strains are sent
// here, so it is taken at the state the materials already hold. P is overwritten, and with it a
// force returned earlier.
const Vector &ZeroLengthND::getResistingForceSensitivity(int gradIndex) {
    if (numDOF == 0)
        return work().P6;
    Vector &p = *P;
    const Vector &ds = theNDMaterial->getStressSensitivity(gradIndex, true);
    for (int a = 0; a < numDOF; a++) {
        double sum = 0.0;
        // A material that returns fewer than order entries counts as zero in the rest.
        for (int i = 0; i < order && i < ds.Size(); i++)
            sum += ds(i) * A(i, a);
        p(a) = sum;
    }
    if (the1DMaterial != nullptr) {
        const double dsigma = the1DMaterial->getStressSensitivity(gradIndex, true);
        for (int a = 0; a < numDOF; a++)
            p(a) += dsigma * A(2, a);
    }
    return p;
}

int ZeroLengthND::commitGradient(int gradIndex, int numGrads) {
    if (numDOF == 0 || order > 3)
        return -1;
    const int n = numDOF / 2;
    // Derivatives at node 2 less those at node 1, computed once for both materials. n is 3 or 6,
    // so six entries are enough; getDispSensitivity numbers the DOFs from 1.
    double du[6];
    for (int j = 0; j < n; j++)
        du[j] = theNodes[1]->getDispSensitivity(j + 1, gradIndex) - theNodes[0]->getDispSensitivity(j + 1, gradIndex);
    double data[3];
    // dv writes into data, which has room for three entries; the test of order at the top guards
    // that.
    Vector dv(data, order);
    for (int i = 0; i < order; i++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++)
            sum += A(i, n + j) * du[j];
        dv(i) = sum;
    }
    // a law without a history of derivatives has nothing to commit
    theNDMaterial->commitSensitivity(dv, gradIndex, numGrads);
    if (the1DMaterial != nullptr) {
        double de = 0.0;
        for (int j = 0; j < n; j++)
            de += A(2, n + j) * du[j];
        the1DMaterial->commitSensitivity(de, gradIndex, numGrads);
    }
    return 0;
}

void ZeroLengthND::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (theNDMaterial != nullptr)
        theNDMaterial->auditSensitivity(audit);
    if (the1DMaterial != nullptr)
        the1DMaterial->auditSensitivity(audit);
}
