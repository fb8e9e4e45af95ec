#ifndef SimpleBearingFrame_h
#define SimpleBearingFrame_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class UniaxialMaterial;
class FrictionModel;
class Node;

// What the plane and spatial two-node bearings share: two nodes of ndf DOF each, a basic system of
// ndf components (node J relative to node I), half the mass lumped on each node's translations, and
// the recorder words. The dimension-specific frame (orientation, A and T) belongs to the subclass.
class SimpleBearingFrame : public Element {
  public:
    SimpleBearingFrame(int tag, int classTag, int Nd1, int Nd2, int ndf, int numMaterials,
                       UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                       double mass);
    ~SimpleBearingFrame() override;

    // The checks of setDomain without changing the element: both nodes exist with ndf DOF and the
    // orientation is usable. 0, or -1 after the message.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 2 * ndf; }
    void setDomain(Domain *theDomain) override;

    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

  protected:
    // An empty bearing of the class, without nodes or materials, that a record fills.
    SimpleBearingFrame(int classTag, int ndf, int numMaterials);

    // The record's data vector: recordLength() entries, the tag first and the sizes of the given
    // orientation vectors last; the class fills and takes the entries between them. A class
    // first says whether received entries are values its constructor takes (a refusal named for
    // the record's tag), then takes them once the whole record has arrived.
    virtual int recordLength() const = 0;
    virtual void fillRecord(Vector &data) const = 0;
    virtual bool recordAcceptable(const Vector &data, int tag) const = 0;
    virtual void takeRecord(const Vector &data) = 0;
    // The state beyond the materials that the class needs to go on as the sent bearing would.
    virtual int stateLength() const = 0;
    virtual void fillState(Vector &state) const = 0;
    virtual void takeState(const Vector &state) = 0;
    // The sliders' friction model; a received one replaces (and deletes) the one held.
    virtual bool usesFriction() const { return false; }
    virtual FrictionModel *frictionModel() const { return nullptr; }
    virtual void replaceFrictionModel(FrictionModel *) {}
    // The initial basic stiffness from the received parameters and materials.
    virtual void rebuildInitialStiffness() = 0;
    // How the bearing is drawn between its ends: one straight line, or two lines through the
    // slider's contact point at node I's end, carried by node J's translation (and, on the
    // pendulum, by node J's rotation about node I).
    enum class DrawnPath { Straight, Pendulum, Flat };
    virtual DrawnPath drawnPath() const { return DrawnPath::Straight; }

    // Whether the orientation from the nodes and vectors is usable (message when not).
    virtual bool checkOrientation(Node *nodeI, Node *nodeJ) = 0;
    // Length and rotation once the nodes are set.
    virtual void setUp() = 0;
    // ql = A^T qb plus the class's second-order terms, in local coordinates (2 ndf entries).
    virtual void localForce(double *ql) = 0;
    // The recorder labels of the global force, local force and local displacement (2 ndf each).
    virtual const char *const *globalForceLabels() const = 0;
    virtual const char *const *localForceLabels() const = 0;
    virtual const char *const *localDispLabels() const = 0;
    // The lines between the frame's first line and its resisting force.
    virtual void printOwn(TVL_Stream &s) = 0;
    // Whether the element's Rayleigh damping forces enter the inertia-including force.
    virtual bool addsRayleighForces() const { return true; }
    // Whether local x is the node axis: the nodes are apart (len) and no x vector was given. With
    // report, says when a given x vector overrides the nodes.
    bool axisFromNodes(double len, bool report);

    const int ndf;           // DOF per node, also the number of basic components
    const int numMaterials;  // uniaxial materials of the frame
    ID connectedExternalNodes;
    Node *theNodes[2];
    UniaxialMaterial *theMaterials[4];
    Vector orientX, orientY;
    Vector givenX, givenY;  // the orientation vectors as given, which the record carries
    double shearDistI;
    double mass;
    double length;

    double ub[6], ubdot[6], qb[6];
    double uLocal[12];
    Vector elementLoad;
    Matrix theMatrix;
    Vector theVector;

  private:
    int numTranslations() const { return ndf == 3 ? 2 : 3; }

    Vector basicVector, localVector;
    // database tags of the record's parts that share a size with another part
    int tagsDbTag, orientDbTag;
};

#endif
