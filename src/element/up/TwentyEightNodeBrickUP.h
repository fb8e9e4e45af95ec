#ifndef TwentyEightNodeBrickUP_h
#define TwentyEightNodeBrickUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Mixed-order u-p brick: quadratic serendipity displacement on twenty nodes (3x3x3 Gauss points,
// one three-dimensional material copy each), trilinear pressure on the eight corners (2x2x2
// points). Corners carry (ux, uy, uz, p), mid-edge nodes (ux, uy, uz). The pressure is the velocity
// of its DOF:
//   K = [Ks 0; 0 0],  C = [C_R  -Q; -Q^T  -H],  M = [Ms 0; 0 -S],
//   Q_ab = int N_a,i Np_b (twenty-node derivatives, eight-node values, 2x2x2 points on the
//   twenty-node map), H_ab = int Np_a,i k_i Np_b,i, S_ab = int Np_a Np_b / bulk (corner map).
class TwentyEightNodeBrickUP : public Element {
  public:
    TwentyEightNodeBrickUP(int tag, const int nodeTags[20], NDMaterial &m, double bulk, double fluidDensity,
                           double kx, double ky, double kz, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    // The empty form the broker makes before a receive.
    TwentyEightNodeBrickUP();
    ~TwentyEightNodeBrickUP() override;

    const char *classTypeName() const override { return "TwentyEightNodeBrickUP"; }

    bool hasMaterials() const { return materials != nullptr; }
    // Creation check: corners with 4 DOFs, the other nodes with 3, det J positive at every point.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 20; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 68; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;

    // Record: a Vector of 13 (tag, fluid density, b1, b2, b3, the four Rayleigh factors, fluid bulk
    // modulus, kx, ky, kz), an ID of 74 (material class tags, material database tags, node tags),
    // then the materials.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // global shape tables from the coordinates x: twenty-node at the 27 points (dVu), eight-node at
    // the 8 points (dVp, corner map), twenty-node at the 8 points (dVq); false for det J <= 0
    bool mapShapes(const double x[20][3]);
    void coordinates(double x[20][3]) const;
    // The tables of the element's nodes, formed when first asked for after setDomain or a receive and
    // kept (the undeformed coordinates only).
    void keepShape();
    void geometryChanged();
    // The solid and fluid node-pair masses for the point densities of now, and the coupling and
    // permeability node-pair sums for the permeabilities of now, formed again when those change.
    void keepMassBlocks();
    void keepCouplingBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;
    void formStiffness(bool initial, Matrix &into);

    NDMaterial **materials;
    ID nodeTags;
    Node *nodes[20];
    Vector inertiaLoad;
    double bodyForce[3];
    double appliedBodyForce[3];
    int useAppliedBodyForce;
    double fluidDensity, fluidBulk, perm[3];
    Matrix *initialStiffness;

    // shared by every TwentyEightNodeBrickUP: a result is valid until the next call on any of them
    static double naturalU[4][20][27], naturalP[4][20][27], naturalQ[4][20][27], weightU[27], weightP[27];
    static bool tablesReady;
    double shapeU[27][4][20], dVu[27];  // point, (N,x, N,y, N,z, N), node
    double shapeP[8][4][8], dVp[8];
    double shapeQ[8][4][20], dVq[8];
    bool shapeFormed = false;
    double solidMass[20][20], fluidMass[8][8];
    double massDensities[27];
    bool massFormed = false;
    double coupling[3][20][8], permeability[8][8];
    double couplingPermeability[3];
    bool couplingFormed = false;
    PointTangentRecord committedTangents;
    static Matrix resultMatrix;
    static Matrix dampWork;
    static Vector resultVector;
};

#endif
