/*
 * Computes the force and tangent of a frictional penalty contact between two nodes in space.
 * formContactResponse does the work: checkContact measures the gap and sets the normal and tangent
 * rows, FrictionReturn decides between stick and slide, and one matrix and one vector are filled.
 * Stiffness and force requests run it afresh from the nodes' trial displacements, and commitState
 * runs it once more before moving the stick point. The matrix and vector are shared by all
 * elements of the class, so a returned reference holds only until the next request to any of them.
 * setDomain has to find both nodes before contact can form.
 */
#include "element/contact/ZeroLengthContact3D.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/contact/ContactRecords.h"
#include "element/contact/FrictionReturn.h"
#include "element/contact/ZeroLengthContactNodes.h"

namespace {
struct Contact3DWork {
    Matrix K{6, 6}, zero{6, 6};
    Vector P{6};
};
Contact3DWork &work() {
    static Contact3DWork w;
    return w;
}

// Entries 0 to 2 belong to the first node, 3 to 5 to the second. The rows set below have a second
// half that is the negative of the first, so a row times the displacements sees relative motion
// alone.
void setVec(double *v, double a, double b, double c, double d, double e, double f) {
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
    v[4] = e;
    v[5] = f;
}
}  // namespace

ZeroLengthContact3D::ZeroLengthContact3D(int tag, int Nd1, int Nd2, int direction, double kn, double kt,
                                         double friction, double c, double originX, double originY)
    : Element(tag, 5004), directionID(direction), connectedExternalNodes(2), pressure(0.0), gap(0.0), Kn(kn),
      Kt(kt), fs(friction), cohesion(c), stickPt{0, 0}, xi{0, 0}, slideDir{0, 0}, origin{originX, originY},
      radial{1, 0}, contactFlag(0), numDOF(0) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    // Falling back to 0 selects radial contact about (originX, originY), not one of the axis
    // directions.
    if (directionID < 0 || directionID > 3) {
        errorStream << "WARNING ZeroLengthContact3D:incorrect direction, set to 0\n";
        directionID = 0;
    }
    // The rows are part of the record, so they need defined values even if contact has not closed
    // yet.
    for (int i = 0; i < 6; i++)
        N[i] = T1[i] = T2[i] = 0.0;
}

ZeroLengthContact3D::ZeroLengthContact3D()
    : Element(0, 5004), directionID(0), connectedExternalNodes(2), pressure(0.0), gap(0.0), Kn(0.0), Kt(0.0),
      fs(0.0), cohesion(0.0), stickPt{0, 0}, xi{0, 0}, slideDir{0, 0}, origin{0, 0}, radial{1, 0}, contactFlag(0),
      numDOF(0) {
    theNodes[0] = theNodes[1] = nullptr;
    for (int i = 0; i < 6; i++)
        N[i] = T1[i] = T2[i] = 0.0;
}

ZeroLengthContact3D::~ZeroLengthContact3D() = default;

int ZeroLengthContact3D::checkSetDomain(Domain *theDomain) {
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr)
        return 0;  // the Domain reports missing nodes itself
    const int dofNd1 = end1->getDofCount();
    if (dofNd1 != end2->getDofCount()) {
        errorStream << "WARNING ZeroLengthContact3D::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for ZeroLengthContact3D " << getTag()
                    << "\n";
        return -1;
    }
    // Coordinates are tested along with the DOFs because checkContact reads three of each from
    // both nodes.
    if (dofNd1 != 3 || end1->getCoordinates().Size() < 3 || end2->getCoordinates().Size() < 3) {
        errorStream << "WARNING ZeroLengthContact3D::setDomain cannot handle " << dofNd1
                    << "dofs at nodes, can only handle 3\n";
        return -1;
    }
    if (directionID == 0) {
        // The second node supplies the radial direction, so its undeformed position must not lie
        // on the axis. Only an exact zero radius is refused here; a node that reaches the axis
        // later is handled in checkContact.
        const Vector &X2 = end2->getCoordinates();
        if (std::hypot(X2(0) - origin[0], X2(1) - origin[1]) == 0.0) {
            errorStream << "WARNING ZeroLengthContact3D::setDomain(): node " << connectedExternalNodes(1)
                        << " of element " << getTag()
                        << " lies on the axis of the radial contact direction: no radial direction\n";
            return -1;
        }
    }
    return 0;
}

