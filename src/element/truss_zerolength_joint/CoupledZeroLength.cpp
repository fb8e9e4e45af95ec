/*
 * Links two nodes through one uniaxial material whose strain is the signed length of their
 * relative displacement in two DOF directions. setDomain sizes theMatrix and theVector and takes
 * the starting offsets; when the nodes cannot be used it leaves numDOF at 0, which the stiffness,
 * damping, force and update methods test before they work. update turns the nodes' trial response
 * into dX, dY and the material's trial strain, and getResistingForce splits the material's stress
 * back along dX, dY, so update has to run first after a change of displacement. commitState keeps
 * the force components in fX, fY to supply a direction at zero strain.
 */
#include "element/truss_zerolength_joint/CoupledZeroLength.h"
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
#include "core/Vector.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/ElementResponse.h"

// The element owns the copy made by getCopy and deletes it in the destructor. Bad input does not
// stop construction: it clears valid, and checkSetDomain then refuses the element. Directions
// count from 0, so 0 to 5 covers a node with six DOFs.
CoupledZeroLength::CoupledZeroLength(int tag, int nd1, int nd2, UniaxialMaterial &mat, int d1, int d2,
                                     int doRayleigh)
    : Element(tag, 5007), connectedExternalNodes(2), dimension(0), numDOF(0), useRayleighDamping(doRayleigh),
      theMaterial(mat.getCopy()), dirn1(d1), dirn2(d2), dX(0), dY(0), fX(0), fY(0), d0(nullptr), v0(nullptr), startStateRead(false),
      valid(true) {
    connectedExternalNodes(0) = nd1;
    connectedExternalNodes(1) = nd2;
    theNodes[0] = theNodes[1] = nullptr;
    if (theMaterial == nullptr) {
        errorStream << "FATAL CoupledZeroLength::CoupledZeroLength - failed to create a 1d  material\n";
        valid = false;
    }
    if (d1 < 0 || d1 > 5 || d2 < 0 || d2 > 5) {
        errorStream << "FATAL: CoupledZeroLength::CoupledZeroLength - invalid diection\n";
        valid = false;
    }
}

