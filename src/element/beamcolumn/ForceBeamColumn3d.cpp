/*
 * Computes the forces, stiffness and mass of a spatial beam-column from six basic forces: axial
 * force, two end moments about z, two about y, and torque. The constructor or recvSelf supplies
 * the parts, setDomain connects them and sets ready, and determineState iterates basicForce and
 * basicStiff through the shared state-determination template. Element loads enter through addLoad,
 * which marks the state stale, so the tangent and resisting force first call takeUpLoads. The
 * transformation then turns basic quantities into global ones. Results mostly live in one work
 * object shared by the class, so a returned reference holds until the next such call on another
 * element.
 */
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/BeamParameters.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamcolumn/BeamSectionResponses.h"
#include "element/beamcolumn/ElementLoadList.h"
#include "element/beamcolumn/ForceBeamEndResponses.h"
#include "element/beamcolumn/SpatialLocalEndForces.h"
#include "element/beamcolumn/ForceBeamPrint.h"
#include "element/beamcolumn/ForceBeamStateDetermination.h"
#include "element/beamcolumn/ForceBeamConnect.h"
#include "element/beamcolumn/SpanLoadSectionForces3d.h"
#include "element/ElementalUtilities.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/SmallMatrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamcolumn/BeamPartRecords.h"
#include "element/beamcolumn/BeamSectionRecords.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
// Sizes the local row and force arrays below, so both setSectionPointers and recvSelf turn away a
// section with more resultants than this.
const int maxSectionOrder = maxBeamSectionOrder;

// Class-wide results and iteration work of ForceBeamColumn3d.
struct FB3dWork {
    // Returned by reference from getMass, and from the stiffness methods while the element is not
    // ready. The next such call on any element of the class overwrites it, so a caller that needs
    // two of them together must copy the first.
    Matrix resultMatrix{12, 12};
    // Holds the resisting force. getResistingForceIncInertia relies on getResistingForce filling
    // this same vector, and the local end force response reuses it.
    Vector resultVector{12};
    Matrix f{6, 6};
    Matrix fe{6, 6};
    Matrix kb0{6, 6};
    Vector vr{6};
    Vector qTrial{6};
    Vector p0{5};
    Vector response6{6};
    // A second vector of six, because the plastic deformation response holds the trial
    // deformations and the load deformations at the same time.
    Vector response6b{6};
    Vector response2{2};
};
// Built at the first call and then kept, so elements of the class must be evaluated one after
// another, not at once.
FB3dWork &work() {
    static FB3dWork w;
    return w;
}

// Flexibility given to the twist of an element whose sections carry no torque (GJ/L = 1e10).
const double torsionFlexibility = 1.0e-10;

// Row of the force interpolation for a resultant code at natural location xi.
inline void bRow(int code, double xi, double L, double b[6]) {
    // Starting from zeros means that a resultant code outside the cases gets a zero row: it takes
    // no share of the basic forces and adds nothing to the element flexibility.
    for (int k = 0; k < 6; k++)
        b[k] = 0.0;
    switch (code) {
    case SECTION_RESPONSE_MZ:
        b[1] = xi - 1.0;
        b[2] = xi;
        break;
    case SECTION_RESPONSE_P:
        b[0] = 1.0;
        break;
    case SECTION_RESPONSE_VY:
        // The slope of the linear moment, (q(1) + q(2)) / L, which is the same at every section.
        // End moments of 10 and 20 on a length of 6 give a shear of 5.
        b[1] = b[2] = 1.0 / L;
        break;
    case SECTION_RESPONSE_MY:
        // Same shape as the moment about z, but acting on basic forces 3 and 4, so the two bending
        // planes stay uncoupled unless a section's own flexibility couples them.
        b[3] = xi - 1.0;
        b[4] = xi;
        break;
    case SECTION_RESPONSE_VZ:
        b[3] = b[4] = 1.0 / L;
        break;
    case SECTION_RESPONSE_T:
        b[5] = 1.0;
        break;
    default:
        break;
    }
}
}  // namespace

// Takes copies of the rule, the transformation and the sections, which the element then owns. A
// part that cannot be copied clears valid and construction goes on, so further problems with the
// parts are reported too. The nodes stay null until setDomain.
ForceBeamColumn3d::ForceBeamColumn3d(int tag, int nodeI, int nodeJ, int numSec, SectionForceDeformation **secPtrs,
                                     BeamIntegration &bi, CrdTransf &coordTransf, double r, int iters,
                                     double tolerance)
    : Element(tag, 9879), nodeTags(2), beamIntegr(nullptr), numSections(0), sections(nullptr), crdTransf(nullptr),
      rho(r), maxIters(iters), tol(tolerance), stateFlag(0), basicStiff(6, 6), basicForce(6),
      basicStiffCommit(6, 6), basicForceCommit(6), fs(nullptr), vs(nullptr), Ssr(nullptr), vscommit(nullptr),
      fsSubdivide(nullptr), vsSubdivide(nullptr), SsrSubdivide(nullptr), sectionHistory(nullptr), historyBlock(0), loadCount(0), loadCapacity(0),
      elementLoads(nullptr), loadFactors(nullptr), appliedLoad(12), initialStiff(nullptr), subdivisionLimit(10),
      activeParameter(0), valid(true), ready(false), hasTorsion(false) {
    theNodes[0] = theNodes[1] = nullptr;
    // parts that cannot be copied for want of memory take the parts copied before them along
    try {
        nodeTags(0) = nodeI;
        nodeTags(1) = nodeJ;
        beamIntegr = bi.getCopy();
        if (beamIntegr == nullptr) {
            errorStream << "Error: ForceBeamColumn3d::ForceBeamColumn3d: could not create copy of beam integration "
                           "object\n";
            valid = false;
        }
        crdTransf = coordTransf.getCopy3d();
        if (crdTransf == nullptr) {
            errorStream << "Error: ForceBeamColumn3d::ForceBeamColumn3d: could not create copy of coordinate "
                           "transformation object\n";
            valid = false;
        }
        setSectionPointers(numSec, secPtrs);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the parts copied
        // so far are deleted here. This works because the initializer list has set every owned
        // pointer to null beforehand.
        release();
        throw;
    }
}

