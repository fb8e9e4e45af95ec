#ifndef BeamContact2Dp_h
#define BeamContact2Dp_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/BeamSurface2D.h"
#include "element/contact/ContactFlags.h"

class ContactMaterial2D;
class NDMaterial;
class Node;

// Penalty form of BeamContact2D on the same beam surface (BeamSurface2D), without a multiplier node.
// Contact is decided at every update (gap < 0 with the point within the beam), and then
//   R = p gap Bn + s1 Bs,  K = C11 Bs Bs^T + p Bn Bn^T - p C12 Bs Bn^T;  open: nothing.
class BeamContact2Dp : public Element {
  public:
    BeamContact2Dp(int tag, int iNode, int jNode, int slaveNode, NDMaterial &material, double width, double penalty,
                   int cSwitch);
    // An empty element, without nodes or material, that a record fills.
    BeamContact2Dp();
    ~BeamContact2Dp() override;

    bool hasMaterial() const { return contactMaterial != nullptr; }
    // The set-up checks of setDomain (0, or -1 after the message) without changing the element's state.
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "BeamContact2Dp"; }
    int getNodeCount() const override { return 3; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 8; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override { return getTangentStiff(); }
        const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }

    int getResponseGradient(int responseID, int gradIndex, Information &eleInformation) override { return -1; }
    int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions) override { return -1; }
    int commitGradient(int gradIndex, int numGrads) override { return -1; }

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;
    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override { return 0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    double getXi() const { return surface.xi; }
    double getGap() const { return gap; }
    const ContactFlags &getFlags() const { return flags; }

  private:
    void startGeometry();

    ID nodeTags;
    Node *theNodes[3];
    ContactMaterial2D *contactMaterial;
    Matrix stiff, zeroMatrix;
    Vector resid;
    double penalty, normalForce;
    int cSwitch;
    ContactFlags flags;
    BeamSurface2D surface;
    double gap;
    Vector strainWork, response2, response6;
    // a received state that the next setDomain attaches to the nodes instead of starting anew
    bool keepReceivedState = false;
    // update has measured the state it holds at the displacements it holds: an update at the same
    // displacements (after a commit, or at a restored record) changes nothing
    bool measured = false;

    // The state after the record's entries, in record order (see ContactRecords.h).
    template <class Cursor> void stateItems(Cursor &c);
};

#endif
