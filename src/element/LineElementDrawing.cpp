/*
 * Draws line elements as straight segments between nodes moved by their displacement or mode
 * shape. endPoints fills two points shared by the whole class, and draw, endI and endJ read them.
 * A caller must therefore use the points before endPoints, draw or drawChain runs for another
 * element, because each overwrites them.
 */
#include "element/LineElementDrawing.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "renderer/Renderer.h"

#include <algorithm>

namespace {

Vector &pointI() {
    static Vector p(3);
    return p;
}

Vector &pointJ() {
    static Vector p(3);
    return p;
}

}  // namespace

bool LineElementDrawing::holdsMode(Node *n, int m) {
    return n->hasEigenvectors() && n->getEigenvectors().noCols() >= m;
}

void LineElementDrawing::place(Node *n, int displayMode, float fact, int dims, bool shape, Vector &p) {
    p.Zero();
    const Vector &x = n->getCoordinates();
    const int nc = std::min({dims, x.Size(), 3});
    for (int i = 0; i < nc; i++) p(i) = x(i);
    if (displayMode >= 0) {
        const Vector &u = n->getDisp();
        const int nu = std::min(nc, u.Size());
        for (int i = 0; i < nu; i++) p(i) += fact * u(i);
    } else if (shape) {
        const Matrix &phi = n->getEigenvectors();
        const int col = -displayMode - 1;
        const int nr = std::min(nc, phi.noRows());
        for (int i = 0; i < nr; i++) p(i) += fact * phi(i, col);
    }
}

void LineElementDrawing::place(Node *n, int displayMode, float fact, int dims, Vector &p) {
    place(n, displayMode, fact, dims, displayMode < 0 && holdsMode(n, -displayMode), p);
}

// The value is returned without the drawing factor. Only the upper bound of k is tested, so k must
// not be negative; mode -2 reads column 1.
double LineElementDrawing::motion(Node *n, int displayMode, bool shape, int k) {
    if (displayMode >= 0) {
        const Vector &u = n->getDisp();
        return k < u.Size() ? u(k) : 0.0;
    }
    if (!shape) return 0.0;
    const Matrix &phi = n->getEigenvectors();
    return k < phi.noRows() ? phi(k, -displayMode - 1) : 0.0;
}

bool LineElementDrawing::endPoints(Node *nodeI, Node *nodeJ, int displayMode, float fact, int dims) {
    if (nodeI == nullptr || nodeJ == nullptr) return false;
    // Both nodes must hold the mode, otherwise one end would move while the other stayed at its
    // undeformed position.
    const bool shape = displayMode < 0 && holdsMode(nodeI, -displayMode) && holdsMode(nodeJ, -displayMode);
    place(nodeI, displayMode, fact, dims, shape, pointI());
    place(nodeJ, displayMode, fact, dims, shape, pointJ());
    return true;
}

int LineElementDrawing::draw(Renderer &theRenderer, Node *nodeI, Node *nodeJ, int displayMode, float fact,
                             int dims) {
    if (!endPoints(nodeI, nodeJ, displayMode, fact, dims)) return 0;
    return theRenderer.drawLine(pointI(), pointJ(), 1.0f, 1.0f, 1, 1);
}

int LineElementDrawing::drawChain(Renderer &theRenderer, Node *const *nodes, int n, int displayMode, float fact,
                                  int dims) {
    // Checking the whole chain first means that a gap leaves nothing drawn rather than part of the
    // element.
    for (int i = 0; i < n; i++)
        if (nodes[i] == nullptr) return 0;
    int result = 0;
    // Four nodes give three lines, and n of 0 or 1 gives none. Inner nodes are placed twice with
    // the same test, so neighbouring lines meet.
    for (int i = 0; i + 1 < n; i++) {
        place(nodes[i], displayMode, fact, dims, pointI());
        place(nodes[i + 1], displayMode, fact, dims, pointJ());
        result += theRenderer.drawLine(pointI(), pointJ(), 1.0f, 1.0f, 1, 1);
    }
    return result;
}

const Vector &LineElementDrawing::endI() { return pointI(); }
const Vector &LineElementDrawing::endJ() { return pointJ(); }
