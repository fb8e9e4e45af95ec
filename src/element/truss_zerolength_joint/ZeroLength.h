#ifndef ZeroLength_h
#define ZeroLength_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "domain/Element.h"

class UniaxialMaterial;
class ElasticMaterial;
class Node;
class Vector;

// Two nodes at one point joined by uniaxial springs, each acting along or about one local axis.
// Local axes (rows of the orientation matrix): x, y = (x cross yprime) cross x, z = x cross y, normalised.
// Spring i: strain e_i = t_i (u2 - u1), K = sum E_i t_i^T t_i, P = sum s_i t_i^T, with t_i the row of the
// 1d transformation that picks the relative translation (or rotation) along the spring's axis.
class ZeroLength final : public Element {
  public:
    ZeroLength(int tag, int dimension, int Nd1, int Nd2, const Vector &x, const Vector &yprime, int numMaterials,
               UniaxialMaterial **theMaterials, const ID &direction, int doRayleighDamping = 0);
    ZeroLength();
    ~ZeroLength() override;

    const char *classTypeName() const override { return "ZeroLength"; }

    // False when a material could not be copied, a direction lies outside 1..6 or the orientation
    // vectors are degenerate (the constructor reported it).
    bool isValid() const { return valid; }
    // The checks of setDomain without changing the element (0 or -1 after the message); nodes apart
    // by more than the tolerance are reported here and accepted.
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
    int getResponseGradient(int responseID, int gradIndex, Information &eleInfo) override { return -1; }
    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override { return -1; }
    // Direct differentiation: dP/dθ|u = sum_i t_i^T dσ_i/dθ|ε, and the commit hands each spring
    // its strain derivative dε_i/dθ = t_i (du2/dθ - du1/dθ). The springs register themselves with
    // the parameters and are activated by them; the element has no parameter of its own.
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    void auditSensitivity(SensitivityAudit &audit) override;
    // the force does not depend on where the nodes are
    bool differentiatesNodeCoordinates() override { return true; }
    bool stiffnessDamped() const override { return useRayleighDamping == 1 && Element::stiffnessDamped(); }

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override { return 0; }
    int activateParameter(int parameterID) override { return 0; }

  private:
    void linkDomain(Domain *theDomain);
    // oneSpring = one spring between two nodes of one DOF with their motion in place and no
    // initial offsets; set again whenever the element's nodes, springs or offsets change.
    void noteOneSpring();
    void setUp(int Nd1, int Nd2, const Vector &x, const Vector &yprime);
    void checkDirection(ID &dir);
    void setTran1d(int elemType, int numMat);
    template <int N>
    int updateStrains();
    __attribute__((noinline)) int updateAnyStrains();
    __attribute__((noinline)) int commitAnyState();
    __attribute__((noinline)) const Vector &formAnyResistingForceIncInertia();
    template <int NDOF>
    void sumForces(double *p);
    void formResistingForce(double *p);  // P = sum s_i t_i^T into p (numDOF entries)
    void addSymmetric(Matrix &K, int mat, double k) const;

    int elemType;
    ID connectedExternalNodes;
    int dimension;
    int numDOF;
    Matrix transformation;
    int useRayleighDamping;
    Node *theNodes[2];
    Matrix *theMatrix;
    Vector *theVector;
    int numMaterials1d;
    UniaxialMaterial **theMaterial1d;
    ID *dir1d;
    Matrix *t1d;
    const double *tran1d;  // the entries of t1d, column-major, one row per material
    double *d0;  // initial displacement offset (node DOF count), or null
    double *v0;  // initial velocity offset, or null
    bool startStateRead;  // the offsets were read when the element joined the domain
    bool valid;
    bool oneSpring = false;  // the straight paths of update and the forces apply
    // Of a one-spring element, settled with oneSpring: the nodes' trial displacement and velocity
    // entries (u1, u2, v1, v2), the spring's two transformation entries, and its law when that is
    // of the elastic class itself (its calls then need no dispatch), else null. Null whenever
    // oneSpring is false.
    const double *springEntries[4] = {nullptr, nullptr, nullptr, nullptr};
    double springTran[2] = {0.0, 0.0};
    ElasticMaterial *elasticSpring = nullptr;
    bool elasticSpringForce = false;  // an elastic spring without damping forces of the element's own
};

#endif
