#ifndef SimpleContact2D_h
#define SimpleContact2D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/ContactFlags.h"

class ContactMaterial2D;
class NDMaterial;
class Node;

// Frictional contact of a slave node with the straight segment iNode -> jNode (small sliding), with
// the multiplier lambda as the first DOF of a fourth node. From the undeformed segment (length L, unit
// tangent e, normal n = (-e_y, e_x)) and xi in [-1, 1] along it:
//   gap = n . (x_s - N1 x_i - N2 x_j),  N1,2 = (1 -+ xi_c) / 2,  slip = (xi - xi_c) L / 2,
//   Bn = (-N1 n, -N2 n, n),  Bs = (-N1 e, -N2 e, e),
//   in contact: R = s1 Bs - s0 Bn, R_lambda = -gap; K(a,lambda) = K(lambda,a) = -Bn(a),
//               K += Css Bs Bs^T, K(a,lambda) += Csl Bs(a) (unsymmetric while sliding);
//   open:       R_lambda = lambda with a unit diagonal, driving lambda to 0.
// The material (ContactMaterial2D) takes (gap, slip, lambda) and returns (normal force, friction, gap).
class SimpleContact2D : public Element {
  public:
    SimpleContact2D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, NDMaterial &material,
                    double tolGap, double tolForce);
    // An empty element, without nodes or material, that a record fills.
    SimpleContact2D();
    ~SimpleContact2D() override;

    // False when the material was not a contact material (reported by the constructor).
    bool hasMaterial() const { return contactMaterial != nullptr; }
    // The set-up checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "SimpleContact2D"; }
    int getNodeCount() const override { return 4; }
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
    double getSlip() const { return slip; }
    double getXi() const { return xiTrial; }
    const ContactFlags &getFlags() const { return flags; }

  private:
    // The positions of the segment's ends and the slave from the trial displacements; true when
    // any of them differs from the one held.
    bool currentPositions();

    ID nodeTags;
    Node *theNodes[4];
    ContactMaterial2D *contactMaterial;
    Matrix stiff, zeroMatrix;
    Vector resid;
    double tolGap, tolForce;
    double gap, slip, lambda;
    ContactFlags flags;
    bool startsClosed;
    double xiCommitted, xiTrial, xiStart;
    double L;
    double e[2], n[2];
    double Bn[6], Bs[6];
    double xi_[2], xj_[2], xs_[2];
    Vector responseVector;
    // a received state that the next setDomain attaches to the nodes instead of starting anew
    bool keepReceivedState;
    // update has measured the state it holds at the displacements it holds: an update at the same
    // displacements (after a commit, or at a restored record) changes nothing
    bool measured = false;

    // The state after the record's entries, in record order (see ContactRecords.h).
    template <class Cursor> void stateItems(Cursor &c);
};

#endif
