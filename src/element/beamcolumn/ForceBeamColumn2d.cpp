/*
 * Implements a planar force-based beam-column, where section forces follow from the basic forces q
 * by interpolation and the section flexibilities are integrated along the span. setDomain must
 * succeed before the element answers with anything but zeros, null or an error code. After that
 * update runs the shared state determination, which leaves basicForce, basicStiff and the section
 * deformations for the stiffness, force, response and sensitivity methods to read. Member loads
 * are stored by addLoad and enter as section forces and end reactions. Many results live in one
 * work object shared by the whole class.
 */
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/BeamParameters.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamcolumn/BeamSectionResponses.h"
#include "element/beamcolumn/ElementLoadList.h"
#include "element/beamcolumn/ForceBeamEndResponses.h"
#include "element/beamcolumn/ForceBeamPrint.h"
#include "element/beamcolumn/ForceBeamStateDetermination.h"
#include "element/beamcolumn/ForceBeamConnect.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/SensitivityAudit.h"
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
// Sizes the local arrays for section forces and interpolation rows. setSectionPointers marks the
// element invalid when a section has a higher order, and recvSelf refuses such a record, so loops
// over the order stay inside these arrays.
const int maxSectionOrder = maxBeamSectionOrder;

// Class-wide results and iteration work of ForceBeamColumn2d.
struct FB2dWork {
    Matrix resultMatrix{6, 6};
    Vector resultVector{6};
    Matrix f{3, 3};
    Matrix fe{3, 3};
    Matrix kb0{3, 3};
    Vector vr{3};
    Vector qTrial{3};
    Vector p0{3};
    Vector response3{3};
    Vector response3b{3};
    Vector response2{2};
    Vector dvdh{3};
    Vector dqdh{3};
    Vector dqTotal{3};
    Vector forceSensitivity{6};
    Vector p0Sensitivity{3};
    Vector dv{3};
    Matrix dfe{3, 3};
};
// Every element of the class gets the same object, built at the first call. A reference returned
// from it holds only until another call writes the same member, possibly on another element. For
// instance getMass overwrites the matrix getMassGradient returned, so callers that need both must
// copy.
FB2dWork &work() {
    static FB2dWork w;
    return w;
}

// Row of the force interpolation for a resultant code at natural location xi.
inline void bRow(int code, double xi, double L, double b[3]) {
    // The rows give the moment (xi - 1) q1 + xi q2, the axial force q0 and the shear (q1 + q2) /
    // L. With q1 = 6, q2 = 2 and L = 4 the moment is -6 at end I, -2 at midspan and 2 at end J,
    // and the shear is 2. An unknown code keeps a zero row, so that resultant takes no share of
    // the basic forces.
    b[0] = b[1] = b[2] = 0.0;
    switch (code) {
    case SECTION_RESPONSE_MZ:
        b[1] = xi - 1.0;
        b[2] = xi;
        break;
    case SECTION_RESPONSE_P:
        b[0] = 1.0;
        break;
    case SECTION_RESPONSE_VY:
        b[1] = b[2] = 1.0 / L;
        break;
    default:
        break;
    }
}
}  // namespace

// Takes its own copies of the rule, the transformation and the sections, so the caller keeps
// ownership of the arguments. A part that cannot be copied clears valid instead of throwing, and
// setDomain hands that flag to connectForceBeam. The pointers start as null so that release can
// run at any stage of a construction that breaks off.
ForceBeamColumn2d::ForceBeamColumn2d(int tag, int nodeI, int nodeJ, int numSec, SectionForceDeformation **secPtrs,
                                     BeamIntegration &bi, CrdTransf &coordTransf, double r, int iters,
                                     double tolerance)
    : Element(tag, 9878), nodeTags(2), beamIntegr(nullptr), numSections(0), sections(nullptr), crdTransf(nullptr),
      rho(r), maxIters(iters), tol(tolerance), stateFlag(0), basicStiff(3, 3), basicForce(3),
      basicStiffCommit(3, 3), basicForceCommit(3), fs(nullptr), vs(nullptr), Ssr(nullptr), vscommit(nullptr),
      fsSubdivide(nullptr), vsSubdivide(nullptr), SsrSubdivide(nullptr), sectionHistory(nullptr), historyBlock(0), loadCount(0), loadCapacity(0),
      elementLoads(nullptr), loadFactors(nullptr), appliedLoad(6), initialStiff(nullptr), subdivisionLimit(4),
      activeParameter(0), valid(true), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
    // parts that cannot be copied for want of memory take the parts copied before them along
    try {
        nodeTags(0) = nodeI;
        nodeTags(1) = nodeJ;
        beamIntegr = bi.getCopy();
        if (beamIntegr == nullptr) {
            errorStream << "Error: ForceBeamColumn2d::ForceBeamColumn2d: could not create copy of beam integration "
                           "object\n";
            valid = false;
        }
        crdTransf = coordTransf.getCopy2d();
        if (crdTransf == nullptr) {
            errorStream << "Error: ForceBeamColumn2d::ForceBeamColumn2d: could not create copy of coordinate "
                           "transformation object\n";
            valid = false;
        }
        setSectionPointers(numSec, secPtrs);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the parts copied
        // so far must be deleted here before the exception goes on.
        release();
        throw;
    }
}

// Makes an empty element for recvSelf to fill. It stays invalid until recvSelf has the parts and
// sections, and its zero iteration limit is replaced by the received one, which must be at least
// 1.
ForceBeamColumn2d::ForceBeamColumn2d()
    : Element(0, 9878), nodeTags(2), beamIntegr(nullptr), numSections(0), sections(nullptr), crdTransf(nullptr),
      rho(0.0), maxIters(0), tol(0.0), stateFlag(0), basicStiff(3, 3), basicForce(3), basicStiffCommit(3, 3),
      basicForceCommit(3), fs(nullptr), vs(nullptr), Ssr(nullptr), vscommit(nullptr), fsSubdivide(nullptr),
      vsSubdivide(nullptr), SsrSubdivide(nullptr), sectionHistory(nullptr), historyBlock(0), loadCount(0), loadCapacity(0), elementLoads(nullptr),
      loadFactors(nullptr), appliedLoad(6), initialStiff(nullptr), subdivisionLimit(4), activeParameter(0),
      valid(false), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

ForceBeamColumn2d::~ForceBeamColumn2d() { release(); }

