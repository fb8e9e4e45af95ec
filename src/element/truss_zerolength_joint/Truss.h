#ifndef Truss_h
#define Truss_h

#include "core/ID.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;
class Matrix;
class Vector;

// Two-node small-displacement axial bar in 1, 2 or 3 dimensions:
//   strain e = c . (u2 - u1 - u0) / L,   N = A sigma(e),   K = (E A / L) [c c^T, -c c^T; -c c^T, c c^T]
// with c the direction cosines and u0 the relative displacement the nodes had when the bar joined the
// model (the displaced position is the unstrained reference). Rotational DOFs get no stiffness.
// Lumped mass rho L / 2 at each end's translations.
class Truss : public Element {
  public:
    Truss(int tag, int dimension, int Nd1, int Nd2, UniaxialMaterial &theMaterial, double A, double rho = 0.0,
          int doRayleighDamping = 0);
    Truss();
    ~Truss() override;

    const char *classTypeName() const override { return "Truss"; }

    // False when the material could not be copied (the element is then unusable).
    bool hasMaterial() const { return theMaterial != nullptr; }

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
    const Matrix &getDampMatrix() override;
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

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    const Matrix &getMassGradient(int gradNumber) override;
    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override;
    const Vector &getResistingForceSensitivity(int gradNumber) override;
    int commitGradient(int gradNumber, int numGrads) override;
    // A and rho of its own; the material carries the rest. Node coordinates in the plane, without an
    // initial displacement and with no mass, whose lumping follows the length.
    bool givesSensitivity(int parameterID) override { return parameterID == 1 || parameterID == 2; }
    void auditSensitivity(SensitivityAudit &audit) override;
    bool stiffnessDamped() const override { return doRayleighDamping == 1 && Element::stiffnessDamped(); }
    // the support-motion inertia load of its lumped mass, by rho and by a pulse of the motion
    bool differentiatesInertiaLoads() override { return true; }
    bool differentiatesNodeCoordinates() override { return dimension <= 2 && initialDisp == nullptr && rho == 0.0; }

    // The geometry check of setDomain without changing the element: 0 when the nodes exist, carry
    // equal supported DOFs and lie apart; otherwise writes setDomain's message and returns -1.
    int checkSetDomain(Domain *theDomain);

  private:
    double computeStrain() const;
    double computeStrainRate() const;
    void fillStiffness(Matrix &K, double k) const;
    // cosine derivatives for an active nodal coordinate; returns the code decision (0 none)
    int cosineDerivatives(double dc[3], double &dx, double &dy) const;

    UniaxialMaterial *theMaterial;
    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Vector *theLoad;
    Matrix *theMatrix;
    Vector *theVector;
    double L;
    double A;
    double rho;
    int doRayleighDamping;
    double cosX[3];
    Node *theNodes[2];
    double *initialDisp;
    bool startDispRead;  // the nodes' displacements were read at the first set-up
    int parameterID;
    Vector *theLoadSens;
};

#endif
