#ifndef ElasticTubularJoint_h
#define ElasticTubularJoint_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Local flexibility of a welded tubular joint (brace on a chord wall), plane, two nodes of 3 DOFs.
// Node 1 carries a rigid arm of the element length L towards node 2; between the arm's end and node 2 a
// translational spring pair acts normal to the chord (flexibility f_ax) and along it (practically rigid,
// f_t = 1 / tan(pi/2)), and a rotational spring kr = 1 / f_ipb joins the two rotations. With
// beta = d / D, gamma = D / (2 T) and the brace angle theta (empirical joint-flexibility formulas):
//   f_ax  = 1.95 gamma^2.15 (1 - beta)^1.3 (sin theta)^0.19 / (E D)
//   f_ipb = 134 gamma^1.73 exp(-4.52 beta) (sin theta)^1.22 / (E D^3)
// K = B^T k B for the spring pair k on the relative displacement of node 2 and the arm's end, plus kr on
// theta1 - theta2. Linear and without state.
class ElasticTubularJoint : public Element {
  public:
    ElasticTubularJoint(int tag, int iNode, int jNode, double braceDiameter, double braceAngle, double E,
                        double chordDiameter, double chordThickness, double chordAngle);
    // An empty joint that a record fills.
    ElasticTubularJoint();
    ~ElasticTubularJoint() override;

    // The node and geometry checks of setDomain (0, or -1 after the message).
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodePointers; }
    int getDofCount() override { return 6; }
    void setDomain(Domain *theDomain) override;

    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    int update() override { return 0; }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return -1; }

    const Vector &getResistingForce() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int setParameter(const char **argv, int argc, Parameter &param) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

  private:
    void formStiffness();

    double length, cosine, sine;
    double youngsModulus;
    double braceDiameter;
    double braceAngle;  // degrees, as given
    double chordDiameter;
    double chordThickness;
    double chordAngle;  // degrees, as given
    double braceRadians;  // brace angle in radians
    double phi;           // (90 - chord angle) in radians
    double axialFlexibility;
    double bendingFlexibility;
    Matrix stiffness;
    Vector resistingForce;
    Vector displacements;
    Node *nodePointers[2];
    ID nodeTags;
};

#endif
