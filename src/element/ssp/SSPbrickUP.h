#ifndef SSPbrickUP_h
#define SSPbrickUP_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/solid/SolidElementSupport.h"

class NDMaterial;
class Node;

// Stabilized single-point brick of a saturated porous medium in u-p form, nodes (ux, uy, uz, p): the
// solid part of SSPbrick (mean strain, one material call, hourglass stiffness; here the full form
// in every mode coupling), and with the pressure as the velocity of its DOF
//   C = [C_R  -Qc; -Qc^T  -H],   M = [Ms 0; 0 -(V n/(64 fBulk) + alpha L)],  Qc(3i+a, j) = V b_i,a / 8,
//   H = sum_p detJ_p D_p K D_p^T,  L = sum_p detJ_p D_p D_p^T  over the eight flow points
//   (sqrt(3)/8)(+-1, +-1, +-1) with weight 1.
// Mass and weight use the mixture density (1-n) rho + n fDen (none when rho is 0) on the nodal volume
// weights; b is an acceleration and drives the flux fDen V b_i.K b.
class SSPbrickUP : public Element {
  public:
    SSPbrickUP(int tag, const int nodeTags[8], NDMaterial &m, double fBulk, double fDen, double k1, double k2,
               double k3, double e, double alpha, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    // The empty form the broker makes before a receive.
    SSPbrickUP();
    ~SSPbrickUP() override;

    const char *classTypeName() const override { return "SSPbrickUP"; }

    bool hasMaterials() const { return material != nullptr; }
    // Creation check: nodes with 4 DOFs and 3 coordinates, det J positive at the centre, the corners
    // and the flow points.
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

    // Record: a Vector of 17 (tag, fluid bulk modulus and density, k1, k2, k3, porosity, alpha, b1, b2,
    // b3, material class and database tags, the four Rayleigh factors), the ID of the node tags, then
    // the material.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    // The tangent is a function of the geometry, the stabilization (both fixed by setDomain) and the
    // material tangent.
    bool tangentUnchangedSinceCommittedStiffness() override;
    PointTangentRecord committedTangent;
    void formSolidStiffness();
    void formFlowMatrices();
    double mixtureDensity() const;

    NDMaterial *material;
    ID nodeTags;
    Node *nodes[8];
    double fBulk, fDen, perm[3], porosity, alpha;
    double bodyForce[3];
    double appliedBodyForce[3];
    int useAppliedBodyForce;
    double x[8][3];
    double volume;
    double weight[8];
    double b[8][3];
    double permeability[8][8], pressureStabilization[8][8];
    Matrix stabilization, solidStiffness;
    Matrix tangent, damping, mass;
    Vector force, inertiaLoad;
};

#endif
