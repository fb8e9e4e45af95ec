/*
 * Picks the boundary nodes and boundary-layer bricks of a box by walking the domain's nodes or
 * elements once and adding matching tags to the caller's set. Nodes are tested by their
 * coordinates here, bricks through GeometricBrickDecorator.
 */
#include "domain/pattern/drm/Mesh3DSubdomain.h"

#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/drm/GeometricBrickDecorator.h"

Mesh3DSubdomain::Mesh3DSubdomain(Domain *domain) : theDomain(domain) {}

Mesh3DSubdomain::~Mesh3DSubdomain() = default;

bool Mesh3DSubdomain::isBrickClass(int classTag) { return classTag == 3458 || classTag == 3457; }

void Mesh3DSubdomain::collectBoundaryNodes(const double b[6], std::set<int> &nodes) const {
    if (theDomain == nullptr) return;
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) {
        const Vector &crd = theNode->getCoordinates();
        if (crd.Size() < 3) continue;
        double x = crd(0), y = crd(1), z = crd(2);
        bool inX = x >= b[0] && x <= b[1], inY = y >= b[2] && y <= b[3], inZ = z >= b[4] && z <= b[5];
        // With a box from 0 to 10 along each axis, (10, 4, 10) is on a side and is taken, (5, 4,
        // 0) is on the bottom, and (5, 4, 10), inside the top face, is left out.
        bool onSide = ((x == b[0] || x == b[1]) && inY && inZ) || ((y == b[2] || y == b[3]) && inX && inZ);
        bool onBottom = z == b[4] && inX && inY;
        if (onSide || onBottom) nodes.insert(theNode->getTag());
    }
}

void Mesh3DSubdomain::collectBoundaryElements(const double b[6], std::set<int> &elements) const {
    if (theDomain == nullptr) return;
    GeometricBrickDecorator brick;
    brick.setDomain(theDomain);
    Element *theEle;
    ElementIter &theElements = theDomain->getElements();
    while ((theEle = theElements()) != nullptr) {
        // The decorator reads local nodes up to number 7, so the node count is checked as well as
        // the class.
        if (!isBrickClass(theEle->getClassTag()) || theEle->getNodeCount() != 8) continue;
        brick.setBrick(theEle);
        if (brick.isBoundaryLayerBrick(b)) elements.insert(theEle->getTag());
    }
}