// An empty element for recvSelf to fill. It has no material and valid is false, so checkSetDomain
// refuses it until a complete record has been received.
CoupledZeroLength::CoupledZeroLength()
    : Element(0, 5007), connectedExternalNodes(2), dimension(0), numDOF(0), useRayleighDamping(0),
      theMaterial(nullptr), dirn1(0), dirn2(0), dX(0), dY(0), fX(0), fY(0), d0(nullptr), v0(nullptr), startStateRead(false),
      valid(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

CoupledZeroLength::~CoupledZeroLength() {
    delete theMaterial;
    delete[] d0;
    delete[] v0;
}

int CoupledZeroLength::checkSetDomain(Domain *theDomain) {
    // Tested before the nodes, because an element without a material or with a direction out of
    // range must not join whatever its nodes are.
    if (!valid)
        return -1;
    Node *n1 = theDomain->getNode(connectedExternalNodes(0));
    Node *n2 = theDomain->getNode(connectedExternalNodes(1));
    if (n1 == nullptr || n2 == nullptr)
        return 0;  // the Domain reports missing nodes itself
    const int ndf = n1->getDofCount();
    if (ndf != n2->getDofCount()) {
        errorStream << "WARNING CoupledZeroLength::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for CoupledZeroLength " << getTag()
                    << "\n";
        return -1;
    }
    // a direction the nodes do not have would act on another node's entries
    if (dirn1 >= ndf || dirn2 >= ndf) {
        // The message adds 1 to the stored direction, so a stored 3 on nodes with 3 DOFs is
        // reported as direction 4. When both directions are too large, dirn1 is the one named.
        errorStream << "WARNING CoupledZeroLength::setDomain(): direction " << (dirn1 >= ndf ? dirn1 : dirn2) + 1
                    << " is beyond the " << ndf << " DOFs of the nodes of CoupledZeroLength " << getTag() << "\n";
        return -1;
    }
    const int dim = n1->getCoordinates().Size();
    // The accepted pairs leave ndf as 1, 2, 3 or 6, so numDOF becomes 2, 4, 6 or 12 and dimension
    // 1 to 3. recvSelf tests a record against the same upper limits, and has to change with this
    // line if a pair is added.
    const bool ok = (dim == 1 && ndf == 1) || (dim == 2 && (ndf == 2 || ndf == 3)) ||
                    (dim == 3 && (ndf == 3 || ndf == 6));
    if (!ok) {
        errorStream << "WARNING CoupledZeroLength::setDomain cannot handle " << ndf << "dofs at nodes in " << dim
                    << " d problem\n";
        return -1;
    }
    return 0;
}

void CoupledZeroLength::setDomain(Domain *theDomain) {
    // Cleared before anything can fail, so that each early return below leaves an element whose
    // update returns -1 and whose stiffness and force getters do not touch the material.
    numDOF = 0;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    for (int k = 1; k >= 0; k--)
        if (theNodes[k] == nullptr) {
            errorStream << "WARNING CoupledZeroLength::setDomain() - Nd" << k + 1 << ": " << connectedExternalNodes(k)
                        << " does not exist in " << "model for CoupledZeroLength ele: " << getTag() << "\n";
            return;
        }
    if (checkSetDomain(theDomain) != 0)
        return;
    const int ndf = theNodes[0]->getDofCount();
    numDOF = 2 * ndf;
    // Sized only here, after the node check. Entries of the first node come first, and those of
    // the second start at ndf.
    theMatrix = Matrix(numDOF, numDOF);
    theVector = Vector(numDOF);
    const Vector &x1 = theNodes[0]->getCoordinates();
    const Vector &x2 = theNodes[1]->getCoordinates();
    dimension = x1.Size();
    double L = 0.0, v1 = 0.0, v2 = 0.0;
    for (int i = 0; i < dimension && i < x2.Size(); i++) {
        L += (x2(i) - x1(i)) * (x2(i) - x1(i));
        v1 += x1(i) * x1(i);
        v2 += x2(i) * x2(i);
    }
    L = std::sqrt(L);
    // The tolerance scales with the larger distance of a node from the origin: at a distance of 5
    // it is 5e-6. Two nodes at the origin give 0 > 0, so no warning. A longer element is still
    // accepted, as L does not enter the strain.
    if (L > 1.0e-6 * std::sqrt(v1 > v2 ? v1 : v2))
        errorStream << "WARNING CoupledZeroLength::setDomain(): Element " << getTag() << " has L= " << L
                    << ", which is greater than the tolerance\n";
    DomainComponent::setDomain(theDomain);
    // the nodes' response when the element first joins is its unstrained state; a later re-link
    // (a node-coordinate parameter update) keeps it
    if (startStateRead)
        return;
    // Set before the offsets are looked at, so the state counts as read even when both offsets are
    // zero and no array is allocated.
    startStateRead = true;
    const Vector &disp1 = theNodes[0]->getTrialDisp();
    const Vector &disp2 = theNodes[1]->getTrialDisp();
    const Vector &vel1 = theNodes[0]->getTrialVel();
    const Vector &vel2 = theNodes[1]->getTrialVel();
    bool du = false, dv = false;
    for (int i = 0; i < ndf; i++) {
        du = du || disp2(i) - disp1(i) != 0.0;
        dv = dv || vel2(i) - vel1(i) != 0.0;
    }
    // d0 and v0 are allocated only if some component differs. A null pointer stands for a zero
    // offset, and update, sendSelf and recvSelf all rely on that.
    if (du) {
        delete[] d0;
        d0 = new double[ndf];
        for (int i = 0; i < ndf; i++)
            d0[i] = disp2(i) - disp1(i);
    }
    if (dv) {
        delete[] v0;
        v0 = new double[ndf];
        for (int i = 0; i < ndf; i++)
            v0[i] = vel2(i) - vel1(i);
    }
}

// Return codes of the base class and the material are added together, so 0 means success as long
// as both return 0. The material is committed even after the base class has failed.
int CoupledZeroLength::commitState() {
    int retVal = Element::commitState();
    if (retVal != 0)
        errorStream << "CoupledZeroLength::commitState () - failed in base class";
    retVal += theMaterial->commitState();
    const double e = theMaterial->getStrain();
    const double s = theMaterial->getStress();
    // With e = 0 the division fails, and with s = 0 the components would be zero and wipe out the
    // last known direction, so the old pair is kept in both cases. For dX = 3, dY = 4, e = 5 and s
    // = 10 the pair becomes 6 and 8.
    if (e != 0.0 && s != 0.0) {
        fX = s * dX / e;
        fY = s * dY / e;
    }
    return retVal;
}

int CoupledZeroLength::revertToLastCommit() { return theMaterial->revertToLastCommit(); }

int CoupledZeroLength::revertToStart() { return theMaterial->revertToStart(); }

int CoupledZeroLength::update() {
    if (numDOF == 0)
        return -1;
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    const Vector &w1 = theNodes[0]->getTrialVel();
    const Vector &w2 = theNodes[1]->getTrialVel();
    // Motion of the second node relative to the first in direction d, less the starting offset. A
    // link that joined at a relative displacement of 0.2 and now stands at 0.5 gets 0.3.
    auto rel = [&](const Vector &a, const Vector &b, const double *off, int d) {
        return b(d) - a(d) - (off != nullptr ? off[d] : 0.0);
    };
    const double vX = rel(w1, w2, v0, dirn1), vY = rel(w1, w2, v0, dirn2);
    const double rate = std::sqrt(vX * vX + vY * vY);
    // dX and dY are members because getResistingForce and commitState divide them by the
    // material's strain; they have to belong to the same trial state as the strain set below.
    dX = rel(u1, u2, d0, dirn1);
    dY = rel(u1, u2, d0, dirn2);
    double strain = std::sqrt(dX * dX + dY * dY);
    // The square root loses the sign, which the sum of the components restores. dX = -3, dY = 1
    // sums to -2 and gives about -3.16, while dX = -1, dY = 3 sums to 2 and gives +3.16.
    if ((dX < 0.0 || dY < 0.0) && dX + dY < 0.0)
        strain = -strain;
    return theMaterial->setTrialStrain(strain, rate);
}

// Writes two separate springs with no terms between dirn1 and dirn2. With 3 DOFs per node and
// directions 0 and 1, E goes to (0,0), (3,3), (1,1), (4,4) and -E to (0,3), (3,0), (1,4), (4,1).
// The stiffness, damping and mass getters share theMatrix, so a caller must use or copy one result
// before asking for the next.
void CoupledZeroLength::fillSprings(double E) {
    theMatrix.Zero();
    const int n = numDOF / 2;
    for (int d : {dirn1, dirn2}) {
        theMatrix(d, d) = theMatrix(n + d, n + d) = E;
        theMatrix(d, n + d) = theMatrix(n + d, d) = -E;
    }
}

const Matrix &CoupledZeroLength::getTangentStiff() {
    if (numDOF != 0)
        fillSprings(theMaterial->getTangent());
    return theMatrix;
}

const Matrix &CoupledZeroLength::getInitialStiff() {
    if (numDOF != 0)
        fillSprings(theMaterial->getInitialTangent());
    return theMatrix;
}

const Matrix &CoupledZeroLength::getDampMatrix() {
    if (numDOF == 0)
        return theMatrix;
    theMatrix.Zero();
    // The assignment replaces the whole matrix, so it has to come before the material's own
    // damping, which is then added to the entries and not written over them.
    if (useRayleighDamping == 1)
        theMatrix = Element::getDampMatrix();
    const double eta = theMaterial->getDampingTangent();
    const int n = numDOF / 2;
    for (int d : {dirn1, dirn2}) {
        theMatrix(d, d) += eta;
        theMatrix(n + d, n + d) += eta;
        theMatrix(d, n + d) -= eta;
        theMatrix(n + d, d) -= eta;
    }
    return theMatrix;
}

// The link has no mass. The zeros go into the matrix shared with the stiffness and so overwrite a
// stiffness returned earlier by reference.
const Matrix &CoupledZeroLength::getMass() {
    theMatrix.Zero();
    return theMatrix;
}

int CoupledZeroLength::addLoad(ElementalLoad *, double) {
    errorStream << "CoupledZeroLength::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

const Vector &CoupledZeroLength::getResistingForce() {
    if (numDOF == 0)
        return theVector;
    theVector.Zero();
    const double s = theMaterial->getStress();
    const double e = theMaterial->getStrain();
    double fx, fy;
    // Dividing by the signed strain keeps the direction right in compression: dX = -3, dY = -4, e
    // = -5 and s = -10 give fx = -6 and fy = -8, along the displacement.
    if (e != 0.0) {
        fx = dX / e * s;
        fy = dY / e * s;
    } else {
        // At zero strain dX / e has no value, so the committed components supply the direction.
        // With fX = 6 and fY = 8, g is 10 and a stress of 5 is split into 3 and 4.
        const double g = std::sqrt(fX * fX + fY * fY);
        if (g != 0.0) {
            fx = fX / g * s;
            fy = fY / g * s;
        } else {
            fx = fy = s;
        }
    }
    const int n = numDOF / 2;
    // Equal and opposite entries at the two nodes keep the link in equilibrium; entries of other
    // directions stay at the zero set above.
    theVector(dirn1) = -fx;
    theVector(n + dirn1) = fx;
    theVector(dirn2) = -fy;
    theVector(n + dirn2) = fy;
    return theVector;
}

const Vector &CoupledZeroLength::getResistingForceIncInertia() {
    // Called for its effect: it leaves the static force in theVector, to which the Rayleigh forces
    // are added. There is no inertia term, as the mass is zero.
    getResistingForce();
    if (numDOF != 0 && useRayleighDamping == 1 &&
        (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0))
        theVector.addVector(1.0, getDampingForces(), 1.0);
    return theVector;
}

Response *CoupledZeroLength::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "CoupledZeroLength");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0 && numDOF != 0) {
        const char *w = argv[0];
        if (strcmp(w, "force") == 0 || strcmp(w, "forces") == 0 || strcmp(w, "globalForces") == 0 ||
            strcmp(w, "globalforces") == 0) {
            char label[16];
            const int n = numDOF / 2;
            for (int node = 1; node <= 2; node++)
                for (int i = 1; i <= n; i++) {
                    snprintf(label, sizeof(label), "P%d_%d", node, i);
                    output.tag("ResponseType", label);
                }
            // The id 1 is the one getResponse answers. The vector has numDOF entries to match the
            // labels written above, P1_1 to P2_3 for nodes with 3 DOFs.
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (strcmp(w, "material") == 0 && argc > 1) {
            // The word "material" is dropped and the rest passed on. The material's output lands
            // inside the element's tag, which is closed below whether or not a response was made.
            theResponse = theMaterial->setResponse(&argv[1], argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int CoupledZeroLength::getResponse(int responseID, Information &info) {
    if (responseID == 1)
        return info.setVector(getResistingForce());
    return -1;
}

int CoupledZeroLength::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc <= 0)
        return -1;
    // Words without the prefix go to the material unchanged; with it, only the words after it do,
    // and "material" alone is refused.
    if (strcmp(argv[0], "material") != 0)
        return theMaterial->setParameter(argv, argc, param);
    if (argc <= 1)
        return -1;
    return theMaterial->setParameter(&argv[1], argc - 1, param);
}

// An ID of 10 (tag, dimension, DOF count, nodes, Rayleigh flag, the two directions, the material's
// database and class tags), the material's own record, and then what a received element would
// otherwise lose: the committed force components (the direction at zero strain) and the initial
// offsets it took when it joined its domain (two flags, the displacement and velocity offsets).
int CoupledZeroLength::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(10);
    if (theMaterial == nullptr) {
        errorStream << "CoupledZeroLength::sendSelf -- failed to send ID data\n";
        return -1;
    }
    // Done before the ID is filled, since entry 8 tells the receiver under which database tag the
    // material's record is found.
    if (theMaterial->getDbTag() == 0) {
        const int dbTag = theChannel.getDbTag();
        if (dbTag != 0)
            theMaterial->setDbTag(dbTag);
    }
    idData(0) = getTag();
    idData(1) = dimension;
    idData(2) = numDOF;
    idData(3) = connectedExternalNodes(0);
    idData(4) = connectedExternalNodes(1);
    idData(5) = useRayleighDamping;
    idData(6) = dirn1;
    idData(7) = dirn2;
    idData(8) = theMaterial->getDbTag();
    idData(9) = theMaterial->getClassTag();
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "CoupledZeroLength::sendSelf -- failed to send ID data\n";
        return res;
    }
    res += theMaterial->sendSelf(commitTag, theChannel);
    if (res < 0)
        return res;
    const int nodeDOF = numDOF / 2;
    // The length follows from numDOF, which the receiver already has from the ID. With 3 DOFs per
    // node there are 10 entries: displacement offsets at 4 to 6 and velocity offsets at 7 to 9.
    Vector extra(4 + 2 * nodeDOF);
    extra(0) = fX;
    extra(1) = fY;
    extra(2) = d0 != nullptr ? 1.0 : 0.0;
    extra(3) = v0 != nullptr ? 1.0 : 0.0;
    for (int i = 0; i < nodeDOF; i++) {
        extra(4 + i) = d0 != nullptr ? d0[i] : 0.0;
        extra(4 + nodeDOF + i) = v0 != nullptr ? v0[i] : 0.0;
    }
    res += theChannel.sendVector(getDbTag(), commitTag, extra);
    if (res < 0)
        errorStream << "CoupledZeroLength::sendSelf -- failed to send ID data\n";
    return res;
}

