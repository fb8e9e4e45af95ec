#ifndef TPB1D_h
#define TPB1D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;

// Triple pendulum bearing acting in one DOF between two nodes: the force-displacement law of the
// five sliding regimes is a parallel combination of elastic, elastic-perfectly plastic and gap
// springs whose stiffnesses are W / (Li + Lj) differences (Li = Ri - hi) and whose thresholds are the
// regime transitions. F = f(u2,k - u1,k) at node 2, -F at node 1.
class TPB1D : public Element {
  public:
    // direction 0-based; mu, R, h, D, d: three values each; W the weight carried.
    TPB1D(int tag, int Nd1, int Nd2, int direction, const double mu[3], const double R[3], const double h[3],
          const double D[3], const double d[3], double W);
    ~TPB1D() override;

    const char *classTypeName() const override { return "TPB1D"; }

    // The checks of setDomain without changing the element (0, or -1 after the message).
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override { return getResistingForce(); }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

  private:
    int dofCountFor(int dimension, int ndf) const;
    const Matrix &fill(double t);

    ID connectedExternalNodes;
    int numDOF;
    int direction;
    double mu[3], R[3], h[3], D[3], d[3], W;
    Node *theNodes[2];
    UniaxialMaterial *theMaterial;  // the parallel combination
    double offset;                  // relative trial displacement found when the element joined
    Matrix theMatrix;
    Vector theVector;
};

#endif
