#ifndef DispBeamColumn2d_h
#define DispBeamColumn2d_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/beamcolumn/SectionForceGradients.h"

class BeamIntegration;
class CrdTransf;
class SectionForceDeformation;
class Node;
struct DispBeamColumnRecords;

// Displacement-based plane beam-column: linear axial and cubic transverse displacement fields.
// Section deformations e = B(xi) v with rows P: (1/L, 0, 0), Mz: (0, (6xi-4)/L, (6xi-2)/L);
//   q = sum_i wt_i B_i^T s_i L,   kb = sum_i wt_i B_i^T ks_i B_i L.
class DispBeamColumn2d : public Element {
    friend struct DispBeamColumnRecords;

  public:
    DispBeamColumn2d(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                     BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho = 0.0);
    DispBeamColumn2d();
    ~DispBeamColumn2d() override;

    const char *classTypeName() const override { return "DispBeamColumn2d"; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 6; }
    // Both end nodes of 3 DOFs, the transformation set up between them on a nonzero length.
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

    const Vector &getResistingForceSensitivity(int gradNumber) override;
    const Matrix &getMassGradient(int gradNumber) override;
    int commitGradient(int gradNumber, int numGrads) override;
    // rho of its own (a lumped mass, whose support-motion inertia load is not differentiated); the
    // sections carry the rest. Node coordinates through a transformation that differentiates them,
    // with no mass, whose lumping follows the length.
    bool givesSensitivity(int parameterID) override { return parameterID == 1 && !supportsMove(); }
    void auditSensitivity(SensitivityAudit &audit) override;
    bool differentiatesNodeCoordinates() override;
    // "section k dsdh": ds_k/dθ = ∂s_k/∂θ|e + ks_k de_k/dθ as the last gradient commit formed it
    int getResponseGradient(int responseID, int gradNumber, Information &eleInfo) override;

    bool isValid() const { return valid; }

  protected:
    // for the classes that extend the element under their own class tag
    DispBeamColumn2d(int tag, int classTag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                     BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho);
    // the empty form of such a class, for the broker
    explicit DispBeamColumn2d(int classTag);

    void formBasicStiffness(Matrix &kb, bool initial);
    void computeBasicForce();
    int sectionIndexNear(double x);

    int numSections;
    SectionForceDeformation **sections;
    CrdTransf *crdTransf;
    BeamIntegration *beamInt;
    ID nodeTags;
    Node *theNodes[2];
    Vector appliedLoad;
    Vector basicForce;
    double fixedEndForces[3];
    double fixedEndReactions[3];
    double rho;
    int activeParameter;
    bool valid;
    bool ready;

  private:
    SectionForceGradients sectionGradients;
    // d kappa_i/dh of every section, numSections entries per gradient, as the last gradient commit
    // formed them with its parameter active (answered by "dcurvdh")
    std::vector<double> curvatureGradients;
};

#endif
