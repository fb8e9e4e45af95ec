#ifndef BrickUP_h
#define BrickUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Trilinear eight-node brick of a fluid-saturated porous medium in u-p form: nodes (ux, uy, uz, p),
// one three-dimensional material copy at each point of the 2x2x2 Gauss rule (the third natural
// coordinate fastest). As in the u-p quadrilateral the pressure is the velocity of its DOF:
//   K = [Ks 0; 0 0],   C = [C_R  -Q; -Q^T  -H],   M = [Ms 0; 0 -S]
//   Q_ab = int N_a,i N_b,  H_ab = int (kx N_a,x N_b,x + ky N_a,y N_b,y + kz N_a,z N_b,z),
//   S_ab = int N_a N_b / bulk,
// consistent solid mass with the material's (mixture) density; b is an acceleration and drives the
// flux rho_f (k b).grad N_a.
class BrickUP : public Element {
  public:
    BrickUP(int tag, const int nodeTags[8], NDMaterial &m, double bulk, double fluidDensity, double kx, double ky,
            double kz, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    // The empty form the broker makes before a receive.
    BrickUP();
    ~BrickUP() override;

    const char *classTypeName() const override { return "BrickUP"; }

    bool hasMaterials() const { return materials != nullptr; }
    // Creation check: nodes with 4 DOFs and 3 coordinates, det J positive at every point.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 8; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 32; }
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
    // modulus, kx, ky, kz), an ID of 24 (material class tags, material database tags, node tags),
    // then the materials. A derived form sends the same records under its own name.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  protected:
    // for a derived form: its element class tag and the name its constructor reports a failure with
    BrickUP(int tag, int classTag, const char *name, const int nodeTags[8], NDMaterial &m, double bulk,
            double fluidDensity, double kx, double ky, double kz, double b1, double b2, double b3);
    explicit BrickUP(int classTag);

    // shape tables of the eight points from the undeformed coordinates
    virtual void evaluateShape();
    // The tables of the element's nodes, formed by evaluateShape when first asked for after setDomain
    // or a receive and kept (the undeformed coordinates only); then the tables a derived form builds
    // for the call (tablesForCall).
    void keepShape() {
        if (!shapeFormed) {
            evaluateShape();
            shapeFormed = true;
            geometryStamp = ++geometryStamps;
        }
        tablesForCall();
    }
    virtual void tablesForCall() {}
    // a number no other geometry formed by any element has had: derived forms key their class-scope
    // tables by it
    long geometryStamp = 0;
    // strain (11, 22, 33, 12, 23, 13) of point g from the nodal displacements u
    virtual void pointStrain(int g, const double u[8][3], Vector &eps) const;
    // adds B^T D B of point g (D already scaled by dV) to the displacement entries of into
    virtual void addPointStiffness(int g, const double D[6][6], Matrix &into) const;
    // out[a] = B_a^T s of point g, s the stress scaled by dV
    virtual void pointStressForce(int g, const double s[6], double out[8][3]) const;
    // the derivative tables of node shape functions along dir at point g: the coupling Q uses the
    // first, the permeability H and the gravity flux the second
    virtual const double *couplingDerivative(int g, int dir) const { return shape[g][dir]; }
    virtual const double *fluxDerivative(int g, int dir) const { return shape[g][dir]; }

    double shape[8][4][8];  // point, (dN/dx, dN/dy, dN/dz, N), node
    double dV[8];

    NDMaterial **materials;

  private:
    void formStiffness(bool initial, Matrix &into);
    // The kept tables and the sums formed from them go (new nodes or fluid modulus).
    void geometryChanged();
    // The solid and fluid node-pair masses for the point densities of now, and the coupling and
    // permeability node-pair sums for the permeabilities of now, formed again when those change.
    void keepMassBlocks();
    void keepCouplingBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;

    bool shapeFormed = false;
    double solidMass[8][8], fluidMass[8][8];
    double massDensities[8];
    bool massFormed = false;
    double coupling[3][8][8], permeability[8][8];
    double couplingPermeability[3];
    bool couplingFormed = false;
    PointTangentRecord committedTangents;
    static long geometryStamps;

    ID nodeTags;
    Node *nodes[8];
    double bodyForce[3];
    double appliedBodyForce[3];
    int useAppliedBodyForce;
    double fluidDensity, fluidBulk;
    double perm[3];
    Vector inertiaLoad;
    Matrix *initialStiffness;

    static Matrix resultMatrix;
    static Matrix dampWork;
    static Vector resultVector;
};

#endif