// An empty element to be filled by recvSelf, which is where valid becomes true. Until then it has
// no sections, rule or transformation.
ForceBeamColumn3d::ForceBeamColumn3d()
    : Element(0, 9879), nodeTags(2), beamIntegr(nullptr), numSections(0), sections(nullptr), crdTransf(nullptr),
      rho(0.0), maxIters(0), tol(0.0), stateFlag(0), basicStiff(6, 6), basicForce(6), basicStiffCommit(6, 6),
      basicForceCommit(6), fs(nullptr), vs(nullptr), Ssr(nullptr), vscommit(nullptr), fsSubdivide(nullptr),
      vsSubdivide(nullptr), SsrSubdivide(nullptr), sectionHistory(nullptr), historyBlock(0), loadCount(0), loadCapacity(0), elementLoads(nullptr),
      loadFactors(nullptr), appliedLoad(12), initialStiff(nullptr), subdivisionLimit(10), activeParameter(0),
      valid(false), ready(false), hasTorsion(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

ForceBeamColumn3d::~ForceBeamColumn3d() { release(); }

// Pointers are not reset, so this may run once per object: from the destructor, or from the
// constructor that is about to throw. The element loads themselves are not owned; just the arrays
// that point to them are deleted.
void ForceBeamColumn3d::release() {
    // numSections is set before the array is allocated, so a failed allocation leaves a positive
    // count with a null array. The test keeps the loop off it.
    if (sections != nullptr)
        for (int i = 0; i < numSections; i++)
            delete sections[i];
    delete[] sections;
    delete[] elementLoads;
    delete[] loadFactors;
    // These matrices and vectors view the storage in sectionHistory, so they go before the block
    // they look into.
    delete[] fs;
    delete[] vs;
    delete[] Ssr;
    delete[] vscommit;
    delete[] fsSubdivide;
    delete[] vsSubdivide;
    delete[] SsrSubdivide;
    delete[] sectionHistory;
    delete crdTransf;
    delete beamIntegr;
    delete initialStiff;
}

void ForceBeamColumn3d::setSectionPointers(int numSec, SectionForceDeformation **secPtrs) {
    // The upper limit also protects the fixed-size arrays of locations and weights used throughout
    // the class.
    if (numSec > maxBeamSections || numSec < 1) {
        errorStream << "Error: ForceBeamColumn3d::setSectionPointers -- max number of sections exceeded";
        errorStream << "\n";
        valid = false;
        return;
    }
    if (secPtrs == nullptr) {
        errorStream << "Error: ForceBeamColumn3d::setSectionPointers -- invalid section pointer";
        errorStream << "\n";
        valid = false;
        return;
    }
    // Set after the checks, so a refused call leaves a count of zero and no loop over sections
    // touches the missing array.
    numSections = numSec;
    // The entries start as null, so that release can delete a partly filled array if a later copy
    // throws.
    sections = new SectionForceDeformation *[numSections]();
    for (int i = 0; i < numSections; i++) {
        sections[i] = nullptr;
        if (secPtrs[i] == nullptr) {
            errorStream << "Error: ForceBeamColumn3d::setSectionPointers -- null section pointer " << i << "\n";
            valid = false;
            // The entry stays null and the loop goes on, so each bad section is reported in one
            // pass. With valid cleared, the element must not be used.
            continue;
        }
        sections[i] = secPtrs[i]->getCopy();
        if (sections[i] == nullptr) {
            errorStream << "Error: ForceBeamColumn3d::setSectionPointers -- could not create copy of section " << i
                        << "\n";
            valid = false;
            continue;
        }
        if (sections[i]->getOrder() > maxSectionOrder) {
            errorStream << "Error: ForceBeamColumn3d::setSectionPointers -- section " << i << " of order "
                        << sections[i]->getOrder() << " exceeds the " << maxSectionOrder
                        << " resultants the element supports\n";
            valid = false;
        }
        const ID &code = sections[i]->getType();
        for (int k = 0; k < sections[i]->getOrder(); k++)
            if (code(k) == SECTION_RESPONSE_T)
                hasTorsion = true;
    }
    if (valid && !hasTorsion)
        errorStream << "ForceBeamColumn3d::ForceBeamColumn3d -- no torsion detected in sections, "
                    << "continuing with element torsional stiffness GJ/L = " << 1.0 / torsionFlexibility << "\n";
    // The arrays hold empty objects at this point. They get their sizes from
    // initializeSectionHistory, called by setDomain for a fresh element or by recvSelf.
    fs = new Matrix[numSections];
    vs = new Vector[numSections];
    Ssr = new Vector[numSections];
    vscommit = new Vector[numSections];
    fsSubdivide = new Matrix[numSections];
    vsSubdivide = new Vector[numSections];
    SsrSubdivide = new Vector[numSections];
}

void ForceBeamColumn3d::initializeSectionHistory() {
    ForceBeamStateDetermination<ForceBeamColumn3d>::initializeSectionHistory(*this);
}

int ForceBeamColumn3d::checkSetDomain(Domain *theDomain) {
    return frameElementFits(theDomain, nodeTags, 6, crdTransf, true, "ForceBeamColumn3d", getTag());
}

void ForceBeamColumn3d::setDomain(Domain *theDomain) {
    // Cleared first, so that a connection that fails leaves an element that answers with zero
    // matrices and forces instead of using an unset length.
    ready = false;
    // The interpolation kept between determinations depends on the length, which may differ in the
    // new domain.
    interpolation.invalidate();
    dampingMatricesChanged();
    if (!connectForceBeam(*this, theDomain, valid, nodeTags, theNodes, 6, crdTransf, "ForceBeamColumn3d"))
        return;
    // A nonzero flag means the section history already exists. An element filled by recvSelf
    // arrives here with flag 2, and setting up the history again would lose the committed
    // deformations it has just received.
    if (stateFlag == 0)
        initializeSectionHistory();
    ready = true;
}

int ForceBeamColumn3d::commitState() {
    return ForceBeamStateDetermination<ForceBeamColumn3d>::commitState(*this, "ForceBeamColumn3d");
}

int ForceBeamColumn3d::revertToLastCommit() {
    return ForceBeamStateDetermination<ForceBeamColumn3d>::revertToLastCommit(*this);
}

int ForceBeamColumn3d::revertToStart() {
    return ForceBeamStateDetermination<ForceBeamColumn3d>::revertToStart(*this);
}

// Reactions of the simply supported basic span to the member loads, with the sign opposite to the
// load. They are summed over the loads held, each scaled by its load factor. Load types other than
// 5 and 6 do not get this far, since addLoad refuses them.
void ForceBeamColumn3d::memberLoadReactions(double p0[5]) {
    for (int k = 0; k < 5; k++)
        p0[k] = 0.0;
    const double L = crdTransf->getUndeformedLength();
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const double lf = loadFactors[k];
        if (type == 5) {
            const double wy = data(0) * lf, wz = data(1) * lf, wx = data(2) * lf;
            // The whole axial load is reacted at end I, where the basic system is held along its
            // axis. End J gets an axial force through the basic force alone.
            p0[0] -= wx * L;
            p0[1] -= 0.5 * wy * L;
            p0[2] -= 0.5 * wy * L;
            p0[3] -= 0.5 * wz * L;
            p0[4] -= 0.5 * wz * L;
        } else if (type == 6) {
            // The last entry is the position of the point load as a fraction of the length, so the
            // load factor scales the three forces but not r.
            const double Py = data(0) * lf, Pz = data(1) * lf, N = data(2) * lf, r = data(3);
            // A point load placed off the span contributes no reaction.
            if (r < 0.0 || r > 1.0)
                continue;
            p0[0] -= N;
            // Lever rule: Py = 8 at r = 0.25 gives -6 at end I, the nearer one, and -2 at end J.
            p0[1] -= (1.0 - r) * Py;
            p0[2] -= r * Py;
            p0[3] -= (1.0 - r) * Pz;
            p0[4] -= r * Pz;
        }
    }
}

