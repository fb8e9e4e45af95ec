#ifndef QuadPatch_h
#define QuadPatch_h

#include "core/Matrix.h"
#include "material/section/geometry/Patch.h"

// General quadrilateral patch with vertices I, J, K, L (rows of a 4 x 2 matrix of (y, z)), divided
// nDivIJ x nDivJK in the natural coordinates of the bilinear map.
class QuadPatch : public Patch {
  public:
    QuadPatch(int matID, int nDivIJ, int nDivJK, const Matrix &vertCoord);

    void setMaterialID(int id) override { matID = id; }
    int getMaterialID() const override { return matID; }
    int getNumCells() const override { return nDivIJ * nDivJK; }
    Cell **getCells() const override;
    Patch *getCopy() const override;
    void Print(TVL_Stream &s, int flag = 0) const override;

    // True when two opposite sides cross or three vertices are collinear: no proper quadrilateral.
    bool isDegenerate() const;

  private:
    int matID;
    int nDivIJ, nDivJK;
    Matrix vertCoord;
};

#endif
