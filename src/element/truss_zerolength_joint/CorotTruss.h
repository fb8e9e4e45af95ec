#ifndef CorotTruss_h
#define CorotTruss_h

#include "core/ID.h"
#include "domain/Element.h"
#include "element/truss_zerolength_joint/CorotTrussGeometry.h"

class UniaxialMaterial;
class Node;
class Matrix;
class Vector;

// Two-node axial bar for large displacements: strain (Ln - Lo) / Lo from the current chord in a frame
// fixed to the initial member axis, axial force q = A sigma, tangent = material part + geometric part
// q / Ln (I - d d^T / Ln^2) (see CorotTrussGeometry). Lumped mass rho Lo / 2 per translation; under
// uniform excitation the bar adds the inertia loads of that mass.
class CorotTruss : public Element {
  public:
    CorotTruss(int tag, int dimension, int Nd1, int Nd2, UniaxialMaterial &theMaterial, double A,
               double rho = 0.0);
    CorotTruss();
    ~CorotTruss() override;

    const char *classTypeName() const override { return "CorotTruss"; }

    bool hasMaterial() const { return theMaterial != nullptr; }
    // The checks of setDomain without changing the element: 0, or -1 after setDomain's message
    // (missing node, differing or unsupported DOFs, coincident nodes).
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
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

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int getResponseGradient(int, int, Information &) override { return -1; }
    int addInertiaLoadGradient(const Vector &, bool) override { return -1; }
    // Direct differentiation on the current chord: dP/dθ|u is the force of dq = A dσ/dθ|ε (+ σ
    // for A itself), and the commit hands the material dε/dθ = d21 . R (du2 - du1) / (Ln Lo).
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    bool givesSensitivity(int parameterID) override { return parameterID == 1; }
    void auditSensitivity(SensitivityAudit &audit) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override {
        activeParameter = parameterID;
        return 0;
    }

    const CorotTrussGeometry &getGeometry() const { return geometry; }

  private:
    UniaxialMaterial *theMaterial;
    ID connectedExternalNodes;
    int numDOF;
    int dimension;
    double A;
    double rho;
    Node *theNodes[2];
    CorotTrussGeometry geometry;
    Matrix *theMatrix;
    Vector *theVector;
    Vector *theLoad;  // inertia loads of uniform excitation
    int activeParameter = 0;  // 1 while A is the parameter differentiated by
};

#endif