void ZeroLengthContact3D::setDomain(Domain *theDomain) {
    // Set to 6 only at the end, so an element that fails a check reports no DOFs.
    numDOF = 0;
    if (!ZeroLengthContactNodes::find(theDomain, connectedExternalNodes, theNodes, "ZeroLengthContact3D", getTag()))
        return;
    if (checkSetDomain(theDomain) != 0) {
        // With cleared pointers formContactResponse returns zero force and stiffness instead of
        // reading nodes that do not fit.
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    ZeroLengthContactNodes::checkLength(theNodes, 3, "ZeroLengthContact3D", getTag());
    DomainComponent::setDomain(theDomain);
    numDOF = 6;
}

// Every direction is closed at g >= 0; N, T1, T2 are rewritten only while closed.
int ZeroLengthContact3D::checkContact() {
    const Vector &X1 = theNodes[0]->getCoordinates();
    const Vector &X2 = theNodes[1]->getCoordinates();
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    double xi_[3], xj[3];
    for (int i = 0; i < 3; i++) {
        xi_[i] = X1(i) + u1(i);
        xj[i] = X2(i) + u2(i);
    }
    switch (directionID) {
    case 0: {
        const double Ri = std::hypot(xi_[0] - origin[0], xi_[1] - origin[1]);
        const double Rj = std::hypot(xj[0] - origin[0], xj[1] - origin[1]);
        // Closed when node i is at or beyond the radius of node j: radii 5 and 4.99 give a gap of
        // 0.01. The gap is stored before the test, so an open contact keeps its negative value.
        gap = Ri - Rj;
        if (gap < 0.0)
            return 0;
        if (Rj > 0.0) {  // on the axis the last radial direction stays
            radial[0] = (xj[0] - origin[0]) / Rj;
            radial[1] = (xj[1] - origin[1]) / Rj;
        }
        // With node j on the positive x side, e = (1, 0) gives N = (-1, 0, 0, 1, 0, 0), T1 along
        // the axis and T2 = (0, 1, 0, 0, -1, 0) around it.
        const double ex = radial[0], ey = radial[1];
        setVec(N, -ex, -ey, 0, ex, ey, 0);
        setVec(T1, 0, 0, 1, 0, 0, -1);
        setVec(T2, -ey, ex, 0, ey, -ex, 0);
        return 1;
    }
    case 1:
        // With x_i = 0 and x_j = 0.002 the gap is 0.002. For Kn = 1000 the pressure is 2, and -p N
        // puts -2 on the first node and +2 on the second.
        gap = xj[0] - xi_[0];
        if (gap < 0.0)
            return 0;
        setVec(N, 1, 0, 0, -1, 0, 0);
        setVec(T1, 0, 1, 0, 0, -1, 0);
        setVec(T2, 0, 0, 1, 0, 0, -1);
        return 1;
    case 2:
        gap = xj[1] - xi_[1];
        if (gap < 0.0)
            return 0;
        setVec(N, 0, 1, 0, 0, -1, 0);
        setVec(T1, 0, 0, 1, 0, 0, -1);
        setVec(T2, 1, 0, 0, -1, 0, 0);
        return 1;
    case 3:
        gap = xj[2] - xi_[2];
        if (gap < 0.0)
            return 0;
        setVec(N, 0, 0, 1, 0, 0, -1);
        setVec(T1, 1, 0, 0, -1, 0, 0);
        setVec(T2, 0, 1, 0, 0, -1, 0);
        return 1;
    default:
        errorStream << "ERROR!!!! ZeroLengthContact3D::ZeroLengthContact3D - the only available contact directions "
                       "are 0,1,2,3\n";
        return -1;
    }
}

// Leaves P filled and, if tangent is true, K as well; otherwise K stays zero. It also refreshes
// pressure, contactFlag and, while closed, xi, which commitState relies on.
void ZeroLengthContact3D::formContactResponse(bool tangent) {
    Matrix &K = work().K;
    Vector &P = work().P;
    K.Zero();
    P.Zero();
    pressure = 0.0;
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        contactFlag = 0;
        return;
    }
    contactFlag = checkContact();
    // An open contact ends here with zero force. The stick point and xi keep their last values.
    if (contactFlag != 1)
        return;
    pressure = gap * Kn;
    // Slip is measured from displacements, not positions, so a tangential distance between the
    // undeformed nodes does not count as slip.
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    double u[6] = {u1(0), u1(1), u1(2), u2(0), u2(1), u2(2)};
    xi[0] = xi[1] = 0.0;
    for (int a = 0; a < 6; a++) {
        xi[0] += T1[a] * u[a];
        xi[1] += T2[a] * u[a];
    }
    // The largest tangential force: fs = 0.5, pressure 2 and cohesion 0.1 allow 1.1.
    const double Phi = fs * pressure + cohesion;
    double t[2], m[2], tNorm;
    // A false result means stick: the trial force t is used as it is, and the tangent is
    // symmetric.
    if (!FrictionReturn::trial(2, Kt, Phi, xi, stickPt, t, m, tNorm)) {
        if (tangent)
            for (int a = 0; a < 6; a++)
                for (int b = 0; b < 6; b++)
                    K(a, b) = Kt * (T1[a] * T1[b] + T2[a] * T2[b]) + Kn * N[a] * N[b];
        for (int a = 0; a < 6; a++)
            P(a) = -pressure * N[a] + t[0] * T1[a] + t[1] * T2[a];
        return;
    }
    // checkContact reports closed as 1; only the friction law can raise it to 2.
    contactFlag = 2;
    slideDir[0] = m[0];
    slideDir[1] = m[1];
    // The tangent is not symmetric when fs is nonzero, because the friction limit follows the
    // normal force but the normal force does not follow the slip.
    if (tangent) {
        // Stiffness across the sliding direction: Phi = 2, Kt = 100 and |t| = 4 give 50. For m =
        // (1, 0) the T1 T1 term vanishes and T2 T2 gets the full 50.
        const double c = Phi * Kt / tNorm;
        for (int a = 0; a < 6; a++)
            for (int b = 0; b < 6; b++)
                K(a, b) = Kn * N[a] * N[b] - fs * Kn * (m[0] * T1[a] + m[1] * T2[a]) * N[b] +
                          c * ((1.0 - m[0] * m[0]) * T1[a] * T1[b] - m[0] * m[1] * (T1[a] * T2[b] + T2[a] * T1[b]) +
                               (1.0 - m[1] * m[1]) * T2[a] * T2[b]);
    }
    for (int a = 0; a < 6; a++)
        P(a) = -pressure * N[a] + Phi * (m[0] * T1[a] + m[1] * T2[a]);
}

