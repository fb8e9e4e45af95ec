#ifndef SSPbrick_h
#define SSPbrick_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Stabilized single-point brick: the element strain is the volume average of the compatible strain
// (mean derivatives b_i = (1/V) int grad N_i det J), one three-dimensional material copy gives
// stress and tangent, and a fixed stiffness restrains the twelve hourglass modes:
//   K = Ks + V B^T D B,   P = Ks u + V B^T sigma - w_i b,
//   Ks = Gamma^T (K12 - G^T A^-1 G) Gamma,
// Gamma_k = (I - B X^T) h_k on the hourglass vectors h = (xi eta, eta zeta, xi zeta, xi eta zeta)/8,
// K12 the mode stiffness from the isotropic reading (C00, C01, C33) of the initial tangent (only the
// shear constant in the couplings with the xi eta zeta mode), and nine enhanced strain modes
// xi_r Q(r, .) condensed out (A, G). All integrals are of polynomials in (xi, eta, zeta) of degree at
// most four in each variable, integrated exactly by the 3x3x3 Gauss rule. Node i carries the volume
// weight w_i = V/8 + (1/8) sum_k m_k(i) I[mode_k] for lumped mass and body force (per unit volume).
// The stabilization is built once, when the element joins the Domain.
class SSPbrick : public Element {
  public:
    SSPbrick(int tag, const int nodeTags[8], NDMaterial &m, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    // The empty form the broker makes before a receive.
    SSPbrick();
    ~SSPbrick() override;

    const char *classTypeName() const override { return "SSPbrick"; }

    bool hasMaterials() const { return material != nullptr; }
    // Creation check: nodes with 3 DOFs and 3 coordinates, det J positive at the centre and corners.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 8; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 24; }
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

    // Record: a Vector of 10 (tag, b1, b2, b3, material class and database tags, the four Rayleigh
    // factors), the ID of the node tags, then the material.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    const Matrix &getStabilization() const { return stabilization; }
    double getVolume() const { return volume; }
    double getNodalWeight(int i) const { return weight[i]; }

    // The one-point set-up from the corner coordinates x[node][axis] and the initial tangent C:
    // volume, nodal weights, mean derivatives b[node][axis] and the 24 x 24 stabilization. The blocks
    // coupling the xi eta zeta mode with the others take the shear form (SSPbrick) or the full form
    // (SSPbrickUP); the two agree on parallelepipeds.
    static void setUp(const double x[8][3], const Matrix &C, double &volume, double weight[8], double b[8][3],
                      Matrix &stabilization, bool fullModeCoupling = false);
    // det J > 0 at the centre and the eight corners.
    static bool hasPositiveJacobian(const double x[8][3]);

  private:
    // The tangent is a function of the geometry, the stabilization (both fixed by setDomain) and the
    // material tangent.
    bool tangentUnchangedSinceCommittedStiffness() override;
    PointTangentRecord committedTangent;
    NDMaterial *material;
    ID nodeTags;
    Node *nodes[8];
    double bodyForce[3];
    double appliedBodyForce[3];
    int useAppliedBodyForce;
    double volume;
    double weight[8];
    double b[8][3];
    Matrix stabilization;
    Matrix tangent, mass;
    Vector force, inertiaLoad;
};

#endif
