#ifndef BeamContact3Dp_h
#define BeamContact3Dp_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/contact/BeamSurface3D.h"

class ContactMaterial3D;
class CrdTransf;
class NDMaterial;
class Node;

// Penalty form of the 3-D beam contact: a slave node against the surface of a beam of circular
// section (BeamSurface3D), the normal force lambda = penalty * gap while the slave penetrates:
//   F = s1 Bs1 + s2 Bs2 - lambda Bn,
//   K = Bs C_t Bs^T + p Bn Bn^T + p (C(1,3) Bs1 + C(2,3) Bs2) Bn^T.
// Every update decides the contact from the current gap (gap < 1e-6 R within the beam); the contact
// point moves only at commits.
class BeamContact3Dp : public Element {
  public:
    BeamContact3Dp(int tag, int iNode, int jNode, int slaveNode, double radius, CrdTransf &crdTransf,
                   NDMaterial &material, double penalty, int cSwitch);
    ~BeamContact3Dp() override;

    bool hasCopies() const { return contactMaterial != nullptr && transf != nullptr; }
    int checkSetDomain(Domain *theDomain);

    const char *classTypeName() const override { return "BeamContact3Dp"; }
    int getNodeCount() const override { return 3; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 15; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override { return getTangentStiff(); }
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
    bool isInContact() const { return inContact; }

  private:
    void startGeometry();
    void passMetric();

    ID nodeTags;
    Node *theNodes[3];
    CrdTransf *transf;
    ContactMaterial3D *contactMaterial;
    Matrix stiff, zeroMatrix, metric;
    Vector resid;
    double penalty;
    int cSwitch;
    bool inContact, wasInContact, inBounds;
    BeamSurface3D surface;
    double Q0[3][3];
    double gap, lambda;
    Vector slip, strainWork, response3, response6, response12;
};

#endif
