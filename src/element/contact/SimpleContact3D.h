#ifndef SimpleContact3D_h
#define SimpleContact3D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/ContactFlags.h"

class ContactMaterial3D;
class NDMaterial;
class Node;

// Frictional contact of a slave node with the bilinear surface of four nodes, the multiplier lambda
// being the first DOF of a sixth node. With x(xi, eta) = sum N_k x_k, base vectors g1, g2, metric
// g_ab = g_a . g_b and n = g1 x g2 / |g1 x g2|, all refreshed at each commit by a Newton projection of
// the slave onto the surface; within a step
//   gap = n . (x_s - x(xi_c)),  xi = xi_c + g^-1 (d . g1, d . g2),  slip = xi - xi_c (natural),
//   Bn = (-N_k n, n),  Bs = T g^-1 with T = (-N_k g_a, g_a),
//   in contact: R = Bs s_t - s0 Bn, R_lambda = -gap, K(a,lambda) = K(lambda,a) = -Bn(a),
//               K += Bs Css Bs^T (+ Bs Csl in the lambda column while sliding), K_lambda,lambda = -1e-10;
//   open:       R_lambda = s0, the normal force of the law's last trial, with a unit diagonal.
// A new element starts open: its first step finds the gap and the next commit closes the contact.
class SimpleContact3D : public Element {
  public:
    SimpleContact3D(int tag, int iNode, int jNode, int kNode, int lNode, int slaveNode, int lambdaNode,
                    NDMaterial &material, double tolGap, double tolForce);
    // An empty element, without nodes or material, that a record fills.
    SimpleContact3D();
    ~SimpleContact3D() override;

    bool hasMaterial() const { return contactMaterial != nullptr; }
    // The set-up checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "SimpleContact3D"; }
    int getNodeCount() const override { return 6; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 18; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override { return getTangentStiff(); }
    const Matrix &getDampMatrix() override;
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

    double getGap() const { return gap; }
    double getXi(int a) const { return xiTrial[a]; }
    // The projection of the slave onto the surface from (xi0, eta0) with the current positions.
    void project(double xi0, double eta0, double out[2]);
    const ContactFlags &getFlags() const { return flags; }

  private:
    // The positions of the surface nodes and the slave, the trial displacements added when trial;
    // true when any of them differs from the one held.
    bool readPositions(bool trial);
    void surfacePoint(const double xi[2], double out[3]) const;
    void updateBase(const double xi[2]);
    bool refreshMetric();
    void computeB();

    ID nodeTags;
    Node *theNodes[6];
    ContactMaterial3D *contactMaterial;
    Matrix stiff, zeroMatrix;
    Vector resid;
    double tolGap, tolForce;
    double gap, lambda;
    double slip[2];
    ContactFlags flags;
    double xiCommitted[2], xiTrial[2];
    double x[4][3], xs[3], d[3];
    double g1[3], g2[3], n[3];
    double metric[2][2], metricInv[2][2];
    double N[4];
    double Bn[15], Bs[15][2];
    Matrix metricMatrix;
    Vector strainWork, responseVector;
    // a received state that the next setDomain attaches to the nodes instead of starting anew
    bool keepReceivedState;
    // update has measured the state it holds at the displacements it holds: an update at the same
    // displacements (after a commit, or at a restored record) changes nothing
    bool measured = false;

    // The state after the record's entries, in record order.
    template <class Cursor> void stateItems(Cursor &c);
};

#endif
