#ifndef ZeroLengthContact2D_h
#define ZeroLengthContact2D_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Node-to-node contact in a plane. With the unit normal n, gap g = (x_j - x_i) . n from the current
// positions; closed for g >= 0 with the normal force p = Kn g along
//   N = (n_x, n_y, -n_x, -n_y),   T = (n_y, -n_x, -n_y, n_x),
// and a tangential penalty spring Kt on xi = T . u limited by Coulomb friction fs p (FrictionReturn):
//   stick  K = Kn N N^T + Kt T T^T,             R = -p N + t T
//   slide  K = Kn N N^T - Kn fs s T N^T,        R = -p N + fs p s T     (not symmetric)
// The state is formed from the nodes' trial displacements whenever stiffness or force is asked for;
// only the stick point is committed. Results live in class-wide work objects.
class ZeroLengthContact2D : public Element {
  public:
    ZeroLengthContact2D(int tag, int Nd1, int Nd2, double Kn, double Kt, double fs, const Vector &normal);
    ZeroLengthContact2D();
    ~ZeroLengthContact2D() override;

    const char *classTypeName() const override { return "ZeroLengthContact2D"; }

    // False when the normal has no length (reported here).
    bool isValid() const { return valid; }
    // The DOF checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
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
    void Print(TVL_Stream &s, int flag = 0) override;
    int getResponse(int responseID, Information &eleInfo) override;

  private:
    int checkContact();
    void formContactResponse(bool tangent);
    // The element's values in record order (see ContactRecords.h).
    template <class Cursor> void stateItems(Cursor &c);

    ID connectedExternalNodes;
    Node *theNodes[2];
    double pressure;  // p
    double gap;
    double Kn, Kt, fs;
    double stickPt;   // committed xi_s
    double xi;        // last trial tangential position
    double slideDir;  // s of the last evaluation when sliding
    double N[4], T[4];
    double n[2];
    int contactFlag;  // 0 open, 1 stick, 2 slide
    int numDOF;
    bool valid;
};

#endif
