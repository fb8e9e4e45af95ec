/*
 * Computes the signed area and centroid of a straight-sided quadrilateral by summing closed-form
 * integrals over its four edges.
 */
#include "material/section/geometry/QuadCell.h"

#include "core/TVL_Stream.h"

QuadCell::QuadCell(const Matrix &v) : vertCoord(v), centroid(2) {}

double QuadCell::getArea() const {
    double a = 0.0;
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        a += (vertCoord(i, 0) + vertCoord(j, 0)) * (vertCoord(j, 1) - vertCoord(i, 1));
    }
    return 0.5 * a;
}

const Vector &QuadCell::getCentroidPosition() {
    double area = getArea();
    double sy = 0.0, sz = 0.0;
    for (int a = 0; a < 4; a++) {
        int b = (a + 1) % 4;
        double ya = vertCoord(a, 0), za = vertCoord(a, 1);
        double dy = vertCoord(b, 0) - ya, dz = vertCoord(b, 1) - za;
        // m is the exact mean of y z along the edge from a to b.
        double m = ya * za + (ya * dz + za * dy) / 2.0 + dy * dz / 3.0;
        sy += m * dy;
        sz += m * dz;
    }
    // The signs follow from Green's theorem. The area must stay signed: a clockwise corner order
    // flips the integrals and the area together, so the quotients keep their value.
    centroid(0) = -sy / area;
    centroid(1) = sz / area;
    return centroid;
}

void QuadCell::Print(TVL_Stream &s, int) const {
    s << "\nCell Type: QuadCell";
    s << "\nVertex Coordinates: " << vertCoord;
}
