#ifndef PDeltaCrdTransf3d_h
#define PDeltaCrdTransf3d_h

#include "element/crdtransf/LinearCrdTransf3d.h"

class Vector;
class Matrix;

// Space frame transformation of the linear kinematics plus the P-Delta effect of the axial force N
// acting through the chord deltas Dy, Dz (end I minus end J, local axes): end shears +-N D/L in the
// resisting force and the geometric stiffness N/L on the transverse translations. Local axes fixed:
//   x along the chord between the (offset) element ends, y = v x x / |v x x|, z = x x y,
// v the vector in the local x-z plane given to geomTransf. Rigid joint offsets o (global axes) move the
// element ends: u_end = u_node + theta x o. Displacements the nodes carry at the first initialize
// become part of the reference geometry. ub = A T ug with A the 6x12 local-to-basic map.
// The linear kinematics are those of LinearCrdTransf3d; the sensitivity operations are not offered.
class PDeltaCrdTransf3d : public LinearCrdTransf3d {
  public:
    PDeltaCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector *rigJntOffsetI = nullptr,
                      const Vector *rigJntOffsetJ = nullptr);
    PDeltaCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector &rigJntOffsetI,
                      const Vector &rigJntOffsetJ);
    PDeltaCrdTransf3d();
    ~PDeltaCrdTransf3d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy3d() override;
    int update() override;

    const Vector &getBasicDisplGradient(int gradNumber) override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;

    const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) override;

    const char *classTypeName() const override { return "PDeltaCrdTransf3d"; }

  private:
    double chordDeltaY;  // local y (and z) displacement of end I minus that of end J, last update
    double chordDeltaZ;
};

#endif