// Section forces of the member loads at x: equilibrium of the part between x and end J of a simply
// supported span (Mz, Vy from wy/Py; My, Vz from wz/Pz with the opposite moment sign; N from wx/N).
void ForceBeamColumn3d::memberLoadSectionForces(int, double x, double L, const ID &code, double *s) {
    // The loads act according to the distance x alone, so the section index in the signature is
    // not needed.
    addSpanLoadSectionForces3d(elementLoads, loadFactors, loadCount, x, L, code, s);
}

int ForceBeamColumn3d::update() { return determineState(true); }

// Member loads added since the last determination have not yet reached the basic forces: the state
// is determined again at the present deformations before the forces or the tangent are given, so that
// the first unbalance of a step holds every share of the new loads (the axial share reaches end J only
// through the axial force).
void ForceBeamColumn3d::takeUpLoads() {
    // The count matters as well as the flag: after clearLoads the flag can still be false from a
    // load added earlier, and with no loads held there is nothing to take up.
    if (!loadsTaken && loadCount > 0)
        determineState(false);
}

int ForceBeamColumn3d::determineState(bool takeIncrement) {
    // sections without torsion: the member's elastic torsional flexibility carries T
    auto interior = [this](double, Matrix &f, Vector &vr, const Vector &q) {
        // Without torsion in the sections, row and column 5 of the integrated flexibility would be
        // zero and the matrix could not be inverted. The values are assigned, not added, because
        // no section contributes there. A torque of 100 gives a twist of 1e-8.
        if (!hasTorsion) {
            f(5, 5) = torsionFlexibility;
            vr(5) = torsionFlexibility * q(5);
        }
    };
    // The template argument is the number of basic forces. bRow supplies the equilibrium rows and
    // interior the twist term, while the iteration itself is in the template.
    return ForceBeamStateDetermination<ForceBeamColumn3d>::update<6>(*this, work(), "ForceBeamColumn3d", 10, bRow,
                                                                     interior, takeIncrement);
}

const Matrix &ForceBeamColumn3d::getTangentStiff() {
    if (!ready) {
        work().resultMatrix.Zero();
        return work().resultMatrix;
    }
    // Must come before basicStiff and basicForce are read, since a new determination replaces
    // both. The transformation is updated afterwards so that its geometry matches the present
    // displacements, and it receives the basic forces as well so that it can account for geometric
    // stiffness.
    takeUpLoads();
    crdTransf->update();
    return crdTransf->getGlobalStiffMatrix(basicStiff, basicForce);
}

// Integrates b^T fs0 b over the sections into fe. Returns 0, or the number, counted from 1, of the
// first section whose initial flexibility could not be formed. The sum is carried through to the
// end in either case, so the caller decides what to do with the result.
int ForceBeamColumn3d::getInitialFlexibility(Matrix &fe) {
    fe.Zero();
    if (!hasTorsion)
        fe(5, 5) = torsionFlexibility;
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    int unformed = 0;
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = sections[i]->getOrder();
        const Matrix &F0 = sections[i]->getInitialFlexibility();
        // Read right after the flexibility is asked for, as the status belongs to that last
        // request. Later failures do not replace the first number.
        if (sections[i]->getLastFlexibilityStatus() < 0 && unformed == 0)
            unformed = i + 1;
        // Locations and weights are fractions of the length, so the weight becomes a length here:
        // 0.25 on a span of 4 counts for 1.
        const double wL = L * wt[i];
        double brow[maxSectionOrder][6];
        for (int k = 0; k < order; k++)
            bRow(code(k), xi[i], L, brow[k]);
        for (int a = 0; a < order; a++)
            for (int b = 0; b < order; b++) {
                // One section term a, b spreads over the 6 by 6 matrix through the two rows. For
                // an axial term 1/EA, both rows hold a single 1 in column 0, and weights that add
                // up to 1 give fe(0,0) = L/EA. Zero terms are skipped to save 36 updates each.
                const double fab = wL * F0(a, b);
                if (fab == 0.0)
                    continue;
                for (int c = 0; c < 6; c++)
                    for (int d = 0; d < 6; d++)
                        fe(c, d) += brow[a][c] * fab * brow[b][d];
            }
    }
    return unformed;
}

const Matrix &ForceBeamColumn3d::getInitialStiff() {
    // Formed once and kept for the life of the element, so later calls do not see changes made to
    // the sections afterwards.
    if (initialStiff != nullptr)
        return *initialStiff;
    // The zero matrix is not stored in initialStiff, so a call before setDomain does not stop the
    // real stiffness from being formed later.
    if (!ready) {
        work().resultMatrix.Zero();
        return work().resultMatrix;
    }
    FB3dWork &W = work();
    const int unformed = getInitialFlexibility(W.fe);
    if (unformed > 0)
        errorStream << "ForceBeamColumn3d::getInitialStiff() - element " << getTag() << ": the initial flexibility of section "
                    << unformed << " could not be formed (singular section stiffness)\n";
    W.kb0.Zero();
    // The basic stiffness is the inverse of the flexibility, since equilibrium gives the element
    // its flexibility first.
    if (SmallMatrix::inverse<6>(&W.fe(0, 0), &W.kb0(0, 0)) < 0)
        errorStream << "ForceBeamColumn3d::getInitialStiff() -- could not invert flexibility of element " << getTag()
                    << "\n";
    // Stored as the element's own matrix, so the reference returned here is not overwritten by
    // other elements the way the shared work matrix is.
    initialStiff = new Matrix(crdTransf->getInitialGlobalStiffMatrix(W.kb0));
    return *initialStiff;
}

