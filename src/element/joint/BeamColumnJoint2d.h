#ifndef BeamColumnJoint2d_h
#define BeamColumnJoint2d_h

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/joint/BeamColumnJointCore.h"

class Node;
class UniaxialMaterial;

// Plane beam-column joint of thirteen components (BeamColumnJointCore) on four nodes of 3 DOFs: node 1
// below the panel, 2 at +x, 3 above, 4 at -x (the compatibility is written in global x, y; other
// placements strain components under a rigid rotation). H = |X3 - X1|, W = |X2 - X4|; the bar slips sit
// at the lever arms H' = alpha H and W' = beta W. Every update iterates the four internal DOFs to
// equilibrium and condenses them out; the analysis sees 12 DOFs. No mass; damping is the base's
// Rayleigh form of the condensed stiffness.
class BeamColumnJoint2d : public Element {
  public:
    BeamColumnJoint2d(int tag, int node1, int node2, int node3, int node4, UniaxialMaterial *const materials[13],
                      double heightFactor = 1.0, double widthFactor = 1.0);
    ~BeamColumnJoint2d() override;

    const char *classTypeName() const override { return "BeamColumnJoint2d"; }

    // False when a material could not be copied (reported by the constructor).
    bool isValid() const { return valid; }
    // The checks of setDomain (0, or -1 after the message).
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 4; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodePointers; }
    int getDofCount() override { return 12; }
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

    // Component evaluations of the last update.
    int getLastEvaluationCount() const { return core.getLastEvaluationCount(); }

  private:
    BeamColumnJointCore core;
    ID nodeTags;
    Node *nodePointers[4];
    double panelHeight, panelWidth, effectiveWidth, effectiveHeight;
    double heightFactor, widthFactor;
    double committedExt[12], committedInt[4], trialExt[12], trialInt[4];
    Matrix condensedStiffness;
    Matrix initialStiffness;
    Vector resistingForce;
    Vector responseVector;  // 4 joint deformations
    bool valid;
    bool ready;
};

// The keyword rows of setResponse that reach component k (0 to 12), and the component of a word (-1: none).
int beamColumnJointComponent(const char *word);

#endif
