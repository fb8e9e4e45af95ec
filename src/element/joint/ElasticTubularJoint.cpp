/*
 * Models the flexibility of a tubular brace-to-chord connection as a linear plane element with two
 * nodes of three DOFs. setDomain is the step that makes it usable: it checks the nodes, derives
 * length, direction and radian angles, and has formStiffness build the 6 x 6 matrix.
 * getResistingForce multiplies that matrix by the nodes' total trial displacements, and Print
 * reports the result. A length of 0 marks a joint not yet placed in a domain, for which the
 * stiffness is zero and nothing is drawn.
 */
#include "element/joint/ElasticTubularJoint.h"
#include "core/InputRefusal.h"

#include "channel/Channel.h"
#include "core/IntegerConversion.h"

#include <cmath>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"

namespace {
const double PI = 3.141592653589793;
}

// Stores the input only; the derived values stay 0 until setDomain, as the nodes' coordinates are
// not known here.
ElasticTubularJoint::ElasticTubularJoint(int tag, int iNode, int jNode, double d, double braceAng, double E,
                                         double D, double T, double chordAng)
    : Element(tag, 2519), length(0.0), cosine(0.0), sine(0.0), youngsModulus(E), braceDiameter(d),
      braceAngle(braceAng), chordDiameter(D), chordThickness(T), chordAngle(chordAng), braceRadians(0.0), phi(0.0),
      axialFlexibility(0.0), bendingFlexibility(0.0), stiffness(6, 6), resistingForce(6), displacements(6),
      nodeTags(2) {
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    nodePointers[0] = nodePointers[1] = nullptr;
}

ElasticTubularJoint::ElasticTubularJoint() : ElasticTubularJoint(0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

// The node pointers are borrowed from the domain, so there is nothing to delete.
ElasticTubularJoint::~ElasticTubularJoint() = default;

// Record: one Vector of 9 (tag, the two nodes, brace diameter and angle, E, chord diameter,
// thickness and angle; the angles in degrees as given, which setDomain converts). The joint is
// linear and keeps no other state.
int ElasticTubularJoint::sendSelf(int commitTag, Channel &theChannel) {
    // One buffer shared by all joints, filled completely on each call. The tags travel as doubles,
    // which hold any 32-bit integer exactly.
    static Vector data(9);
    data(0) = getTag();
    data(1) = nodeTags(0);
    data(2) = nodeTags(1);
    data(3) = braceDiameter;
    data(4) = braceAngle;
    data(5) = youngsModulus;
    data(6) = chordDiameter;
    data(7) = chordThickness;
    data(8) = chordAngle;
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << " ElasticTubularJoint::sendSlef--could not send data vector \n ";
    return res;
}

int ElasticTubularJoint::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(9);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << " Tubular Joint Element ::recvself-- could not receive data vector \n ";
        return res;
    }
    int tag = 0, iNode, jNode;
    // The order counts: the check of the dimensions takes the tag, so it runs only once the tag
    // has been read as an integer.
    const bool tagged = IntegerConversion::stored(data(0), tag);
    const bool finite = tagged && RecordChecks::storedDoubles(data, "ElasticTubularJoint", tag,
                                                              {{3, nullptr, "brace diameter"},
                                                               {4, nullptr, "brace angle"},
                                                               {5, nullptr, "E"},
                                                               {6, nullptr, "chord diameter"},
                                                               {7, nullptr, "chord thickness"},
                                                               {8, nullptr, "chord angle"}});
    if (!tagged || !IntegerConversion::stored(data(1), iNode) || !IntegerConversion::stored(data(2), jNode) ||
        !finite) {
        errorStream << "ElasticTubularJoint::recvSelf() - the record's tags or dimensions are not those of a joint\n";
        return -1;
    }
    // Members are assigned only after the whole record has passed, so a refused record leaves the
    // joint as it was. Length, radian angles and stiffness are not in the record and follow from
    // the next setDomain.
    setTag(tag);
    nodeTags(0) = iNode;
    nodeTags(1) = jNode;
    braceDiameter = data(3);
    braceAngle = data(4);
    youngsModulus = data(5);
    chordDiameter = data(6);
    chordThickness = data(7);
    chordAngle = data(8);
    return res;
}