const Matrix &ForceBeamColumn3d::getMass() {
    Matrix &M = work().resultMatrix;
    // Half of the element's mass goes to each node: rho = 2 per length on a length of 5 gives 5 at
    // either end. An element not ready has no length to use and gets zero mass.
    formBeamLumpedMass(M, ready && rho != 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 3);
    return M;
}

void ForceBeamColumn3d::clearLoads() {
    // Just the count is reset. The arrays and their capacity stay for the loads of the next step,
    // and the load objects are left alone because the element does not own them.
    loadCount = 0;
    appliedLoad.Zero();
}

int ForceBeamColumn3d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    // These are the two types memberLoadReactions can evaluate. Refusing others here keeps a load
    // from being held and then silently ignored in the reactions.
    if (type != 5 && type != 6) {
        errorStream << "ForceBeamColumn3d::addLoad() -- load type unknown for element with tag: " << getTag() << "\n";
        return -1;
    }
    // Stores the pointer, so the load object must outlive its stay in the list, which ends at
    // clearLoads. The factor is kept beside it and applied at evaluation.
    appendElementLoad(elementLoads, loadFactors, loadCount, loadCapacity, 1, theLoad, loadFactor);
    // Makes the next request for forces or tangent determine the state again. Without it,
    // basicForce would still belong to the earlier loads.
    loadsTaken = false;
    loadsEverHeld = true;
    return 0;
}

// Inertia of the lumped translational masses under a support excitation: -m R a_g at both nodes.
int ForceBeamColumn3d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    // Adds to appliedLoad, so several excitations accumulate until clearLoads sets it back to
    // zero.
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 3,
                              "ForceBeamColumn3d");
}

const Vector &ForceBeamColumn3d::getResistingForce() {
    Vector &P = work().resultVector;
    if (!ready) {
        P.Zero();
        return P;
    }
    // The basic forces must include the new loads before the reactions of those same loads are
    // added below; otherwise the two parts would describe different load states.
    takeUpLoads();
    crdTransf->update();
    double p0[5];
    memberLoadReactions(p0);
    Vector &p0Vec = work().p0;
    for (int k = 0; k < 5; k++)
        p0Vec(k) = p0[k];
    // The basic forces give the self-equilibrated part of the end forces and p0 the reactions to
    // the member loads; both are needed for global equilibrium.
    P = crdTransf->getGlobalResistingForce(basicForce, p0Vec);
    // appliedLoad is an external load, so it is subtracted from the resisting force. A nodal mass
    // of 5 under a support acceleration of 2 stores -10, and the resisting force rises by 10.
    P.addVector(1.0, appliedLoad, -1.0);
    return P;
}

const Vector &ForceBeamColumn3d::getResistingForceIncInertia() {
    Vector &P = work().resultVector;
    // Called for its effect on the shared vector that P already refers to, so the return value is
    // not needed.
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 3);
    return P;
}

// Basic deformations caused by the member loads alone, with the basic forces at zero and the
// sections at their initial flexibility. Together with fe q they make up the elastic part that the
// plastic deformation response takes off.
int ForceBeamColumn3d::getInitialDeformations(Vector &vd) {
    vd.Zero();
    if (loadCount == 0)
        return 0;
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = sections[i]->getOrder();
        double s[maxSectionOrder] = {};
        // The forces are found at the distance xi * L, while the interpolation row further down
        // takes the fraction xi.
        memberLoadSectionForces(i, xi[i] * L, L, code, s);
        const Matrix &F0 = sections[i]->getInitialFlexibility();
        for (int a = 0; a < order; a++) {
            // Section deformation from the load forces, e = F0 s, which the row of the same
            // resultant then carries into the six basic deformations.
            double e = 0.0;
            for (int b = 0; b < order; b++)
                e += F0(a, b) * s[b];
            double brow[6];
            bRow(code(a), xi[i], L, brow);
            for (int c = 0; c < 6; c++)
                vd(c) += L * wt[i] * brow[c] * e;
        }
    }
    return 0;
}

// Returns an index from 0, whereas recorder requests count sections from 1.
int ForceBeamColumn3d::sectionIndexNear(double x) {
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    return nearestSectionSingle(xi, numSections, L, x);
}

// Matches the first word of the request and gives the response the number on which getResponse
// switches, with a result vector of the right size. Returns null when nothing matches. There is no
// early return, because the output tag opened here has to be closed at the end.
Response *ForceBeamColumn3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ForceBeamColumn3d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](const char *w) { return argc > 0 && strcmp(argv[0], w) == 0; };
    if (argc < 1 || !ready) {
        // nothing to answer
    } else if ((theResponse = forceBeamEndResponse(this, 3, argv[0], output, 13)) != nullptr) {
        // global, local and basic end forces, chord and plastic deformations
    } else if (is("getRemCriteria1")) {
        theResponse = new ElementResponse(this, 7, Vector(2));
    } else if (is("getRemCriteria2")) {
        // The ID travels with the response and carries the data that infillWallCriterion reads
        // back: node numbers and plane.
        theResponse = new ElementResponse(this, 8, Vector(2), ID(6));
    } else if (is("inflectionPoint")) {
        theResponse = new ElementResponse(this, 5, Vector(2));
    } else if (is("tangentDrift")) {
        theResponse = new ElementResponse(this, 6, Vector(4));
    } else if (is("integrationPoints")) {
        theResponse = new ElementResponse(this, 10, Vector(numSections));
    } else if (is("integrationWeights")) {
        theResponse = new ElementResponse(this, 11, Vector(numSections));
    } else if (is("RayleighForces") || is("rayleighForces")) {
        // This test and the ones below it depend on their order: a request containing sectionX
        // also contains section, so the longer word has to be tried first.
        theResponse = new ElementResponse(this, 12, Vector(12));
    } else if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc > 2) {
            // The section nearest to the given distance answers, and the location reported is that
            // section's own, not the one asked for. A word that is not a number reads as 0.
            const int i = sectionIndexNear(atof(argv[1]));
            const double L = crdTransf->getUndeformedLength();
            double xi[maxBeamSections + 8];
            beamIntegr->getLocations(numSections, L, xi);
            theResponse = sectionPointResponse(sections[i], i + 1, xi[i] * L, &argv[2], argc - 2, output);
        }
    } else if (strstr(argv[0], "section") != nullptr) {
        if (argc > 1) {
            const double L = crdTransf->getUndeformedLength();
            double xi[maxBeamSections + 8];
            beamIntegr->getLocations(numSections, L, xi);
            char *end = nullptr;
            const long parsed = strtol(argv[1], &end, 10);
            // The whole word must be a number, or n becomes 0 and the request goes to all
            // sections. With five sections, "section 3 force" asks sections[2], "section force"
            // asks every section, and "section 7 force" gets no response.
            const int n = (end != argv[1] && *end == '\0') ? static_cast<int>(parsed) : 0;
            if (n >= 1 && n <= numSections && argc > 2) {
                theResponse = sectionPointResponse(sections[n - 1], n, xi[n - 1] * L, &argv[2], argc - 2, output);
            } else if (n == 0) {
                // The words are passed on from argv[1], since no section number was taken off the
                // front.
                theResponse = allSectionsResponse(sections, numSections, xi, L, &argv[1], argc - 1, output);
            }
        }
    }
    output.endTag();
    return theResponse;
}

