/*
 * Maps a grid of numX by numY cells onto a block described by nine points, using biquadratic
 * interpolation, and numbers the nodes of its elements. The constructor checks the input, records
 * failures in errorFlag and fills in points not given. The two getters return references to
 * members, so the next call overwrites the earlier result.
 */
#include "domain/mesh/Block2D.h"

#include "core/Matrix.h"
#include "core/StandardStream.h"

namespace {
// natural coordinates of the nine block points
const double pointXi[9] = {-1, 1, 1, -1, 0, 1, 0, -1, 0};
// Paired with pointXi: points 0 to 3 are the corners, 4 to 7 the mid-sides and 8 the centre, in
// the row order of crds.
const double pointEta[9] = {-1, -1, 1, 1, -1, 0, 1, 0, 0};

double lagrange(double node, double s) {
    if (node < -0.5)
        return 0.5 * s * (s - 1.0);
    if (node > 0.5)
        return 0.5 * s * (s + 1.0);
    return 1.0 - s * s;
}
}  // namespace

Block2D::Block2D(int nx, int ny, const ID &defined, const Matrix &crds, int nen)
    : numX(nx), numY(ny), coordinates(3), elementNodes(nen == 9 ? 9 : 4), numNodes(nen), errorFlag(0),
      undefinedCorner(0) {
    for (int p = 0; p < 4 && undefinedCorner == 0; p++)
        if (defined(p) == -1) {
            undefinedCorner = p + 1;
            errorStream << "Warning : in Block2D, block node " << undefinedCorner
                        << " is not defined.  No Generation will take place." << "\n";
            errorFlag = 1;
        }
    // A nine-node element spans two cells each way, so an odd count would leave half an element.
    if (numNodes == 9 && (numX % 2 != 0 || numY % 2 != 0)) {
        errorStream << "ERROR: Block2D::Block2D - numX & numY for nine noded elements must be even\n";
        errorFlag = 1;
    }
    if (numNodes != 4 && numNodes != 9) {
        errorStream << "ERROR: Block2D::Block2D - numNode must be either 4 or 9\n";
        errorFlag = 1;
    }
    // Reads nine rows of three columns, so crds must have that size even when some points are not
    // defined.
    for (int p = 0; p < 9; p++)
        for (int d = 0; d < 3; d++)
            xl[d][p] = crds(p, d);
    // points not given: means of corner points only
    static const int sides[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (int m = 0; m < 4; m++)
        if (defined(4 + m) == -1)
            for (int d = 0; d < 3; d++)
                xl[d][4 + m] = 0.5 * (xl[d][sides[m][0]] + xl[d][sides[m][1]]);
    if (defined(8) == -1)
        for (int d = 0; d < 3; d++)
            xl[d][8] = 0.25 * (xl[d][0] + xl[d][1] + xl[d][2] + xl[d][3]);
}

const Vector &Block2D::getNodalCoords(int i, int j) {
    // Grid index 0 to numX becomes -1 to 1: with numX 4, i = 1 gives -0.5. Neither count may be
    // zero.
    const double xi = (2.0 / numX) * i - 1.0;
    const double eta = (2.0 / numY) * j - 1.0;
    double x[3] = {0.0, 0.0, 0.0};
    for (int p = 0; p < 9; p++) {
        const double N = lagrange(pointXi[p], xi) * lagrange(pointEta[p], eta);
        for (int d = 0; d < 3; d++)
            x[d] += N * xl[d][p];
    }
    for (int d = 0; d < 3; d++)
        coordinates(d) = x[d];
    return coordinates;
}

const ID &Block2D::getElementNodes(int i, int j) {
    if (errorFlag != 0)
        return elementNodes;
    const int w = numX + 1;
    if (numNodes == 4) {
        // Nodes are numbered row by row, w to a row: with numX 3, element (1, 1) has a = 5 and
        // nodes 5, 6, 10, 9.
        const int a = i + j * w;
        elementNodes(0) = a;
        elementNodes(1) = a + 1;
        elementNodes(2) = a + w + 1;
        elementNodes(3) = a + w;
    } else {
        // Here i and j count elements two cells wide. With numX 4, element (1, 0) has a = 2:
        // corners 2, 4, 14, 12, mid-sides 3, 9, 13, 7 and centre 8.
        const int a = 2 * (i + j * w);
        elementNodes(0) = a;
        elementNodes(1) = a + 2;
        elementNodes(2) = a + 2 * w + 2;
        elementNodes(3) = a + 2 * w;
        elementNodes(4) = a + 1;
        elementNodes(5) = a + w + 2;
        elementNodes(6) = a + 2 * w + 1;
        elementNodes(7) = a + w;
        elementNodes(8) = a + w + 1;
    }
    return elementNodes;
}