// Deletes what the element owns but does not reset the pointers, so it may run once per object:
// from the destructor, or from the constructor's catch block. The member loads belong to others,
// hence just the array of pointers to them is deleted.
void ForceBeamColumn2d::release() {
    if (sections != nullptr)
        for (int i = 0; i < numSections; i++)
            delete sections[i];
    delete[] sections;
    delete[] elementLoads;
    delete[] loadFactors;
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

// Copies the sections and allocates the state arrays with one entry per section. A count out of
// range or a null array returns early with no sections. A single bad section clears valid but lets
// the loop go on, so that one run reports all the bad ones.
void ForceBeamColumn2d::setSectionPointers(int numSec, SectionForceDeformation **secPtrs) {
    if (numSec > maxBeamSections || numSec < 1) {
        errorStream << "Error: ForceBeamColumn2d::setSectionPointers -- max number of sections exceeded";
        errorStream << "\n";
        valid = false;
        return;
    }
    if (secPtrs == nullptr) {
        errorStream << "Error: ForceBeamColumn2d::setSectionPointers -- invalid section pointer";
        errorStream << "\n";
        valid = false;
        return;
    }
    numSections = numSec;
    // The parentheses set the entries to null. If a later copy throws, release can then delete the
    // whole array, including the places not yet filled.
    sections = new SectionForceDeformation *[numSections]();
    for (int i = 0; i < numSections; i++) {
        sections[i] = nullptr;
        if (secPtrs[i] == nullptr) {
            errorStream << "Error: ForceBeamColumn2d::setSectionPointers -- null section pointer " << i << "\n";
            valid = false;
            continue;
        }
        sections[i] = secPtrs[i]->getCopy();
        if (sections[i] == nullptr) {
            errorStream << "Error: ForceBeamColumn2d::setSectionPointers -- could not create copy of section " << i
                        << "\n";
            valid = false;
            continue;
        }
        // The copy is kept, and deleted later by release, but the element is marked invalid: a
        // higher order would overrun the fixed arrays in which section forces are gathered.
        if (sections[i]->getOrder() > maxSectionOrder) {
            errorStream << "Error: ForceBeamColumn2d::setSectionPointers -- section " << i << " of order "
                        << sections[i]->getOrder() << " exceeds the " << maxSectionOrder
                        << " resultants the element supports\n";
            valid = false;
        }
    }
    // These matrices and vectors have no size yet. They take it from the section orders once the
    // section history is set up.
    fs = new Matrix[numSections];
    vs = new Vector[numSections];
    Ssr = new Vector[numSections];
    vscommit = new Vector[numSections];
    fsSubdivide = new Matrix[numSections];
    vsSubdivide = new Vector[numSections];
    SsrSubdivide = new Vector[numSections];
}

void ForceBeamColumn2d::initializeSectionHistory() {
    ForceBeamStateDetermination<ForceBeamColumn2d>::initializeSectionHistory(*this);
}

int ForceBeamColumn2d::checkSetDomain(Domain *theDomain) {
    return frameElementFits(theDomain, nodeTags, 3, crdTransf, false, "ForceBeamColumn2d", getTag());
}

void ForceBeamColumn2d::setDomain(Domain *theDomain) {
    // Lowered first, so that a failed connection leaves an element that answers with zeros rather
    // than with results from an earlier domain.
    ready = false;
    // Cached interpolation data and damping matrices may rest on the former length or nodes, so
    // both are dropped before connecting.
    interpolation.invalidate();
    dampingMatricesChanged();
    if (!connectForceBeam(*this, theDomain, valid, nodeTags, theNodes, 3, crdTransf, "ForceBeamColumn2d"))
        return;
    // The history is set up only for an element without any state yet. After recvSelf the flag is
    // 2, and setting the history up again here would lose the committed section deformations just
    // received.
    if (stateFlag == 0)
        initializeSectionHistory();
    ready = true;
}

int ForceBeamColumn2d::commitState() {
    return ForceBeamStateDetermination<ForceBeamColumn2d>::commitState(*this, "ForceBeamColumn2d");
}

int ForceBeamColumn2d::revertToLastCommit() {
    return ForceBeamStateDetermination<ForceBeamColumn2d>::revertToLastCommit(*this);
}

int ForceBeamColumn2d::revertToStart() {
    return ForceBeamStateDetermination<ForceBeamColumn2d>::revertToStart(*this);
}

void ForceBeamColumn2d::memberLoadReactions(double p0[3]) {
    p0[0] = p0[1] = p0[2] = 0.0;
    const double L = crdTransf->getUndeformedLength();
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const double lf = loadFactors[k];
        if (type == 3) {
            const double wy = data(0) * lf, wx = data(1) * lf;
            p0[0] -= wx * L;
            p0[1] -= 0.5 * wy * L;
            p0[2] -= 0.5 * wy * L;
        } else if (type == 4) {
            const double P = data(0) * lf, N = data(1) * lf, aOverL = data(2);
            if (aOverL < 0.0 || aOverL > 1.0)
                continue;
            p0[0] -= N;
            p0[1] -= (1.0 - aOverL) * P;
            p0[2] -= aOverL * P;
        }
    }
}

void ForceBeamColumn2d::memberLoadSectionForces(int, double x, double L, const ID &code, double *s) {
    const int order = code.Size();
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const double lf = loadFactors[k];
        if (type == 3) {
            const double wy = data(0) * lf, wx = data(1) * lf;
            for (int j = 0; j < order; j++) {
                if (code(j) == SECTION_RESPONSE_MZ)
                    s[j] += 0.5 * wy * x * (x - L);
                else if (code(j) == SECTION_RESPONSE_P)
                    s[j] += wx * (L - x);
                else if (code(j) == SECTION_RESPONSE_VY)
                    s[j] += wy * (x - 0.5 * L);
            }
        } else if (type == 4) {
            const double P = data(0) * lf, N = data(1) * lf, aOverL = data(2);
            if (aOverL < 0.0 || aOverL > 1.0)
                continue;
            const double a = aOverL * L;
            const double V1 = (1.0 - aOverL) * P;
            const double V2 = aOverL * P;
            for (int j = 0; j < order; j++) {
                if (x <= a) {
                    if (code(j) == SECTION_RESPONSE_MZ)
                        s[j] -= V1 * x;
                    else if (code(j) == SECTION_RESPONSE_P)
                        s[j] += N;
                    else if (code(j) == SECTION_RESPONSE_VY)
                        s[j] -= V1;
                } else {
                    if (code(j) == SECTION_RESPONSE_MZ)
                        s[j] -= V2 * (L - x);
                    else if (code(j) == SECTION_RESPONSE_VY)
                        s[j] += V2;
                }
            }
        } else {
            errorStream << "ForceBeamColumn2d::addLoad -- load type unknown for element with tag: " << getTag()
                        << "\n";
        }
    }
}

int ForceBeamColumn2d::update() { return determineState(true); }

// Member loads added since the last determination have not yet reached the basic forces: the state
// is determined again at the present deformations before the forces or the tangent are given, so that
// the first unbalance of a step holds every share of the new loads (the axial share reaches end J only
// through the axial force).
void ForceBeamColumn2d::takeUpLoads() {
    // addLoad lowers loadsTaken, so a state determined before the load arrived is not used for
    // forces or tangent. Passing false keeps this extra determination from taking a new
    // deformation increment.
    if (!loadsTaken && loadCount > 0)
        determineState(false);
}

// Hands the planar parts to the shared algorithm: three basic forces, the interpolation row
// function and the hook for an elastic interior. With takeIncrement true it serves update, with
// false it serves takeUpLoads.
int ForceBeamColumn2d::determineState(bool takeIncrement) {
    // a rule with an elastic interior adds its flexibility and the deformations of the interior forces
    auto interior = [this](double L, Matrix &f, Vector &vr, const Vector &q) {
        // A negative return is read as the sign that the rule has added an interior part, not as a
        // failure. The products below use the entries of f as they stand, so f must hold nothing
        // but that interior part when the hook runs, or the section flexibilities would be counted
        // here as well. Axial and bending terms are uncoupled.
        if (beamIntegr->addInteriorFlexibility(L, f) < 0) {
            vr(0) += f(0, 0) * q(0);
            vr(1) += f(1, 1) * q(1) + f(1, 2) * q(2);
            vr(2) += f(2, 1) * q(1) + f(2, 2) * q(2);
        }
    };
    return ForceBeamStateDetermination<ForceBeamColumn2d>::update<3>(*this, work(), "ForceBeamColumn2d", 4, bRow,
                                                                     interior, takeIncrement);
}