// Changes nothing in the joint and expects a domain that is not null, which setDomain makes sure
// of. Each node needs exactly 3 DOFs and at least 2 coordinates; only the first two coordinates
// count for the length.
int ElasticTubularJoint::checkSetDomain(Domain *theDomain) {
    Node *n1 = theDomain->getNode(nodeTags(0));
    Node *n2 = theDomain->getNode(nodeTags(1));
    if (n1 == nullptr) {
        InputRefusal::missing("ElasticTubularJoint", getTag(), "node", nodeTags(0));
        return -1;
    }
    if (n2 == nullptr) {
        InputRefusal::missing("ElasticTubularJoint", getTag(), "node", nodeTags(1));
        return -1;
    }
    if (n1->getDofCount() != 3 || n2->getDofCount() != 3 || n1->getCoordinates().Size() < 2 ||
        n2->getCoordinates().Size() < 2) {
        errorStream << "  3 dof required at each nodes \n";
        return -1;
    }
    const Vector &X1 = n1->getCoordinates();
    const Vector &X2 = n2->getCoordinates();
    if (std::hypot(X2(0) - X1(0), X2(1) - X1(1)) == 0.0) {
        errorStream << " \n ElasticTubularJoint " << getTag() << " has zero length\n";
        return -1;
    }
    return 0;
}

// The angles stay as given (degrees); the radian values are derived here, so joining a domain again
// changes nothing.
void ElasticTubularJoint::setDomain(Domain *theDomain) {
    if (theDomain == nullptr)
        return;
    // Cleared before the check, so that a joint refused by a new domain does not keep the nodes or
    // length of an earlier one. With these values the forces and a newly formed stiffness are
    // zero.
    nodePointers[0] = nodePointers[1] = nullptr;
    length = 0.0;
    if (checkSetDomain(theDomain) != 0)
        return;
    nodePointers[0] = theDomain->getNode(nodeTags(0));
    nodePointers[1] = theDomain->getNode(nodeTags(1));
    DomainComponent::setDomain(theDomain);
    const Vector &X1 = nodePointers[0]->getCoordinates();
    const Vector &X2 = nodePointers[1]->getCoordinates();
    const double dx = X2(0) - X1(0), dy = X2(1) - X1(1);
    length = std::sqrt(dx * dx + dy * dy);
    cosine = dx / length;
    sine = dy / length;
    // phi is the complement of the chord angle: 30 degrees gives 60, or about 1.047 rad, and 0
    // degrees gives a right angle.
    phi = (90.0 - chordAngle) * PI / 180.0;
    braceRadians = braceAngle * PI / 180.0;
    // the stiffness depends on the geometry alone: formed here, so that the resisting force is K u
    // from the first call on, whether or not a tangent was asked for before
    formStiffness();
}

void ElasticTubularJoint::formStiffness() {
    // Clearing first matters beyond the early return: the terms between the forces and the
    // rotation of the second node are not assigned below and must be 0.
    stiffness.Zero();
    if (length == 0.0)
        return;
    // With d = 0.5, D = 1 and T = 0.025, beta is 0.5 and gamma is 20. The powers and divisions
    // below need 0 < beta < 1 and a positive sine of the brace angle: a negative base gives NaN,
    // and a zero flexibility cannot be inverted.
    const double beta = braceDiameter / chordDiameter;
    const double gamma = chordDiameter / (2.0 * chordThickness);
    const double st = std::sin(braceRadians);
    const double E = youngsModulus, D = chordDiameter;
    axialFlexibility = 1.95 * std::pow(gamma, 2.15) * std::pow(1.0 - beta, 1.3) * std::pow(st, 0.19) / (E * D);
    bendingFlexibility = 134.0 * std::pow(gamma, 1.73) * std::exp(-4.52 * beta) * std::pow(st, 1.22) / (E * D * D * D);
    // The tangent of the double nearest to pi / 2 is finite, about 1.6e16, so ft is about 6e-17:
    // small enough to act as nearly rigid, yet not 0, so 1 / ft can be formed.
    const double ft = 1.0 / std::tan(1.5707963267948966);
    const double fax = axialFlexibility;
    const double sp = std::sin(phi), cp = std::cos(phi);
    // Turns the two springs 1 / fax and 1 / ft by phi into global axes. For phi = 0, k11 = 1 /
    // fax, k22 = 1 / ft and k12 = 0; at a right angle k11 and k22 change places.
    const double k11 = sp * sp / ft + cp * cp / fax;
    const double k22 = cp * cp / ft + sp * sp / fax;
    const double k12 = ((fax - ft) / (ft * fax)) * sp * cp;
    const double kr = 1.0 / bendingFlexibility;
    const double c = cosine, s = sine, L = length;
    Matrix &K = stiffness;
    K(0, 0) = k11;
    K(0, 1) = k12;
    // The springs sit at the second node, at the end of a rigid arm from the first, so a rotation
    // t of the first node moves that end by (-L s t, L c t). For a horizontal joint, c = 1 and s =
    // 0, this term is L k12 and K(2, 2) is L^2 k22 + kr.
    K(0, 2) = L * (k12 * c - k11 * s);
    K(0, 3) = -k11;
    K(0, 4) = -k12;
    K(1, 1) = k22;
    K(1, 2) = L * (k22 * c - k12 * s);
    K(1, 3) = -k12;
    K(1, 4) = -k22;
    K(2, 2) = L * L * (k22 * c * c - 2.0 * k12 * s * c + k11 * s * s) + kr;
    K(2, 3) = L * (k11 * s - k12 * c);
    K(2, 4) = L * (k12 * s - k22 * c);
    K(2, 5) = -kr;
    K(3, 3) = k11;
    K(3, 4) = k12;
    K(4, 4) = k22;
    K(5, 5) = kr;
    // Only the upper triangle is assigned above; the lower one is copied from it, so a changed
    // term has to be changed there.
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < i; j++)
            K(i, j) = K(j, i);
}