int ForceBeamColumn3d::getResponse(int responseID, Information &info) {
    // Every case below needs the transformation's length or the connected nodes, which exist after
    // setDomain.
    if (!ready)
        return -1;
    FB3dWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    const Vector &q = basicForce;
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2: {
        // local end forces; the local-z shears are p0 + W at I and p0 - W at J with W = (MyI + MyJ) / L,
        // the opposite sign of the transformation's local forces and of Print
        double p0[5];
        memberLoadReactions(p0);
        spatialLocalEndForces(q, L, p0, -1.0, W.resultVector);
        return info.setVector(W.resultVector);
    }
    case 3:
        return info.setVector(crdTransf->getBasicTrialDisp());
    // Plastic deformations are the trial ones less fe q and less the deformations from member
    // loads. A total of 0.010 with elastic parts 0.006 and 0.001 leaves 0.003.
    case 4: {
        getInitialFlexibility(W.fe);
        Vector &vd = W.response6b;
        getInitialDeformations(vd);
        Vector &vp = W.response6;
        vp = crdTransf->getBasicTrialDisp();
        vp.addMatrixVector(1.0, W.fe, q, -1.0);
        vp -= vd;
        return info.setVector(vp);
    }
    case 5:
    // The point where -q(1) (1 - xi) + q(2) xi vanishes, from the end moments alone. With q(1) =
    // 30, q(2) = 10 and L = 4 it is 30/40 * 4 = 3 from end I. When the moments cancel, the diagram
    // is constant and has no such point, so 0 is used instead of dividing by almost nothing.
    case 6: {
        // inflection points of the two bending planes, and the tangent drifts at both ends about them
        const double LIz = std::fabs(q(1) + q(2)) > forceBeamTiny ? q(1) / (q(1) + q(2)) * L : 0.0;
        const double LIy = std::fabs(q(3) + q(4)) > forceBeamTiny ? q(3) / (q(3) + q(4)) * L : 0.0;
        if (responseID == 5) {
            Vector &r = W.response2;
            r(0) = LIz;
            r(1) = LIy;
            return info.setVector(r);
        }
        double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
        beamIntegr->getLocations(numSections, L, xi);
        beamIntegr->getWeights(numSections, L, wt);
        double dIz = 0.0, dIy = 0.0, dJz = 0.0, dJy = 0.0;
        for (int i = 0; i < numSections; i++) {
            const ID &code = sections[i]->getType();
            double kz = 0.0, ky = 0.0;
            for (int j = 0; j < code.Size(); j++) {
                if (code(j) == SECTION_RESPONSE_MZ)
                    kz += vs[i](j);
                else if (code(j) == SECTION_RESPONSE_MY)
                    ky += vs[i](j);
            }
            // Each side of the inflection point integrates curvature times the lever arm to that
            // point. For x = 1, an inflection point at 3, weight 0.5 and curvature 0.002, the term
            // is 0.5 * 0.002 * (1 - 3) = -0.002. A section exactly at the point has no lever arm
            // and adds nothing.
            const double x = xi[i] * L, wL = L * wt[i];
            if (x < LIz)
                dIz += wL * kz * (x - LIz);
            if (x < LIy)
                dIy += wL * ky * (x - LIy);
            if (x > LIz)
                dJz += wL * kz * (x - LIz);
            if (x > LIy)
                dJy += wL * ky * (x - LIy);
        }
        // The integration rule adds its own share at each end, with the flag telling bending about
        // y from bending about z.
        dIz += beamIntegr->getTangentDriftI(L, LIz, q(1), q(2), false);
        dIy += beamIntegr->getTangentDriftI(L, LIy, q(3), q(4), true);
        dJz += beamIntegr->getTangentDriftJ(L, LIz, q(1), q(2), false);
        dJy += beamIntegr->getTangentDriftJ(L, LIy, q(3), q(4), true);
        Vector r(4);
        r(0) = dIz;
        r(1) = dJz;
        r(2) = dIy;
        r(3) = dJy;
        return info.setVector(r);
    }
    case 7:
        return -1;
    case 8: {
        // The first entry is the diagonal's change of length and the second the capacity; both are
        // written by reference inside the call.
        Vector &r = W.response2;
        if (infillWallCriterion(info, r(0), r(1)) < 0)
            return -1;
        return info.setVector(r);
    }
    case 13:
        return info.setVector(basicForce);
    case 10:
    case 11: {
        double pts[maxBeamSections + 8];
        if (responseID == 10)
            beamIntegr->getLocations(numSections, L, pts);
        else
            beamIntegr->getWeights(numSections, L, pts);
        // The rule gives fractions, and both locations and weights are reported as lengths: 0.5 on
        // a span of 4 becomes 2.
        Vector r(numSections);
        for (int i = 0; i < numSections; i++)
            r(i) = pts[i] * L;
        return info.setVector(r);
    }
    case 12:
        return info.setVector(getDampingForces());
    default:
        return -1;
    }
}

