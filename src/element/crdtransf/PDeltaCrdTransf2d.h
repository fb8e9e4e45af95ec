#ifndef PDeltaCrdTransf2d_h
#define PDeltaCrdTransf2d_h

#include "element/crdtransf/LinearCrdTransf2d.h"

class Vector;
class Matrix;

// Plane frame transformation of the linear kinematics (fixed chord, rigid joint offsets) plus the
// P-Delta effect of the axial force N acting through the transverse drift D = vI - vJ:
//   end shears +-N D/L in the resisting force, geometric stiffness N/L in the tangent.
// ub = T ug with the constant 3x6 matrix
//   row 0: -c, -s, c oIy - s oIx, c, s, s oJx - c oJy
//   row 1: -s/L, c/L, 1 + a, s/L, -c/L, -b
//   row 2: -s/L, c/L, a, s/L, -c/L, 1 - b        a = (c oIx + s oIy)/L, b = (c oJx + s oJy)/L
// Displacements the nodes already carry at the first initialize become part of the reference state.
// The linear kinematics are those of LinearCrdTransf2d; the sensitivity operations are not offered.
class PDeltaCrdTransf2d : public LinearCrdTransf2d {
  public:
    PDeltaCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ);
    PDeltaCrdTransf2d(int tag, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    explicit PDeltaCrdTransf2d(int tag = 0);
    ~PDeltaCrdTransf2d() override;

    CrdTransf *getCopy2d() override;
    int update() override;

    const Vector &getBasicDisplSensitivity(int gradNumber, int flag) override;
    const Vector &getBasicDisplGradient(int gradNumber) override;
    const Vector &getGlobalResistingForceSensitivity(const Vector &pb, const Vector &p0) override;
    const Vector &getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0, int gradNumber) override;
    const Vector &getBasicTrialDispShapeSensitivity() override;
    bool hasShapeSensitivity() override;
    // the P-Delta terms have no shape derivative
    bool differentiatesNodeCoordinates() override { return false; }
    double getLengthGradient() override;
    double getInverseLengthGradient() override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;

    const char *classTypeName() const override { return "PDeltaCrdTransf2d"; }

  private:
    double transverseDrift;  // local transverse displacement of end I minus that of end J
};

#endif
