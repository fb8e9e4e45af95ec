#ifndef BeamContact3DBase_h
#define BeamContact3DBase_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/BeamSurface3D.h"

class ContactMaterial3D;
class CrdTransf;
class StateCheck;
class StatePut;
class StateTake;
class NDMaterial;
class Node;

// What the multiplier and penalty forms of the 3-D beam contact share: the beam end nodes and the
// slave node (and, for the multiplier form, a fourth node), the copied transformation and contact
// material, the beam surface (gap, slip, Bn, Bs) with its metric handed to the material, the
// surface refresh at commits and the recorder and parameter words. The contact law is the subclass's.
class BeamContact3DBase : public Element {
  public:
    // name is the class's type name, used in the constructor's messages.
    BeamContact3DBase(int tag, int classTag, const char *name, int numNodes, double radius, CrdTransf &crdTransf,
                      NDMaterial &material, double projectionTol, int cSwitch);
    ~BeamContact3DBase() override;

    // both the material and the transformation copies were made
    bool hasCopies() const { return contactMaterial != nullptr && transf != nullptr; }
    // The set-up checks of setDomain (0, or -1 after the message) without changing the contact state.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return numNodes; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 3 * numNodes + 6; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix &getInitialStiff() override { return getTangentStiff(); }
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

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

    const BeamSurface3D &getSurface() const { return surface; }
    double getGap() const { return gap; }

  protected:
    // An empty element of the class, without nodes, material or transformation, that a record fills.
    BeamContact3DBase(int classTag, int numNodes, double projectionTol);

    // The record's data vector of the class: its length, its entries but the material's class and
    // database tags (which go at materialTagsAt() and the entry after it), whether received entries
    // are values the class takes (a refusal named for the record's tag), and taking them once the
    // whole record has arrived.
    virtual int dataSize() const = 0;
    virtual int materialTagsAt() const = 0;
    virtual void fillData(Vector &data) const = 0;
    virtual bool dataAcceptable(const Vector &data, int tag) const = 0;
    virtual void takeData(const Vector &data) = 0;
    // The class's own state after the shared state (see ContactRecords.h), its length and its
    // consistency with the data vector.
    virtual int classStateSize() const = 0;
    virtual void classState(StatePut &c) = 0;
    virtual void classState(StateCheck &c) = 0;
    virtual void classState(StateTake &c) = 0;

    // The contact state at the start, from cSwitch and whether the projection lies within the beam.
    virtual void startFlags() = 0;
    // The contact state without nodes (cSwitch alone).
    virtual void resetFlags() = 0;
    // The contact state after a commit, from the committed gap and projection.
    virtual void commitFlags() = 0;

    const int numNodes;
    double projectionTol;
    ID nodeTags;
    Node *theNodes[4];
    CrdTransf *transf;
    ContactMaterial3D *contactMaterial;
    Matrix stiff, zeroMatrix, metric;
    Vector resid;
    int cSwitch;
    BeamSurface3D surface;
    double Q0[3][3];
    double gap, lambda;
    Vector slip, strainWork, response3, response6, response12, stepForceView;
    // update has measured the state it holds at the displacements it holds: an update at the same
    // displacements (after a commit, which moves the contact point on, or at a restored record)
    // changes nothing, since measuring there anew would change it
    bool measured = false;
    bool atLastMeasure() const;
    // The first fifteen entries (beam ends, slave) of the resisting force of the state the last
    // update measured, in the contact state it measured it in: the force the step balanced. The
    // force responses report it, since the commit after that update may release or close the
    // contact and moves the contact point on, which changes the resisting force of the same
    // displacements; the subclass's update keeps it whenever it measures.
    double stepForce[15] = {};
    void keepStepForce();

  private:
    // The undeformed beam with the transformation's local axes as end frames, the projection of the
    // slave, and the start flags.
    void startGeometry();
    void passMetric();
    // The state shared by the two forms, in record order (see ContactRecords.h).
    template <class Cursor> void sharedState(Cursor &c);

    // a received state that the next setDomain attaches to the nodes instead of starting anew
    bool keepReceivedState = false;
    // the slip's size (0 before the first update in contact, else 2), as the state carries it
    int slipSize = 0;
    double slipState[2] = {0.0, 0.0};
};

#endif
