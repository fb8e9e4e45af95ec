/*
 * Turns the free-field motion of one eight-node brick into nodal forces through the parts of its
 * stiffness, damping and mass that couple boundary nodes with inner ones. The brick and the
 * boundary set must be given before the forces are computed. The work matrices and the node
 * partition are rebuilt on every call, so one object can serve many bricks in turn.
 */
#include "domain/pattern/drm/DRMBoundaryLayerDecorator.h"

#include "core/ID.h"
#include "domain/Element.h"
#include "domain/Node.h"

DRMBoundaryLayerDecorator::DRMBoundaryLayerDecorator()
    : theDomain(nullptr), theBrick(nullptr), boundaryNodes(nullptr), onBoundary{}, Kw(24, 24), Cw(24, 24),
      Mw(24, 24), Ma(24), Ku(24), Cv(24), nodeForce(3) {}

DRMBoundaryLayerDecorator::~DRMBoundaryLayerDecorator() = default;

void DRMBoundaryLayerDecorator::setDomain(Domain *domain) { theDomain = domain; }

void DRMBoundaryLayerDecorator::setElement(Element *brick) { theBrick = brick; }

void DRMBoundaryLayerDecorator::setBoundaryNodes(const std::set<int> *nodes) { boundaryNodes = nodes; }

// Without a boundary set every flag is false; maskCoupling then clears all blocks and the forces
// come out as zero.
void DRMBoundaryLayerDecorator::partitionNodes() {
    const ID &tags = theBrick->getNodeTags();
    for (int a = 0; a < 8; ++a)
        onBoundary[a] = boundaryNodes != nullptr && boundaryNodes->find(tags(a)) != boundaryNodes->end();
}

// If node 0 is on the boundary and node 1 is not, the block of rows 0 to 2 and columns 3 to 5
// stays, while the diagonal blocks are always cleared.
void DRMBoundaryLayerDecorator::maskCoupling(Matrix &M) const {
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            if (onBoundary[a] != onBoundary[b]) continue;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) M(3 * a + i, 3 * b + j) = 0.0;
        }
}

void DRMBoundaryLayerDecorator::computeEffectiveForces(Vector &F, const Vector &U, const Vector &V, const Vector &A) {
    F.Zero();
    if (theBrick == nullptr) return;
    // The element's matrices may be class-wide work objects: copy each before the next call.
    Kw = theBrick->getTangentStiff();
    Cw = theBrick->getDampMatrix();
    Mw = theBrick->getMass();
    // The assignments above may have changed the sizes, so they are restored before leaving with F
    // at zero.
    if (Kw.noRows() != 24 || Cw.noRows() != 24 || Mw.noRows() != 24) {
        Kw.resize(24, 24);
        Cw.resize(24, 24);
        Mw.resize(24, 24);
        return;
    }
    partitionNodes();
    maskCoupling(Kw);
    maskCoupling(Cw);
    maskCoupling(Mw);
    Ku.addMatrixVector(0.0, Kw, U, 1.0);
    Cv.addMatrixVector(0.0, Cw, V, 1.0);
    Ma.addMatrixVector(0.0, Mw, A, 1.0);
    for (int r = 0; r < 24; ++r) {
        double f = Ku(r) + Cv(r) + Ma(r);
        // Three rows belong to each node: row 7 is component 1 of node 2.
        F(r) = onBoundary[r / 3] ? f : -f;
    }
}

// The factor scales only what the nodes receive; F is returned unscaled.
void DRMBoundaryLayerDecorator::applyEffectiveForces(double factor, Vector &F, const Vector &U, const Vector &V,
                                                     const Vector &A) {
    computeEffectiveForces(F, U, V, A);
    if (theBrick == nullptr) return;
    Node **nodes = theBrick->getNodes();
    for (int n = 0; n < 8; ++n) {
        if (nodes[n] == nullptr) continue;
        for (int c = 0; c < 3; ++c) nodeForce(c) = factor * F(3 * n + c);
        nodes[n]->addunbalLoad(nodeForce, 1.0);
    }
}
