/*
 * Computes the stiffness and force of a two-node contact in a plane from the nodes' trial
 * displacements. Each request for stiffness or force, and each commit, runs formContactResponse,
 * which finds the gap through checkContact, lets FrictionReturn choose stick or slide, and fills
 * one K and P shared by all elements of the class. The stick point is the only history the
 * friction law reads, and commitState moves it only after a slide. setDomain must have found the
 * nodes first; without them the contact counts as open. stateItems fixes one record order for
 * sending, checking and taking.
 */
#include "element/contact/ZeroLengthContact2D.h"

#include <cmath>
#include <limits>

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
// Rows and columns run node 1 x, y, then node 2 x, y, the same order as N and T.
struct Contact2DWork {
    Matrix K{4, 4}, zero{4, 4};
    Vector P{4};
};
// One set serves every element, so a returned reference holds its values only until the next
// evaluation by any of them; callers must use or copy it before that.
Contact2DWork &work() {
    static Contact2DWork w;
    return w;
}
}  // namespace

ZeroLengthContact2D::ZeroLengthContact2D(int tag, int Nd1, int Nd2, double kn, double kt, double friction,
                                         const Vector &normal)
    : Element(tag, 5003), connectedExternalNodes(2), pressure(0.0), gap(0.0), Kn(kn), Kt(kt), fs(friction),
      stickPt(0.0), xi(0.0), slideDir(0.0), N{0, 0, 0, 0}, T{0, 0, 0, 0}, n{0, 0}, contactFlag(0), numDOF(0),
      valid(true) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    theNodes[0] = theNodes[1] = nullptr;
    // Components past the second are ignored, and fewer than two count as zero length. For example
    // (3, 4) has length 5 and gives n = (0.6, 0.8).
    const double length = normal.Size() >= 2 ? std::sqrt(normal(0) * normal(0) + normal(1) * normal(1)) : 0.0;
    if (length == 0.0) {
        errorStream << "ZeroLengthContact2D:: -normal vector of ele " << tag << " has zero length\n";
        valid = false;
        return;
    }
    n[0] = normal(0) / length;
    n[1] = normal(1) / length;
}

