#ifndef ForceBeamColumn3d_h
#define ForceBeamColumn3d_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/beamcolumn/ForceBeamInterpolation.h"

class BeamIntegration;
class CrdTransf;
class SectionForceDeformation;
class Node;

// Force-based (flexibility) spatial beam-column. Section forces follow from the six basic forces
// q = (N, Mz_I, Mz_J, My_I, My_J, T) by equilibrium, s_i = b(xi_i) q (+ member-load forces), with rows
// P: N, Mz: (xi-1) Mz_I + xi Mz_J, Vy: (Mz_I + Mz_J)/L, My: (xi-1) My_I + xi My_J, Vz: (My_I + My_J)/L, T: T.
// The element flexibility and compatible deformations are integrated,
//   f = sum L w_i b_i^T fs_i b_i,   v(q) = sum L w_i b_i^T e_i,
// and the basic forces are iterated until v(q) equals the transformation's basic deformations
// (energy norm |dv . dq| < tol), with three strategies (tangent, initial, initial-then-tangent)
// and up to ten subdivisions of the increment. Sections without torque get a torsional stiffness
// GJ/L = 1e10. A determination that cannot converge fails.
template <class Beam>
struct ForceBeamStateDetermination;

class ForceBeamColumn3d : public Element {
  public:
    ForceBeamColumn3d(int tag, int nodeI, int nodeJ, int numSections, SectionForceDeformation **sections,
                      BeamIntegration &beamIntegr, CrdTransf &coordTransf, double rho = 0.0, int maxIters = 10,
                      double tol = 1.0e-12);
    ForceBeamColumn3d();
    ~ForceBeamColumn3d() override;

    const char *classTypeName() const override { return "ForceBeamColumn3d"; }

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

    // true when construction left a usable element (sections, rule and transformation present)
    bool isValid() const { return valid; }
    // true once setDomain found both nodes with 6 DOFs and oriented the transformation
    bool isReady() const { return ready; }
    int getNumSections() const { return numSections; }
    const Vector &getBasicForce() const { return basicForce; }

  private:
    friend struct ForceBeamStateDetermination<ForceBeamColumn3d>;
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
    void memberLoadReactions(double p0[5]);
    void memberLoadSectionForces(int i, double x, double L, const ID &code, double *s);
    int sectionIndexNear(double x);
    int compSectionResponse(Vector *coords, Vector *displs);
    int infillWallCriterion(Information &info, double &R, double &capacity);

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
    // a member load was added once: every later determination iterates, so that the sections follow
    // the loads' removal by clearLoads too
    bool loadsEverHeld = false;
    double *loadFactors;
    Vector appliedLoad;  // inertia loads of the element's own mass under support excitation
    Matrix *initialStiff;
    int subdivisionLimit;
    int activeParameter;
    // the sections' points, weights and force-interpolation rows, kept between determinations
    ForceBeamInterpolation interpolation;
    bool valid;
    bool ready;  // set by a successful setDomain
    bool hasTorsion;
};

#endif
