/*
 * Fits the plane quadrilateral to nodes with three coordinates and three DOFs by finding the two
 * global axes the nodes span and handing them to the base class. The creation check and the domain
 * attachment run the same axis search, and both set the axes before any step that reads plane
 * coordinates. The element operations stay in the base class, which is given the 12-entry work
 * objects defined here.
 */
#include "element/solid/FourNodeQuad3d.h"
#include "core/InputRefusal.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"

Matrix FourNodeQuad3d::workMatrix(12, 12);
Vector FourNodeQuad3d::workVector(12);

FourNodeQuad3d::FourNodeQuad3d(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type,
                               double t, double p, double r, double b1, double b2)
    : FourNodeQuad(tag, 1011, "FourNodeQuad3d", 3, workMatrix, workVector, nd1, nd2, nd3, nd4, m, type, t, p, r, b1,
                   b2) {}

FourNodeQuad3d::FourNodeQuad3d() : FourNodeQuad(1011, "FourNodeQuad3d", 3, workMatrix, workVector) {}

// Coincident nodes give no flags and a warped or tilted quad gives three; both return -1, and axes
// is then not to be used.
int FourNodeQuad3d::findPlaneAxes(Node *const found[4], int flags[3], int axes[2]) {
    double extent[3];
    for (int d = 0; d < 3; d++) {
        double lo = found[0]->getCoordinates()(d), hi = lo;
        for (int a = 1; a < 4; a++) {
            const double x = found[a]->getCoordinates()(d);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        extent[d] = hi - lo;
    }
    const double largest = std::max(extent[0], std::max(extent[1], extent[2]));
    int count = 0;
    for (int d = 0; d < 3; d++) {
        // The tolerance is relative, so the unit of length does not matter. Extents 4, 0, 3 give
        // flags 1, 0, 1 and axes 0 and 2, the x-z plane.
        flags[d] = extent[d] > 1.0e-10 * largest ? 1 : 0;
        if (flags[d] == 1 && count < 2)
            axes[count] = d;
        count += flags[d];
    }
    return count == 2 ? 0 : -1;
}

int FourNodeQuad3d::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    Node *found[4];
    switch (checkSolidNodes(*theDomain, getNodeTags(), 3, 3, found, bad)) {
    case SolidNodeCheck::MissingNode:
        InputRefusal::missing("FourNodeQuad3d", getTag(), "node", getNodeTags()(bad));
        return -1;
    case SolidNodeCheck::WrongDofCount:
        errorStream << "FATAL ERROR FourNodeQuad3d (tag: " << getTag() << " ) needs ndf = 3\n";
        return -1;
    case SolidNodeCheck::WrongCoordinateCount:
        errorStream << "FATAL ERROR FourNodeQuad3d (tag: " << getTag() << " ) needs ndm = 3\n";
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    int flags[3], axes[2];
    if (findPlaneAxes(found, flags, axes) != 0) {
        errorStream << "DIRNS: " << flags[0] << " " << flags[1] << " " << flags[2];
        for (Node *n : found)
            n->Print(errorStream);
        errorStream << "FATAL ERROR FourNodeQuad3d (tag: " << getTag()
                    << " ) needs four nodes to be in x-y, y-z, or x-z plane\n";
        return -1;
    }
    // The Jacobian check works on plane coordinates, so the axes have to be set first.
    setPlaneAxes(axes[0], axes[1]);
    return checkJacobians(found);
}

void FourNodeQuad3d::setDomain(Domain *theDomain) {
    // Runs ahead of the early returns so that geometry kept from earlier nodes is never reused.
    geometryChanged();
    Node **nodes = getNodes();
    if (theDomain == nullptr) {
        for (int a = 0; a < 4; a++)
            nodes[a] = nullptr;
        return;
    }
    for (int a = 0; a < 4; a++) {
        nodes[a] = theDomain->getNode(getNodeTags()(a));
        // Leaves before the base attachment, so the element gets no domain from this call.
        if (nodes[a] == nullptr || nodes[a]->getDofCount() != 3 || nodes[a]->getCoordinates().Size() != 3)
            return;
    }
    int flags[3], axes[2];
    if (findPlaneAxes(nodes, flags, axes) != 0)
        return;
    setPlaneAxes(axes[0], axes[1]);
    DomainComponent::setDomain(theDomain);
    reserveTangentRecords();
    formEdgePressureLoad();
}
