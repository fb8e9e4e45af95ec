#ifndef FourNodeQuadUP_h
#define FourNodeQuadUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Plane-strain bilinear quadrilateral of a fluid-saturated porous medium in u-p form: nodes carry
// (ux, uy, p), the skeleton is one material copy at each point of the 2x2 Gauss rule. With the
// pressure as the velocity of its DOF the coupled equations take the structural form
//   K = [Ks 0; 0 0],   C = [C_R  -Q; -Q^T  -H],   M = [Ms 0; 0 -S]
//   Q_ab = int dN_a/dx_i N_b,  H_ab = int (kx N_a,x N_b,x + ky N_a,y N_b,y),  S_ab = int N_a N_b / Kf,
// C_R the Rayleigh part (its mass term on the displacement entries only). The body force b acts per
// unit mass on the mixture density of the material and drives the flux rho_f (k b).grad N_a.
class FourNodeQuadUP : public Element {
  public:
    FourNodeQuadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double thickness,
                   double fluidBulk, double fluidDensity, double kx, double ky, double b1 = 0.0, double b2 = 0.0,
                   double pressure = 0.0);
    FourNodeQuadUP();
    ~FourNodeQuadUP() override;

    const char *classTypeName() const override { return "FourNodeQuadUP"; }

    // False when the material gave no copy.
    bool hasMaterials() const { return materials != nullptr; }
    // Creation check before the Domain takes the element: nodes with 3 DOFs and 2 coordinates, det J
    // positive at every point. Writes the refusal and returns -1; missing nodes are left to the Domain.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 12; }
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

    // Record: a Vector of 13 (tag, thickness, fluid density, b1, b2, pressure, the four Rayleigh
    // factors, fluid bulk modulus, kx, ky), an ID of 12 (material class tags, material database tags,
    // node tags), then the materials. A derived form sends the same records under its own name.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    double getPermeability(int i) const { return i == 0 ? kx : ky; }

    // The integration-point materials, in integration-point order (read by the liquefaction springs).
    int getNumMaterials() const { return 4; }
    NDMaterial *getMaterial(int i) const { return materials[i]; }

  protected:
    // for a derived form: its element class tag and the name its constructor reports a failure with
    FourNodeQuadUP(int tag, int classTag, const char *name, int nd1, int nd2, int nd3, int nd4, NDMaterial &m,
                   const char *type, double thickness, double fluidBulk, double fluidDensity, double kx, double ky,
                   double b1, double b2, double pressure);
    explicit FourNodeQuadUP(int classTag);

    // shape tables of the four points from the undeformed coordinates; dV = det J t w
    virtual void evaluateShape();
    // The tables of the element's nodes, formed by evaluateShape when first asked for after setDomain
    // or a receive and kept (the undeformed coordinates and the thickness only).
    void keepShape() {
        if (!shapeFormed) {
            evaluateShape();
            shapeFormed = true;
        }
    }
    // strain (11, 22, 12) of point i from the nodal displacements u
    virtual void pointStrain(int i, const double u[4][2], Vector &eps) const;
    // adds B^T D B dV of point i to the displacement entries of into
    virtual void addPointStiffness(int i, const Matrix &D, Matrix &into) const;
    // adds B_a^T sigma dV of point i to the displacement entries of node a in resultVector
    virtual void addPointStress(int i, int a, const Vector &sigma, double rho, const double *b) const;
    // the derivative tables of node shape functions along dir at point i: the coupling Q uses the
    // first, the permeability H and the gravity flux the second
    virtual const double *couplingDerivative(int i, int dir) const { return shape[i][dir]; }
    virtual const double *fluxDerivative(int i, int dir) const { return shape[i][dir]; }
    // prefix of the unknown-load message
    virtual const char *loadMessageName() const { return "FourNodeQuadUP"; }

    double shape[4][3][4];  // point, (dN/dx, dN/dy, N), node
    double dV[4];
    // shared by every FourNodeQuadUP and derived form: valid until the next call on any of them
    static Vector resultVector;

    NDMaterial **materials;

  private:
    void nodeCoordinates(Node *const which[4], double xy[4][2]) const;
    // The kept tables and the sums formed from them go (new nodes, thickness or fluid modulus).
    void geometryChanged();
    // The solid and fluid node-pair masses for the point densities of now, and the coupling and
    // permeability node-pair sums for the permeabilities of now, formed again when those change.
    void keepMassBlocks();
    void keepCouplingBlocks();
    bool tangentUnchangedSinceCommittedStiffness() override;

    bool shapeFormed = false;
    double solidMass[4][4], fluidMass[4][4];
    double massDensities[4];
    bool massFormed = false;
    double couplingX[4][4], couplingY[4][4], permeability[4][4];
    double couplingPermeability[2];
    bool couplingFormed = false;
    PointTangentRecord committedTangents;
    void formStiffness(bool initial, Matrix &into);
    void formPressureLoad();

    ID nodeTags;
    Node *nodes[4];
    Vector inertiaLoad;
    Vector pressureLoad;
    double bodyForce[2];
    double appliedBodyForce[2];
    int useAppliedBodyForce;
    double thickness, fluidBulk, fluidDensity, kx, ky, pressure;
    Matrix *initialStiffness;

    static Matrix resultMatrix;
    static Matrix dampWork;
};

#endif
