#ifndef NineFourNodeQuadUP_h
#define NineFourNodeQuadUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Mixed-order u-p quadrilateral for plane strain: biquadratic displacement on nine nodes (3x3 Gauss
// points, one material copy each), bilinear pressure on the four corners (2x2 points). Corners carry
// (ux, uy, p), mid-side and centre nodes (ux, uy). As in the equal-order element the pressure is
// the velocity of its DOF:
//   K = [Ks 0; 0 0],  C = [C_R  -Q; -Q^T  -H],  M = [Ms 0; 0 -S],
//   Q_ab = int N_a,i Np_b (nine-node derivatives, four-node values, 2x2 points on the nine-node map),
//   H_ab = int (kx Np_a,x Np_b,x + ky Np_a,y Np_b,y),  S_ab = int Np_a Np_b / bulk (corner map).
// The mixed order satisfies the inf-sup condition: no pressure checkerboard in the undrained limit.
class NineFourNodeQuadUP : public Element {
  public:
    NineFourNodeQuadUP(int tag, const int nodeTags[9], NDMaterial &m, const char *type, double thickness,
                       double bulk, double fluidDensity, double kx, double ky, double b1 = 0.0, double b2 = 0.0);
    // The empty form the broker makes before a receive.
    NineFourNodeQuadUP();
    ~NineFourNodeQuadUP() override;

    const char *classTypeName() const override { return "NineFourNodeQuadUP"; }

    bool hasMaterials() const { return materials != nullptr; }
    // Creation check: corners with 3 DOFs, the other nodes with 2, det J positive at every point.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 9; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 22; }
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

    // Record: a Vector of 13 (tag, thickness, fluid density, b1, b2, an unused 0, the four Rayleigh
    // factors, fluid bulk modulus, kx, ky), an ID of 27 (material class tags, material database
    // tags, node tags), then the materials.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The integration-point materials, in integration-point order (read by the liquefaction springs).
    int getNumMaterials() const { return 9; }
    NDMaterial *getMaterial(int i) const { return materials[i]; }

  private:
    // global shape tables from the coordinates xy: nine-node at the 3x3 points (dVu), four-node at
    // the 2x2 points (dVp, corner map), nine-node at the 2x2 points (dVq); false for det J <= 0
    bool mapShapes(const double xy[9][2], double thickness);
    void coordinates(double xy[9][2]) const;
    // The tables of the element's nodes, formed when first asked for after setDomain or a receive and
    // kept (the undeformed coordinates and the thickness only).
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
    Node *nodes[9];
    Vector inertiaLoad;
    double bodyForce[2];
    double appliedBodyForce[2];
    int useAppliedBodyForce;
    double thickness, fluidDensity, fluidBulk, perm[2];
    Matrix *initialStiffness;

    double shapeU[9][3][9], dVu[9];  // point, (N,x, N,y, N), node
    double shapeP[4][3][4], dVp[4];
    double shapeQ[4][3][9], dVq[4];
    bool shapeFormed = false;
    double solidMass[9][9], fluidMass[4][4];
    double massDensities[9];
    bool massFormed = false;
    double couplingX[9][4], couplingY[9][4], permeability[4][4];
    double couplingPermeability[2];
    bool couplingFormed = false;
    PointTangentRecord committedTangents;
    // shared by every NineFourNodeQuadUP: a result is valid until the next call on any of them
    static Matrix resultMatrix;
    static Matrix dampWork;
    static Vector resultVector;
};

#endif
