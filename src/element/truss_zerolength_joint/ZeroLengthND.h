#ifndef ZeroLengthND_h
#define ZeroLengthND_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/Element.h"

class NDMaterial;
class UniaxialMaterial;
class Node;
class Vector;

// Two nodes at one point joined through a multi-dimensional material of order 2 or 3: its strain is the
// relative translation of node 2 with respect to node 1 along the local x, y (and z) axes, its stress the
// transmitted force. With an order-2 material an optional uniaxial spring takes the relative translation
// along local z. With A the rows of the local axes over the node-2 translations (node 1 negated):
//   v = A_nd (u2 - u1),  e = a_z (u2 - u1),
//   K = A_nd^T D A_nd + E a_z^T a_z,  P = A_nd^T s + sigma a_z^T.
// Rotations take no part; no mass, no damping, no element loads.
class ZeroLengthND : public Element {
  public:
    ZeroLengthND(int tag, int dimension, int Nd1, int Nd2, const Vector &x, const Vector &yprime,
                 NDMaterial &theNDMaterial, UniaxialMaterial *the1DMaterial = nullptr);
    // The empty element the object broker makes for class tag 5002; recvSelf fills it.
    ZeroLengthND();
    ~ZeroLengthND() override;

    const char *classTypeName() const override { return "ZeroLengthND"; }

    // False when a material could not be copied, its order is not allowed or the orientation vectors are
    // degenerate (the constructor reported it).
    bool isValid() const { return valid; }
    // The checks of setDomain without changing the element (0, or -1 after the message); nodes apart
    // beyond the tolerance are not refused: setDomain reports them.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    // The strains reach the materials in the force and tangent requests; an update only notes that
    // the materials no longer follow the nodes, so that a commit or a basic-force query made before
    // the next request (after algorithm Linear's solve, say) gives them their strains first.
    int update() override {
        materialsCurrent = false;
        return 0;
    }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }

    // Record: an ID of 11 (tag, dimension, DOF count, order, uniaxial flag, nodes, the materials'
    // class and database tags), the orientation matrix, then the ND and the uniaxial material.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    // "material words" reach the multi-dimensional material, "1dMaterial words" the spring along
    // z; other words are offered to both
    int setParameter(const char **argv, int argc, Parameter &param) override;
    // Direct differentiation: dP/dθ|u = A_nd^T ds/dθ|v + dσ/dθ|e a_z^T, and the commit hands the
    // materials dv/dθ = A_nd du/dθ and de/dθ = a_z du/dθ.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    void auditSensitivity(SensitivityAudit &audit) override;
    // the force does not depend on where the nodes are
    bool differentiatesNodeCoordinates() override { return true; }

  private:
    void setTransformation();
    void computeStrain();
    // the strains of the nodes' trial displacements to the materials
    void setMaterialStrains();
    void formStiffness(const Matrix &D, double E);

    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Matrix transformation;  // rows: local x, y, z
    Matrix A;
    Vector *v;  // class-wide strain vector of the order
    double e;
    Matrix *K;
    Vector *P;
    Node *theNodes[2];
    NDMaterial *theNDMaterial;
    UniaxialMaterial *the1DMaterial;
    int order;
    bool valid;
    bool materialsCurrent = false;  // the materials hold the strains of the nodes' trial displacements
};

#endif
