#ifndef Joint3D_h
#define Joint3D_h

#include "channel/Channel.h"
#include "core/ID.h"
#include "domain/Element.h"
#include "element/joint/JointInternals.h"

class Node;
class UniaxialMaterial;

// Space beam-column joint over three opposite pairs of external nodes I-J, K-L, M-N with a common
// midpoint, where an internal node C of 9 DOFs is made: translations, rotations and three shear-mode
// rotations 6, 7, 8 belonging to the axes through J, L and N. Each external node is tied to C by an
// MP_Joint3D (rotation node and DOF, displacement node and DOF):
//   I, J: (N, 8), (L, 7)    K, L: (J, 6), (N, 8)    M, N: (L, 7), (J, 6)
// Springs X, Y, Z act on the shear-mode DOFs 6, 7, 8 of C alone (element DOFs 42, 43, 44).
class Joint3D : public Element {
  public:
    Joint3D(int tag, int nodeI, int nodeJ, int nodeK, int nodeL, int nodeM, int nodeN, int internalNodeTag,
            UniaxialMaterial &springX, UniaxialMaterial &springY, UniaxialMaterial &springZ, Domain *theDomain,
            int largeDisp);
    ~Joint3D() override;

    const char *classTypeName() const override { return "Joint3D"; }

    // False when construction stopped (its message was written); what it made is removed with the element.
    bool isValid() const { return valid; }
    int checkSetDomain(Domain *) { return valid ? 0 : -1; }

    int getNodeCount() const override { return 7; }
    const ID &getNodeTags() override { return externalNodes; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 45; }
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

    // No record: the joint cannot be sent, nor rebuilt on the other side.
    int sendSelf(int, Channel &theChannel) override {
        return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    const Matrix &formStiffness();

    UniaxialMaterial *springs[3];
    ID externalNodes;        // I, J, K, L, M, N, C
    ID internalConstraints;  // MP_Joint3D tags of I to N
    Node *nodes[7];
    JointInternals internals;
    bool valid;
};

#endif
