#ifndef ForceBeamColumn2d_h
#define ForceBeamColumn2d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/beamcolumn/SectionForceGradients.h"
#include "element/beamcolumn/ForceBeamInterpolation.h"

class BeamIntegration;
class CrdTransf;
class SectionForceDeformation;
class Node;

// Force-based (flexibility) plane beam-column. Section forces follow from the basic forces by
// equilibrium, s_i = b(xi_i) q (+ member-load forces), with rows Mz: (0, xi-1, xi), P: (1,0,0),
// Vy: (0, 1/L, 1/L). The element flexibility and compatible deformations are integrated,
//   f = sum L w_i b_i^T fs_i b_i,   v(q) = sum L w_i b_i^T e_i,
// and the basic forces are iterated until v(q) equals the transformation's basic deformations
// (energy norm |dv . dq| < tol), with three strategies (tangent, initial, initial-then-tangent)
// and subdivision of the increment; once the sections are being advanced, the sections must also be in
// equilibrium (energy of their unbalance below tol). A section on a plateau of zero tangent stands in
// a very large flexibility there: the element then also needs its sections' deformations to add up
// to its own (the energy of the difference in the initial stiffness below tol). A determination that
// cannot converge fails.
template <class Beam>
struct ForceBeamStateDetermination;

class ForceBeamColumn2d : public Element {
  public:
    ForceBeamColumn2d(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                      BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho = 0.0, int maxIters = 10,
                      double tol = 1.0e-12);
    ForceBeamColumn2d();
    ~ForceBeamColumn2d() override;

    const char *classTypeName() const override { return "ForceBeamColumn2d"; }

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
    // the lumped mass changes with rho only, the initial stiffness is formed once
    bool keepsFixedDamping() const override { return true; }

    void clearLoads() override;
    int addLoad(ElementalLoad *theLoad, double loadFactor) override;
    void acceptHeldLoads() override { loadsTaken = true; }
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

    // sensitivity (direct differentiation) for the gradient number of the active parameter
    int getResponseGradient(int responseID, int gradNumber, Information &eleInfo) override;
    const Vector &getResistingForceSensitivity(int gradNumber) override;
    const Matrix &getMassGradient(int gradNumber) override;
    int commitGradient(int gradNumber, int numGrads) override;
    // rho of its own (a lumped mass, whose support-motion inertia load is not differentiated); the
    // sections and the rule carry the rest, and the element loads are differentiated. Node
    // coordinates through a transformation and a rule that differentiate them, with no mass.
    bool givesSensitivity(int parameterID) override { return parameterID == 1 && !supportsMove(); }
    void auditSensitivity(SensitivityAudit &audit) override;
    bool differentiatesNodeCoordinates() override;
    bool differentiatesElementLoads() override { return true; }
    // dq/dh at fixed basic deformations
    const Vector &basicForceSensitivity(int gradNumber);

    // true when construction left a usable element (sections, rule and transformation present)
    bool isValid() const { return valid; }
    int getNumSections() const { return numSections; }
    const Vector &getBasicForce() const { return basicForce; }

  private:
    friend struct ForceBeamStateDetermination<ForceBeamColumn2d>;
    // the state determination; without takeIncrement at the present deformations, for new element loads
    int determineState(bool takeIncrement);
    void takeUpLoads();
    void setSectionPointers(int numSections, SectionForceDeformation **secPtrs);
    void release();  // deletes every part the element owns (the destructor's work)
    void initializeSectionHistory();
    // fe = sum L w b^T fs0 b (with what no section carries); returns 0, or the number (from 1) of the
    // first section whose initial flexibility could not be formed.
    int getInitialFlexibility(Matrix &fe);
    int getInitialDeformations(Vector &vd);
    void memberLoadReactions(double p0[3]);
    void memberLoadSectionForces(int i, double x, double L, const ID &code, double *s);
    int sectionIndexNear(double x);
    void memberLoadReactionSensitivity(double dp0[3], int gradNumber);
    void computeSectionForceSensitivity(double *dsp, int i, int gradNumber, double L, double xi, double dxi,
                                        double dL);
    const Matrix &initialFlexibilitySensitivity(int gradNumber);

    ID nodeTags;
    BeamIntegration *beamIntegr;
    int numSections;
    SectionForceDeformation **sections;
    CrdTransf *crdTransf;
    double rho;
    int maxIters;
    double tol;
    int stateFlag;
    Node *theNodes[2];
    Matrix basicStiff;
    Vector basicForce;
    Matrix basicStiffCommit;
    Vector basicForceCommit;
    Matrix *fs;
    Vector *vs;
    Vector *Ssr;
    Vector *vscommit;
    // trial state of the part increment being iterated (element-owned, sized once)
    Matrix *fsSubdivide;
    Vector *vsSubdivide;
    Vector *SsrSubdivide;
    // Storage the section history vectors and matrices view: the current block (vs, Ssr, fs of every
    // section), the subdivision block of the same layout, then vscommit; historyBlock doubles each.
    double *sectionHistory;
    int historyBlock;
    bool trialIsCurrent = false;  // the subdivision block holds the current block as it is
    int loadCount;
    int loadCapacity;
    ElementalLoad **elementLoads;
    bool loadsTaken = true;  // the last determination took up the element loads held now
    // the plane element keeps no trace of loads it no longer holds (see ForceBeamColumn3d)
    static constexpr bool loadsEverHeld = false;
    double *loadFactors;
    Vector appliedLoad;  // inertia loads of the element's own mass under support excitation
    bool inertiaLoaded = false;  // appliedLoad has had loads added since the last clearLoads
    Matrix *initialStiff;
    int subdivisionLimit;
    int activeParameter;
    // ds_i/dθ of every section and gradient, as the last gradient commit formed them ("section k dsdh")
    SectionForceGradients sectionGradients;
    // the sections' points, weights and force-interpolation rows, kept between determinations
    ForceBeamInterpolation interpolation;
    bool valid;
    bool ready;  // set by a successful setDomain
};

#endif
