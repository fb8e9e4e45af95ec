/*
 * Turns a uniform pressure on a four-node face into nodal forces, computed anew from the node
 * coordinates at each request for the resisting force. setDomain must succeed first, since it
 * supplies those coordinates. The pressure comes from construction or a received record, the load
 * factor also from addLoad, and the force is proportional to their product. The normal and shape
 * values are scratch members that each Gauss point overwrites.
 */
#include "element/surfaceload/SurfaceLoad.h"
#include "core/InputRefusal.h"

#include <cmath>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Node.h"

namespace {
// The points lie at plus and minus 0.577, in the order of the corner nodes. Each has weight 1 in
// this rule, so the force sum shows no weights.
const double gaussPoint = 1.0 / std::sqrt(3.0);
const double gaussXi[4] = {-gaussPoint, gaussPoint, gaussPoint, -gaussPoint};
const double gaussEta[4] = {-gaussPoint, -gaussPoint, gaussPoint, gaussPoint};
}  // namespace

SurfaceLoad::SurfaceLoad(int tag, int nodeI, int nodeJ, int nodeK, int nodeL, double p)
    : Element(tag, 14), connectedNodes(4), tangentMatrix(12, 12), internalForce(12), pressure(p), g1(3), g2(3),
      normal(3), shapeValues(4), loadFactor(1.0) {
    connectedNodes(0) = nodeI;
    connectedNodes(1) = nodeJ;
    connectedNodes(2) = nodeK;
    connectedNodes(3) = nodeL;
    // The coordinates get their size here because faceGeometry indexes three entries of each.
    for (int a = 0; a < 4; a++) {
        nodePointers[a] = nullptr;
        nodeCoords[a] = Vector(3);
    }
}

SurfaceLoad::SurfaceLoad() : SurfaceLoad(0, 0, 0, 0, 0, 0.0) {}

// Record: a Vector of the tag and the DOF count 12, followed by the pressure and the load factor,
// which the element needs to load its nodes as the sent one did; then the four node tags.
int SurfaceLoad::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(4);
    data(0) = getTag();
    data(1) = 12.0;
    data(2) = pressure;
    data(3) = loadFactor;
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING SurfaceLoad::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -1;
    }
    if (theChannel.sendID(getDbTag(), commitTag, connectedNodes) < 0) {
        errorStream << "WARNING SurfaceLoad::sendSelf() - " << getTag() << " failed to send Vector\n";
        return -2;
    }
    return 0;
}

// A record whose tag is not an integer or whose pressure or factor is not finite is refused and
// leaves the element as it was.
int SurfaceLoad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    // Both records land in buffers, and the members change only after the second has arrived. Node
    // pointers and coordinates are not refreshed here, so setDomain has to follow.
    static Vector data(4);
    static ID nodes(4);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WARNING SurfaceLoad::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    int tag = 0;
    if (!IntegerConversion::stored(data(0), tag) ||
        !RecordChecks::checkedDouble(data(2), "SurfaceLoad", tag, "pressure") ||
        !RecordChecks::checkedDouble(data(3), "SurfaceLoad", tag, "load factor")) {
        errorStream << "WARNING SurfaceLoad::recvSelf() - the record's tag, pressure or load factor are not those of "
                       "a SurfaceLoad\n";
        return -1;
    }
    if (theChannel.recvID(getDbTag(), commitTag, nodes) < 0) {
        errorStream << "WARNING SurfaceLoad::recvSelf() - " << tag << " failed to receive ID\n";
        return -2;
    }
    setTag(tag);
    pressure = data(2);
    loadFactor = data(3);
    connectedNodes = nodes;
    return 0;
}

int SurfaceLoad::checkSetDomain(Domain *theDomain) {
    for (int a = 0; a < 4; a++) {
        Node *node = theDomain == nullptr ? nullptr : theDomain->getNode(connectedNodes(a));
        if (node == nullptr) {
            InputRefusal::missing("SurfaceLoad", getTag(), "node", connectedNodes(a));
            return -1;
        }
        // Three DOFs per node match the layout 3 * a + d of the 12 forces, and faceGeometry reads
        // three coordinates.
        if (node->getDofCount() != 3 || node->getCoordinates().Size() != 3) {
            errorStream << "WARNING SurfaceLoad element " << getTag() << ": node " << connectedNodes(a)
                        << " needs 3 coordinates and 3 DOFs\n";
            return -1;
        }
    }
    return 0;
}

