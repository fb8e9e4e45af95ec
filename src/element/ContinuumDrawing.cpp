/*
 * Places the nodes of continuum and shell elements for drawing and hands a brick's six faces to a
 * renderer as coloured polygons. The order matters: shapeFor picks a shape from the first node
 * alone, canPlace then checks each node for it, and place writes the points without checking
 * again. drawBrickFaces runs that sequence using static buffers, which its next call overwrites.
 */
#include "element/ContinuumDrawing.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"
#include "renderer/Renderer.h"

#include <algorithm>

namespace {

bool holdsMode(Node *n, int m) { return n->hasEigenvectors() && n->getEigenvectors().noCols() >= m; }

}  // namespace

ContinuumDrawing::Shape ContinuumDrawing::shapeFor(Node *first, int displayMode, bool modes) {
    // A null first node with a negative mode yields undeformed here and is refused afterwards by
    // canPlace.
    if (displayMode >= 0 || !modes) return displaced;
    return first != nullptr && holdsMode(first, -displayMode) ? modeShape : undeformed;
}

bool ContinuumDrawing::canPlace(Node *const *nodes, int count, Shape shape, int displayMode) {
    for (int a = 0; a < count; a++) {
        if (nodes[a] == nullptr) return false;
        if (shape == modeShape && !holdsMode(nodes[a], -displayMode)) return false;
    }
    return true;
}

void ContinuumDrawing::place(Node *n, Shape shape, int displayMode, float fact, int dims, Matrix &corners, int row) {
    const Vector &x = n->getCoordinates();
    // Unused columns become 0, and nu below is capped by nc, so with two coordinates and three
    // displacement entries the third entry is not drawn.
    const int nc = std::min({dims, x.Size(), 3});
    for (int i = 0; i < 3; i++) corners(row, i) = i < nc ? x(i) : 0.0;
    if (shape == displaced) {
        const Vector &u = n->getDisp();
        const int nu = std::min(nc, u.Size());
        for (int i = 0; i < nu; i++) corners(row, i) += fact * u(i);
    } else if (shape == modeShape) {
        const Matrix &phi = n->getEigenvectors();
        // Mode -3 reads column 2, which exists only if canPlace has found at least 3 columns.
        const int col = -displayMode - 1;
        const int nr = std::min(nc, phi.noRows());
        for (int i = 0; i < nr; i++) corners(row, i) += fact * phi(i, col);
    }
}

double ContinuumDrawing::stress(NDMaterial *m, int i) {
    if (m == nullptr) return 0.0;
    const Vector &s = m->getStress();
    return i >= 0 && i < s.Size() ? s(i) : 0.0;
}

double ContinuumDrawing::resultant(SectionForceDeformation *s, int i) {
    if (s == nullptr) return 0.0;
    const Vector &r = s->getStressResultant();
    return i >= 0 && i < r.Size() ? r(i) : 0.0;
}

int ContinuumDrawing::drawBrickFaces(Renderer &theRenderer, Node *const nodes[8], NDMaterial *const *materials,
                                     int displayMode, float fact, const BrickColours &colours) {
    static const int faceNodes[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 3, 7, 4},
                                        {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 2, 6, 7}};
    static const int faceMaterials[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 3, 7, 4},
                                            {1, 2, 6, 5}, {0, 1, 5, 4}, {2, 3, 6, 7}};
    static Matrix placed(8, 3);
    static Matrix corners(4, 3);
    static Vector values(4);
    const Shape shape = shapeFor(nodes[0], displayMode, colours.modes);
    if (!canPlace(nodes, 8, shape, displayMode)) return -1;
    // Each corner belongs to three faces, so the eight nodes are placed once and the faces copy
    // their rows.
    for (int a = 0; a < 8; a++) place(nodes[a], shape, displayMode, fact, 3, placed, a);
    // Stress colours need a positive mode and the undeformed shape a negative one, so the two
    // never compete; display mode 2 reads stress entry 1.
    const bool byStress = colours.stressValues && materials != nullptr && (displayMode == 1 || displayMode == 2);
    const double plain = shape == undeformed ? colours.undeformedValue : colours.value;
    int result = 0;
    for (int f = 0; f < 6; f++) {
        for (int k = 0; k < 4; k++) {
            for (int i = 0; i < 3; i++) corners(k, i) = placed(faceNodes[f][k], i);
            values(k) = byStress ? stress(materials[faceMaterials[f][k]], displayMode - 1) : plain;
        }
        result += theRenderer.drawPolygon(corners, values);
    }
    return result;
}
