#ifndef ZeroLengthContact3D_h
#define ZeroLengthContact3D_h

#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;

// Node-to-node contact in space along one of four directions: 1, 2, 3 the global x, y, z axes
// (gap x_j - x_i along the axis), 0 radial about a vertical axis through (originX, originY)
// (gap R_i - R_j, radial unit vector e taken at node j). Closed for g >= 0: normal force p = Kn g along N,
// and a tangential penalty spring Kt in the contact plane (T1, T2) limited by Mohr-Coulomb,
// Phi = fs p + c (FrictionReturn):
//   stick  K = Kn N N^T + Kt (T1 T1^T + T2 T2^T),  R = -p N + t1 T1 + t2 T2
//   slide  K = Kn N N^T - fs Kn (m1 T1 + m2 T2) N^T
//            + (Phi Kt / |t|) [(1 - m1^2) T1 T1^T - m1 m2 (T1 T2^T + T2 T1^T) + (1 - m2^2) T2 T2^T],
//          R = -p N + Phi (m1 T1 + m2 T2).
class ZeroLengthContact3D : public Element {
  public:
    ZeroLengthContact3D(int tag, int Nd1, int Nd2, int direction, double Kn, double Kt, double fs, double c,
                        double originX, double originY);
    ZeroLengthContact3D();
    ~ZeroLengthContact3D() override;

    const char *classTypeName() const override { return "ZeroLengthContact3D"; }

    // The DOF and geometry checks of setDomain (0, or -1 after the message) without changing the element.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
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

    int directionID;
    ID connectedExternalNodes;
    Node *theNodes[2];
    double pressure, gap;
    double Kn, Kt, fs, cohesion;
    double stickPt[2];
    double xi[2];
    double slideDir[2];
    double origin[2];
    double radial[2];  // last radial unit vector of direction 0
    double N[6], T1[6], T2[6];
    int contactFlag;  // 0 open, 1 stick, 2 slide, -1 bad direction
    int numDOF;
};

#endif