const Matrix &ForceBeamColumn2d::getTangentStiff() {
    if (!ready) {
        work().resultMatrix.Zero();
        return work().resultMatrix;
    }
    // Must come before basicStiff and basicForce are used, since a fresh determination can replace
    // both. The transformation is then brought up to date so that the global matrix matches the
    // present displacements.
    takeUpLoads();
    crdTransf->update();
    return crdTransf->getGlobalStiffMatrix(basicStiff, basicForce);
}

// Integrates fe as the interior part plus the sum of L w b^T F0 b over the sections, overwriting
// fe. Returns 0, or the number counted from 1 of the first section whose flexibility could not be
// formed. The sum is completed even then, and the caller decides whether to report it.
int ForceBeamColumn2d::getInitialFlexibility(Matrix &fe) {
    fe.Zero();
    const double L = crdTransf->getUndeformedLength();
    beamIntegr->addInteriorFlexibility(L, fe);
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    int unformed = 0;
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = sections[i]->getOrder();
        const Matrix &F0 = sections[i]->getInitialFlexibility();
        // The status refers to the section's last flexibility call, so it is read straight after
        // that call and before the section is asked for anything else.
        if (sections[i]->getLastFlexibilityStatus() < 0 && unformed == 0)
            unformed = i + 1;
        // The rule's weights are fractions of the span, so the length turns them into integration
        // lengths: a weight of 0.25 on a span of 4 stands for a length of 1.
        const double wL = L * wt[i];
        double brow[maxSectionOrder][3];
        for (int k = 0; k < order; k++)
            bRow(code(k), xi[i], L, brow[k]);
        for (int a = 0; a < order; a++)
            for (int b = 0; b < order; b++)
                for (int c = 0; c < 3; c++)
                    for (int d = 0; d < 3; d++)
                        fe(c, d) += wL * brow[a][c] * F0(a, b) * brow[b][d];
    }
    return unformed;
}

// Inverts the initial flexibility and turns it to global axes at the first call, then keeps the
// matrix for later calls. The zero matrix given before the element is ready is not kept, so a call
// after setDomain still forms the real one.
const Matrix &ForceBeamColumn2d::getInitialStiff() {
    if (initialStiff != nullptr)
        return *initialStiff;
    if (!ready) {
        work().resultMatrix.Zero();
        return work().resultMatrix;
    }
    FB2dWork &W = work();
    const int unformed = getInitialFlexibility(W.fe);
    if (unformed > 0)
        errorStream << "ForceBeamColumn2d::getInitialStiff() - element " << getTag() << ": the initial flexibility of section "
                    << unformed << " could not be formed (singular section stiffness)\n";
    W.kb0.Zero();
    if (SmallMatrix::inverse<3>(&W.fe(0, 0), &W.kb0(0, 0)) < 0)
        errorStream << "ForceBeamColumn2d::getInitialStiff() -- could not invert the initial flexibility of element "
                    << getTag() << "\n";
    // A copy on the heap is needed because W.kb0 belongs to all elements of the class. The element
    // owns the copy and release deletes it.
    initialStiff = new Matrix(crdTransf->getInitialGlobalStiffMatrix(W.kb0));
    return *initialStiff;
}

const Matrix &ForceBeamColumn2d::getMass() {
    Matrix &M = work().resultMatrix;
    // Half of rho L goes to each end: rho = 3 and L = 4 give 6. Without a mass density, or before
    // setDomain succeeds, the factor is 0, and the length is then not asked for at all.
    formBeamLumpedMass(M, ready && rho != 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 2);
    return M;
}

void ForceBeamColumn2d::clearLoads() {
    // The two arrays keep their capacity, so the loads of the next step refill them without new
    // allocations until the count exceeds the former maximum.
    loadCount = 0;
    appliedLoad.Zero();
    inertiaLoaded = false;
}

// Stores the pointer and the factor without evaluating the load. The load must therefore stay
// alive until clearLoads, since its data are read anew in each determination. Lowering loadsTaken
// makes the next request for forces or tangent determine the state again.
int ForceBeamColumn2d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    appendElementLoad(elementLoads, loadFactors, loadCount, loadCapacity, 1, theLoad, loadFactor);
    loadsTaken = false;
    return 0;
}

int ForceBeamColumn2d::addInertiaLoadToUnbalance(const Vector &accel) {
    // Without mass density there is no inertia load, and before the element is ready there is no
    // length to lump it with. Both cases count as success.
    if (rho == 0.0 || !ready)
        return 0;
    inertiaLoaded = true;
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 2,
                              "ForceBeamColumn2d");
}

// Returns the global end forces: the basic forces and the member load reactions turned to global
// axes, less the inertia loads. The result lies in the shared vector, which
// getResistingForceIncInertia extends in place.
const Vector &ForceBeamColumn2d::getResistingForce() {
    FB2dWork &W = work();
    Vector &P = W.resultVector;
    if (!ready) {
        P.Zero();
        return P;
    }
    takeUpLoads();
    crdTransf->update();
    double p0[3] = {0.0, 0.0, 0.0};
    // The array starts at zero, so an element without member loads passes zero reactions on and
    // saves the loop.
    if (loadCount > 0)
        memberLoadReactions(p0);
    Vector &p0Vec = W.p0;
    for (int k = 0; k < 3; k++)
        p0Vec(k) = p0[k];
    // The transformation's result is copied into the class vector first, so the subtraction of the
    // inertia loads below does not alter what the transformation holds.
    P = crdTransf->getGlobalResistingForce(basicForce, p0Vec);
    // the inertia loads of the element's own mass under support excitation, when there are any
    if (inertiaLoaded)
        P.addVector(1.0, appliedLoad, -1.0);
    return P;
}

const Vector &ForceBeamColumn2d::getResistingForceIncInertia() {
    Vector &P = work().resultVector;
    // The return value is not needed, because getResistingForce writes into the same shared vector
    // that P refers to. If the element is not ready that vector holds zeros and goes back without
    // inertia or damping terms.
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 2);
    return P;
}

// Gives the basic deformations that the member loads alone would cause in the initial elastic
// state with q = 0, the sum of L w b^T F0 s. The plastic deformation response subtracts them, so
// that elastic bending under the span loads is not counted as plastic.
int ForceBeamColumn2d::getInitialDeformations(Vector &vd) {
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
        // The braces clear the array for each section, which is required because
        // memberLoadSectionForces adds to what it finds.
        double s[maxSectionOrder] = {};
        memberLoadSectionForces(i, xi[i] * L, L, code, s);
        const Matrix &F0 = sections[i]->getInitialFlexibility();
        for (int a = 0; a < order; a++) {
            double e = 0.0;
            for (int b = 0; b < order; b++)
                e += F0(a, b) * s[b];
            double brow[3];
            bRow(code(a), xi[i], L, brow);
            for (int c = 0; c < 3; c++)
                vd(c) += L * wt[i] * brow[c] * e;
        }
    }
    return 0;
}

