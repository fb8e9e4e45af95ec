#ifndef ElasticForceBeamColumn3d_h
#define ElasticForceBeamColumn3d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class BeamIntegration;
class CrdTransf;
class SectionForceDeformation;
class Node;

// Linear force-based spatial beam-column: the flexibility is integrated once from the sections' initial
// flexibilities, f = sum L w_i b_i^T fs0_i b_i, and the basic forces follow from one solve,
//   q = f^-1 (v - v0),   v0 = sum L w_i b_i^T fs0_i sp_i,
// with sp the section forces of the member loads (simply supported span) and b the force interpolation
// of ForceBeamColumn3d. The sections receive the deformations fs0 (b q + sp).
class ElasticForceBeamColumn3d : public Element {
  public:
    ElasticForceBeamColumn3d(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                             BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho = 0.0);
    ElasticForceBeamColumn3d();
    ~ElasticForceBeamColumn3d() override;

    const char *classTypeName() const override { return "ElasticForceBeamColumn3d"; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 12; }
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

  private:
    void computeFlexibility(Matrix &f);
    // f, its LU factors and inverse, the global initial stiffness and the sections' fs0 (orders up to 6),
    // formed at the first use after setDomain; once a parameter reaches a section or the rule, at every use.
    void formFlexibility();
    void ensureFlexibility() {
        if (!flexibilityFormed || flexibilityFollowsParameters)
            formFlexibility();
    }
    int followParameter(int result) {
        if (result != -1)
            flexibilityFollowsParameters = true;
        return result;
    }
    void computeBasicForces(Vector &q);
    void memberLoadSectionForces(double x, double L, const ID &code, double *s) const;
    void memberLoadReactions(double p0[5]) const;
    int sectionIndexNear(double x);

    ID nodeTags;
    BeamIntegration *beamIntegr;
    int numSections;
    SectionForceDeformation **sections;
    CrdTransf *crdTransf;
    double rho;
    Node *theNodes[2];
    int loadCount;
    int loadCapacity;
    ElementalLoad **elementLoads;
    double *loadFactors;
    Vector appliedLoad;  // inertia loads of the element's own mass under support excitation
    int activeParameter;
    Matrix flexibility;                 // f, 6x6
    Matrix basicStiffness;              // f^-1 (zero when f is singular)
    Matrix initialGlobalStiff;          // 12x12
    double flexibilityLU[36];           // LU factors of f
    int flexibilityPivots[6];
    int flexibilityStatus;              // 0, or -2 for a singular f
    double sectionFlexibility[20 * 36]; // fs0 of each section of order up to 6
    bool sectionFlexibilityCached;      // false when a section's order exceeds 6
    int unformedSection;               // a section whose initial flexibility could not be formed, or -1
    bool unformedReported;             // said once for the trial state under way
    bool flexibilityFormed;
    bool flexibilityFollowsParameters;
    bool valid;
    bool ready;
};

#endif
