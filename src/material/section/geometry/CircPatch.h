#ifndef CircPatch_h
#define CircPatch_h

#include "core/Vector.h"
#include "material/section/geometry/Patch.h"

// Annular sector centred at (yc, zc) between intRad and extRad, from initAng to finalAng (degrees from
// +y towards +z), divided nDivCirc x nDivRad into straight-sided (chord) cells.
class CircPatch : public Patch {
  public:
    CircPatch(int matID, int nDivCirc, int nDivRad, const Vector &centerPosition, double intRad, double extRad,
              double initAng, double finalAng);

    void setMaterialID(int id) override { matID = id; }
    int getMaterialID() const override { return matID; }
    int getNumCells() const override { return nDivCirc * nDivRad; }
    Cell **getCells() const override;
    Patch *getCopy() const override;
    void Print(TVL_Stream &s, int flag = 0) const override;

  private:
    int matID;
    int nDivCirc, nDivRad;
    Vector centerPosition;
    double intRad, extRad, initAng, finalAng;
};

#endif
