#ifndef Adapter_h
#define Adapter_h

#include <memory>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class HybridServerChannel;
class Node;

// Couples DOFs of the model to the targets of an outside experimental-control program: the
// basic force is q = kb (db - d_target), db the model's displacements at the basic DOFs, so a
// stiff kb makes the model follow the targets. The controller receives db as the measured
// displacements and -q as the measured forces. One exchange per new analysis time, in the first
// getResistingForce of the step; the iterations reuse the targets.
class Adapter : public Element {
  public:
    Adapter(int tag, const ID &nodes, const std::vector<ID> &dofLists, const Matrix &kb, int ipPort,
            const Matrix *mb);
    ~Adapter() override;

    const char *classTypeName() const override { return "Adapter"; }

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

    int setupConnection();
    bool isRunning() const;
    bool hasDomainProblem() const { return domainProblem; }

  private:
    ID nodeTags;
    std::vector<ID> dofLists;
    ID basicDofMap;
    int numNodes, numDOF, numBasicDOF;
    Matrix kb;
    int ipPort;
    std::unique_ptr<Matrix> mb;
    double lastExchangeTime;
    Vector db, q, ctrlDisp, daqDisp;
    std::unique_ptr<HybridServerChannel> theChannel;
    bool domainProblem;
    Matrix theMatrix;
    Vector theForce, theLoad, work;
    std::vector<Node *> theNodes;
    int listDbTag = 0;  // database tag of the DOF lists and the mass matrix in the record
};

#endif
