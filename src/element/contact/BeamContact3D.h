#ifndef BeamContact3D_h
#define BeamContact3D_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/BeamSurface3D.h"
#include "element/contact/ContactFlags.h"

class ContactMaterial3D;
class CrdTransf;
class NDMaterial;
class Node;

// Frictional contact of a slave node with the surface of a 3-D beam of circular section
// (BeamSurface3D: gap, slip, Bn, Bs from the Hermite centreline and the end frames), the multiplier
// lambda being the first DOF of a fourth node:
//   in contact: F = s1 Bs1 + s2 Bs2 + lambda Bn, F_lambda = -gap, K(a,lambda) = K(lambda,a) = Bn(a)
//               (+ C(k,3) Bs_k in the lambda column while sliding), K += Bs C_t Bs^T;
//   open:       F_lambda = lambda with unit diagonals.
// The contact point and the contact state change only at commits.
class BeamContact3D : public Element {
  public:
    BeamContact3D(int tag, int iNode, int jNode, int slaveNode, int lambdaNode, double radius, CrdTransf &crdTransf,
                  NDMaterial &material, double tolGap, double tolF, int cSwitch);
    ~BeamContact3D() override;

    // both the material and the transformation copies were made
    bool hasCopies() const { return contactMaterial != nullptr && transf != nullptr; }
    // The set-up checks of setDomain (0, or -1 after the message) without changing the contact state.
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "BeamContact3D"; }
    int getNodeCount() const override { return 4; }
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

    int sendSelf(int commitTag, Channel &theChannel) override { return -1; }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    const BeamSurface3D &getSurface() const { return surface; }
    double getGap() const { return gap; }
    const ContactFlags &getFlags() const { return flags; }

  private:
    void startGeometry();
    void passMetric();

    ID nodeTags;
    Node *theNodes[4];
    CrdTransf *transf;
    ContactMaterial3D *contactMaterial;
    Matrix stiff, zeroMatrix, metric;
    Vector resid;
    double tolGap, tolF;
    int cSwitch;
    ContactFlags flags;
    BeamSurface3D surface;
    double Q0[3][3];
    double gap, lambda;
    Vector slip, strainWork, response3, response6, response12;
};

#endif