int ForceBeamColumn3d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The number 1 registered here is the one updateParameter recognises as rho.
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(1, this);
    if (strstr(argv[0], "sectionX") != nullptr) {
        // Finding the nearest section needs the element's length, so the request fails before
        // setDomain.
        if (argc > 2 && ready)
            return sections[sectionIndexNear(atof(argv[1]))]->setParameter(&argv[2], argc - 2, param);
        return -1;
    }
    if (strstr(argv[0], "section") != nullptr) {
        // sections addressed by their tag
        if (argc < 3)
            return -1;
        // Here the number is a section tag, while setResponse counts positions along the element.
        // Several sections may share a tag; each of them receives the parameter and the results
        // are added, giving 0 when no tag matches.
        const int tag = atoi(argv[1]);
        int ok = 0;
        for (int i = 0; i < numSections; i++)
            if (sections[i]->getTag() == tag)
                ok += sections[i]->setParameter(&argv[2], argc - 2, param);
        return ok;
    }
    if (strstr(argv[0], "integration") != nullptr) {
        if (argc < 2)
            return -1;
        // The interpolation kept between determinations is told of the result, since a parameter
        // of the rule can move the points and weights it holds.
        return interpolation.ruleParameter(beamIntegr->setParameter(&argv[1], argc - 1, param));
    }
    bool ruleTakesIt = false;
    // A request without an address is offered to the sections and to the rule. The interpolation
    // hears the result if the rule took the parameter, and -1 otherwise.
    const int result = setSectionsAndRuleParameter(sections, numSections, *beamIntegr, argv, argc, param, &ruleTakesIt);
    interpolation.ruleParameter(ruleTakesIt ? result : -1);
    return result;
}

int ForceBeamColumn3d::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        rho = info.theDouble;
        // getMass reads rho afresh at each call, but damping formed with the old mass has to be
        // renewed.
        dampingMatricesChanged();
        return 0;
    }
    return -1;
}

int ForceBeamColumn3d::activateParameter(int parameterID) {
    activeParameter = parameterID;
    return 0;
}

// Records: an ID of 11 (tag, nodes, number of sections, iterations, state flag, torsion flag,
// class and database tags of the transformation and the rule), the transformation, the rule, an ID of
// (class tag, database tag) per section, the sections, and a Vector of rho, tol, the committed
// basic force and stiffness, each section's committed deformations and the Rayleigh factors.
int ForceBeamColumn3d::sendSelf(int commitTag, Channel &theChannel) {
    // recvSelf reads the messages in exactly the order in which they are sent here: the ID, the
    // two parts, the section tags, the sections, the Vector. A change to one method needs the same
    // change in the other.
    if (crdTransf == nullptr || beamIntegr == nullptr || sections == nullptr) {
        errorStream << "ForceBeamColumn3d::sendSelf() - failed to send ID data\n";
        return -1;
    }
    int dbTag = getDbTag();
    static ID idData(11);  // record work objects, shared by every element of the class
    idData(0) = getTag();
    idData(1) = nodeTags(0);
    idData(2) = nodeTags(1);
    idData(3) = numSections;
    idData(4) = maxIters;
    idData(5) = stateFlag;
    idData(6) = hasTorsion ? 1 : 0;
    MovableObject *parts[2] = {crdTransf, beamIntegr};
    for (int k = 0; k < 2; k++) {
        // A part without a database tag asks the channel for one. A channel that answers 0 hands
        // out no tags, and the part stays as it is.
        if (parts[k]->getDbTag() == 0) {
            int tag = theChannel.getDbTag();
            if (tag != 0) parts[k]->setDbTag(tag);
        }
        // The transformation fills entries 7 and 8, the rule entries 9 and 10, which is how
        // recvSelf reads them.
        idData(7 + 2 * k) = parts[k]->getClassTag();
        idData(8 + 2 * k) = parts[k]->getDbTag();
    }
    if (theChannel.sendID(dbTag, commitTag, idData) < 0) {
        errorStream << "ForceBeamColumn3d::sendSelf() - failed to send ID data\n";
        return -1;
    }
    if (BeamPartRecords::send("ForceBeamColumn3d", "its coordinate transformation", "its beam integration rule", crdTransf, beamIntegr, commitTag,
                              theChannel) < 0)
        return -1;
    static ID sectionData(2);
    if (BeamSectionRecords::send("ForceBeamColumn3d", sections, numSections, dbTag, commitTag, theChannel,
                                 sectionData) < 0)
        return -1;
    int totalOrder = 0;
    for (int i = 0; i < numSections; i++) totalOrder += sections[i]->getOrder();
    static Vector data(1);
    // The 48 fixed entries are rho and tol (2), the basic force (6), the basic stiffness (36) and
    // the damping factors (4). Five sections of order 4 add 20 and make 68.
    data.resize(48 + totalOrder);
    int loc = 0;
    data(loc++) = rho;
    data(loc++) = tol;
    // The committed state is sent, not the trial one, so a trial step in progress does not reach
    // the receiver.
    for (int i = 0; i < 6; i++) data(loc++) = basicForceCommit(i);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) data(loc++) = basicStiffCommit(i, j);
    for (int i = 0; i < numSections; i++)
        for (int j = 0; j < vscommit[i].Size(); j++) data(loc++) = vscommit[i](j);
    data(loc++) = alphaM;
    data(loc++) = betaK;
    data(loc++) = betaK0;
    data(loc++) = betaKc;
    if (theChannel.sendVector(dbTag, commitTag, data) < 0) {
        errorStream << "ForceBeamColumn3d::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    return 0;
}