int CoupledZeroLength::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(10);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "CoupledZeroLength::recvSelf -- failed to receive ID data\n";
        return res;
    }
    const int ndof = idData(2);
    // Checked before any member changes, so a bad record leaves the element as it was. The
    // directions later index matrices and numDOF sizes arrays. A dimension of 0, which an element
    // has before it joins a domain, is refused too.
    if (ndof < 0 || ndof > 12 || idData(6) < 0 || idData(6) > 5 || idData(7) < 0 || idData(7) > 5 || idData(1) < 1 ||
        idData(1) > 3 || idData(5) < 0 || idData(5) > 1) {
        errorStream << "CoupledZeroLength::recvSelf -- failed to receive ID data\n";
        return -1;
    }
    // Stays false until the last step, so a failure on the way leaves an element that
    // checkSetDomain refuses.
    valid = false;
    setTag(idData(0));
    dimension = idData(1);
    numDOF = ndof;
    connectedExternalNodes(0) = idData(3);
    connectedExternalNodes(1) = idData(4);
    useRayleighDamping = idData(5);
    dirn1 = idData(6);
    dirn2 = idData(7);
    // A material of the same class is kept and refilled; one of another class is replaced by an
    // empty one from the broker.
    if (theMaterial == nullptr || theMaterial->getClassTag() != idData(9)) {
        delete theMaterial;
        theMaterial = theBroker.getNewUniaxialMaterial(idData(9));
        if (theMaterial == nullptr) {
            errorStream << "CoupledZeroLength::recvSelf  -- failed to allocate new Material " << "\n";
            return -1;
        }
    }
    theMaterial->setDbTag(idData(8));
    res += theMaterial->recvSelf(commitTag, theChannel, theBroker);
    if (res < 0) {
        errorStream << "CoupledZeroLength::recvSelf  -- failed to receive new Material1d " << "\n";
        return res;
    }
    const int nodeDOF = numDOF / 2;
    Vector extra(4 + 2 * nodeDOF);
    res += theChannel.recvVector(getDbTag(), commitTag, extra);
    if (res < 0 || (extra(2) != 0.0 && extra(2) != 1.0) || (extra(3) != 0.0 && extra(3) != 1.0)) {
        errorStream << "CoupledZeroLength::recvSelf -- failed to receive ID data\n";
        return res < 0 ? res : -1;
    }
    // The offsets and force components held so far are replaced only after these checks, so
    // non-finite numbers do not get into the members.
    if (!RecordChecks::finiteEntries(extra, "CoupledZeroLength", getTag(), "force direction", 0, 2) ||
        !RecordChecks::finiteEntries(extra, "CoupledZeroLength", getTag(), "initial state", 4))
        return -1;
    fX = extra(0);
    fY = extra(1);
    delete[] d0;
    delete[] v0;
    d0 = v0 = nullptr;
    if (extra(2) == 1.0) {
        d0 = new double[nodeDOF];
        for (int i = 0; i < nodeDOF; i++)
            d0[i] = extra(4 + i);
    }
    if (extra(3) == 1.0) {
        v0 = new double[nodeDOF];
        for (int i = 0; i < nodeDOF; i++)
            v0[i] = extra(4 + nodeDOF + i);
    }
    // Marks the offsets as read, so that the setDomain that follows keeps the received ones and
    // does not take the nodes' present displacement as the unstrained state.
    startStateRead = true;
    valid = true;
    return res;
}

