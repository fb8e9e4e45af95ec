#ifndef LinearCrdTransf3d_h
#define LinearCrdTransf3d_h

#include "element/crdtransf/CrdTransf.h"

class Vector;
class Matrix;

// Small-displacement space frame transformation. Local axes fixed at initialize:
//   x along the chord between the (offset) element ends, y = v x x / |v x x|, z = x x y,
// v the vector in the local x-z plane given to geomTransf. Rigid joint offsets o (global axes) move the
// element ends: u_end = u_node + theta x o. Displacements the nodes carry at the first initialize
// become part of the reference geometry. ub = A T ug with A the 6x12 local-to-basic map.
class LinearCrdTransf3d : public CrdTransf {
  public:
    LinearCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector *rigJntOffsetI = nullptr,
                      const Vector *rigJntOffsetJ = nullptr);
    LinearCrdTransf3d(int tag, const Vector &vecInLocXZPlane, const Vector &rigJntOffsetI,
                      const Vector &rigJntOffsetJ);
    LinearCrdTransf3d();
    ~LinearCrdTransf3d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy3d() override;
    int getDimension() const override { return 3; }
    int getLocalAxes(Vector &xAxis, Vector &yAxis, Vector &zAxis) override;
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
    const Vector &getBasicDisplGradient(int gradNumber) override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;
    const Matrix &getInitialGlobalStiffMatrix(const Matrix &basicStiff) override;

    const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) override;
    const Vector &getPointGlobalDisplFromBasic(double xi, const Vector &basicDisps) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    const char *classTypeName() const override { return "LinearCrdTransf3d"; }

  protected:
    // For a derived transformation: its own class tag, and the class name its messages carry.
    LinearCrdTransf3d(int classTag, const char *className);
    // tag, the vector in the local x-z plane and the rigid joint offsets, as the public constructors take
    void setUp(int tag, const Vector &vecInLocXZPlane, const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    int defaultGradientSize(bool global) const override { return global ? 12 : 6; }
    // The geometry (nodes, offsets, axes, length) and the start displacements, once read, into a fresh
    // copy: the copy measures its length and deformations from the same start.
    void copyGeometryTo(LinearCrdTransf3d &copy) const;
    void printOffsets(TVL_Stream &s) const;
    // pg from pb and p0; with chordDelta != nullptr (Dy, Dz) the end shears +-N D/L are added.
    const Vector &globalForce(const Vector &pb, const Vector &p0, const double *chordDelta) const;
    // kg = T^T kb T
    void globalStiff(const Matrix &kb, Matrix &kg) const;
    // x_g of a local point; the element end at the node's start position plus the offset when asked
    const Vector &pointGlobalCoord(const Vector &xl, bool withStartDisp) const;
    static void rowTimesOffset(const double *row, const double *offset, double *rW);

    Node *nodeI;
    Node *nodeJ;
    double *nodeIOffset;
    double *nodeJOffset;
    double R[3][3];
    double vxz[3];  // the given vector in the local x-z plane: each initialize orients from it
    double L;
    double *startDispI;
    double *startDispJ;
    bool startDispChecked;

  private:
    void setOffsets(const Vector *rigJntOffsetI, const Vector *rigJntOffsetJ);
    int computeElemtLengthAndOrien();
    // local end displacements ul (12) from two 6-entry node vectors
    void localDisps(const double *dI, const double *dJ, double ul[12]) const;
    const Vector &basicFrom(const Vector &dI, const Vector &dJ, Vector &result, bool subtractStart) const;
    void formT(double T[6][12]) const;

    const char *className;
};

#endif