int ForceBeamColumn3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    interpolation.invalidate();  // the rule and the sections may be new
    int dbTag = getDbTag();
    static ID idData(11);  // record work objects, shared by every element of the class
    if (theChannel.recvID(dbTag, commitTag, idData) < 0) {
        errorStream << "ForceBeamColumn3d::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    const int newNumSections = idData(3);
    // Checked before the members are overwritten, so a bad count or flag leaves the tag, nodes and
    // sections as they were.
    if (newNumSections < 1 || newNumSections > maxBeamSections || idData(4) < 1 || idData(6) < 0 || idData(6) > 1) {
        errorStream << "ForceBeamColumn3d::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    setTag(idData(0));
    nodeTags(0) = idData(1);
    nodeTags(1) = idData(2);
    maxIters = idData(4);
    stateFlag = idData(5);
    hasTorsion = idData(6) == 1;

    int parts = BeamPartRecords::recv("ForceBeamColumn3d", 3, "", crdTransf, idData(7), idData(8), beamIntegr, idData(9),
                                      idData(10), commitTag, theChannel, theBroker);
    if (parts < 0) return parts;

    static ID sectionData(2);
    if (BeamSectionRecords::recvTags("ForceBeamColumn3d", newNumSections, dbTag, commitTag, theChannel,
                                     sectionData) < 0)
        return -1;
    bool rebuilt = false;
    // On a change of count the section arrays no longer fit, and numSections already holds the new
    // value when they are allocated again. The storage they view is set up afterwards by
    // initializeSectionHistory.
    if (BeamSectionRecords::resize(sections, numSections, newNumSections)) {
        delete[] fs;
        delete[] vs;
        delete[] Ssr;
        delete[] vscommit;
        delete[] fsSubdivide;
        delete[] vsSubdivide;
        delete[] SsrSubdivide;
        fs = new Matrix[numSections];
        vs = new Vector[numSections];
        Ssr = new Vector[numSections];
        vscommit = new Vector[numSections];
        fsSubdivide = new Matrix[numSections];
        vsSubdivide = new Vector[numSections];
        SsrSubdivide = new Vector[numSections];
        rebuilt = true;
    }
    if (BeamSectionRecords::recvSections("ForceBeamColumn3d", sections, numSections, sectionData, commitTag,
                                         theChannel, theBroker, valid, rebuilt) < 0)
        return -1;
    int totalOrder = 0;
    for (int i = 0; i < numSections; i++) {
        int order = sections[i]->getOrder();
        // Checked before the order is used: it bounds the local arrays of later calculations and
        // sets the length of the Vector still to come.
        if (order < 1 || order > maxSectionOrder) {
            errorStream << "ForceBeamColumn3d::recvSelf() - section " << i << " failed to recv itself\n";
            valid = false;
            return -1;
        }
        // Even with the same number of sections, one may now have another order, and its history
        // then needs storage of a new size.
        if (vscommit[i].Size() != order) rebuilt = true;
        totalOrder += order;
    }
    // Must happen before the committed deformations are copied in below, as the copy runs over the
    // size of each vscommit.
    if (rebuilt || sectionHistory == nullptr) initializeSectionHistory();
    valid = true;

    static Vector data(1);
    data.resize(48 + totalOrder);
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "ForceBeamColumn3d::recvSelf() - failed to recv Vector data\n";
        return -1;
    }
    // the committed basic forces and stiffness, the sections' committed deformations, then the
    // damping factors
    const int last = data.Size() - 4;
    // The whole record is checked before basic forces, stiffness and deformations are copied. tol
    // must be positive, and the entries from 2 up to the damping factors must be finite. The
    // damping factors come last and are taken within the test itself.
    if (!RecordChecks::checkedDouble(data(0), "ForceBeamColumn3d", getTag(), "rho") ||
        !RecordChecks::checkedDouble(data(1), "ForceBeamColumn3d", getTag(), "tol", RecordChecks::positive) ||
        !RecordChecks::finiteEntries(data, "ForceBeamColumn3d", getTag(), "committed state", 2, last) ||
        !takeDampingFactorsFromRecord(data, last, "ForceBeamColumn3d", getTag()))
        return -1;
    int loc = 0;
    rho = data(loc++);
    tol = data(loc++);
    for (int i = 0; i < 6; i++) basicForceCommit(i) = data(loc++);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) basicStiffCommit(i, j) = data(loc++);
    // The trial state starts from the committed one, as it would after a revert.
    basicForce = basicForceCommit;
    basicStiff = basicStiffCommit;
    for (int i = 0; i < numSections; i++)
        for (int j = 0; j < vscommit[i].Size(); j++) vscommit[i](j) = data(loc++);
    // the next update takes the section state from the committed deformations first
    stateFlag = 2;
    return 0;
}

// Removal criterion of an infill wall braced by the diagonal A-C of a frame panel, B the node at mid-height
// of the column it bears on: R is the shortening or lengthening of the diagonal and G the transverse
// movement of B from the diagonal's mid-point; the capacity at G is read off the piecewise-linear
// curve (g, c) in the file named in the information (0 outside the curve or without a file).
int ForceBeamColumn3d::infillWallCriterion(Information &info, double &R, double &capacity) {
    // The ID must hold at least six entries with 7 in the second. Entries 2 to 4 are the nodes A,
    // B and C, and entry 5 is the plane.
    if (info.theID == nullptr || info.theID->Size() < 6 || (*info.theID)(1) != 7)
        return -1;
    const ID &data = *info.theID;
    Domain *domain = getDomain();
    Node *A = domain != nullptr ? domain->getNode(data(2)) : nullptr;
    Node *B = domain != nullptr ? domain->getNode(data(3)) : nullptr;
    Node *C = domain != nullptr ? domain->getNode(data(4)) : nullptr;
    int a, b;
    // The plane number names the coordinate axis left out, counted from 1. Plane 2 works with the
    // first and third coordinates, a = 0 and b = 2.
    switch (data(5)) {
    case 1: a = 1; b = 2; break;
    case 2: a = 0; b = 2; break;
    case 3: a = 0; b = 1; break;
    default:
        errorStream << "ForceBeamColumn3d::getResponse() - infill wall plane " << data(5)
                    << " is not 1, 2 or 3\n";
        return -1;
    }
    if (A == nullptr || B == nullptr || C == nullptr) {
        errorStream << "ForceBeamColumn3d::getResponse() - infill wall nodes " << data(2) << " " << data(3) << " "
                    << data(4) << " not all in the domain\n";
        return -1;
    }
    const Vector &xA = A->getCoordinates(), &xC = C->getCoordinates();
    // In each plane b is greater than a, so testing b alone covers both components.
    if (xA.Size() <= b || xC.Size() <= b || A->getTrialDisp().Size() <= b || B->getTrialDisp().Size() <= b ||
        C->getTrialDisp().Size() <= b)
        return -1;
    const double da = xC(a) - xA(a), db = xC(b) - xA(b);
    const double d = std::sqrt(da * da + db * db);
    // Direction cosines of the diagonal. Sides of 3 and 4 give a length of 5 and cosines 0.6 and
    // 0.8; C moving by 0.01 along the first axis relative to A then gives R = 0.006.
    const double ca = da / d, cb = db / d;
    const Vector &uA = A->getTrialDisp(), &uB = B->getTrialDisp(), &uC = C->getTrialDisp();
    R = std::fabs((uC(a) - uA(a)) * ca + (uC(b) - uA(b)) * cb);
    // Component along the unit normal (-cb, ca) of the diagonal.
    auto normal = [&](const Vector &u) { return -u(a) * cb + u(b) * ca; };
    // Subtracting the mean of the end movements removes a translation of the whole panel, so G is
    // B's movement relative to the diagonal's mid-point.
    const double G = std::fabs(normal(uB) - 0.5 * (normal(uC) + normal(uA)));

    capacity = 0.0;
    if (info.theString == nullptr)
        return 0;
    std::FILE *file = std::fopen(info.theString, "r");
    if (file == nullptr) {
        errorStream << "ForceBeamColumn3d::getResponse()" << " file for infill wall (" << info.theString
                    << " could not be opened" << "\n";
        return -1;
    }
    // points (g, c) in ascending g: the first interval holding G gives the capacity
    double g0, c0, g1, c1;
    // An interval needs a starting point, so a file without one leaves the capacity at 0, as does
    // a single point.
    if (std::fscanf(file, "%lf %lf", &g0, &c0) == 2) {
        while (std::fscanf(file, "%lf %lf", &g1, &c1) == 2) {
            if (g0 <= G && G <= g1) {
                // Linear between the two points: on the interval from (0, 10) to (2, 6), G = 0.5
                // gives 0.25 * (-4) + 10 = 9.
                capacity = (G - g0) / (g1 - g0) * (c1 - c0) + c0;
                break;
            }
            // The end of this interval is the start of the next, so each further line of the file
            // adds one interval.
            g0 = g1;
            c0 = c1;
        }
    }
    std::fclose(file);
    return 0;
}

