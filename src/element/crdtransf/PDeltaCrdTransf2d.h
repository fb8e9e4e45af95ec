#ifndef PDeltaCrdTransf2d_h
#define PDeltaCrdTransf2d_h

#include "element/crdtransf/CrdTransf.h"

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
class PDeltaCrdTransf2d : public CrdTransf {
  public:
    PDeltaCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ);
    PDeltaCrdTransf2d(int tag, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    explicit PDeltaCrdTransf2d(int tag = 0);
    ~PDeltaCrdTransf2d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy2d() override;
    int initialize(Node *nodeIPointer, Node *nodeJPointer) override;
    int update() override;
    double getUndeformedLength() override;
    double getCurrentLength() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Vector &getBasicTrialDisp() override;
    const Vector &getBasicIncrDisp() override;
    const Vector &getBasicIncrDeltaDisp() override;
    const Vector &getBasicTrialVel() override;
    const Vector &getBasicTrialAccel() override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;
    const Matrix &getInitialGlobalStiffMatrix(const Matrix &basicStiff) override;

    const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) override;
    const Vector &getPointGlobalDisplFromBasic(double xi, const Vector &basicDisps) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    const char *classTypeName() const override { return "PDeltaCrdTransf2d"; }

  protected:
    int defaultGradientSize(bool global) const override { return global ? 6 : 3; }

  private:
    void setOffsets(const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    int computeElemtLengthAndOrien();
    void formT(double T[3][6]) const;
    const Vector &basicFrom(const Vector &dI, const Vector &dJ, Vector &result, bool subtractInitial) const;

    Node *endNodeI;
    Node *endNodeJ;
    double *jointOffsetI;
    double *jointOffsetJ;
    double cosAlpha;
    double sinAlpha;
    double length;
    double transverseDrift;  // local transverse displacement of end I minus that of end J
    double *initialDispI;
    double *initialDispJ;
    bool initialDispRead;
};

#endif
