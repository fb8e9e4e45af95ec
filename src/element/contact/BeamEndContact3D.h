#ifndef BeamEndContact3D_h
#define BeamEndContact3D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/BeamEndFace.h"
#include "element/contact/ContactFlags.h"

class Node;

// Frictionless contact of a slave node with the end face of a 3-D beam (BeamEndFace), the multiplier
// lambda being the first DOF of a third node:
//   in contact: F_i = lambda n, F_s = -lambda n, F_lambda = -gap, K(i,lambda) = n, K(s,lambda) = -n;
//   open:       F_lambda = lambda with a unit diagonal.
// The beam-end rotations turn the face but take no stiffness; the state changes only at commits.
class BeamEndContact3D : public Element {
  public:
    BeamEndContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius, double gapTol,
                     double forceTol, int cFlag);
    // An empty element, without nodes, that a record fills.
    BeamEndContact3D();

    // The set-up checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "BeamEndContact3D"; }
    int getNodeCount() const override { return 3; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 12; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override { return getTangentStiff(); }
    const Matrix &getDampMatrix() override;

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
    const ContactFlags &getFlags() const { return flags; }
    const BeamEndFace &getFace() const { return face; }

  private:
    void startGeometry();

    ID nodeTags;
    Node *theNodes[3];
    Node *farNode;
    int jNode;
    double gapTol, forceTol;
    int cFlag;
    ContactFlags flags;
    BeamEndFace face;
    double gap, lambda;
    Matrix stiff, zeroMatrix;
    Vector resid, response3, response6;
    // The first nine entries (beam end, slave) of the resisting force of the state the last update
    // measured, in the contact state it measured it in: the force the step balanced, which the
    // force responses report (the commit after that update may release or close the contact, which
    // changes the resisting force of the same displacements).
    double stepForce[9] = {};
    Vector stepForceView;
    void keepStepForce();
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
