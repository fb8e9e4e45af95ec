#ifndef SSPquad_h
#define SSPquad_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Stabilized single-point quadrilateral: the material is evaluated at the centre only and a fixed
// hourglass stiffness restrains the two modes one-point integration leaves free,
//   K = Ks + 4 detJ0 t B0^T C B0,   P = Ks u + 4 detJ0 t B0^T sigma - m_I b,
//   Ks = G^T Kh G,  G(0, 2I) = G(1, 2I+1) = gamma_I = (h_I - hx N_I,x - hy N_I,y) / 4,  h = (1, -1, 1, -1),
// Kh from the centre Jacobian, the unit edge directions and the initial tangent (s = C00 + C11 - C01
// - C10, 4G when isotropic). det J(xi, eta) = detJ0 + 3 detJ1 xi + 3 detJ2 eta; node I owns the area
// share detJ0 + detJ1 xi_I + detJ2 eta_I, which lumps the mass and the body force (per unit volume).
// The stabilization is built once, when the element joins the Domain.
class SSPquad : public Element {
  public:
    SSPquad(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m, const char *type, double thickness,
            double b1 = 0.0, double b2 = 0.0);
    // The empty form the broker makes before a receive.
    SSPquad();
    ~SSPquad() override;

    const char *classTypeName() const override { return "SSPquad"; }

    // False when the type word was refused or the material gave no copy.
    bool hasMaterials() const { return material != nullptr; }
    // Creation check before the Domain takes the element: nodes with 2 DOFs and 2 coordinates, det J
    // positive at the centre and the corners. Writes the refusal and returns -1.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 8; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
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

    // Record: a Vector of 10 (tag, thickness, b1, b2, material class and database tags, the four
    // Rayleigh factors), the ID of the node tags, then the material.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    const Matrix &getStabilization() const { return stabilization; }

    // The one-point set-up shared with SSPquadUP, from the corner coordinates xy (counter-clockwise):
    // the determinant coefficients detJ[0..2], the centre derivatives Bx, By and the 8 x 8 hourglass
    // stiffness for the initial tangent C and thickness t.
    static void setUp(const double xy[4][2], double t, const Matrix &C, double detJ[3], double Bx[4], double By[4],
                      Matrix &stabilization);
    // det J > 0 at the centre and at the four corners.
    static bool hasPositiveJacobian(const double xy[4][2]);
    // The creation check of both quadrilaterals: nodes with ndf DOFs and 2 coordinates (their
    // coordinates go to xy), positive Jacobian. Writes the refusal and returns -1; 1 when a node is
    // missing (left to the Domain), 0 when the element can attach.
    static int checkNodes(Domain &domain, const ID &tags, int ndf, const char *className, int tag, double xy[4][2]);

    // The element's single material (read by the liquefaction springs).
    int getNumMaterials() const { return 1; }
    NDMaterial *getMaterial(int) const { return material; }

  private:
    // The tangent is a function of the geometry, the stabilization (both fixed by setDomain) and the
    // material tangent.
    bool tangentUnchangedSinceCommittedStiffness() override;
    PointTangentRecord committedTangent;
    double nodalShare(int I) const;

    NDMaterial *material;
    ID nodeTags;
    Node *nodes[4];
    double thickness;
    double bodyForce[2];
    double appliedBodyForce[2];
    int useAppliedBodyForce;
    double xy[4][2];
    double detJ0, detJ1, detJ2;
    double Bx[4], By[4];  // centre derivatives dN_I/dx, dN_I/dy
    Matrix stabilization;
    Matrix tangent;
    Matrix mass;
    Vector force;
    Vector inertiaLoad;
};

#endif
