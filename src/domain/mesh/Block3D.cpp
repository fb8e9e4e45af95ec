/*
 * Generates a regular grid of hexahedra inside a curved block described by 27 points. The
 * constructor settles all the points once, filling gaps from the corners; the node lookup then
 * blends them into a position, while the element lookup is index arithmetic on the same node
 * numbering. Both lookups return a reference to a member that the next call overwrites, so a
 * caller copies what it wants to keep.
 */
#include "domain/mesh/Block3D.h"

#include "core/Matrix.h"
#include "core/StandardStream.h"

namespace {
// natural coordinates of the 27 block points
const double point[27][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},  {-1, 1, 1},
    {-1, -1, 0},  {1, -1, 0},  {1, 1, 0},  {-1, 1, 0},  {0, -1, -1}, {1, 0, -1}, {0, 1, -1}, {-1, 0, -1},
    {0, 0, -1},   {0, -1, 1},  {1, 0, 1},  {0, 1, 1},   {-1, 0, 1},  {0, 0, 1},  {0, -1, 0}, {1, 0, 0},
    {0, 1, 0},    {-1, 0, 0},  {0, 0, 0}};
// corners (0-based) whose mean places each point 9..27 that was not given
const int meanOf[19][8] = {{0, 4},       {1, 5},       {2, 6},       {3, 7},       {0, 1},    {1, 2},    {2, 3},
                           {3, 0},       {0, 1, 2, 3}, {4, 5},       {5, 6},       {6, 7},    {7, 4},    {4, 5, 6, 7},
                           {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};
// Rows of meanOf shorter than eight are padded with zeros, which would read as corner 0, so these
// counts bound the sum.
const int meanCount[19] = {2, 2, 2, 2, 2, 2, 2, 2, 4, 2, 2, 2, 2, 4, 4, 4, 4, 4, 8};

double lagrange(double node, double s) {
    if (node < -0.5)
        return 0.5 * s * (s - 1.0);
    if (node > 0.5)
        return 0.5 * s * (s + 1.0);
    return 1.0 - s * s;
}
}  // namespace

Block3D::Block3D(int nx, int ny, int nz, const ID &defined, const Matrix &crds)
    : numX(nx), numY(ny), numZ(nz), coordinates(3), elementNodes(8), undefinedCorner(0) {
    for (int p = 0; p < 8 && undefinedCorner == 0; p++)
        if (defined(p) == -1) {
            // Only the number is recorded and construction goes on, so the caller has to ask for
            // it before using the mesh.
            undefinedCorner = p + 1;
            errorStream << "Warning : in Block3D, block node " << undefinedCorner
                        << " is not defined.  No Generation will take place." << "\n";
        }
    for (int p = 0; p < 27; p++)
        for (int d = 0; d < 3; d++)
            xl[d][p] = crds(p, d);
    // The sums read corners only, so no filled point depends on another and their order is free.
    for (int m = 0; m < 19; m++)
        if (defined(8 + m) == -1)
            for (int d = 0; d < 3; d++) {
                double sum = 0.0;
                for (int c = 0; c < meanCount[m]; c++)
                    sum += xl[d][meanOf[m][c]];
                xl[d][8 + m] = sum / meanCount[m];
            }
}

const Vector &Block3D::getNodalCoords(int i, int j, int k) {
    const double xi = (2.0 / numX) * i - 1.0;
    const double eta = (2.0 / numY) * j - 1.0;
    const double zeta = (2.0 / numZ) * k - 1.0;
    double x[3] = {0.0, 0.0, 0.0};
    for (int p = 0; p < 27; p++) {
        const double N = lagrange(point[p][0], xi) * lagrange(point[p][1], eta) * lagrange(point[p][2], zeta);
        for (int d = 0; d < 3; d++)
            x[d] += N * xl[d][p];
    }
    for (int d = 0; d < 3; d++)
        coordinates(d) = x[d];
    return coordinates;
}

const ID &Block3D::getElementNodes(int i, int j, int k) {
    const int w = numX + 1, s = (numX + 1) * (numY + 1);
    // With numX = 2 and numY = 1, w is 3 and s is 6, so element (1, 0, 0) gets 1, 2, 5, 4 below
    // and 7, 8, 11, 10 above.
    const int a = i + j * w + k * s;
    elementNodes(0) = a;
    elementNodes(1) = a + 1;
    elementNodes(2) = a + w + 1;
    elementNodes(3) = a + w;
    for (int c = 0; c < 4; c++)
        elementNodes(4 + c) = elementNodes(c) + s;
    return elementNodes;
}
