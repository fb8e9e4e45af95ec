/*
 * Tests whether a face of an 8-node brick lies on a plane of a box. isBoundaryLayerBrick combines
 * five face tests, each of which calls isFaceOnPlane for the two in-plane axes. setBrick must come
 * before getExtent, which reads the brick without testing for null. A missing node that is
 * consulted yields NaN, and the brick then counts as not on the plane.
 */
#include "domain/pattern/drm/GeometricBrickDecorator.h"

#include <cmath>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "domain/Node.h"

const int GeometricBrickDecorator::faceNodes[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {3, 0, 4, 7},
                                                      {2, 1, 5, 6}, {0, 1, 5, 4}, {3, 2, 6, 7}};

namespace {
// Axis (0 x, 1 y, 2 z) on which each face is a constant-coordinate plane.
const int faceAxis[6] = {2, 2, 0, 0, 1, 1};
}  // namespace

GeometricBrickDecorator::GeometricBrickDecorator() : theDomain(nullptr), theBrick(nullptr) {}

GeometricBrickDecorator::~GeometricBrickDecorator() = default;

void GeometricBrickDecorator::setDomain(Domain *domain) { theDomain = domain; }

void GeometricBrickDecorator::setBrick(Element *brick) { theBrick = brick; }

void GeometricBrickDecorator::getFace(int face, ID &tags, ID &locals) const {
    if (face < 1 || face > 6 || theBrick == nullptr) {
        // The entries are overwritten with -1 so that no earlier face is mistaken for the answer;
        // both lists need room for four.
        for (int k = 0; k < 4; ++k) tags(k) = locals(k) = -1;
        errorStream << " ERROR in GeometricBrickDecorator L.233 \n";
        return;
    }
    const ID &nodeTags = theBrick->getNodeTags();
    for (int k = 0; k < 4; ++k) {
        locals(k) = faceNodes[face - 1][k];
        tags(k) = nodeTags(locals(k));
    }
}

double GeometricBrickDecorator::coordinate(int localNode, int axis) const {
    Node **nodes = theBrick->getNodes();
    if (nodes == nullptr || nodes[localNode] == nullptr) return std::nan("");
    const Vector &crd = nodes[localNode]->getCoordinates();
    return axis < crd.Size() ? crd(axis) : std::nan("");
}

double GeometricBrickDecorator::getExtent(int axis, int sign) const {
    if (axis < 1 || axis > 3) {
        errorStream << " ERROR ERROR ERROR in geometric brick decorator L.252 \n";
        return 0.0;
    }
    if (sign <= 0) return coordinate(0, axis - 1);
    // In the usual numbering nodes 1, 2 and 4 lie at the largest x, y and z, so one node per axis
    // gives the far side without a search.
    static const int farNode[3] = {1, 2, 4};
    return coordinate(farNode[axis - 1], axis - 1);
}

bool GeometricBrickDecorator::isFaceOnPlane(int face, double value, double low, double high, int axis) const {
    if (theBrick == nullptr || face < 1 || face > 6) return false;
    // planeAxis counts from 0, while the parameter axis counts from 1 and names the in-plane
    // direction whose extent is checked.
    int planeAxis = faceAxis[face - 1];
    for (int k = 0; k < 4; ++k) {
        double c = coordinate(faceNodes[face - 1][k], planeAxis);
        if (std::isnan(c)) {
            static const char *line[4] = {"294", "299", "304", "294"};
            errorStream << " severe error NULL node ptr GeomDec L." << line[k] << " \n";
            return false;
        }
        if (c != value) return false;
    }
    return getExtent(axis, -1) >= low && getExtent(axis, +1) <= high;
}

bool GeometricBrickDecorator::isOnXMinFace(const double b[6]) const {
    // One call covers one in-plane axis, so z and y take a call each. If the box has y from 0 to
    // 50, a brick at xmin with y from 50 to 60 passes the plane test but fails the extent test, as
    // 60 > 50.
    return isFaceOnPlane(3, b[0], b[4], b[5], 3) && isFaceOnPlane(3, b[0], b[2], b[3], 2);
}

bool GeometricBrickDecorator::isOnXMaxFace(const double b[6]) const {
    return isFaceOnPlane(4, b[1], b[4], b[5], 3) && isFaceOnPlane(4, b[1], b[2], b[3], 2);
}

bool GeometricBrickDecorator::isOnYMinFace(const double b[6]) const {
    return isFaceOnPlane(5, b[2], b[4], b[5], 3) && isFaceOnPlane(5, b[2], b[0], b[1], 1);
}

bool GeometricBrickDecorator::isOnYMaxFace(const double b[6]) const {
    return isFaceOnPlane(6, b[3], b[4], b[5], 3) && isFaceOnPlane(6, b[3], b[0], b[1], 1);
}

bool GeometricBrickDecorator::isOnZMinFace(const double b[6]) const {
    return isFaceOnPlane(1, b[4], b[0], b[1], 1) && isFaceOnPlane(1, b[4], b[2], b[3], 2);
}

bool GeometricBrickDecorator::isBoundaryLayerBrick(const double b[6]) const {
    // A brick on an edge or corner of the box meets several tests; one is enough.
    return isOnXMinFace(b) || isOnXMaxFace(b) || isOnYMinFace(b) || isOnYMaxFace(b) || isOnZMinFace(b);
}