void CoupledZeroLength::Print(TVL_Stream &s, int flag) {
    if (flag == 0) {
        s << "Element: " << getTag() << " type: CoupledZeroLength  iNode: " << connectedExternalNodes(0)
          << " jNode: " << connectedExternalNodes(1) << "\n";
        s << "\tMaterial1d, tag: " << theMaterial->getTag();
        theMaterial->Print(s, 0);
    } else if (flag == 1) {
        s << getTag() << "  " << theMaterial->getStrain() << "  ";
    }
}

// Modes 1 and 2: one line between the displaced end points, value 0; nothing otherwise.
int CoupledZeroLength::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (theNodes[0] == nullptr || theNodes[1] == nullptr || (displayMode != 1 && displayMode != 2)) return 0;
    LineElementDrawing::endPoints(theNodes[0], theNodes[1], displayMode, fact, dimension);
    return theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), 0.0f, 0.0f, 1, 1);
}

// For example, with dX = 3, dY = 4, s = 10 and a material tangent of 0, the force still turns with
// the displacement and its derivative dfx/dX is 10 / 5 * 16 / 25 = 1.28, while getTangentStiff
// gives 0.
void CoupledZeroLength::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    audit.refuse(SensitivityAudit::name(this) +
                 " has a tangent that is not the derivative of its force, which direct differentiation needs");
}
