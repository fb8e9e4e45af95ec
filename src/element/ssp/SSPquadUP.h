#ifndef SSPquadUP_h
#define SSPquadUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Stabilized single-point quadrilateral of a saturated porous medium in u-p form, nodes (ux, uy, p):
// the solid part of SSPquad (centre material, hourglass stiffness), Darcy flow, fluid compressibility
// and solid-fluid coupling with the centre derivatives, and a pressure stabilization alpha:
//   K = [Ks 0; 0 0],   C = [C_R  -Q; -Q^T  -H],   M = [Ms 0; 0 -(S + alpha L)]
//   Q_IJ = t detJ0 grad N_I (N_J = 1/4 at the centre),  H_IJ = 4 detJ0 t (k1 N_I,x N_J,x + k2 N_I,y N_J,y),
//   S_IJ = detJ0 t n / (4 fBulk),  L_IJ = t int grad N_I . grad N_J (2x2 Gauss: the centre part and
//   the pressure hourglass, so no closed region is left singular),
// n = e/(1+e). The mass and the weight use the mixture density (1-n) rho + n fDen (0 when the
// material's rho is 0); b is an acceleration, and drives the flux fDen k b.grad N.
class SSPquadUP : public Element {
  public:
    SSPquadUP(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, double thickness, double fBulk, double fDen,
              double k1, double k2, double e, double alpha, double b1 = 0.0, double b2 = 0.0);
    // The empty form the broker makes before a receive.
    SSPquadUP();
    ~SSPquadUP() override;

    const char *classTypeName() const override { return "SSPquadUP"; }

    bool hasMaterials() const { return material != nullptr; }
    // Creation check: nodes with 3 DOFs and 2 coordinates, det J positive at the centre and corners.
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

    // Record: a Vector of 16 (tag, thickness, fluid bulk modulus and density, k1, k2, porosity, b1, b2,
    // material class and database tags, alpha, the four Rayleigh factors), the ID of the node tags,
    // then the material.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // The element's single material (read by the liquefaction springs).
    int getNumMaterials() const { return 1; }
    NDMaterial *getMaterial(int) const { return material; }

  private:
    // The tangent is a function of the geometry, the stabilization (both fixed by setDomain) and the
    // material tangent.
    bool tangentUnchangedSinceCommittedStiffness() override;
    PointTangentRecord committedTangent;
    void formSolidStiffness();
    void formPermeability();
    double mixtureDensity() const;
    double nodalShare(int I) const;

    NDMaterial *material;
    ID nodeTags;
    Node *nodes[4];
    double thickness, fBulk, fDen, k1, k2, porosity, alpha;
    double bodyForce[2];
    double appliedBodyForce[2];
    int useAppliedBodyForce;
    double xy[4][2];
    double detJ[3];
    double Bx[4], By[4];
    double laplacian[4][4];  // t int grad N_I . grad N_J, 2x2 Gauss
    double permeability[4][4];
    Matrix stabilization;
    Matrix solidStiffness;
    Matrix tangent, damping, mass;
    Vector force, inertiaLoad;
};

#endif
