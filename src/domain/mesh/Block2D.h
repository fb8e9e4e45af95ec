#ifndef Block2D_h
#define Block2D_h

#include "core/ID.h"
#include "core/Vector.h"

class Matrix;

// Structured mesh of a curved quadrilateral block: the grid of (numX + 1) x (numY + 1) nodes at the
// natural coordinates xi = (2 / numX) i - 1, eta = (2 / numY) j - 1 is mapped through the biquadratic
// Lagrange functions of the nine block points (corners 1-4 counter-clockwise from (-1,-1), mid-sides
// 5-8 of 1-2, 2-3, 3-4, 4-1, centre 9):
//   x(xi, eta) = sum_p L_a(p)(xi) L_b(p)(eta) x_p,  L_-1(s) = s(s-1)/2, L_0(s) = 1 - s^2, L_1(s) = s(s+1)/2.
// A block point that is not given sits at the mean of its corners, so that the corners alone give the
// bilinear map. Nodes are numbered x fastest: node (i, j) is offset i + j (numX + 1). Elements have 4
// nodes (counter-clockwise from the lower left) or 9 (corners, mid-sides, centre, on a grid of
// numX/2 x numY/2 elements; numX and numY even).
class Block2D {
  public:
    // definedPoints(p) is -1 for a block point p + 1 that was not given; coordinates holds row p for
    // point p + 1 (3 columns; the third is the interpolated z, 0 unless given).
    Block2D(int numX, int numY, const ID &definedPoints, const Matrix &coordinates, int numNodesPerElement);

    // 0 when the block can be generated; otherwise the constructor wrote why.
    int getErrorFlag() const { return errorFlag; }
    // The first corner (1-4) that was not given, 0 when all were.
    int getUndefinedCorner() const { return undefinedCorner; }

    // Position of grid node (i, j), 0 <= i <= numX, 0 <= j <= numY.
    const Vector &getNodalCoords(int i, int j);
    // Node offsets of element (i, j); with an error the last offsets are returned unchanged.
    const ID &getElementNodes(int i, int j);

  private:
    int numX, numY;
    double xl[3][9];
    Vector coordinates;
    ID elementNodes;
    int numNodes;
    int errorFlag;
    int undefinedCorner;
};

#endif