// Deflected shape at the sections: positions along the chord and displacements, the transverse ones from
// the chord obtained by integrating the section curvatures twice (w_y'' = kz, w_z'' = -ky). Returns -1,
// with the message, when a section carries no bending moment about z or y.
int ForceBeamColumn3d::compSectionResponse(Vector *coords, Vector *displs) {
    const Vector &ub = crdTransf->getBasicTrialDisp();
    const double ub0 = ub(0);
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    Matrix ls(numSections, numSections);
    // The matrix turns curvatures at the sections into deflections at the same sections, so the
    // two bending planes can share it.
    getCBDIinfluenceMatrix(numSections, xi, L, ls);
    Vector kz(numSections), ky(numSections);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        int posZ = -1, posY = -1;
        for (int j = 0; j < code.Size(); j++) {
            if (code(j) == SECTION_RESPONSE_MZ)
                posZ = j;
            if (code(j) == SECTION_RESPONSE_MY)
                posY = j;
        }
        if (posZ < 0) {
            errorStream << "FATAL ForceBeamColumn3d::compSectionResponse - section does not provide Mz response\n";
            return -1;
        }
        if (posY < 0) {
            errorStream << "FATAL ForceBeamColumn3d::compSectionResponse - section does not provide My response\n";
            return -1;
        }
        // Curvatures come from the deformation each section holds now, so the shape belongs to the
        // trial state.
        const Vector &e = sections[i]->getSectionDeformation();
        kz(i) = e(posZ);
        ky(i) = e(posY);
    }
    Vector w1(numSections), w2(numSections);
    // The zero factor discards the old content of w1. The second product carries -1 because
    // curvature about y bends the member the other way in its local z direction.
    w1.addMatrixVector(0.0, ls, kz, 1.0);
    w2.addMatrixVector(0.0, ls, ky, -1.0);
    Vector xl(3), uxb(3);
    for (int i = 0; i < numSections; i++) {
        xl(0) = xi[i] * L;
        coords[i] = crdTransf->getPointGlobalCoordFromLocal(xl);
        // The axial displacement is taken as linear along the chord: an elongation of 0.02 gives
        // 0.01 at mid-span.
        uxb(0) = xi[i] * ub0;
        uxb(1) = w1(i);
        uxb(2) = w2(i);
        displs[i] = crdTransf->getPointGlobalDisplFromBasic(xi[i], uxb);
    }
    return 0;
}

// The flag chooses the form: -1 a model line, below -1 a force line, 2 the commented records with
// the deflected shape, and other values a readable listing, to which 1 adds the sections.
void ForceBeamColumn3d::Print(TVL_Stream &s, int flag) {
    double p0[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    // Before setDomain there is no length; 1.0 keeps the shears, which divide by it, finite.
    const double L = ready ? crdTransf->getUndeformedLength() : 1.0;
    if (ready)
        memberLoadReactions(p0);
    // committed basic forces (N, MZ1, MZ2, MY1, MY2, T)
    const Vector &q = basicForceCommit;
    if (flag == -1) {
        printForceBeamModelLine(s, getTag(), sections, numSections, nodeTags);
        return;
    }
    if (flag < -1) {
        // The argument counts up from 1 as the flag goes down: flag -2 gives 1 and flag -4 gives
        // 3.
        printForceBeamForceLines3d(s, getTag(), -1 - flag, q, p0, L);
        return;
    }
    if (flag == 2) {
        s << "#ForceBeamColumn3D\n";
        if (!ready)
            return;
        // plastic deformations: trial chord deformations less the elastic part of the trial forces
        Matrix fe(6, 6);
        // The elastic part uses the initial flexibility, and the member-load deformations are not
        // taken off here, unlike in getResponse.
        getInitialFlexibility(fe);
        Vector vp(crdTransf->getBasicTrialDisp());
        vp.addMatrixVector(1.0, fe, basicForce, -1.0);
        printForceBeamRecords3d(s, *crdTransf, theNodes, q, p0, vp, L);
        // positions and displacements of the sections, kept across calls and grown as needed
        static std::vector<Vector> coordsArray, displsArray;
        // The arrays grow to the largest element printed so far and do not shrink, so the loops
        // run to numSections and not to the array size.
        if (static_cast<int>(coordsArray.size()) < numSections) {
            coordsArray.assign(numSections, Vector(3));
            displsArray.assign(numSections, Vector(3));
        }
        // a section without both bending moments has no deflected shape: the section records are left out
        if (compSectionResponse(coordsArray.data(), displsArray.data()) < 0)
            return;
        for (int i = 0; i < numSections; i++) {
            const Vector &c = coordsArray[i], &d = displsArray[i];
            s << "#SECTION " << c(0) << " " << c(1) << " " << c(2) << " " << d(0) << " " << d(1) << " " << d(2)
              << "\n";
            sections[i]->Print(s, 2);
        }
        return;
    }
    s << "\nElement: " << getTag() << " Type: ForceBeamColumn3d ";
    s << "\tConnected Nodes: " << nodeTags;
    s << "\tNumber of Sections: " << numSections;
    s << "\tMass density: " << rho << "\n";
    // A default-constructed element has no rule yet and can still be printed.
    if (beamIntegr != nullptr)
        beamIntegr->Print(s, flag);
    printForceBeamEndForces3d(s, q, p0, L);
    if (flag == 1)
        for (int i = 0; i < numSections; i++) {
            s << "\numSections " << i << " :";
            sections[i]->Print(s, 0);
        }
}

// One line between the displaced (or mode-shape) end points.
int ForceBeamColumn3d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 3);
}