// Returns an index counted from 0 for the section closest to the distance x along the undeformed
// span, whereas the section numbers in requests and output count from 1.
int ForceBeamColumn2d::sectionIndexNear(double x) {
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    return nearestSectionSingle(xi, numSections, L, x);
}

// Matches the request against the known names and returns a response object carrying the ID that
// getResponse or getResponseGradient later switches on. An unknown request, or one made before the
// element is ready, gives null. The caller receives the new object.
Response *ForceBeamColumn2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ForceBeamColumn2d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](const char *w) { return argc > 0 && strcmp(argv[0], w) == 0; };
    auto types = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            output.tag("ResponseType", name);
    };
    // This form has to be caught before the general section branch, which would match the same
    // word and pass dsdh on to the section. The ID is 100 plus the section number, so section 2
    // becomes 102.
    if (argc == 3 && strstr(argv[0], "section") != nullptr && strcmp(argv[2], "dsdh") == 0) {
        const int k = SectionForceGradients::dsdhSection(argv, argc, numSections);
        // The element tag was opened above, so it is closed before this early return as well, or
        // the output would stay nested.
        output.endTag();
        if (!ready || k == 0)
            return nullptr;
        return new ElementResponse(this, 100 + k, Vector(sections[k - 1]->getOrder()));
    }
    if (argc < 1 || !ready) {
        // nothing to answer
    } else if ((theResponse = forceBeamEndResponse(this, 2, argv[0], output)) != nullptr) {
        // global, local and basic end forces, chord and plastic deformations
    } else if (is("inflectionPoint")) {
        types({"inflectionPoint"});
        theResponse = new ElementResponse(this, 5, 0.0);
    } else if (is("tangentDrift")) {
        theResponse = new ElementResponse(this, 6, Vector(2));
    } else if (is("dvpdh")) {
        // derivatives of the plastic deformations and of the basic forces: sensitivity fetches only
        theResponse = new ElementResponse(this, 9, Vector(3));
    } else if (is("dqdh")) {
        theResponse = new ElementResponse(this, 13, Vector(3));
    } else if (is("integrationPoints")) {
        theResponse = new ElementResponse(this, 10, Vector(numSections));
    } else if (is("integrationWeights")) {
        theResponse = new ElementResponse(this, 11, Vector(numSections));
    } else if (is("RayleighForces") || is("rayleighForces")) {
        theResponse = new ElementResponse(this, 12, Vector(6));
    } else if (strstr(argv[0], "sectionX") != nullptr) {
        // The test for sectionX stands before the one for section because strstr finds the shorter
        // word inside the longer one. Here argv[1] is a distance along the span and the nearest
        // section answers.
        if (argc > 2) {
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
            // The number counts only if the whole argument is numeric. For "section 2 force" n is
            // 2 and section 2 answers. For "section force" nothing is parsed, n is 0 and the
            // request goes to all sections with argv[1] as its first word. A number below 1, other
            // than 0, or above numSections yields null.
            const long parsed = strtol(argv[1], &end, 10);
            const int n = (end != argv[1] && *end == '\0') ? static_cast<int>(parsed) : 0;
            if (n >= 1 && n <= numSections && argc > 2) {
                theResponse = sectionPointResponse(sections[n - 1], n, xi[n - 1] * L, &argv[2], argc - 2, output);
            } else if (n == 0) {
                theResponse = allSectionsResponse(sections, numSections, xi, L, &argv[1], argc - 1, output);
            }
        }
    }
    output.endTag();
    return theResponse;
}

// Evaluates the response for the IDs given out by setResponse. IDs 9 and 13 have no case here and
// return -1, since their values come from getResponseGradient alone.
int ForceBeamColumn2d::getResponse(int responseID, Information &info) {
    if (!ready)
        return -1;
    FB2dWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    const Vector &q = basicForce;
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2: {
        double p0[3];
        memberLoadReactions(p0);
        const double V = (q(1) + q(2)) / L;
        Vector &r = W.resultVector;
        r(0) = p0[0] - q(0);
        r(1) = V + p0[1];
        r(2) = q(1);
        r(3) = q(0);
        r(4) = p0[2] - V;
        r(5) = q(2);
        return info.setVector(r);
    }
    case 3:
        return info.setVector(crdTransf->getBasicTrialDisp());
    case 4: {
        // The plastic deformations are v - fe q - vd: the trial deformations less the elastic part
        // from the basic forces and less the elastic part from the member loads. The signs in the
        // two updates below follow from this.
        getInitialFlexibility(W.fe);
        Vector &vd = W.response3b;
        getInitialDeformations(vd);
        Vector &vp = W.response3;
        vp = crdTransf->getBasicTrialDisp();
        vp.addMatrixVector(1.0, W.fe, q, -1.0);
        vp -= vd;
        return info.setVector(vp);
    }
    case 5: {
        double LI = 0.0;
        // Setting (xi - 1) q1 + xi q2 to zero gives xi = q1 / (q1 + q2), so q1 = 6, q2 = 2 and L =
        // 4 put the inflection point at 3. When the sum is almost zero the moment is constant, no
        // such point exists and 0 is returned instead of a division by nearly zero. Member loads
        // do not enter this formula.
        if (std::fabs(q(1) + q(2)) > forceBeamTiny)
            LI = q(1) / (q(1) + q(2)) * L;
        return info.setDouble(LI);
    }
    case 6: {
        double LI = 0.0;
        if (std::fabs(q(1) + q(2)) > forceBeamTiny)
            LI = q(1) / (q(1) + q(2)) * L;
        double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
        beamIntegr->getLocations(numSections, L, xi);
        beamIntegr->getWeights(numSections, L, wt);
        auto kappa = [&](int i) {
            const ID &code = sections[i]->getType();
            double k = 0.0;
            // The curvature is summed over the moment entries, so a section that lists the moment
            // code more than once contributes with each of them, and one without it gives 0.
            for (int j = 0; j < code.Size(); j++)
                if (code(j) == SECTION_RESPONSE_MZ)
                    k += vs[i](j);
            return k;
        };
        double dI = 0.0;
        for (int i = 0; i < numSections && xi[i] * L <= LI; i++)
            dI += L * wt[i] * kappa(i) * (xi[i] * L - LI);
        // The rule supplies the share of an interior that has no sections of its own, which the
        // sum above cannot see.
        dI += beamIntegr->getTangentDriftI(L, LI, q(1), q(2));
        double dJ = 0.0;
        for (int i = numSections - 1; i >= 0 && xi[i] * L >= LI; i--)
            dJ += L * wt[i] * kappa(i) * (xi[i] * L - LI);
        dJ += beamIntegr->getTangentDriftJ(L, LI, q(1), q(2));
        Vector &d = W.response2;
        d(0) = dI;
        d(1) = dJ;
        return info.setVector(d);
    }
    case 7:
        return info.setVector(basicForce);
    case 10:
    case 11: {
        double pts[maxBeamSections + 8];
        if (responseID == 10)
            beamIntegr->getLocations(numSections, L, pts);
        else
            beamIntegr->getWeights(numSections, L, pts);
        // Locations and weights come as fractions of the span and are reported as lengths, so a
        // location of 0.5 on a span of 4 is recorded as 2.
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

// Routes a parameter to the element, one section, the integration rule, or to sections and rule
// together when the name has no such prefix. A return of -1 means that nobody took it. The order
// of the tests matters, because sectionX also contains section.
int ForceBeamColumn2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(1, this);
    if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc > 2 && ready)
            return sections[sectionIndexNear(atof(argv[1]))]->setParameter(&argv[2], argc - 2, param);
    } else if (strstr(argv[0], "section") != nullptr) {
        if (argc < 3)
            return -1;
        const int n = atoi(argv[1]);
        if (n < 1 || n > numSections)
            return -1;
        return sections[n - 1]->setParameter(&argv[2], argc - 2, param);
    } else if (strstr(argv[0], "integration") != nullptr) {
        if (argc < 2)
            return -1;
        // The result passes through the interpolation cache on its way back, so that the cache
        // learns when a parameter has reached the rule and its stored locations and weights may
        // change.
        return interpolation.ruleParameter(beamIntegr->setParameter(&argv[1], argc - 1, param));
    }
    // A plain name may be taken by sections alone. The cache is told -1 in that case, as for a
    // refused parameter, while the caller still gets the true result.
    bool ruleTakesIt = false;
    const int result = setSectionsAndRuleParameter(sections, numSections, *beamIntegr, argv, argc, param, &ruleTakesIt);
    interpolation.ruleParameter(ruleTakesIt ? result : -1);
    return result;
}

