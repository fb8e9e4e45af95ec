#ifndef ElasticForceBeamColumn2d_h
#define ElasticForceBeamColumn2d_h

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class BeamIntegration;
class CrdTransf;
class SectionForceDeformation;
class Node;

// Linear force-based plane beam-column: the flexibility f = sum L w_i b_i^T fs0_i b_i is integrated
// from the sections' initial flexibilities and the basic forces follow from one solve, f q = v - v0
// (v0: the basic deformations of the member loads' own section forces); no element iteration. The sections are driven with e_i = fs0_i s_i (s_i = b_i q + member-load forces).
// What never changes is formed once, at the first use after setDomain: f with its LU factors, its
// inverse kb, the global initial stiffness and the sections' fs0. Once a parameter reaches a section or
// the rule these are formed again at every use, since the parameter's value may change them.
class ElasticForceBeamColumn2d : public Element {
  public:
    ElasticForceBeamColumn2d(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                             BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho = 0.0);
    ElasticForceBeamColumn2d();
    ~ElasticForceBeamColumn2d() override;

    const char *classTypeName() const override { return "ElasticForceBeamColumn2d"; }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return nodeTags; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 6; }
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

    // No record: the element cannot be sent, nor rebuilt on the other side.
    int sendSelf(int commitTag, Channel &theChannel) override {
        return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
    }
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override { return -1; }
    void Print(TVL_Stream &s, int flag = 0) override;
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

    int setParameter(const char **argv, int argc, Parameter &param) override;
    int updateParameter(int parameterID, Information &info) override;
    int activateParameter(int parameterID) override;

    bool isValid() const { return valid; }

  private:
    void assembleFlexibility(Matrix &f);
    void formFlexibility();
    // A parameter that a section or the rule took (result not -1) may change the flexibility.
    int followParameter(int result) {
        if (result != -1)
            flexibilityFollowsParameters = true;
        return result;
    }
    void ensureFlexibility() {
        if (!flexibilityFormed || flexibilityFollowsParameters)
            formFlexibility();
    }
    void computeBasicForces(Vector &q);
    // A load of another type adds nothing; it is reported where `report` is set (the update's
    // pass over the sections, once per section and update).
    void addLoadSectionForces(double *s, int i, double xi, double L, bool report);
    void computeLoadEndForces(double p0[3]);
    int sectionIndexNear(double x);

    static const int maxLoads = 100;
    ID nodeTags;
    BeamIntegration *beamIntegr;
    int numSections;
    SectionForceDeformation *sections[20];
    CrdTransf *crdTransf;
    double rho;
    Node *theNodes[2];
    int numEleLoads;
    ElementalLoad *eleLoads[maxLoads];
    double eleLoadFactors[maxLoads];
    Vector appliedLoad;  // inertia loads of the element's own mass under support excitation
    int parameterID;
    Matrix flexibility;                // f, 3x3
    Matrix basicStiffness;             // f^-1 (zero when f is singular)
    Matrix initialGlobalStiff;         // 6x6
    double flexibilityLU[9];           // LU factors of f
    int flexibilityPivots[3];
    int flexibilityStatus;             // 0, or -2 for a singular f
    double sectionFlexibility[20 * 9]; // fs0 of each section of order up to 3
    bool sectionFlexibilityCached;     // false when a section's order exceeds 3
    int unformedSection;               // a section whose initial flexibility could not be formed, or -1
    bool unformedReported;             // said once for the trial state under way
    bool flexibilityFormed;
    bool flexibilityFollowsParameters;
    bool valid;
    bool ready;
};

#endif