int ZeroLengthContact3D::commitState() {
    // Brings pressure, xi and slideDir to the converged displacements first, since the new stick
    // point is computed from them.
    formContactResponse(false);
    // In stick or with an open contact the committed stick point stays where it is.
    if (contactFlag == 2)
        FrictionReturn::slidingStickPoint(2, Kt, fs * pressure + cohesion, xi, slideDir, stickPt);
    return 0;
}

int ZeroLengthContact3D::revertToLastCommit() {
    // The stick point changes on commit and not during trials, so there is no trial value of it to
    // undo.
    xi[0] = stickPt[0];
    xi[1] = stickPt[1];
    return 0;
}

int ZeroLengthContact3D::revertToStart() {
    stickPt[0] = stickPt[1] = 0.0;
    return 0;
}

const Matrix &ZeroLengthContact3D::getTangentStiff() {
    formContactResponse(true);
    return work().K;
}

const Matrix &ZeroLengthContact3D::getInitialStiff() {
    // Evaluated at the current trial displacements and written into the same K as getTangentStiff.
    formContactResponse(true);
    return work().K;
}

const Matrix &ZeroLengthContact3D::getDampMatrix() {
    work().zero.Zero();
    return work().zero;
}

const Matrix &ZeroLengthContact3D::getMass() {
    work().zero.Zero();
    return work().zero;
}