// Stays invalid, so checkSetDomain refuses it, until recvSelf takes the valid flag from a record.
ZeroLengthContact2D::ZeroLengthContact2D()
    : Element(0, 5003), connectedExternalNodes(2), pressure(0.0), gap(0.0), Kn(0.0), Kt(0.0), fs(0.0),
      stickPt(0.0), xi(0.0), slideDir(0.0), N{0, 0, 0, 0}, T{0, 0, 0, 0}, n{0, 0}, contactFlag(0), numDOF(0),
      valid(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

ZeroLengthContact2D::~ZeroLengthContact2D() = default;

int ZeroLengthContact2D::checkSetDomain(Domain *theDomain) {
    if (!valid)
        return -1;
    Node *end1 = theDomain->getNode(connectedExternalNodes(0));
    Node *end2 = theDomain->getNode(connectedExternalNodes(1));
    if (end1 == nullptr || end2 == nullptr)
        return 0;  // the Domain reports missing nodes itself
    const int dofNd1 = end1->getDofCount();
    if (dofNd1 != end2->getDofCount()) {
        errorStream << "WARNING ZeroLengthContact2D::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for ZeroLengthContact2D " << getTag()
                    << "\n";
        return -1;
    }
    // checkContact and the four-entry rows read exactly two components per node.
    if (dofNd1 != 2 || end1->getCoordinates().Size() < 2 || end2->getCoordinates().Size() < 2) {
        errorStream << "WARNING ZeroLengthContact2D::setDomain cannot handle " << dofNd1 << "dofs at nodes in "
                    << dofNd1 << " d problem\n";
        return -1;
    }
    return 0;
}

void ZeroLengthContact2D::setDomain(Domain *theDomain) {
    // Stays 0 on both early returns, so an element whose set-up failed reports no DOFs.
    numDOF = 0;
    if (!ZeroLengthContactNodes::find(theDomain, connectedExternalNodes, theNodes, "ZeroLengthContact2D", getTag()))
        return;
    if (checkSetDomain(theDomain) != 0) {
        // With null nodes formContactResponse gives zero K and P instead of reading nodes of the
        // wrong size.
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    ZeroLengthContactNodes::checkLength(theNodes, 2, "ZeroLengthContact2D", getTag());
    DomainComponent::setDomain(theDomain);
    numDOF = 4;
}

// Closed for g >= 0 (touching included); N and T keep their last values while open.
int ZeroLengthContact2D::checkContact() {
    const Vector &X1 = theNodes[0]->getCoordinates();
    const Vector &X2 = theNodes[1]->getCoordinates();
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    gap = 0.0;
    // Positive g is overlap: with n = (0, 1) and coincident nodes, moving node 2 up by 0.001 gives
    // g = 0.001 and closes the contact, while moving it down opens it.
    for (int i = 0; i < 2; i++)
        gap += (X2(i) + u2(i) - X1(i) - u1(i)) * n[i];
    if (gap < 0.0)
        return 0;
    N[0] = n[0];
    N[1] = n[1];
    N[2] = -n[0];
    N[3] = -n[1];
    // T is n turned a quarter clockwise and opposite at the two nodes, so T . u is relative
    // motion: n = (0, 1) gives xi = u1x - u2x.
    T[0] = n[1];
    T[1] = -n[0];
    T[2] = -n[1];
    T[3] = n[0];
    return 1;
}

void ZeroLengthContact2D::formContactResponse(bool tangent) {
    Matrix &K = work().K;
    Vector &P = work().P;
    // K is cleared even when only the force is wanted, so a force request wipes a stiffness formed
    // earlier.
    K.Zero();
    P.Zero();
    pressure = 0.0;
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        contactFlag = 0;
        return;
    }
    contactFlag = checkContact();
    if (contactFlag != 1)
        return;
    // At g = 0 the force p is zero, but K still receives the Kn term in either branch below.
    pressure = gap * Kn;
    const Vector &u1 = theNodes[0]->getTrialDisp();
    const Vector &u2 = theNodes[1]->getTrialDisp();
    xi = T[0] * u1(0) + T[1] * u1(1) + T[2] * u2(0) + T[3] * u2(1);
    double t, m, tNorm;
    const double limit = fs * pressure;
    // With Kn = 1000, g = 0.002 and fs = 0.5, p = 2 and the limit is 1. For Kt = 100, xi = 0.03
    // and stickPt = 0 the spring would carry 3, so the contact slides.
    if (!FrictionReturn::trial(1, Kt, limit, &xi, &stickPt, &t, &m, tNorm)) {
        if (tangent)
            for (int a = 0; a < 4; a++)
                for (int b = 0; b < 4; b++)
                    K(a, b) = Kn * N[a] * N[b] + Kt * T[a] * T[b];
        for (int a = 0; a < 4; a++)
            P(a) = -pressure * N[a] + t * T[a];
        return;
    }
    contactFlag = 2;
    slideDir = m;
    // The friction force depends on p and not on xi here, so the Kt term drops out and the T N^T
    // term follows the change of the limit with the gap.
    if (tangent)
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++)
                K(a, b) = Kn * N[a] * N[b] - Kn * fs * m * T[a] * N[b];
    for (int a = 0; a < 4; a++)
        P(a) = -pressure * N[a] + limit * m * T[a];
}

// The stick point follows a sliding spring to its limit at the converged state.
int ZeroLengthContact2D::commitState() {
    // Evaluated again because the last evaluation may belong to other displacements. An open or
    // sticking contact keeps its stick point.
    formContactResponse(false);
    if (contactFlag == 2)
        FrictionReturn::slidingStickPoint(1, Kt, fs * pressure, &xi, &slideDir, &stickPt);
    return 0;
}

int ZeroLengthContact2D::revertToStart() {
    // Gap, pressure and contact state need no reset, as the next evaluation forms them anew.
    stickPt = 0.0;
    return 0;
}

const Matrix &ZeroLengthContact2D::getTangentStiff() {
    formContactResponse(true);
    return work().K;
}

const Matrix &ZeroLengthContact2D::getInitialStiff() {
    // Uses the current trial state, so it equals the tangent and is not the stiffness of the
    // undeformed contact.
    formContactResponse(true);
    return work().K;
}

const Matrix &ZeroLengthContact2D::getDampMatrix() {
    work().zero.Zero();
    return work().zero;
}

const Matrix &ZeroLengthContact2D::getMass() {
    work().zero.Zero();
    return work().zero;
}

const Vector &ZeroLengthContact2D::getResistingForce() {
    formContactResponse(false);
    return work().P;
}