int ForceBeamColumn2d::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        // The damping matrices may contain the mass, so they are marked as out of date together
        // with the new density.
        rho = info.theDouble;
        dampingMatricesChanged();
        return 0;
    }
    return -1;
}

int ForceBeamColumn2d::activateParameter(int parameterID) {
    // An ID of 1 stands for rho, as registered in setParameter, and is what getMassGradient tests
    // for. Sections and the rule are reached through their own parameter calls.
    activeParameter = parameterID;
    return 0;
}

// Records: an ID of 11 (tag, nodes, number of sections, iterations, state flag, class and
// database tags of the transformation and the rule), the transformation, the rule, an ID of
// (class tag, database tag) per section, the sections, and a Vector of rho, tol, the committed
// basic force and stiffness, each section's committed deformations and the Rayleigh factors.
int ForceBeamColumn2d::sendSelf(int commitTag, Channel &theChannel) {
    if (crdTransf == nullptr || beamIntegr == nullptr || sections == nullptr) {
        errorStream << "ForceBeamColumn2d::sendSelf() - failed to send ID data\n";
        return -1;
    }
    // The sequence of records below must stay the same as in recvSelf, since both sides identify
    // them by order and database tag.
    int dbTag = getDbTag();
    static ID idData(11);  // record work objects, shared by every element of the class
    idData(0) = getTag();
    idData(1) = nodeTags(0);
    idData(2) = nodeTags(1);
    idData(3) = numSections;
    idData(4) = maxIters;
    idData(5) = stateFlag;
    MovableObject *parts[2] = {crdTransf, beamIntegr};
    for (int k = 0; k < 2; k++) {
        // A part without a database tag gets one from the channel at its first sending and keeps
        // it. A channel that returns 0 has no tag to give, and the part's tag then stays at 0.
        if (parts[k]->getDbTag() == 0) {
            int tag = theChannel.getDbTag();
            if (tag != 0) parts[k]->setDbTag(tag);
        }
        // The transformation fills entries 6 and 7 and the rule entries 8 and 9. The class tags
        // let the receiver create objects of the right type.
        idData(6 + 2 * k) = parts[k]->getClassTag();
        idData(7 + 2 * k) = parts[k]->getDbTag();
    }
    idData(10) = 0;
    if (theChannel.sendID(dbTag, commitTag, idData) < 0) {
        errorStream << "ForceBeamColumn2d::sendSelf() - failed to send ID data\n";
        return -1;
    }
    if (BeamPartRecords::send("ForceBeamColumn2d", "its coordinate transformation", "its beam integration rule", crdTransf, beamIntegr, commitTag,
                              theChannel) < 0)
        return -1;
    static ID sectionData(2);
    if (BeamSectionRecords::send("ForceBeamColumn2d", sections, numSections, dbTag, commitTag, theChannel,
                                 sectionData) < 0)
        return -1;
    int totalOrder = 0;
    for (int i = 0; i < numSections; i++) totalOrder += sections[i]->getOrder();
    static Vector data(1);
    // The 18 fixed entries are rho and tol, 3 basic forces, 9 stiffness terms and 4 damping
    // factors. Five sections of order 2 add 10 deformations, which makes 28. Only the committed
    // state travels, and trial values are not sent.
    data.resize(18 + totalOrder);
    int loc = 0;
    data(loc++) = rho;
    data(loc++) = tol;
    for (int i = 0; i < 3; i++) data(loc++) = basicForceCommit(i);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) data(loc++) = basicStiffCommit(i, j);
    for (int i = 0; i < numSections; i++)
        for (int j = 0; j < vscommit[i].Size(); j++) data(loc++) = vscommit[i](j);
    data(loc++) = alphaM;
    data(loc++) = betaK;
    data(loc++) = betaK0;
    data(loc++) = betaKc;
    if (theChannel.sendVector(dbTag, commitTag, data) < 0) {
        errorStream << "ForceBeamColumn2d::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    return 0;
}

// Rebuilds the element from the records in the order sendSelf wrote them: IDs, transformation and
// rule, section tags, sections, then the state vector. The section history must have its sizes
// before the vector arrives, as its length and distribution depend on them. Nodes are not
// connected here, so setDomain still has to run.
int ForceBeamColumn2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    interpolation.invalidate();  // the rule and the sections may be new
    int dbTag = getDbTag();
    static ID idData(11);  // record work objects, shared by every element of the class
    if (theChannel.recvID(dbTag, commitTag, idData) < 0) {
        errorStream << "ForceBeamColumn2d::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    const int newNumSections = idData(3);
    // The counts are checked before any of them is stored. The section count sizes the arrays, and
    // an iteration limit below 1 would leave the state determination without a single iteration.
    if (newNumSections < 1 || newNumSections > maxBeamSections || idData(4) < 1) {
        errorStream << "ForceBeamColumn2d::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    setTag(idData(0));
    nodeTags(0) = idData(1);
    nodeTags(1) = idData(2);
    maxIters = idData(4);
    stateFlag = idData(5);

    int parts = BeamPartRecords::recv("ForceBeamColumn2d", 2, "", crdTransf, idData(6), idData(7), beamIntegr, idData(8),
                                      idData(9), commitTag, theChannel, theBroker);
    if (parts < 0) return parts;

    static ID sectionData(2);
    if (BeamSectionRecords::recvTags("ForceBeamColumn2d", newNumSections, dbTag, commitTag, theChannel,
                                     sectionData) < 0)
        return -1;
    bool rebuilt = false;
    // When the number of sections changes, the state arrays are replaced as a group so that each
    // keeps one entry per section. Their new entries are empty, which is why rebuilt then forces
    // the history to be set up again.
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
    if (BeamSectionRecords::recvSections("ForceBeamColumn2d", sections, numSections, sectionData, commitTag,
                                         theChannel, theBroker, valid, rebuilt) < 0)
        return -1;
    int totalOrder = 0;
    for (int i = 0; i < numSections; i++) {
        int order = sections[i]->getOrder();
        if (order < 1 || order > maxSectionOrder) {
            errorStream << "ForceBeamColumn2d::recvSelf() - section " << i << " failed to recv itself\n";
            valid = false;
            return -1;
        }
        // The count may be unchanged while a section now has another order. Its stored deformation
        // vector would then have the wrong length, so the history is rebuilt in that case too.
        if (vscommit[i].Size() != order) rebuilt = true;
        totalOrder += order;
    }
    // Has to come before the state vector is unpacked: it sizes the committed deformations that
    // the loop further down fills, and running it afterwards would overwrite them.
    if (rebuilt || sectionHistory == nullptr) initializeSectionHistory();
    valid = true;

    static Vector data(1);
    data.resize(18 + totalOrder);
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "ForceBeamColumn2d::recvSelf() - failed to recv Vector data\n";
        return -1;
    }
    // the committed basic forces and stiffness, the sections' committed deformations, then the
    // damping factors
    const int last = data.Size() - 4;
    // The record is checked before rho, tol and the committed state are taken over, so a bad entry
    // leaves those members as they were. The damping factors come last in the chain and are taken
    // only when the other checks have passed.
    if (!RecordChecks::checkedDouble(data(0), "ForceBeamColumn2d", getTag(), "rho") ||
        !RecordChecks::checkedDouble(data(1), "ForceBeamColumn2d", getTag(), "tol", RecordChecks::positive) ||
        !RecordChecks::finiteEntries(data, "ForceBeamColumn2d", getTag(), "committed state", 2, last) ||
        !takeDampingFactorsFromRecord(data, last, "ForceBeamColumn2d", getTag()))
        return -1;
    int loc = 0;
    rho = data(loc++);
    tol = data(loc++);
    for (int i = 0; i < 3; i++) basicForceCommit(i) = data(loc++);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) basicStiffCommit(i, j) = data(loc++);
    // The trial values start from the committed ones, so forces and tangent asked for before the
    // next update already agree with the received state.
    basicForce = basicForceCommit;
    basicStiff = basicStiffCommit;
    for (int i = 0; i < numSections; i++)
        for (int j = 0; j < vscommit[i].Size(); j++) vscommit[i](j) = data(loc++);
    // the next update takes the section state from the committed deformations first
    stateFlag = 2;
    return 0;
}