void SurfaceLoad::setDomain(Domain *theDomain) {
    if (theDomain == nullptr)
        return;
    // All four nodes are looked up before any member changes, so a failed lookup leaves the
    // earlier pointers, coordinates and domain in place.
    Node *found[4];
    for (int a = 0; a < 4; a++) {
        found[a] = theDomain->getNode(connectedNodes(a));
        if (found[a] == nullptr || found[a]->getCoordinates().Size() != 3)
            return;
    }
    for (int a = 0; a < 4; a++) {
        nodePointers[a] = found[a];
        nodeCoords[a] = found[a]->getCoordinates();
    }
    DomainComponent::setDomain(theDomain);
}

// g1 = dx/dxi, g2 = dx/deta, the bilinear shape functions and g1 x g2 at (xi, eta).
void SurfaceLoad::faceGeometry(double xi, double eta) {
    const Vector &x1 = nodeCoords[0], &x2 = nodeCoords[1], &x3 = nodeCoords[2], &x4 = nodeCoords[3];
    // On a flat square with corners (0,0,0), (2,0,0), (2,2,0), (0,2,0), g1 is (1,0,0) and g2 is
    // (0,1,0) at every point, and the normal is (0,0,1).
    for (int d = 0; d < 3; d++) {
        g1(d) = 0.25 * ((1.0 - eta) * (x2(d) - x1(d)) + (1.0 + eta) * (x3(d) - x4(d)));
        g2(d) = 0.25 * ((1.0 - xi) * (x4(d) - x1(d)) + (1.0 + xi) * (x3(d) - x2(d)));
    }
    shapeValues(0) = 0.25 * (1.0 - xi) * (1.0 - eta);
    shapeValues(1) = 0.25 * (1.0 + xi) * (1.0 - eta);
    shapeValues(2) = 0.25 * (1.0 + xi) * (1.0 + eta);
    shapeValues(3) = 0.25 * (1.0 - xi) * (1.0 + eta);
    // The product is not scaled to unit length: its length is the area per unit of xi and eta, so
    // the force sum needs no separate Jacobian.
    normal(0) = g1(1) * g2(2) - g1(2) * g2(1);
    normal(1) = g1(2) * g2(0) - g1(0) * g2(2);
    normal(2) = g1(0) * g2(1) - g1(1) * g2(0);
}

int SurfaceLoad::commitState() {
    if (Element::commitState() != 0)
        errorStream << "SurfaceLoad::commitState () - failed in base class\n";
    return 0;
}

// The force does not depend on displacements, so the stiffness is zero.
const Matrix &SurfaceLoad::getTangentStiff() {
    tangentMatrix.Zero();
    return tangentMatrix;
}

const Matrix &SurfaceLoad::getInitialStiff() {
    tangentMatrix.Zero();
    return tangentMatrix;
}

int SurfaceLoad::addLoad(ElementalLoad *theLoad, double factor) {
    int type;
    theLoad->getData(type);
    if (type == 9) {
        // The factor replaces the earlier one: 0.5 followed by 0.8 leaves 0.8, not 1.3. As
        // clearLoads is empty, it stays in force until the next accepted load or received record.
        loadFactor = factor;
        return 0;
    }
    errorStream << "SurfaceLoad::addLoad() - ele with tag: " << getTag() << " does not accept load type: " << type
                << "\n";
    return -1;
}

// For a flat 2 by 2 square with pressure 10 and factor 0.5, each node's shape values sum to 1 over
// the four points, so each node gets -5 along the normal. The total of -20 is minus factor times
// pressure times the area 4.
const Vector &SurfaceLoad::getResistingForce() {
    internalForce.Zero();
    for (int gp = 0; gp < 4; gp++) {
        faceGeometry(gaussXi[gp], gaussEta[gp]);
        for (int a = 0; a < 4; a++)
            for (int d = 0; d < 3; d++)
                internalForce(3 * a + d) -= loadFactor * pressure * normal(d) * shapeValues(a);
    }
    return internalForce;
}

void SurfaceLoad::Print(TVL_Stream &s, int) {
    s << "SurfaceLoad, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int a = 0; a < 4; a++)
        s << connectedNodes(a) << " ";
    s << "\n";
}
