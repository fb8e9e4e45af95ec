#ifndef LinearCrdTransf2dInt_h
#define LinearCrdTransf2dInt_h

#include "element/crdtransf/CrdTransf.h"

class Vector;
class Matrix;

// Small-displacement plane transformation of the shear-flexure interaction beam: the geometry and the
// basic system of the linear transformation (ub = T ug, pg = T^T pb, Kg = T^T kb T, joint offsets
// included), measured from the nodes' coordinates alone (displacements the nodes carry before the
// element exists count as deformation), and four direct rotations between local chord axes and global
// axes (offsets not applied) for the element's own local quantities.
class LinearCrdTransf2dInt : public CrdTransf {
  public:
    LinearCrdTransf2dInt(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ);
    LinearCrdTransf2dInt();
    ~LinearCrdTransf2dInt() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy2d() override;
    int getDimension() const override { return 2; }
    int initialize(Node *nodeIPointer, Node *nodeJPointer) override;
    int update() override { return 0; }
    double getUndeformedLength() override { return length; }
    double getCurrentLength() override { return length; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }

    const Vector &getBasicTrialDisp() override;
    const Vector &getBasicIncrDisp() override;
    const Vector &getBasicIncrDeltaDisp() override;
    const Vector &getBasicTrialVel() override;
    const Vector &getBasicTrialAccel() override;
    const Vector &getBasicDisplGradient(int gradNumber) override;
    // d pg / dh at fixed pb (without member loads) and d ub / dh at fixed displacements, h the node
    // coordinate that an end node reports as active; zeros without one
    const Vector &getGlobalResistingForceSensitivity(const Vector &pb, const Vector &p0) override;
    const Vector &getBasicTrialDispShapeSensitivity() override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;
    const Matrix &getInitialGlobalStiffMatrix(const Matrix &basicStiff) override;

    const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) override;
    const Vector &getPointGlobalDisplFromBasic(double xi, const Vector &basicDisps) override;

    // local chord axes <-> global axes, without joint offsets
    const Vector &getLocalTrialDisplacements();
    const Vector &getGlobalForceFromLocal(const Vector &pl);
    const Matrix &getGlobalTangentFromLocal(const Matrix &kl);
    const Matrix &getGlobalInitialTangentFromLocal(const Matrix &kl);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    const char *classTypeName() const override { return "LinearCrdTransf2dInt"; }

  protected:
    int defaultGradientSize(bool global) const override { return global ? 6 : 3; }

  private:
    int computeElemtLengthAndOrien();
    void formT(double T[3][6]) const;
    const Vector &basicFrom(const Vector &dI, const Vector &dJ, Vector &result) const;
    void rotate(const Matrix &kl, Matrix &kg) const;
    bool coordinateDerivatives(double &dc, double &ds, double &dk, double &dsL, double &dcL) const;

    Node *endNodeI;
    Node *endNodeJ;
    double offsetI[2];
    double offsetJ[2];
    bool hasOffsetI, hasOffsetJ;
    double cosAlpha, sinAlpha, length;
};

#endif
