#ifndef Joint2D_h
#define Joint2D_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/joint/JointInternals.h"

class DamageModel;
class Node;
class UniaxialMaterial;

// Plane beam-column joint (panel zone) over four external nodes I, J, K, L (I-K and J-L opposite) with an
// internal node C at the panel centre: x, y, the rotation of line I-K (DOF 2) and that of line J-L (DOF 3).
// I and K are tied to C by rigid bars turning with DOF 2, J and L by bars turning with DOF 3
// (MP_Joint2D). Rotational springs, deformations from the trial rotations:
//   I: th_I - th_C3,  J: th_J - th_C2,  K: th_K - th_C3,  L: th_L - th_C2,  panel: th_C3 - th_C2
// An absent member-end spring makes that end fixed (its rotation tied to the same DOF of C).
// Element DOFs: I 0-2, J 3-5, K 6-8, L 9-11, C 12-15. No mass, no damping, no element loads.
// A spring may carry a damage model, fed (deformation, moment, initial tangent) at every commit.
class Joint2D : public Element {
  public:
    // springs[0..3] may be null (fixed ends); springs[4], the panel, must be given.
    Joint2D(int tag, int nodeI, int nodeJ, int nodeK, int nodeL, int internalNodeTag, UniaxialMaterial *springs[5],
            Domain *theDomain, int largeDisp);
    // The same with a damage model per spring position (each may be null; one on an absent spring
    // is not kept); the element takes reset copies.
    Joint2D(int tag, int nodeI, int nodeJ, int nodeK, int nodeL, int internalNodeTag, UniaxialMaterial *springs[5],
            Domain *theDomain, int largeDisp, DamageModel *damage[5]);
    // An empty joint, without nodes or springs, that a record fills; its internal node and
    // constraints are the Domain's own components, received with it.
    Joint2D();
    ~Joint2D() override;

    const char *classTypeName() const override { return "Joint2D"; }

    // False when construction stopped (its message was written); what it made is removed with the element.
    bool isValid() const { return valid; }
    // The command's checks of the external nodes (a panel over I, J, K, L), in the Domain to join.
    int checkSetDomain(Domain *theDomain) override;

    int getNodeCount() const override { return 5; }
    const ID &getNodeTags() override { return externalNodes; }
    Node **getNodes() override { return nodes; }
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

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override;
    const Vector &getResistingForceSensitivity(int gradIndex) override;
    const Matrix &getMassGradient(int gradIndex) override;
    int commitGradient(int gradIndex, int numGrads) override;
    // the five springs carry the derivatives
    void auditSensitivity(SensitivityAudit &audit) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    const Matrix &formStiffness();
    void formForce(const double m[5]);
    double deformation(int spring);
    double deformationSensitivity(int spring, int gradIndex);

    UniaxialMaterial *springs[5];
    DamageModel *damageModels[5];
    Vector damageTrial;  // (deformation, moment, initial tangent) handed to a damage model
    ID externalNodes;        // I, J, K, L, C
    ID internalConstraints;  // MP_Joint2D tags of I, J, K, L
    int fixedEnd[5];
    Node *nodes[5];
    JointInternals internals;
    int numDOF;
    Vector loadSensitivity;
    bool valid;
    // database tags of the node and constraint lists in the record
    int nodeDbTag, constraintDbTag;
    // a received joint takes on its internal node and constraints when it joins its Domain
    bool adoptInternals;
};

#endif
