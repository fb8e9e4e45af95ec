#ifndef NodeToSegmentContact_h
#define NodeToSegmentContact_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Frictional contact between two chains of nodes in a plane: S secondary nodes (listed first) and M
// primary nodes; consecutive nodes of a group form its segments. Every secondary node is probed against
// every primary segment (ends excluded) and every primary node against every secondary segment (ends
// included). For probing node c and segment a -> b, from the first two coordinates and displacements:
//   e = (x_b - x_a) / L,  n = (-e_y, e_x),  alpha = (x_c - x_a) . e / L,  g = (x_c - x_a) . n,
//   tangential displacement = (alpha - alpha0) L0 (undeformed positions on the current tangent);
// in contact for g >= 0, with p = Kn g and a Coulomb-limited tangential spring (FrictionReturn) on
//   N = (n, -(1 - alpha) n, -alpha n),   T = (e, -(1 - alpha) e, -alpha e)
//   stick  K += Kn N N^T + Kt T T^T,        R += p N + t T
//   slide  K += Kn N N^T - Kn fs s T N^T,   R += p N + fs p s T.
// Each node keeps the gap, normal force and tangential displacement of its last pair as probing node, and
// its own stick point, which a pair sliding at the commit moves to the friction limit. The element DOFs
// of node k start at dofOffset[k]; only the first two (translations) take part.
class NodeToSegmentContact : public Element {
  public:
    NodeToSegmentContact(int tag, int classTag, int numSecondary, int numPrimary, const ID &nodes, double Kn,
                         double Kt, double phi);
    ~NodeToSegmentContact() override;

    // The node checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return numNodes; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return nodePointers.data(); }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override { return 0; }
    int revertToStart() override;
    int update() override { return 0; }

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override {}
    int addLoad(ElementalLoad *theLoad, double loadFactor) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector &accel) override { return 0; }

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    int getResponse(int responseID, Information &eleInfo) override;

  protected:
    // The DOF count a node at list position k must carry, and the message naming a wrong one.
    virtual int requiredDofs(int k) const = 0;
    virtual void reportDofs(int k, int dofs) = 0;
    void printNodes(TVL_Stream &s, const char *type, int flag);
    // The two integers of the subclass in the record (the interface's DOF counts), and taking them
    // from a received record (false: not values of the subclass).
    virtual void recordExtras(int &a, int &b) const { a = b = 0; }
    virtual bool takeExtras(int a, int b) { return a == 0 && b == 0; }

    ID nodeTags;
    int numNodes, numSecondary, numPrimary;

  private:
    bool checkPairContact(int c, int a, int b, int pass);
    void formPairResponse(bool tangent, int c, int a, int b, int pass);
    void formElementResponse(bool tangent);
    // Sizes the per-node lists and work objects for n nodes.
    void sizeFor(int nS, int nM);

    std::vector<Node *> nodePointers;
    std::vector<int> dofOffset;
    std::vector<double> normalForce, gaps, tangentialDisp, stickPoint, slideSign, slideLimit;
    std::vector<int> nodeFlag;  // per probing node: 0 open, 1 stick, 2 slide (its last pair)
    std::vector<double> alphaOf;  // alpha of the node's last pair
    double Kn, Kt, fs;
    double N[6], T[6];
    double n[2];
    int numDOF;
    Matrix stiff, zero;
    Vector force;
    Vector normalOut, gapOut;  // response copies (node count)
};

#endif
