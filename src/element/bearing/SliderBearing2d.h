#ifndef SliderBearing2d_h
#define SliderBearing2d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class FrictionModel;
class UniaxialMaterial;
class Node;

// A plane sliding bearing between two nodes (3 DOF each): a slider on a spherical surface of
// effective radius Reff (flat: 1/Reff = 0). Basic system: axial u0, shear u1, rotation u2, of node J
// relative to node I, the shear taken at shearDistI L from node I.
// The shear force is elastic-perfectly plastic friction, Fy = mu(N, v) N and k0 = Fy / uy, plus the
// pendulum restoring force N u1 / Reff; the normal force N = -q0 + q1 u1 / Reff - q1 uI,rot depends
// on the shear, so the update iterates on q1 until it settles. A bearing in tension carries nothing.
// The axial and moment responses are uniaxial materials; P-Delta moments of the axial force are
// added in local coordinates.
class SliderBearing2d : public Element {
  public:
    // R and h only for the pendulum form (R > h); the flat form passes effectiveRadius 0.
    SliderBearing2d(int tag, int classTag, int Nd1, int Nd2, FrictionModel &theFrnModel, double effectiveRadius,
                    double uy, UniaxialMaterial **theMaterials, const Vector &x, const Vector &y, double shearDistI,
                    int addRayleigh, double mass, int maxIter, double tol);
    ~SliderBearing2d() override;

    // The checks of setDomain without changing the element: both nodes exist with 3 DOF and the
    // orientation is usable. 0, or -1 after the message.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 6; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Matrix &getDampMatrix() override;
    const Matrix &getMass() override;

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector &accel) override;

    const Vector &getResistingForce() override;
    const Vector &getResistingForceIncInertia() override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

  protected:
    // The line after "  FrictionModel: " in Print (R, h, uy or uy alone).
    virtual void printGeometry(TVL_Stream &s) = 0;

  private:
    // Orientation of the local axes from the nodes or the given vectors; false after the message.
    bool orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double &len, bool report);
    void setUp();
    void localForce(double ql[6]);

    ID connectedExternalNodes;
    Node *theNodes[2];
    FrictionModel *theFrnModel;
    UniaxialMaterial *theMaterials[2];  // axial, moment
    double invReff;                     // 1/Reff, 0 for the flat slider
    double uy;
    Vector orientX, orientY;
    double shearDistI;
    int addRayleigh;
    double mass;
    int maxIter;
    double tol;
    double length;

    double rot[3][3];  // node block of the global-to-local rotation
    double ub[3], ubdot[3], qb[3], kb[3];  // the basic tangent is diagonal
    double kbInit[3];
    double uLocal[6];
    double shearPlastic, shearPlasticCommitted;
    Vector elementLoad;
    Matrix theMatrix;
    Vector theVector;
    Vector basicVector, localVector;
};

#endif
