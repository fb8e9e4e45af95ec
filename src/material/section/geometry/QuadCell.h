#ifndef QuadCell_h
#define QuadCell_h

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/geometry/Cell.h"

// Straight-sided quadrilateral cell, corners in rows of a 4 x 2 (y, z) matrix.
// Signed area A = 1/2 sum (y_i + y_i+1)(z_i+1 - z_i) (positive counterclockwise); the centroid comes
// from edge integrals of y z and is independent of the orientation.
class QuadCell : public Cell {
  public:
    explicit QuadCell(const Matrix &vertCoord);
    double getArea() const override;
    const Vector &getCentroidPosition() override;
    void Print(TVL_Stream &s, int flag = 0) const override;
    const Matrix &getVertCoords() const { return vertCoord; }

  private:
    Matrix vertCoord;
    Vector centroid;
};

#endif
