#ifndef BeamEndContact3Dp_h
#define BeamEndContact3Dp_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/BeamEndFace.h"

class Node;

// Penalty form of the beam-end contact: a slave node against the end face of a 3-D beam
// (BeamEndFace) with the normal force N = penalty * gap while the slave penetrates:
//   F_i = -N n, F_s = N n,   K = p [n n^T, -n n^T; -n n^T, n n^T] on the translations.
// Every update decides the contact from the current gap (gap < 1e-6 R within the face).
class BeamEndContact3Dp : public Element {
  public:
    BeamEndContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, double penalty, int cFlag);
    // An empty element, without nodes, that a record fills.
    BeamEndContact3Dp();

    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "BeamEndContact3Dp"; }
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 9; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override { return getTangentStiff(); }

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getGap() const { return gap; }
    bool wasInContactAtCommit() const { return wasInContact; }
    const BeamEndFace &getFace() const { return face; }
    bool isInContact() const { return inContact; }

  private:
    void startGeometry();

    ID nodeTags;
    Node *theNodes[2];
    Node *farNode;
    int jNode;
    double penalty;
    int cFlag;
    bool inContact, wasInContact, inBounds;
    BeamEndFace face;
    double gap, normalForce;
    Matrix stiff;
    Vector resid, response3, response6;
    // a received state that the next setDomain attaches to the nodes instead of starting anew
    bool keepReceivedState = false;
    // The face turns from the normal of the previous update, so an update repeated at the same
    // displacements turns it again: a received element, whose model updates it at the recorded
    // displacements while it is set up, keeps the recorded state for those updates.
    bool replayReceived = false;

    // The state after the record's entries, in record order (see ContactRecords.h).
    template <class Cursor> void stateItems(Cursor &c);
};

#endif
