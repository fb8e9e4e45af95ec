#ifndef GenericCopy_h
#define GenericCopy_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Repeats the response of another element (the source, same node and DOF counts) at its own
// nodes: node i of the copy plays the part of node i of the source, and the stiffness, mass
// and resisting force are the source's, asked for anew at every call (initial stiffness and
// mass once). The copy has no state of its own.
class GenericCopy : public Element {
  public:
    GenericCopy(int tag, const ID &nodes, int srcTag);
    ~GenericCopy() override = default;

    const char *classTypeName() const override { return "GenericCopy"; }

    int getNodeCount() const override { return numNodes; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes.data(); }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;
    bool dependsOn(const Element &other) const override { return theSource == &other; }

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    int update() override { return 0; }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;
    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInformation) override;

    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // setDomain could not bind the copy (no source, node or DOF counts that differ, a missing node)
    bool hasDomainProblem() const { return theSource == nullptr; }

  private:
    ID nodeTags;
    int numNodes, numDOF;
    int srcTag;
    int nodesDbTag;  // of the record of the node tags
    Element *theSource;
    Domain *joinedModel = nullptr;  // the Domain of the last setDomain, bound or not
    bool initStiffFetched, massFetched;
    Matrix theTangent, theInitStiff, theMass;
    Vector theForce, theLoad, work;
    std::vector<Node *> theNodes;
};

#endif
