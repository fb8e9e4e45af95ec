#ifndef Actuator_h
#define Actuator_h

#include <memory>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class HybridServerChannel;
class Node;

// A two-node axial element whose length change an outside controller drives, like a servo
// actuator: with the model's axial deformation db and the target d,
//   q = EA/L (db - d),   K = EA/L [c c^T, -c c^T; -c c^T, c c^T]   (c: direction cosines)
// on the undeformed geometry. The controller reads db and -q back. The exchange is the one of
// the adapter element with one basic DOF.
class Actuator : public Element {
  public:
    Actuator(int tag, int numDIM, int iNode, int jNode, double EA, int ipPort, double rho = 0.0);
    ~Actuator() override;

    const char *classTypeName() const override { return className; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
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
    // setDomain could not bind the element (missing node, differing or unsupported DOFs, zero length)
    bool hasDomainProblem() const { return domainProblem; }
    double getLength() const { return L; }
    // the axial deformation, target and basic force of the last force computation
    double getDeformation() const { return db(0); }
    double getBasicForce() const { return q(0); }

  protected:
    Actuator(int tag, int classTag, const char *className, int numDIM, int iNode, int jNode, double EA, int ipPort,
             double rho);
    // the geometry: set up after the nodes are bound, the deformation from the trial state,
    // the global end forces and stiffness of the basic force
    virtual bool formGeometry(const Vector &dx);
    virtual void formDeformation(const Vector &du);
    virtual void formForces();
    virtual void formStiffness(bool initial);
    void gatherTrialDifference(Vector &du);

    const char *className;
    int numDIM, numDOF, ndf;
    ID nodeTags;
    double EA;
    int ipPort;
    double rho, L;
    double lastExchangeTime;
    Vector db, q, ctrlDisp, daqDisp;
    double cosX[3];
    std::unique_ptr<HybridServerChannel> theChannel;
    bool domainProblem;
    Matrix theMatrix;
    Vector theForce, theLoad;
    Node *theNodes[2];
};

#endif
