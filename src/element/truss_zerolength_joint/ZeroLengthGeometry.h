#ifndef ZeroLengthGeometry_h
#define ZeroLengthGeometry_h

class Matrix;
class Node;
class Vector;

// Geometry shared by the zero-length elements.
class ZeroLengthGeometry {
  public:
    // Local axes as the rows of T (3 x 3): x, y = (x cross yprime) cross x, z = x cross y, each normalised.
    // 0, or -1 when a vector does not have 3 entries, -2 when x and yprime give no plane.
    static int orientation(const Vector &x, const Vector &yprime, Matrix &T);
    // Distance L of the two nodes and whether it exceeds the tolerance 1e-6 max(|X1|, |X2|).
    static bool apartBeyondTolerance(Node *end1, Node *end2, double &L);
};

#endif
