#ifndef LinearCrdTransf2d_h
#define LinearCrdTransf2d_h

#include "element/crdtransf/CrdTransf.h"

class Vector;
class Matrix;

// Small-displacement plane frame transformation with rigid joint offsets. The geometry is fixed at
// initialize; ub = T ug with the constant 3x6 matrix
//   row 0: -c, -s, c oIy - s oIx, c, s, s oJx - c oJy
//   row 1: -s/L, c/L, 1 + a, s/L, -c/L, -b
//   row 2: -s/L, c/L, a, s/L, -c/L, 1 - b        a = (c oIx + s oIy)/L, b = (c oJx + s oJy)/L
// Displacements the nodes already carry at the first initialize become part of the reference state.
class LinearCrdTransf2d : public CrdTransf {
  public:
    LinearCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ);
    LinearCrdTransf2d(int tag, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    explicit LinearCrdTransf2d(int tag = 0);
    ~LinearCrdTransf2d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy2d() override;
    int getDimension() const override { return 2; }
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

    const Vector &getBasicDisplSensitivity(int gradNumber, int flag) override;
    const Vector &getBasicDisplGradient(int gradNumber) override;
    const Vector &getGlobalResistingForceSensitivity(const Vector &pb, const Vector &p0) override;
    const Vector &getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0, int gradNumber) override;
    const Vector &getBasicTrialDispShapeSensitivity() override;
    bool hasShapeSensitivity() override;
    // without rigid joint offsets
    bool differentiatesNodeCoordinates() override { return jointOffsetI == nullptr && jointOffsetJ == nullptr; }
    double getLengthGradient() override;
    double getInverseLengthGradient() override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;
    const Matrix &getInitialGlobalStiffMatrix(const Matrix &basicStiff) override;

    const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) override;
    const Vector &getPointGlobalDisplFromBasic(double xi, const Vector &basicDisps) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    const char *classTypeName() const override { return "LinearCrdTransf2d"; }

    // Derivatives dc, ds, d(1/L), d(s/L) and d(c/L) of a chord of length L and direction (c, s) by the
    // coordinate its end nodes report as active (code 1 X, 2 Y; node J decides when both report one);
    // false, and zeros, when neither does.
    static bool chordCoordinateDerivatives(int codeI, int codeJ, double L, double c, double s, double &dc, double &ds,
                                           double &dk, double &dsL, double &dcL);
    // The derivative of R^T pl, the local end forces pl turned to global axes, with the chord's
    // direction cosines (dc, ds) and with V = e/L (dk = d(1/L)); entries 2 and 5 (the moments) untouched.
    static void chordForceRotationDerivative(const double pl[6], double e, double c, double s, double dc, double ds,
                                             double dk, Vector &r);

  protected:
    // For a derived transformation: its own class tag, and the class name its messages carry.
    LinearCrdTransf2d(int tag, int classTag, const char *className);
    void setOffsets(const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    int defaultGradientSize(bool global) const override { return global ? 6 : 3; }
    // The geometry (nodes, offsets, direction, length) and the start displacements, once read, into a
    // fresh copy: the copy measures its length and deformations from the same start.
    void copyGeometryTo(LinearCrdTransf2d &copy) const;
    // pg from pb and p0; with shear != nullptr, *shear is added to the local end-I transverse force and
    // taken from the end-J one.
    const Vector &globalForce(const Vector &pb, const Vector &p0, const double *shear) const;
    // kg = T^T kb T + n g g^T (the second term only for g != nullptr and n != 0).
    const Matrix &globalStiff(const Matrix &kb, double n, const double *g) const;

    Node *endNodeI;
    Node *endNodeJ;
    double *jointOffsetI;
    double *jointOffsetJ;
    double cosAlpha;
    double sinAlpha;
    double length;
    double *initialDispI;
    double *initialDispJ;
    bool initialDispRead;

  private:
    int computeElemtLengthAndOrien();
    void formT(double T[3][6]) const;
    const Vector &basicFrom(const Vector &dI, const Vector &dJ, Vector &result, bool subtractInitial) const;
    // Coordinate derivatives of the direction cosines: dc, ds, d(1/L), d(s/L), d(c/L) (node J decides).
    bool coordinateDerivatives(double &dc, double &ds, double &dk, double &dsL, double &dcL);
    void offsetWarning() const;

    const char *className;
};

#endif