// Flag 2 writes the compact record for postprocessing, other flags the readable form, and flag 1
// adds the sections to it. End forces are printed from the committed basic forces.
void ForceBeamColumn2d::Print(TVL_Stream &s, int flag) {
    double p0[3] = {0.0, 0.0, 0.0};
    // Before setDomain succeeds the length is not available. The value 1 then avoids a division by
    // zero in the printed shears, and the reactions stay at zero.
    const double L = ready ? crdTransf->getUndeformedLength() : 1.0;
    if (ready)
        memberLoadReactions(p0);
    const Vector &q = basicForceCommit;
    if (flag == 2) {
        s << "#ForceBeamColumn2D\n";
        if (!ready)
            return;
        // plastic deformations: trial chord deformations less the elastic part of the trial forces
        Matrix fe(3, 3);
        getInitialFlexibility(fe);
        Vector vp(crdTransf->getBasicTrialDisp());
        vp.addMatrixVector(1.0, fe, basicForce, -1.0);
        printForceBeamRecords2d(s, theNodes, q, p0, vp, L);
        return;
    }
    s << "\nElement: " << getTag() << " Type: ForceBeamColumn2d ";
    s << "\tConnected Nodes: " << nodeTags;
    s << "\tNumber of Sections: " << numSections;
    s << "\tMass density: " << rho << "\n";
    if (beamIntegr != nullptr)
        beamIntegr->Print(s, flag);
    printForceBeamEndForces2d(s, q, p0, L);
    if (flag == 1)
        for (int i = 0; i < numSections; i++) {
            s << "\nSection " << i << " :";
            sections[i]->Print(s, 0);
        }
}

// ---- sensitivity: derivatives with respect to the active parameter (gradient gradNumber) ----

void ForceBeamColumn2d::computeSectionForceSensitivity(double *dsp, int i, int gradNumber, double L, double xi,
                                                       double dxi, double dL) {
    const ID &code = sections[i]->getType();
    const int order = code.Size();
    // The section lies at x = L xi, so it moves when either factor changes. With L = 4, xi = 0.5,
    // dL = 0.1 and a fixed xi, dx is 0.05. Both dx and dL enter the terms below through the
    // product rule. The results are added to dsp, which the caller must have cleared.
    const double x = L * xi, dx = L * dxi + xi * dL;
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const Vector &sens = elementLoads[k]->getSensitivityData(gradNumber);
        // A load may return a sensitivity vector shorter than its data, or an empty one, when it
        // does not depend on the parameter. Entries beyond its end are read as zero.
        auto dat = [&](int j) { return j < sens.Size() ? sens(j) : 0.0; };
        if (type == 3) {
            const double wy = data(0), wx = data(1), dwy = dat(0), dwx = dat(1);
            for (int j = 0; j < order; j++) {
                // The moment varies with x (x - L), whose derivative is (2x - L) dx - x dL. At
                // midspan the first term vanishes, so a shift of the section alone changes nothing
                // there, while a longer span still does.
                if (code(j) == SECTION_RESPONSE_MZ)
                    dsp[j] += 0.5 * (((2 * x - L) * dx - x * dL) * wy + (x - L) * x * dwy);
                else if (code(j) == SECTION_RESPONSE_P)
                    dsp[j] += (L - x) * dwx + (dL - dx) * wx;
                else if (code(j) == SECTION_RESPONSE_VY)
                    dsp[j] += (x - 0.5 * L) * dwy + (dx - 0.5 * dL) * wy;
            }
        } else if (type == 4) {
            const double P = data(0), aOverL = data(2);
            const double dP = dat(0), dN = dat(1), da = dat(2);
            if (aOverL < 0.0 || aOverL > 1.0)
                continue;
            for (int j = 0; j < order; j++) {
                if (x <= aOverL * L) {
                    // The left shear (1 - aOverL) P loses da P when the load moves towards end J,
                    // and the right shear further down gains the same amount. The side of the
                    // section is chosen by the same test as in memberLoadSectionForces.
                    const double dV1 = (1.0 - aOverL) * dP - da * P;
                    if (code(j) == SECTION_RESPONSE_MZ)
                        dsp[j] -= dV1 * x + (1.0 - aOverL) * P * dx;
                    else if (code(j) == SECTION_RESPONSE_P)
                        dsp[j] += dN;
                    else if (code(j) == SECTION_RESPONSE_VY)
                        dsp[j] -= dV1;
                } else {
                    const double dV2 = aOverL * dP + da * P;
                    if (code(j) == SECTION_RESPONSE_MZ)
                        dsp[j] -= (L - x) * dV2 + (dL - dx) * aOverL * P;
                    else if (code(j) == SECTION_RESPONSE_VY)
                        dsp[j] += dV2;
                }
            }
        } else {
            errorStream << "ForceBeamColumn2d::computeSectionForceSensitivity -- load type unknown for element "
                           "with tag: "
                        << getTag() << "\n";
        }
    }
}

