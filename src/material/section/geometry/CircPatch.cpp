/*
 * Divides a ring sector into rings and angular steps and builds one four-cornered cell for each
 * combination. The angles stay in degrees as given and are converted to radians when the cells are
 * made.
 */
#include "material/section/geometry/CircPatch.h"

#include <cmath>
#include <new>

#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "material/section/geometry/QuadCell.h"

CircPatch::CircPatch(int id, int nCirc, int nRad, const Vector &c, double ri, double ro, double a0, double a1)
    : matID(id), nDivCirc(nCirc), nDivRad(nRad), centerPosition(c), intRad(ri), extRad(ro), initAng(a0),
      finalAng(a1) {}

Cell **CircPatch::getCells() const {
    // Keeps the divisions below away from zero and the array size positive.
    if (nDivRad <= 0 || nDivCirc <= 0)
        return nullptr;
    // The patch keeps no pointer to the array or its cells, so both belong to the caller.
    Cell **cells = new (std::nothrow) Cell *[getNumCells()];
    if (cells == nullptr)
        return nullptr;
    double pi = std::acos(-1.0);
    double theta0 = pi * initAng / 180.0;
    double dTheta = (pi * finalAng / 180.0 - theta0) / nDivCirc;
    double dRad = (extRad - intRad) / nDivRad;
    double yc = centerPosition(0), zc = centerPosition(1);
    Matrix v(4, 2);
    for (int j = 0; j < nDivRad; j++) {
        double rIn = intRad + j * dRad, rOut = rIn + dRad;
        for (int k = 0; k < nDivCirc; k++) {
            double tA = theta0 + k * dTheta, tB = tA + dTheta;
            // Corners run inner B, inner A, outer A, outer B, which is counterclockwise for a
            // positive sweep. Straight edges lose some area: one cell from radius 1 to 2 over 90
            // degrees has 1.5, against about 2.36 for the true sector.
            v(0, 0) = yc + rIn * std::cos(tB);
            v(0, 1) = zc + rIn * std::sin(tB);
            v(1, 0) = yc + rIn * std::cos(tA);
            v(1, 1) = zc + rIn * std::sin(tA);
            v(2, 0) = yc + rOut * std::cos(tA);
            v(2, 1) = zc + rOut * std::sin(tA);
            v(3, 0) = yc + rOut * std::cos(tB);
            v(3, 1) = zc + rOut * std::sin(tB);
            cells[j * nDivCirc + k] = new (std::nothrow) QuadCell(v);
        }
    }
    return cells;
}

Patch *CircPatch::getCopy() const {
    return new CircPatch(matID, nDivCirc, nDivRad, centerPosition, intRad, extRad, initAng, finalAng);
}

void CircPatch::Print(TVL_Stream &s, int) const {
    s << "\nPatch Type: CircPatch";
    s << "\nMaterial Id: " << matID;
    s << "\nNumber of subdivisions in the radial direction: " << nDivRad;
    s << "\nNumber of subdivisions in the circunferential direction: " << nDivCirc;
    s << "\nCenter Position: " << centerPosition;
    s << "\nInternal Radius: " << intRad << "\tExternal Radius: " << extRad;
    s << "\nInitial Angle: " << initAng << "\tFinal Angle: " << finalAng;
}
