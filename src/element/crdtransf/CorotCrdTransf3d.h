#ifndef CorotCrdTransf3d_h
#define CorotCrdTransf3d_h

#include "core/Vector.h"
#include "element/crdtransf/CrdTransf.h"

class Matrix;

// Corotational space frame transformation: large displacements and rotations, small deformations.
// Each end carries a nodal triad (a unit quaternion advanced by the node's rotation increments,
// q <- q(d alpha) * q). The element frame follows the deformed chord e1 = c/|c| and the mean of the two
// triads (r1, r2, r3): e2 = r2 - (r2.e1)(e1 + r1)/2, e3 = r3 - (r3.e1)(e1 + r1)/2. Natural deformations:
//   theta = asin((ra.eb - rb.ea)/2) for the three rotations of each triad, and the chord elongation;
// a fixed permutation gives the six basic deformations. Forces are T^T pb with T = d(natural)/d(ug);
// the tangent adds the second derivative of the natural deformations contracted with the forces.
// Rigid joint offsets rotate with their nodal triad: u_end = u + (R - I) o; member-load reactions act
// along the current element axes.
class CorotCrdTransf3d : public CrdTransf {
  public:
    CorotCrdTransf3d(int tag, const Vector *vecInLocXZPlane, const Vector *rigJntOffsetI = nullptr,
                     const Vector *rigJntOffsetJ = nullptr);
    CorotCrdTransf3d();
    ~CorotCrdTransf3d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy3d() override;
    int getDimension() const override { return 3; }
    int getLocalAxes(Vector &xAxis, Vector &yAxis, Vector &zAxis) override;
    int initialize(Node *nodeIPointer, Node *nodeJPointer) override;
    int update() override;
    double getUndeformedLength() override { return undeformedLength; }
    double getCurrentLength() override { return currentLength; }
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
    const char *classTypeName() const override { return "CorotCrdTransf3d"; }

  protected:
    int defaultGradientSize(bool global) const override { return global ? 12 : 6; }

  private:
    void formTransfMatrix();
    void refresh();
    void formInitialTransf();
    void setInitialTriads();
    void endForceTransfer(double pg[12]) const;

    Node *nodeI;
    Node *nodeJ;
    double vAxis[3];
    double nodeIOffset[3];
    double nodeJOffset[3];
    bool hasOffsets;
    double localXAxis[3];
    double undeformedLength;
    double currentLength;
    double initialFrame[3][3];  // columns: undeformed local x, y, z
    double triadQuatI[4], triadQuatJ[4];
    double committedTriadQuatI[4], committedTriadQuatJ[4];
    double lastRotationI[3], lastRotationJ[3];
    double naturalDefo[7];
    double committedNaturalDefo[7];
    double previousNaturalDefo[7];
    double currentOffsetI[3], currentOffsetJ[3];  // offsets rotated by the nodal triads
    double initialTransf[6][12];                  // basic deformations of small end displacements at the start
    double *startDispI;
    double *startDispJ;
    bool startDispChecked;
    bool stateReceived;  // the committed state came from a record: the next initialize keeps it
};

#endif
