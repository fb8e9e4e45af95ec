#ifndef Block3D_h
#define Block3D_h

#include "core/ID.h"
#include "core/Vector.h"

class Matrix;

// Structured mesh of a curved hexahedral block: the (numX + 1)(numY + 1)(numZ + 1) grid nodes at
// xi = (2 / numX) i - 1 (and likewise eta, zeta) are mapped through the triquadratic Lagrange functions
// of the 27 block points:
//    1-4 bottom corners (zeta = -1, counter-clockwise from (-1,-1)), 5-8 top corners,
//    9-12 mid-height of the vertical edges 1-5, 2-6, 3-7, 4-8,
//    13-16 mid-sides of the bottom, 17 bottom centre, 18-21 mid-sides of the top, 22 top centre,
//    23-26 centres of the side faces 1-2-6-5, 2-3-7-6, 3-4-8-7, 4-1-5-8, 27 the centre.
// A point that is not given sits at the mean of its corners. Nodes are numbered x fastest, then y,
// then z; the eight-node elements list the bottom face counter-clockwise, then the top face.
class Block3D {
  public:
    Block3D(int numX, int numY, int numZ, const ID &definedPoints, const Matrix &coordinates);
    virtual ~Block3D() = default;

    // The first corner (1-8) that was not given, 0 when all were.
    int getUndefinedCorner() const { return undefinedCorner; }

    const Vector &getNodalCoords(int i, int j, int k);
    const ID &getElementNodes(int i, int j, int k);

  private:
    int numX, numY, numZ;
    double xl[3][27];
    Vector coordinates;
    ID elementNodes;
    int undefinedCorner;
};

#endif
