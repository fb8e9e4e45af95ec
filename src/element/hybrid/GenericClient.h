#ifndef GenericClient_h
#define GenericClient_h

#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Channel;
class Node;

// An element whose stiffness, mass and resisting force come from a remote server over TCP or
// UDP. After connecting it announces its sizes (11 ints: n, n, n, 0, 1, 0, 0, 0, n, 0,
// dataSize), then every transfer is one vector of dataSize doubles: position 0 the action
// (3 trial response, 5 commit, 10 force, 12 initial stiffness, 13 tangent, 15 mass, 99 end),
// 1..n the target displacements, n+1..2n velocities, 2n+1..3n accelerations, 3n+1 the time.
// Replies: n forces for 10, an n x n matrix by columns for 12, 13 and 15. The basic DOFs are
// the entries of each node's DOF list; dataSize is raised to at least max(3n+2, n^2).
// A failed exchange leaves the element failed: update and commitState then give -1 and no
// further exchange is tried. Reverting is impossible (the remote state cannot roll back).
class GenericClient : public Element {
  public:
    GenericClient(int tag, const ID &nodes, const std::vector<ID> &dofLists, int ipPort, const char *ipAddress,
                  int ssl, int udp, int dataSize);
    ~GenericClient() override;
    GenericClient(const GenericClient &) = delete;
    GenericClient &operator=(const GenericClient &) = delete;

    const char *classTypeName() const override { return "GenericClient"; }

    int getNodeCount() const override { return numNodes; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes.data(); }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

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

    // Makes the channel and announces the sizes: 0, -1 (no channel), -2 (no connection).
    int setupConnection();
    bool isConnected() const { return theChannel != nullptr && !failed; }
    // setDomain could not bind the element (a missing node, a DOF beyond a node's count)
    bool hasDomainProblem() const { return domainProblem; }
    int getDataSize() const { return dataSize; }
    const ID &getBasicDofMap() const { return basicDofMap; }

  private:
    int exchange(int action, bool reply);
    void fetchMatrix(int action, Matrix &into);

    ID nodeTags;
    std::vector<ID> dofLists;
    ID basicDofMap;
    int numNodes, numDOF, numBasicDOF;
    int ipPort;
    std::string ipAddress;
    int ssl, udp, dataSize;

    Channel *theChannel;
    Vector sendData, recvData;
    bool failed;
    bool domainProblem;
    Vector ctrlDisp, ctrlVel, ctrlAccel, daqForce;
    bool initStiffFetched, massFetched;
    Matrix theTangent, theInitStiff, theMass;
    Vector theForce, theLoad, work;
    std::vector<Node *> theNodes;
};

#endif
