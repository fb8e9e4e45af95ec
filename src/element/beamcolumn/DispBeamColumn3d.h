#ifndef DispBeamColumn3d_h
#define DispBeamColumn3d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class BeamIntegration;
class CrdTransf;
class SectionForceDeformation;
class Node;
struct DispBeamColumnRecords;

// Displacement-based spatial beam-column: linear axial and twist fields, cubic transverse fields in both
// bending planes. Section deformations e = B(xi) v with rows
//   P: v0/L,  Mz: (a v1 + b v2)/L,  My: (a v3 + b v4)/L,  T: v5/L,   a = 6xi-4, b = 6xi-2;
//   q = sum_i wt_i L B_i^T s_i,   kb = sum_i wt_i L B_i^T ks_i B_i.
class DispBeamColumn3d : public Element {
    friend struct DispBeamColumnRecords;

  public:
    DispBeamColumn3d(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                     BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho = 0.0);
    DispBeamColumn3d();
    ~DispBeamColumn3d() override;

    const char *classTypeName() const override { return "DispBeamColumn3d"; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 12; }
    // Both end nodes of 6 DOFs, the transformation set up between them on a nonzero length.
    int checkSetDomain(Domain *theDomain) override;
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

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
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    bool isValid() const { return valid; }
    // true once setDomain found both nodes with 6 DOFs and oriented the transformation
    bool isReady() const { return ready; }

  protected:
    // for the classes that extend the element under their own class tag
    DispBeamColumn3d(int tag, int classTag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                     BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho);
    // the empty form of such a class, for the broker
    explicit DispBeamColumn3d(int classTag);

    void formBasicStiffness(Matrix &kb, bool initial);
    void computeBasicForce();

    int numSections;
    SectionForceDeformation **sections;
    CrdTransf *crdTransf;
    BeamIntegration *beamInt;
    ID nodeTags;
    Node *theNodes[2];
    Vector appliedLoad;
    Vector basicForce;
    double fixedEndForces[5];
    double fixedEndReactions[5];
    double rho;
    int activeParameter;
    bool valid;
    bool ready;
};

#endif
