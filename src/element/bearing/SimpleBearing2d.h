#ifndef SimpleBearing2d_h
#define SimpleBearing2d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class UniaxialMaterial;
class Node;

// The frame of the plane two-node bearings (3 DOF per node). Local axes: x along the bearing (node I
// to J unless given), y orthogonal in the plane. Basic system of node J relative to node I:
//   u0 = uJx - uIx (axial),  u1 = uJy - uIy - s L rIz - (1 - s) L rJz (shear at s L from I),
//   u2 = rJz - rIz (rotation).
// The axial and moment responses are uniaxial materials; the shear model and the second-order terms
// belong to the subclass. K = T^T (A^T kb A + Kg) T and P = T^T (A^T qb + Pg) - Pload.
class SimpleBearing2d : public Element {
  public:
    SimpleBearing2d(int tag, int classTag, int Nd1, int Nd2, UniaxialMaterial **theMaterials, const Vector &x,
                    const Vector &y, double shearDistI, double mass);
    ~SimpleBearing2d() override;

    // The checks of setDomain without changing the element: both nodes exist with 3 DOF and the
    // orientation is usable. 0, or -1 after the message.
    int checkSetDomain(Domain *theDomain);

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 6; }
    void setDomain(Domain *theDomain) override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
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
    // uLocal, ub and the basic rates from the nodes' trial displacements and velocities.
    void formBasic();
    // The class's P-Delta terms, added in local coordinates.
    virtual void addGeometricTangent(double kl[6][6]) = 0;
    virtual void addGeometricForce(double ql[6]) = 0;
    // The lines between the frame's first line and its resisting force.
    virtual void printOwn(TVL_Stream &s) = 0;
    // Whether the element's Rayleigh damping forces enter the inertia-including force.
    virtual bool addsRayleighForces() const { return true; }
    // C = T^T A^T cb A T from the basic damping of the materials (cb diagonal).
    void basicDamping(const double cb[3], Matrix &C);

    ID connectedExternalNodes;
    Node *theNodes[2];
    UniaxialMaterial *theMaterials[2];  // axial, moment
    Vector orientX, orientY;
    double shearDistI;
    double mass;
    double length;

    double rot[3][3];  // node block of the global-to-local rotation
    double ub[3], ubdot[3], qb[3], kb[3];  // the basic tangent is diagonal
    double kbInit[3];
    double uLocal[6];
    Vector elementLoad;
    Matrix theMatrix;
    Vector theVector;

  private:
    bool orient(Node *nodeI, Node *nodeJ, double xl[3], double yl[3], double &len, bool report);
    void setUp();
    void localForce(double ql[6]);

    Vector basicVector, localVector;
};

#endif