// Adds the derivatives of the member load reactions to dp0. Unlike memberLoadReactions it does not
// clear the array, so the caller passes zeros.
void ForceBeamColumn2d::memberLoadReactionSensitivity(double dp0[3], int gradNumber) {
    const double L = crdTransf->getUndeformedLength();
    const double dL = crdTransf->getLengthGradient();
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const Vector &sens = elementLoads[k]->getSensitivityData(gradNumber);
        auto dat = [&](int j) { return j < sens.Size() ? sens(j) : 0.0; };
        if (type == 3) {
            const double wy = data(0), wx = data(1), dwy = dat(0), dwx = dat(1);
            dp0[0] -= dwx * L + wx * dL;
            dp0[1] -= 0.5 * (dwy * L + wy * dL);
            dp0[2] -= 0.5 * (dwy * L + wy * dL);
        } else if (type == 4) {
            const double P = data(0), aOverL = data(2);
            if (aOverL < 0.0 || aOverL > 1.0)
                continue;
            const double dP = dat(0), dN = dat(1), da = dat(2);
            dp0[0] -= dN;
            // A shift of the load moves reaction from one end to the other: P = 10 and da = 0.01
            // with constant P change dp0[1] by 0.1 and dp0[2] by -0.1, and their sum stays zero.
            dp0[1] -= (1.0 - aOverL) * dP - da * P;
            dp0[2] -= aOverL * dP + da * P;
        }
    }
}

// dq/dh at fixed basic deformations: kv times the deformation the sections' force sensitivities and the
// changing locations, weights and length would add, dv/dh = sum wL b^T fs (ds/dh) - d(wL b)^T e.
const Vector &ForceBeamColumn2d::basicForceSensitivity(int gradNumber) {
    FB2dWork &W = work();
    Vector &dvdh = W.dvdh;
    dvdh.Zero();
    const double L = crdTransf->getUndeformedLength();
    const double dL = crdTransf->getLengthGradient();
    const double d1oL = crdTransf->getInverseLengthGradient();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8], dxi[maxBeamSections + 8], dwt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    beamIntegr->getLocationsDeriv(numSections, L, dL, dxi);
    beamIntegr->getWeightsDeriv(numSections, L, dL, dwt);
    const Vector &q = basicForce;
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = code.Size();
        const double wL = wt[i] * L;
        const double dwL = L * dwt[i] + wt[i] * dL;
        double dsdh[maxSectionOrder];
        // The flag asks for the derivative at fixed section deformation. It is copied into dsdh
        // because the interpolated and member load parts are subtracted from it next.
        const Vector &ds = sections[i]->getStressResultantSensitivity(gradNumber, true);
        for (int k = 0; k < order; k++)
            dsdh[k] = ds(k);
        if (loadCount > 0) {
            double dspdh[maxSectionOrder] = {};
            // Section forces must equal b q + sp. What remains of the fixed-deformation derivative
            // after taking off the derivatives of sp and of b is the imbalance that the section
            // flexibility turns into a deformation.
            computeSectionForceSensitivity(dspdh, i, gradNumber, L, xi[i], dxi[i], dL);
            for (int k = 0; k < order; k++)
                dsdh[k] -= dspdh[k];
        }
        for (int k = 0; k < order; k++) {
            // The derivative of the interpolation acts on q here. The moment row changes by dxi in
            // both bending entries and the shear row by the derivative of 1/L. The axial row is
            // constant and needs no term.
            if (code(k) == SECTION_RESPONSE_MZ)
                dsdh[k] -= dxi[i] * (q(1) + q(2));
            else if (code(k) == SECTION_RESPONSE_VY)
                dsdh[k] -= d1oL * (q(1) + q(2));
        }
        // This is the section's present flexibility, and the local name hides the member array of
        // the same name inside the loop.
        const Matrix &fs = sections[i]->getSectionFlexibility();
        const Vector &e = vs[i];
        for (int a = 0; a < order; a++) {
            double dedh = 0.0;
            for (int b = 0; b < order; b++)
                dedh += fs(a, b) * dsdh[b];
            double brow[3];
            bRow(code(a), xi[i], L, brow);
            for (int c = 0; c < 3; c++)
                dvdh(c) += wL * brow[c] * dedh;
            // The derivative of the integration length times the interpolation row is applied to
            // the current deformations e. For the moment row this is b dwL + dxi wL, and for the
            // shear row, where b is 1/L, it is dwL / L + d1oL wL.
            switch (code(a)) {
            case SECTION_RESPONSE_MZ:
                dvdh(1) -= e(a) * ((xi[i] - 1.0) * dwL + dxi[i] * wL);
                dvdh(2) -= e(a) * (xi[i] * dwL + dxi[i] * wL);
                break;
            case SECTION_RESPONSE_P:
                dvdh(0) -= e(a) * dwL;
                break;
            case SECTION_RESPONSE_VY:
                dvdh(1) -= e(a) * (dwL / L + d1oL * wL);
                dvdh(2) -= e(a) * (dwL / L + d1oL * wL);
                break;
            default:
                break;
            }
        }
    }
    Matrix &dfe = W.dfe;
    dfe.Zero();
    // As in determineState, a negative return means that the rule has an elastic interior. Its
    // changing flexibility acts on q and is subtracted like the section terms.
    if (beamIntegr->addInteriorFlexibilityDeriv(L, dfe, dL) < 0)
        dvdh.addMatrixVector(1.0, dfe, q, -1.0);
    Vector &dqdh = W.dqdh;
    // The factor 0 discards the former content of the vector. The result stays in the class work
    // object and the next call overwrites it, which is why the callers copy it first.
    dqdh.addMatrixVector(0.0, basicStiff, dvdh, 1.0);
    return dqdh;
}

// Gives the interior derivative plus the sum of L w b^T dF0 b over the sections. The result uses
// the same work matrix as basicForceSensitivity, so a reference to it must be used up before that
// method is called again.
const Matrix &ForceBeamColumn2d::initialFlexibilitySensitivity(int gradNumber) {
    Matrix &dfe = work().dfe;
    dfe.Zero();
    const double L = crdTransf->getUndeformedLength();
    const double dL = crdTransf->getLengthGradient();
    beamIntegr->addInteriorFlexibilityDeriv(L, dfe, dL);
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = code.Size();
        const Matrix &dF0 = sections[i]->getInitialFlexibilitySensitivity(gradNumber);
        for (int a = 0; a < order; a++) {
            double ba[3];
            bRow(code(a), xi[i], L, ba);
            for (int b = 0; b < order; b++) {
                double bb[3];
                bRow(code(b), xi[i], L, bb);
                for (int c = 0; c < 3; c++)
                    for (int d = 0; d < 3; d++)
                        dfe(c, d) += L * wt[i] * ba[c] * dF0(a, b) * bb[d];
            }
        }
    }
    return dfe;
}

// Gives the derivative of the global end forces at fixed nodal displacements, or zeros before the
// element is ready. It has its own work vector, so the forces last returned by getResistingForce
// are not overwritten.
const Vector &ForceBeamColumn2d::getResistingForceSensitivity(int gradNumber) {
    FB2dWork &W = work();
    Vector &P = W.forceSensitivity;
    P.Zero();
    if (!ready)
        return P;
    crdTransf->update();
    Vector &dq = W.dqTotal;
    // Copied because dq may be extended below with the shape term, and the returned reference
    // points into the shared work.
    dq = basicForceSensitivity(gradNumber);
    double dp0[3] = {0.0, 0.0, 0.0};
    memberLoadReactionSensitivity(dp0, gradNumber);
    Vector &dp0Vec = W.p0Sensitivity;
    for (int k = 0; k < 3; k++)
        dp0Vec(k) = dp0[k];
    // If the parameter moves a node, the rotation to global axes changes, which acts on the
    // present basic forces. The basic deformations also change under the same nodal displacements
    // and add their stiffness share to dq. This must happen before dq is transformed.
    if (crdTransf->hasShapeSensitivity()) {
        P = crdTransf->getGlobalResistingForceShapeGradient(basicForce, dp0Vec, gradNumber);
        dq.addMatrixVector(1.0, basicStiff, crdTransf->getBasicTrialDispShapeSensitivity(), 1.0);
    }
    P.addVector(1.0, crdTransf->getGlobalResistingForce(dq, dp0Vec), 1.0);
    return P;
}

