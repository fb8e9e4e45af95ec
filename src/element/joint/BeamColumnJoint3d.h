#ifndef BeamColumnJoint3d_h
#define BeamColumnJoint3d_h

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/joint/BeamColumnJointCore.h"

class Node;
class UniaxialMaterial;

// The beam-column joint of BeamColumnJointCore in a model of 3 dimensions and 6 DOFs per node. The
// panel lies in the plane of the width axis a = X2 - X4 and the height axis b = X3 - X1; each node's six
// DOFs map to the in-plane translations along e1 = a / W and e2 = b / H and the rotation about
// n = e1 x e2 (T, 12 x 24; e1 and e2 are not made orthogonal, n is not normalised). The factors scale the
// bar-slip deformations (beta at nodes 1 and 3, alpha at nodes 2 and 4), not the lever arms:
//   R = T^T R_in,  K = T^T K_in T.
// Every update starts the internal iteration from the committed internal DOFs.
class BeamColumnJoint3d : public Element {
  public:
    BeamColumnJoint3d(int tag, int node1, int node2, int node3, int node4, UniaxialMaterial *const materials[13],
                      double heightFactor = 1.0, double widthFactor = 1.0);
    ~BeamColumnJoint3d() override;

    const char *classTypeName() const override { return "BeamColumnJoint3d"; }

    bool isValid() const { return valid; }
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodePointers; }
    int getDofCount() override { return 24; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override { return condensedStiffness; }
    const Matrix &getInitialStiff() override;
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override { return resistingForce; }

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    // No record: the element cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }
    int updateParameter(int parameterID, Information &info) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    void toPlane(const double *global, double *inPlane) const;   // T g
    void toGlobalForce(const double *R12);
    void toGlobalStiffness(const double *Kc, Matrix &K) const;

    BeamColumnJointCore core;
    ID nodeTags;
    Node *nodePointers[4];
    double e1[3], e2[3], normal[3];
    double panelHeight, panelWidth;
    double heightFactor, widthFactor;
    double committedExt[24], committedInt[4], trialExt[24], trialInt[4];
    Matrix condensedStiffness;  // 24 x 24
    Matrix initialStiffness;
    Vector resistingForce;
    Vector responseVector;
    bool valid;
    bool ready;
};

#endif