const Vector &ZeroLengthContact3D::getResistingForce() {
    formContactResponse(false);
    return work().P;
}

const Vector &ZeroLengthContact3D::getResistingForceIncInertia() { return getResistingForce(); }

// The contact direction, stiffnesses, friction and cohesion, the last normal force and gap, the
// committed stick point, the last tangential position and sliding direction, the radial direction's
// origin and last unit vector, the rows and the contact state.
template <class Cursor> void ZeroLengthContact3D::stateItems(Cursor &c) {
    c.integer(directionID, 0, 3);
    c.item(Kn, "Kn");
    c.item(Kt, "Kt");
    c.item(fs, "fs");
    c.item(cohesion, "c");
    c.item(pressure);
    c.item(gap);
    c.item(stickPt, 2);
    c.item(xi, 2);
    c.item(slideDir, 2);
    c.item(origin, 2);
    c.item(radial, 2);
    c.item(N, 6);
    c.item(T1, 6);
    c.item(T2, 6);
    c.integer(contactFlag, -1, 2);
}

namespace {
// One tag, directionID, four material values, pressure and gap, five pairs, three rows of six and
// contactFlag: 1 + 1 + 4 + 2 + 10 + 18 + 1 = 37. A new entry in stateItems must be counted here.
const int stateSize3d = 37;  // the tag, then stateItems
}

// Record: a Vector of the tag and everything the element holds (stateItems), then the two node
// tags; a received element goes on from the state it was sent with.
int ZeroLengthContact3D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(stateSize3d);
    data(0) = getTag();
    // Begins at entry 1, so the state values go out behind the tag in entry 0.
    Vector rest(&data(1), stateSize3d - 1);
    StatePut put(rest);
    stateItems(put);
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0 ||
        theChannel.sendID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "ZeroLengthContact3D::sendSelf() - element " << getTag() << " failed to send its record\n";
        return -1;
    }
    return 0;
}

// A record whose values are not finite or whose direction or contact state is not one of the
// element's is refused and leaves the element as it was.
int ZeroLengthContact3D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(stateSize3d);
    static ID nodes(2);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0 || theChannel.recvID(getDbTag(), commitTag, nodes) < 0) {
        errorStream << "ZeroLengthContact3D::recvSelf() - failed to receive its record\n";
        return -1;
    }
    int tag = 0;
    const bool tagged = IntegerConversion::stored(data(0), tag);
    Vector rest(&data(1), stateSize3d - 1);
    // The same stateItems runs twice, first to check and then to take, so both passes read the
    // entries in one order. Tag, node tags and state are assigned only after the whole record has
    // passed.
    StateCheck check(rest, "ZeroLengthContact3D", tag);
    stateItems(check);
    if (!tagged || !check.ok()) {
        errorStream << "ZeroLengthContact3D::recvSelf() - the record is not that of a ZeroLengthContact3D\n";
        return -1;
    }
    setTag(tag);
    connectedExternalNodes = nodes;
    StateTake take(rest);
    stateItems(take);
    return 0;
}

void ZeroLengthContact3D::Print(TVL_Stream &s, int flag) {
    if (flag == 0)
        s << "Element: " << getTag() << " type: ZeroLengthContact3D  iNode: " << connectedExternalNodes(0)
          << " jNode: " << connectedExternalNodes(1) << "\n";
    else if (flag == 1)
        s << getTag() << "\n";
}

// 1 the resisting force, 2 the damping force (zero: the element has none).
int ZeroLengthContact3D::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        // Borrows the shared force vector, so a reference from getResistingForce reads zero
        // afterwards.
        work().P.Zero();
        return eleInfo.setVector(work().P);
    default:
        return -1;
    }
}