// dM/drho of the lumped mass: half the length on each translation
const Matrix &ForceBeamColumn2d::getMassGradient(int) {
    Matrix &M = work().resultMatrix;
    M.Zero();
    // The lumped mass is linear in rho, so its derivative is the same matrix with rho replaced by
    // 1. For other active parameters the matrix stays zero.
    if (ready && activeParameter == 1)
        formBeamLumpedMass(M, 0.5 * crdTransf->getUndeformedLength(), 2);
    return M;
}

// Gives derivatives for the IDs of setResponse, with -1 for IDs that have none. Section force
// derivatives are not computed here but looked up in what commitGradient stored.
int ForceBeamColumn2d::getResponseGradient(int responseID, int gradNumber, Information &info) {
    if (!ready)
        return -1;
    FB2dWork &W = work();
    if (responseID > 100) {
        const int k = responseID - 100;
        // The orders are set by the first commitGradient, so before that there is no stored
        // derivative to give and the request fails.
        if (k > numSections || !sectionGradients.hasOrders() || sections[k - 1]->getOrder() > maxSectionOrder)
            return -1;
        double ds[maxSectionOrder];
        return sectionGradients.setGradient(gradNumber, k, sections[k - 1]->getOrder(), ds, info);
    }
    switch (responseID) {
    case 3:
        return info.setVector(crdTransf->getBasicDisplGradient(gradNumber));
    case 7:
    case 13: {
        Vector &dv = W.dv;
        dv = crdTransf->getBasicDisplGradient(gradNumber);
        // The total derivative is the part at fixed deformations plus the tangent times the
        // derivative of the deformations. The first part is copied so that the addition does not
        // change the shared vector.
        Vector dq(basicForceSensitivity(gradNumber));
        dq.addMatrixVector(1.0, basicStiff, dv, 1.0);
        return info.setVector(dq);
    }
    case 4:
    case 9: {
        Vector dv(crdTransf->getBasicDisplGradient(gradNumber));
        // A copy is needed here because the expression below also calls
        // initialFlexibilitySensitivity and reuses work members before the result is complete.
        const Vector dq0(basicForceSensitivity(gradNumber));
        getInitialFlexibility(W.fe);
        // dvp = dv - fe dq0 - fe kv dv - dfe q
        Vector kvdv(3);
        kvdv.addMatrixVector(0.0, basicStiff, dv, 1.0);
        Vector result(dv);
        result.addMatrixVector(1.0, W.fe, dq0, -1.0);
        result.addMatrixVector(1.0, W.fe, kvdv, -1.0);
        result.addMatrixVector(1.0, initialFlexibilitySensitivity(gradNumber), basicForce, -1.0);
        return info.setVector(result);
    }
    default:
        return -1;
    }
}

// Runs once the displacement derivatives are known. It finds the total derivative of the basic
// forces, interpolates it to each section, turns it into a deformation derivative and lets the
// section commit it. The total section force derivatives are kept for getResponseGradient.
int ForceBeamColumn2d::commitGradient(int gradNumber, int numGrads) {
    if (!ready)
        return -1;
    FB2dWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    const double dL = crdTransf->getLengthGradient();
    const double d1oL = crdTransf->getInverseLengthGradient();
    Vector dq(basicForceSensitivity(gradNumber));
    dq.addMatrixVector(1.0, basicStiff, crdTransf->getBasicDisplGradient(gradNumber), 1.0);
    // The orders are handed over once, at the first commit, and make later section requests
    // answerable.
    if (!sectionGradients.hasOrders()) {
        int orders[maxBeamSections];
        for (int i = 0; i < numSections && i < maxBeamSections; i++)
            orders[i] = sections[i]->getOrder();
        sectionGradients.setOrders(orders, numSections < maxBeamSections ? numSections : maxBeamSections);
    }
    double xi[maxBeamSections + 8], dxi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getLocationsDeriv(numSections, L, dL, dxi);
    const Vector &q = basicForce;
    int result = 0;
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = code.Size();
        double dsdh[maxSectionOrder] = {};
        if (loadCount > 0)
            computeSectionForceSensitivity(dsdh, i, gradNumber, L, xi[i], dxi[i], dL);
        const Vector &dsSec = sections[i]->getStressResultantSensitivity(gradNumber, true);
        for (int k = 0; k < order; k++) {
            double brow[3];
            bRow(code(k), xi[i], L, brow);
            // Equilibrium gives the total section force derivative as b dq + db q + dsp. The part
            // at fixed deformation is taken off at once, because only the rest comes from a change
            // of deformation and may be multiplied by the flexibility.
            dsdh[k] += brow[0] * dq(0) + brow[1] * dq(1) + brow[2] * dq(2) - dsSec(k);
            if (code(k) == SECTION_RESPONSE_MZ)
                dsdh[k] += dxi[i] * (q(1) + q(2));
            else if (code(k) == SECTION_RESPONSE_VY)
                dsdh[k] += d1oL * (q(1) + q(2));
        }
        const Matrix &fs = sections[i]->getSectionFlexibility();
        Vector dedh(order);
        for (int a = 0; a < order; a++)
            for (int b = 0; b < order; b++)
                dedh(a) += fs(a, b) * dsdh[b];
        // dsdh is the total section force derivative less its part at fixed deformation
        double total[maxSectionOrder];
        // Adding the fixed-deformation part back restores the total derivative. It is stored
        // before commitSensitivity, so dsSec is last read while the section has not yet changed
        // its history.
        for (int k = 0; k < order; k++)
            total[k] = dsdh[k] + dsSec(k);
        sectionGradients.setTotal(gradNumber, i, total);
        // The return codes are added up, so the sum is zero when each section reports zero.
        result += sections[i]->commitSensitivity(dedh, gradNumber, numGrads);
    }
    (void)W;
    return result;
}

// One line between the displaced (or mode-shape) end points.
int ForceBeamColumn2d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 2);
}

void ForceBeamColumn2d::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    // The null checks let the audit run on an element that has not been completely built or
    // received.
    for (int i = 0; sections != nullptr && i < numSections; i++)
        if (sections[i] != nullptr) sections[i]->auditSensitivity(audit);
    if (beamIntegr != nullptr)
        beamIntegr->auditSensitivity(audit);
}

// Derivatives with respect to node coordinates are complete only if both the transformation and
// the rule follow a change of length. The density must be zero as well, because the lumped mass
// 0.5 rho L depends on the length and getMassGradient covers rho alone.
bool ForceBeamColumn2d::differentiatesNodeCoordinates() {
    return crdTransf != nullptr && crdTransf->differentiatesNodeCoordinates() && beamIntegr != nullptr &&
           beamIntegr->differentiatesLength() && rho == 0.0;
}