const Matrix &ElasticTubularJoint::getTangentStiff() {
    formStiffness();
    return stiffness;
}

// Equal to the tangent, since the joint is linear. Both return a reference to the same member,
// which the next call writes again.
const Matrix &ElasticTubularJoint::getInitialStiff() {
    formStiffness();
    return stiffness;
}

const Vector &ElasticTubularJoint::getResistingForce() {
    // Without both nodes there are no displacements to read, so the force is zero.
    if (nodePointers[0] == nullptr || nodePointers[1] == nullptr) {
        resistingForce.Zero();
        return resistingForce;
    }
    const Vector &u1 = nodePointers[0]->getTrialDisp();
    const Vector &u2 = nodePointers[1]->getTrialDisp();
    for (int i = 0; i < 3; i++) {
        displacements(i) = u1(i);
        displacements(i + 3) = u2(i);
    }
    resistingForce.addMatrixVector(0.0, stiffness, displacements, 1.0);
    return resistingForce;
}

void ElasticTubularJoint::Print(TVL_Stream &s, int flag) {
    getResistingForce();  // the end forces of the present displacements
    const double st = std::sin(braceRadians);
    s << " Element tag:" << getTag() << "\n";
    s << "  iNode : " << nodeTags(0) << "\n";
    s << "  jNode : " << nodeTags(1) << "\n";
    s << "  E : " << youngsModulus << "\n";
    // The division is guarded because the flexibilities and the sine are 0 before setDomain; 0 is
    // then printed. A flexibility of 0.002 with a squared sine of 0.25 prints 2000.
    s << "   Axial Stiffness =" << (axialFlexibility * st * st != 0.0 ? 1.0 / (axialFlexibility * st * st) : 0.0);
    s << " In Plane Bending Stiffness = " << (bendingFlexibility != 0.0 ? 1.0 / bendingFlexibility : 0.0) << "\n";
    s << " End 1 Forces (P,V,M) : " << " (" << resistingForce(0) << " , " << resistingForce(1) << " , "
      << resistingForce(2) << " )" << "\n";
    s << " End 2 Forces (P,V,M) :" << " (" << resistingForce(3) << " ," << resistingForce(4) << " ,"
      << resistingForce(5) << " )" << "\n";
}

// One line between the ends: X + fact u_committed for mode >= 0, X + fact phi for a mode shape
// (the undeformed ends when a node lacks that mode); nothing when the length is 0.
int ElasticTubularJoint::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    // The length is nonzero only after setDomain has set both node pointers, so this test covers
    // them too.
    if (length == 0.0) return 0;
    return LineElementDrawing::draw(theRenderer, nodePointers[0], nodePointers[1], displayMode, fact, 2);
}
