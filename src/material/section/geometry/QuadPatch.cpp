/*
 * Splits a four-cornered region into nDivIJ x nDivJK quadrilateral cells by mapping a regular grid
 * on the square [-1, 1] x [-1, 1] through the bilinear shape functions of the four vertices. Each
 * mapped grid square becomes one QuadCell. isDegenerate is a separate test that getCells does not
 * run itself, so a caller has to ask for it.
 */
#include "material/section/geometry/QuadPatch.h"

#include <new>

#include "core/TVL_Stream.h"
#include "material/section/geometry/QuadCell.h"

QuadPatch::QuadPatch(int id, int nIJ, int nJK, const Matrix &v) : matID(id), nDivIJ(nIJ), nDivJK(nJK), vertCoord(v) {}

Cell **QuadPatch::getCells() const {
    if (nDivIJ <= 0 || nDivJK <= 0)
        return nullptr;
    Cell **cells = new (std::nothrow) Cell *[getNumCells()];
    if (cells == nullptr)
        return nullptr;
    double dXi = 2.0 / nDivIJ, dEta = 2.0 / nDivJK;
    Matrix cellCoord(4, 2);
    for (int d = 0; d < nDivJK; d++) {
        for (int j = 0; j < nDivIJ; j++) {
            // Corners follow the same circular order as the patch vertices. With nDivIJ = 2, dXi
            // is 1 and j = 1 spans xi from 0 to 1.
            double xi[4] = {j * dXi - 1.0, (j + 1) * dXi - 1.0, (j + 1) * dXi - 1.0, j * dXi - 1.0};
            double eta[4] = {d * dEta - 1.0, d * dEta - 1.0, (d + 1) * dEta - 1.0, (d + 1) * dEta - 1.0};
            for (int c = 0; c < 4; c++) {
                double N[4] = {(1 - xi[c]) * (1 - eta[c]) / 4, (1 + xi[c]) * (1 - eta[c]) / 4,
                               (1 + xi[c]) * (1 + eta[c]) / 4, (1 - xi[c]) * (1 + eta[c]) / 4};
                double y = 0.0, z = 0.0;
                for (int v = 0; v < 4; v++) {
                    y += N[v] * vertCoord(v, 0);
                    z += N[v] * vertCoord(v, 1);
                }
                cellCoord(c, 0) = y;
                cellCoord(c, 1) = z;
            }
            // The IJ index runs fastest: with nDivIJ = 3, d = 1 and j = 2 fill slot 5. A failed
            // allocation of the cell object leaves null in its slot.
            cells[d * nDivIJ + j] = new (std::nothrow) QuadCell(cellCoord);
        }
    }
    return cells;
}

// Twice the signed area of triangle abc: positive when a, b, c turn counterclockwise, zero when
// they are collinear.
static double cross(double ay, double az, double by, double bz, double cy, double cz) {
    return (by - ay) * (cz - az) - (bz - az) * (cy - ay);
}

// Proper crossing of segments p1p2 and p3p4.
static bool segmentsCross(const Matrix &v, int p1, int p2, int p3, int p4) {
    double d1 = cross(v(p3, 0), v(p3, 1), v(p4, 0), v(p4, 1), v(p1, 0), v(p1, 1));
    double d2 = cross(v(p3, 0), v(p3, 1), v(p4, 0), v(p4, 1), v(p2, 0), v(p2, 1));
    double d3 = cross(v(p1, 0), v(p1, 1), v(p2, 0), v(p2, 1), v(p3, 0), v(p3, 1));
    double d4 = cross(v(p1, 0), v(p1, 1), v(p2, 0), v(p2, 1), v(p4, 0), v(p4, 1));
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool QuadPatch::isDegenerate() const {
    if (segmentsCross(vertCoord, 0, 1, 2, 3) || segmentsCross(vertCoord, 1, 2, 3, 0))
        return true;
    // Signed area of the whole quadrilateral: zero means no area to divide.
    double a = 0.0;
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        a += (vertCoord(i, 0) + vertCoord(j, 0)) * (vertCoord(j, 1) - vertCoord(i, 1));
    }
    // a is twice the signed area; the half is dropped because the value is just compared with
    // zero.
    return a == 0.0;
}

Patch *QuadPatch::getCopy() const { return new QuadPatch(matID, nDivIJ, nDivJK, vertCoord); }

void QuadPatch::Print(TVL_Stream &s, int) const {
    s << "\nPatch Type: QuadPatch";
    s << "\nMaterial Id: " << matID;
    s << "\nNumber of subdivisions in the IJ direction: " << nDivIJ;
    s << "\nNumber of subdivisions in the JK direction: " << nDivJK;
    s << "\nVertex Coordinates: " << vertCoord;
}