const Vector &ZeroLengthContact2D::getResistingForceIncInertia() { return getResistingForce(); }

// The stiffnesses and friction, the unit normal, the last normal force, gap, tangential position,
// sliding direction and rows, the committed stick point and the contact state.
template <class Cursor> void ZeroLengthContact2D::stateItems(Cursor &c) {
    // The order is the record layout. A new entry needs a larger stateSize2d, and one placed
    // before n or after valid breaks the direct indices in recvSelf.
    c.item(Kn, "Kn");
    c.item(Kt, "Kt");
    c.item(fs, "fs");
    c.item(n, 2);
    c.item(pressure);
    c.item(gap);
    c.item(stickPt);
    c.item(xi);
    c.item(slideDir);
    c.item(N, 4);
    c.item(T, 4);
    c.integer(contactFlag, 0, 2);
    c.flag(valid);
}

namespace {
// 1 tag + 3 constants + 2 for n + 5 scalars + 8 for N and T + contactFlag + valid = 21.
const int stateSize2d = 21;  // the tag, then stateItems
}

// Record: a Vector of the tag and everything the element holds (stateItems), then the two node
// tags; a received element goes on from the state it was sent with.
int ZeroLengthContact2D::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(stateSize2d);
    data(0) = getTag();
    // A view into data past the tag, so what stateItems puts here is sent with data.
    Vector rest(&data(1), stateSize2d - 1);
    StatePut put(rest);
    stateItems(put);
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0 ||
        theChannel.sendID(getDbTag(), commitTag, connectedExternalNodes) < 0) {
        errorStream << "ZeroLengthContact2D::sendSelf() - element " << getTag() << " failed to send its record\n";
        return -1;
    }
    return 0;
}

// A record whose values are not finite, whose contact state is not one of the element's or whose
// normal is not a unit vector is refused and leaves the element as it was.
int ZeroLengthContact2D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(stateSize2d);
    static ID nodes(2);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0 || theChannel.recvID(getDbTag(), commitTag, nodes) < 0) {
        errorStream << "ZeroLengthContact2D::recvSelf() - failed to receive its record\n";
        return -1;
    }
    int tag = 0;
    const bool tagged = IntegerConversion::stored(data(0), tag);
    Vector rest(&data(1), stateSize2d - 1);
    StateCheck check(rest, "ZeroLengthContact2D", tag);
    // This pass only checks; members change in the StateTake pass, after every test has passed.
    stateItems(check);
    // Entries 4 and 5 are n, after the tag, Kn, Kt and fs; entry 20 is valid. An invalid element
    // may hold a zero normal, so its length is not tested.
    const double len = std::hypot(data(4), data(5));
    // the normal of a valid contact is a unit vector, as the element forms it from the command's
    if (!tagged || !check.ok() ||
        (data(20) == 1.0 && !RecordChecks::checkedDouble(len, "ZeroLengthContact2D", tag, "|n|",
                                                          RecordChecks::closed(1.0 - 1e-12, 1.0 + 1e-12)))) {
        errorStream << "ZeroLengthContact2D::recvSelf() - the record is not that of a ZeroLengthContact2D\n";
        return -1;
    }
    setTag(tag);
    connectedExternalNodes = nodes;
    StateTake take(rest);
    // Nodes and numDOF are not in the record; setDomain supplies them and leaves the received
    // state untouched.
    stateItems(take);
    return 0;
}

void ZeroLengthContact2D::Print(TVL_Stream &s, int flag) {
    if (flag == 0)
        s << "Element: " << getTag() << " type: ZeroLengthContact2D  iNode: " << connectedExternalNodes(0)
          << " jNode: " << connectedExternalNodes(1) << "\n";
    else if (flag == 1)
        s << getTag() << "  ";
}

// 1 the resisting force, 2 the damping force (zero: the element has none), 3 the normal force, 4 the gap.
int ZeroLengthContact2D::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        // Clears the shared force vector, so a force reference obtained earlier reads zero
        // afterwards.
        work().P.Zero();
        return eleInfo.setVector(work().P);
    case 3:
        // Pressure and gap come from the last evaluation and are not formed again here, unlike the
        // force of case 1.
        return eleInfo.setDouble(pressure);
    case 4:
        return eleInfo.setDouble(gap);
    default:
        return -1;
    }
}
