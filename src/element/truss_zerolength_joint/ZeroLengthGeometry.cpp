/*
 * Builds an orthonormal local frame from two direction vectors and measures the distance between
 * two nodes, so that the zero-length elements share one orientation rule and one coincidence test.
 */
#include "element/truss_zerolength_joint/ZeroLengthGeometry.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/SmallMatrix.h"
#include "core/Vector.h"
#include "domain/Node.h"

int ZeroLengthGeometry::orientation(const Vector &x, const Vector &yp, Matrix &T) {
    if (x.Size() != 3 || yp.Size() != 3)
        return -1;
    double xv[3] = {x(0), x(1), x(2)};
    double yv[3] = {yp(0), yp(1), yp(2)};
    // the products below within the range of a double for vectors of any length
    SmallMatrix::scaleToUnitOrder<3>(xv);
    SmallMatrix::scaleToUnitOrder<3>(yv);
    const double z[3] = {xv[1] * yv[2] - xv[2] * yv[1], xv[2] * yv[0] - xv[0] * yv[2], xv[0] * yv[1] - xv[1] * yv[0]};
    const double y[3] = {z[1] * xv[2] - z[2] * xv[1], z[2] * xv[0] - z[0] * xv[2], z[0] * xv[1] - z[1] * xv[0]};
    const double xn = std::sqrt(xv[0] * xv[0] + xv[1] * xv[1] + xv[2] * xv[2]);
    const double yn = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    const double zn = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    // Parallel vectors, or one of zero length, leave z at zero: x = (1, 0, 0) with yprime = (2, 0,
    // 0) does. T is still untouched when this returns.
    if (xn == 0.0 || yn == 0.0 || zn == 0.0)
        return -2;
    for (int i = 0; i < 3; i++) {
        T(0, i) = xv[i] / xn;
        T(1, i) = y[i] / yn;
        T(2, i) = z[i] / zn;
    }
    return 0;
}

bool ZeroLengthGeometry::apartBeyondTolerance(Node *end1, Node *end2, double &L) {
    const Vector &x1 = end1->getCoordinates();
    const Vector &x2 = end2->getCoordinates();
    double L2 = 0.0, n1 = 0.0, n2 = 0.0;
    for (int i = 0; i < x1.Size() && i < x2.Size(); i++) {
        L2 += (x1(i) - x2(i)) * (x1(i) - x2(i));
        n1 += x1(i) * x1(i);
        n2 += x2(i) * x2(i);
    }
    L = std::sqrt(L2);
    // The limit grows with the farther node's distance from the origin: at 1000, a gap of 0.0005
    // stays below about 0.001 and counts as coincident.
    return L > 1e-6 * std::sqrt(n1 > n2 ? n1 : n2);
}
