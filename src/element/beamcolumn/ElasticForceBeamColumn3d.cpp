/*
 * Computes a linear 3d beam-column whose unknowns are six basic forces q = (N, Mz1, Mz2, My1, My2,
 * T). The flexibility f is summed over the sections at the integration points, factored once, and
 * each state then costs one solve for q. setDomain must succeed before the state methods do any
 * work; until then ready is false and they return zeros or an error code. Stiffness, resisting
 * force, update and responses go through computeBasicForces, which forms f when needed and leaves
 * its by-products in a scratch object shared by all elements of this type. Section states are
 * driven from q in update alone.
 */
#include "element/beamcolumn/ElasticForceBeamColumn3d.h"
#include "channel/Channel.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamcolumn/BeamSectionResponses.h"
#include "element/beamcolumn/ElementLoadList.h"
#include "element/beamcolumn/ForceBeamEndResponses.h"
#include "element/beamcolumn/SpatialLocalEndForces.h"
#include "element/beamcolumn/ForceBeamPrint.h"
#include "element/beamcolumn/ForceBeamConnect.h"
#include "element/beamcolumn/SpanLoadSectionForces3d.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/SmallMatrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
const int maxSectionOrder = maxBeamSectionOrder;

// Scratch storage for one call at a time. A reference returned from here, such as the mass matrix
// or the resisting force, holds its values until another element of this type writes the same
// member, so a caller must use or copy it before then.
struct EFB3dWork {
    Matrix mass{12, 12};
    Matrix stiff{12, 12};
    Vector force{12};
    Matrix f{6, 6};
    Vector q{6};
    Vector v{6};
    Vector v0{6};
    Vector p0{5};
    Vector response6{6};
    Vector response2{2};
    Vector deformation[34];  // one per section order, sized once
};
// Built at the first call, so no Matrix or Vector is constructed during static initialization of
// the program.
EFB3dWork &work() {
    static EFB3dWork w;
    return w;
}

// Fills the row of b that gives one section resultant from q, with xi the position as a fraction
// of L. For the Mz moment at xi = 0.25 the row is (0, -0.75, 0.25, 0, 0, 0), so Mz = -0.75 Mz1 +
// 0.25 Mz2. A code not listed leaves the row zero: that resultant gets nothing from q and adds
// nothing to f.
inline void bRow(int code, double xi, double L, double b[6]) {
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
        // Shear is the slope of the linear moment diagram, (Mz1 + Mz2) / L, hence the same at
        // every section.
        b[1] = b[2] = 1.0 / L;
        break;
    case SECTION_RESPONSE_MY:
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

// Works on its own copies of the rule, the transformation and the sections, so the caller keeps
// ownership of the arguments. A failed copy does not stop construction; it clears valid, which
// setDomain hands to the connection step.
ElasticForceBeamColumn3d::ElasticForceBeamColumn3d(int tag, int nodeI, int nodeJ, int numSec,
                                                   SectionForceDeformation **secPtrs, BeamIntegration &bi,
                                                   CrdTransf &coordTransf, double r)
    : Element(tag, 98791), nodeTags(2), beamIntegr(nullptr), numSections(0), sections(nullptr), crdTransf(nullptr),
      rho(r), loadCount(0), loadCapacity(0), elementLoads(nullptr), loadFactors(nullptr), appliedLoad(12),
      activeParameter(0), flexibility(6, 6), basicStiffness(6, 6), initialGlobalStiff(12, 12), flexibilityLU{},
      flexibilityPivots{}, flexibilityStatus(0), sectionFlexibility{}, sectionFlexibilityCached(false),
      unformedSection(-1), unformedReported(false), flexibilityFormed(false), flexibilityFollowsParameters(false), valid(true), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
    nodeTags(0) = nodeI;
    nodeTags(1) = nodeJ;
    beamIntegr = bi.getCopy();
    if (beamIntegr == nullptr) {
        errorStream << "Error: ElasticForceBeamColumn3d::ElasticForceBeamColumn3d: could not create copy of beam "
                       "integration object\n";
        valid = false;
    }
    crdTransf = coordTransf.getCopy3d();
    if (crdTransf == nullptr) {
        errorStream << "Error: ElasticForceBeamColumn3d::ElasticForceBeamColumn3d: could not create copy of "
                       "coordinate transformation object\n";
        valid = false;
    }
    if (numSec < 1 || numSec > maxBeamSections || secPtrs == nullptr) {
        errorStream << "Error: ElasticForceBeamColumn3d::ElasticForceBeamColumn3d: numSections " << numSec
                    << " exceeds max allowed, " << maxBeamSections << "\n";
        if (numSec < 1 || secPtrs == nullptr) {
            // Leaves numSections at 0 and sections null, a state the destructor and the loops over
            // sections can handle.
            valid = false;
            return;
        }
        // The location and weight arrays on the stack are sized from maxBeamSections, so a larger
        // count would overrun them.
        numSec = maxBeamSections;  // the first sections are used
    }
    numSections = numSec;
    sections = new SectionForceDeformation *[numSections];
    // The loop goes on after a failure so that every entry holds either a copy or null; the
    // destructor deletes all numSections entries.
    for (int i = 0; i < numSections; i++) {
        sections[i] = secPtrs[i] != nullptr ? secPtrs[i]->getCopy() : nullptr;
        if (sections[i] == nullptr) {
            errorStream << "Error: ElasticForceBeamColumn3d::ElasticForceBeamColumn3d: could not create copy of "
                           "section object "
                        << i << "\n";
            valid = false;
        } else if (sections[i]->getOrder() > maxSectionOrder) {
            // The per-section work arrays have maxSectionOrder entries and are indexed up to the
            // section's order.
            errorStream << "Error: ElasticForceBeamColumn3d::ElasticForceBeamColumn3d: section " << i
                        << " has more than " << maxSectionOrder << " resultants\n";
            valid = false;
        }
    }
}

// Makes an empty element: valid is false and there is no rule, transformation or section, so code
// that uses them must test ready first.
ElasticForceBeamColumn3d::ElasticForceBeamColumn3d()
    : Element(0, 98791), nodeTags(2), beamIntegr(nullptr), numSections(0), sections(nullptr), crdTransf(nullptr),
      rho(0.0), loadCount(0), loadCapacity(0), elementLoads(nullptr), loadFactors(nullptr), appliedLoad(12),
      activeParameter(0), flexibility(6, 6), basicStiffness(6, 6), initialGlobalStiff(12, 12), flexibilityLU{},
      flexibilityPivots{}, flexibilityStatus(0), sectionFlexibility{}, sectionFlexibilityCached(false),
      unformedSection(-1), unformedReported(false), flexibilityFormed(false), flexibilityFollowsParameters(false), valid(false), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

// Frees the copies made by the constructor and the two load arrays. The loads listed in
// elementLoads and the nodes are not deleted here.
ElasticForceBeamColumn3d::~ElasticForceBeamColumn3d() {
    if (sections != nullptr)
        for (int i = 0; i < numSections; i++)
            delete sections[i];
    delete[] sections;
    delete[] elementLoads;
    delete[] loadFactors;
    delete crdTransf;
    delete beamIntegr;
}

void ElasticForceBeamColumn3d::setDomain(Domain *theDomain) {
    // Cleared before connecting, so a failed connection leaves the element inactive even if it was
    // connected before.
    ready = false;
    // f depends on the undeformed length, which may differ with the new nodes, so the next use
    // must form it again.
    flexibilityFormed = false;
    if (!connectForceBeam(*this, theDomain, valid, nodeTags, theNodes, 6, crdTransf, "ElasticForceBeamColumn3d"))
        return;
    ready = true;
}

int ElasticForceBeamColumn3d::commitState() {
    // The trial state ends here, so a section failure in the next one is reported afresh.
    unformedReported = false;
    if (Element::commitState() != 0)
        errorStream << "ElasticForceBeamColumn3d::commitState () - failed in base class";
    return ready ? crdTransf->commitState() : 0;
}

int ElasticForceBeamColumn3d::revertToLastCommit() {
    unformedReported = false;
    if (!ready)
        return 0;
    // The returned code is the sum of the codes from the sections and the transformation, 0 when
    // all of them return 0.
    int err = 0;
    for (int i = 0; i < numSections; i++)
        err += sections[i]->revertToLastCommit();
    return err + crdTransf->revertToLastCommit();
}

int ElasticForceBeamColumn3d::revertToStart() {
    unformedReported = false;
    if (!ready)
        return 0;
    int err = 0;
    for (int i = 0; i < numSections; i++)
        err += sections[i]->revertToStart();
    return err + crdTransf->revertToStart();
}

void ElasticForceBeamColumn3d::memberLoadReactions(double p0[5]) const {
    for (int k = 0; k < 5; k++)
        p0[k] = 0.0;
    const double L = crdTransf->getUndeformedLength();
    for (int k = 0; k < loadCount; k++) {
        int type;
        const Vector &data = elementLoads[k]->getData(type);
        const double lf = loadFactors[k];
        if (type == 5) {
            // Distributed load, with intensities stored in the order y, z, x. With wy = -2, a
            // factor of 1 and L = 4, each end gets a y reaction of +4; the axial resultant goes
            // wholly to end I.
            const double wy = data(0) * lf, wz = data(1) * lf, wx = data(2) * lf;
            p0[0] -= wx * L;
            p0[1] -= 0.5 * wy * L;
            p0[2] -= 0.5 * wy * L;
            p0[3] -= 0.5 * wz * L;
            p0[4] -= 0.5 * wz * L;
        } else if (type == 6) {
            const double Py = data(0) * lf, Pz = data(1) * lf, N = data(2) * lf, r = data(3);
            // A position off the span is skipped, so such a load adds no reaction.
            if (r < 0.0 || r > 1.0)
                continue;
            p0[0] -= N;
            p0[1] -= (1.0 - r) * Py;
            p0[2] -= r * Py;
            p0[3] -= (1.0 - r) * Pz;
            p0[4] -= r * Pz;
        }
    }
}

// Section forces of the member loads at x on the simply supported span (as ForceBeamColumn3d).
void ElasticForceBeamColumn3d::memberLoadSectionForces(double x, double L, const ID &code, double *s) const {
    // Adds to s rather than setting it. computeBasicForces passes zeros to get the load part
    // alone, while update passes b q and gets the total section forces.
    addSpanLoadSectionForces3d(elementLoads, loadFactors, loadCount, x, L, code, s);
}

// Integrates f as the interior part supplied by the rule plus the sum of L w b^T fs0 b over the
// sections. It also records in unformedSection the first section whose initial flexibility failed,
// which update tests.
void ElasticForceBeamColumn3d::computeFlexibility(Matrix &f) {
    f.Zero();
    unformedSection = -1;
    const double L = crdTransf->getUndeformedLength();
    // Must follow the Zero above, because the rule adds its share to f.
    beamIntegr->addInteriorFlexibility(L, f);
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = sections[i]->getOrder();
        const Matrix &F0 = sections[i]->getInitialFlexibility();
        // The status is read right after the request for this section's flexibility, so that it
        // describes that request. Later failures do not replace the first index.
        if (sections[i]->getLastFlexibilityStatus() < 0 && unformedSection < 0)
            unformedSection = i;
        const double wL = L * wt[i];
        double brow[maxSectionOrder][6];
        // The rows are formed once per section, since the double loop below uses each of them
        // several times.
        for (int k = 0; k < order; k++)
            bRow(code(k), xi[i], L, brow[k]);
        for (int a = 0; a < order; a++)
            for (int b = 0; b < order; b++) {
                // One entry of fs0 spreads over f through two rows of b. With L = 4, a weight of
                // 0.5, xi = 0.25 and an Mz entry of 0.1, fab is 0.2, so f(1,1) gains 0.1125 and
                // f(1,2) gains -0.0375. Zero factors are skipped because fs0 and the rows are
                // mostly sparse.
                const double fab = wL * F0(a, b);
                if (fab == 0.0)
                    continue;
                for (int c = 0; c < 6; c++) {
                    const double t = brow[a][c] * fab;
                    if (t == 0.0)
                        continue;
                    for (int d = 0; d < 6; d++)
                        f(c, d) += t * brow[b][d];
                }
            }
    }
}

// Forms everything derived from f in one pass, so the factors, the inverse, the global initial
// stiffness and the stored section flexibilities belong to the same parameter values.
void ElasticForceBeamColumn3d::formFlexibility() {
    computeFlexibility(flexibility);
    const double *f = &flexibility(0, 0);
    // The factorization overwrites its input, so it works on a copy; f itself is still needed for
    // the inverse and for the residual deformations.
    for (int i = 0; i < 36; i++)
        flexibilityLU[i] = f[i];
    // A negative status marks a singular f. It is kept, since later calls reuse the factors
    // without factoring again.
    flexibilityStatus = SmallMatrix::luFactor<6>(flexibilityLU, flexibilityPivots);
    // A singular f gives a zero basic stiffness instead of a partly computed inverse.
    if (SmallMatrix::inverse<6>(f, &basicStiffness(0, 0)) < 0)
        basicStiffness.Zero();
    initialGlobalStiff = crdTransf->getInitialGlobalStiffMatrix(basicStiffness);
    sectionFlexibilityCached = true;
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        // Each section has a slot of 36 values, enough for order 6; an order 3 section fills the
        // first 9. One larger section turns the store off for the whole element, and update then
        // asks the sections directly.
        if (order > 6) {
            sectionFlexibilityCached = false;
            break;
        }
        const double *fs = &sections[i]->getInitialFlexibility()(0, 0);
        for (int k = 0; k < order * order; k++)
            sectionFlexibility[36 * i + k] = fs[k];
    }
    // Set even when f is singular, so the failed factorization is not repeated at each call; the
    // status carries the failure.
    flexibilityFormed = true;
}

// q = f^-1 (v - v0): compatibility of the linear sections with the basic deformations
void ElasticForceBeamColumn3d::computeBasicForces(Vector &q) {
    EFB3dWork &W = work();
    // Comes first because it also refreshes flexibilityStatus and unformedSection, which are read
    // here and in update.
    ensureFlexibility();
    // Left behind for the callers: W.f holds f and W.v ends as v - v0, from which getResponse and
    // Print work out residual deformations.
    W.f = flexibility;
    W.v = crdTransf->getBasicTrialDisp();
    // Subtracts v0, the basic deformations caused by the load section forces alone. The same
    // points and weights as for f are used, so q stays consistent with the integrated flexibility.
    if (loadCount > 0) {
        const double L = crdTransf->getUndeformedLength();
        double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
        beamIntegr->getLocations(numSections, L, xi);
        beamIntegr->getWeights(numSections, L, wt);
        for (int i = 0; i < numSections; i++) {
            const ID &code = sections[i]->getType();
            const int order = sections[i]->getOrder();
            double s[maxSectionOrder] = {};
            // The rows of b take the fraction xi, but the load forces take the distance xi L.
            memberLoadSectionForces(xi[i] * L, L, code, s);
            const Matrix &F0 = sections[i]->getInitialFlexibility();
            for (int a = 0; a < order; a++) {
                double e = 0.0;
                for (int b = 0; b < order; b++)
                    e += F0(a, b) * s[b];
                double brow[6];
                bRow(code(a), xi[i], L, brow);
                for (int c = 0; c < 6; c++)
                    W.v(c) -= L * wt[i] * brow[c] * e;
            }
        }
    }
    if (flexibilityStatus < 0) {
        errorStream << "ElasticForceBeamColumn3d::computeBasicForces -- could not invert the flexibility of element "
                    << getTag() << "\n";
        // Zero forces let the calling method finish with defined values; the failure shows in the
        // message and in flexibilityStatus.
        q.Zero();
        return;
    }
    // The solve works in place, so the right side is copied to q and W.v keeps v - v0. For this
    // reason q must not be W.v itself.
    q = W.v;
    SmallMatrix::luSolve<6>(flexibilityLU, flexibilityPivots, &q(0));
}

int ElasticForceBeamColumn3d::update() {
    if (!ready)
        return -1;
    // The transformation has to take the nodes' trial displacements before computeBasicForces
    // reads the basic deformations from it.
    int err = crdTransf->update();
    EFB3dWork &W = work();
    computeBasicForces(W.q);
    // Tested after computeBasicForces, which may just have formed f again. The sections get no new
    // trial deformation in this case.
    if (unformedSection >= 0) {
        // every update fails alike until the state is committed or reverted: one line for this state
        if (!unformedReported)
            errorStream << "ElasticForceBeamColumn3d::update - element " << getTag()
                        << ": the flexibility of section " << unformedSection + 1
                        << " could not be formed (singular section stiffness)\n";
        unformedReported = true;
        return -1;
    }
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = sections[i]->getOrder();
        double s[maxSectionOrder] = {};
        // s = b q, one resultant at a time; the member-load forces are added afterwards.
        for (int k = 0; k < order; k++) {
            double brow[6];
            bRow(code(k), xi[i], L, brow);
            for (int c = 0; c < 6; c++)
                s[k] += brow[c] * W.q(c);
        }
        if (loadCount > 0)
            memberLoadSectionForces(xi[i] * L, L, code, s);
        // The vector is picked by section order, so sections of equal order share one and it is
        // allocated once. The array must stay longer than the largest order accepted by the
        // constructor.
        Vector &e = W.deformation[order];
        if (e.Size() != order)
            e = Vector(order);
        // The stored values are current even with active parameters, because computeBasicForces
        // has just formed them again in this call.
        const double *F0 =
            sectionFlexibilityCached ? sectionFlexibility + 36 * i : &sections[i]->getInitialFlexibility()(0, 0);
        for (int a = 0; a < order; a++) {
            double sum = 0.0;
            // Both sources are read in the matrix's own column order: entry (a, b) is at a + order
            // * b, so for order 2 entry (0, 1) is at index 2.
            for (int b = 0; b < order; b++)
                sum += F0[a + order * b] * s[b];
            e(a) = sum;
        }
        err += sections[i]->setTrialSectionDeformation(e);
    }
    return err;
}

// Initial stiffness with the basic forces' geometric terms of the transformation in use.
const Matrix &ElasticForceBeamColumn3d::getTangentStiff() {
    EFB3dWork &W = work();
    if (!ready) {
        W.stiff.Zero();
        return W.stiff;
    }
    // Repeated here so that the basic deformations and the geometric terms match the nodes'
    // present trial displacements, whether or not update was called since they changed.
    crdTransf->update();
    computeBasicForces(W.q);
    if (flexibilityStatus < 0)
        errorStream << "ElasticForceBeamColumn3d::getTangentStiff -- could not invert the flexibility of element "
                    << getTag() << "\n";
    // With a singular f both arguments are zero, so neither material stiffness nor force-dependent
    // terms enter.
    return crdTransf->getGlobalStiffMatrix(basicStiffness, W.q);
}

const Matrix &ElasticForceBeamColumn3d::getInitialStiff() {
    EFB3dWork &W = work();
    if (!ready) {
        W.stiff.Zero();
        return W.stiff;
    }
    // No displacement or load is involved: the matrix was built with f and is a member of this
    // element, unlike the shared scratch results.
    ensureFlexibility();
    if (flexibilityStatus < 0)
        errorStream << "ElasticForceBeamColumn3d::getInitialStiff -- could not invert the flexibility of element "
                    << getTag() << "\n";
    return initialGlobalStiff;
}

const Matrix &ElasticForceBeamColumn3d::getMass() {
    Matrix &M = work().mass;
    // Half of rho L goes to each end, for example 4 for rho = 2 and L = 4. The length comes from
    // the transformation, so an element that is not ready gives zero mass.
    formBeamLumpedMass(M, ready && rho != 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 3);
    return M;
}

void ElasticForceBeamColumn3d::clearLoads() {
    // Only the count is reset; the arrays and their capacity stay for the loads of the next step.
    loadCount = 0;
    appliedLoad.Zero();
}

// Lists the load with its factor, and the load's data are read again at each use. A listed load
// must therefore stay alive until clearLoads.
int ElasticForceBeamColumn3d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    theLoad->getData(type);
    // Filtering here keeps the list to the two types that memberLoadReactions handles.
    if (type != 5 && type != 6) {
        errorStream << "ElasticForceBeamColumn3d::addLoad() -- load type unknown for element with tag: " << getTag()
                    << "\n";
        return -1;
    }
    appendElementLoad(elementLoads, loadFactors, loadCount, loadCapacity, 4, theLoad, loadFactor);
    return 0;
}

int ElasticForceBeamColumn3d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    // Accumulates in appliedLoad, which getResistingForce subtracts and clearLoads resets.
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 3,
                              "ElasticForceBeamColumn3d");
}

const Vector &ElasticForceBeamColumn3d::getResistingForce() {
    EFB3dWork &W = work();
    if (!ready) {
        W.force.Zero();
        return W.force;
    }
    crdTransf->update();
    computeBasicForces(W.q);
    double p0[5];
    // The load reactions are passed beside q because q holds just the self-equilibrated part of
    // the end forces.
    memberLoadReactions(p0);
    for (int k = 0; k < 5; k++)
        W.p0(k) = p0[k];
    W.force = crdTransf->getGlobalResistingForce(W.q, W.p0);
    // The inertia loads act from outside, so they reduce the resisting force.
    W.force.addVector(1.0, appliedLoad, -1.0);
    return W.force;
}

const Vector &ElasticForceBeamColumn3d::getResistingForceIncInertia() {
    // P is the same shared vector that getResistingForce fills, so its return value need not be
    // kept and the inertia terms are added in place.
    Vector &P = work().force;
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 3);
    return P;
}

// Returns a zero-based index for a distance x from end I, not a fraction; setResponse adds 1 when
// it labels the section.
int ElasticForceBeamColumn3d::sectionIndexNear(double x) {
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    return nearestSectionSingle(xi, numSections, L, x);
}

Response *ElasticForceBeamColumn3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ElasticForceBeamColumn3d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](const char *w) { return argc > 0 && strcmp(argv[0], w) == 0; };
    // The empty branch keeps argv[0] from being read when there are no arguments, and still
    // reaches endTag so that the output tag is closed.
    if (argc < 1 || !ready) {
    } else if ((theResponse = forceBeamEndResponse(this, 3, argv[0], output)) != nullptr) {
        // global, local and basic end forces, chord and plastic deformations
    } else if (is("inflectionPoint")) {
        theResponse = new ElementResponse(this, 5, Vector(2));
    } else if (is("integrationPoints")) {
        theResponse = new ElementResponse(this, 10, Vector(numSections));
    } else if (is("integrationWeights")) {
        // Must be tested before the plain section branch, because strstr finds "section" inside
        // "sectionX" too.
        theResponse = new ElementResponse(this, 11, Vector(numSections));
    } else if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc > 2) {
            const int i = sectionIndexNear(atof(argv[1]));
            const double L = crdTransf->getUndeformedLength();
            double xi[maxBeamSections + 8];
            beamIntegr->getLocations(numSections, L, xi);
            theResponse = sectionPointResponse(sections[i], i + 1, xi[i] * L, &argv[2], argc - 2, output);
        }
    } else if (strstr(argv[0], "section") != nullptr) {
        if (argc > 2) {
            // Section numbers from the user start at 1; a number out of range yields no response.
            const int k = atoi(argv[1]);
            if (k >= 1 && k <= numSections) {
                const double L = crdTransf->getUndeformedLength();
                double xi[maxBeamSections + 8];
                beamIntegr->getLocations(numSections, L, xi);
                // This form passes the position on the scale from -1 to 1, so xi = 0.25 becomes
                // -0.5, whereas the sectionX form above passes the distance xi L.
                theResponse =
                    sectionPointResponse(sections[k - 1], k, 2.0 * xi[k - 1] - 1.0, &argv[2], argc - 2, output);
            }
        }
    }
    output.endTag();
    return theResponse;
}

int ElasticForceBeamColumn3d::getResponse(int responseID, Information &info) {
    if (!ready)
        return -1;
    EFB3dWork &W = work();
    Vector &q = W.q;
    // Refreshes W.q, W.f and W.v together, since another element may have used them since. The
    // cases below rely on all three.
    computeBasicForces(q);
    const double L = crdTransf->getUndeformedLength();
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2: {
        double p0[5];
        memberLoadReactions(p0);
        spatialLocalEndForces(q, L, p0, -1.0, W.force);
        return info.setVector(W.force);
    }
    case 3:
        return info.setVector(crdTransf->getBasicTrialDisp());
    case 4: {
        // v - f q - v0: zero for linear sections
        Vector &vp = W.response6;
        // W.v already has v0 taken off, so subtracting f q is all that remains.
        vp = W.v;
        vp.addMatrixVector(1.0, W.f, q, -1.0);
        return info.setVector(vp);
    }
    case 5: {
        Vector &r = W.response2;
        r.Zero();
        // Bending about z uses the end moments q(1) and q(2), bending about y uses q(3) and q(4).
        r(0) = inflectionPoint(L, q(1), q(2));
        r(1) = inflectionPoint(L, q(3), q(4));
        return info.setVector(r);
    }
    case 7:
        return info.setVector(q);
    case 10:
    case 11: {
        double pts[maxBeamSections + 8];
        if (responseID == 10)
            beamIntegr->getLocations(numSections, L, pts);
        else
            beamIntegr->getWeights(numSections, L, pts);
        Vector r(numSections);
        // Fractions become lengths: with L = 4 a point at 0.25 is given as 1, and weights that add
        // up to 1 add up to 4.
        for (int i = 0; i < numSections; i++)
            r(i) = pts[i] * L;
        return info.setVector(r);
    }
    default:
        return -1;
    }
}

int ElasticForceBeamColumn3d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // Does not go through followParameter: rho enters the mass and inertia terms but not f, so the
    // formed flexibility stays usable.
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(1, this);
    if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc < 3 || !ready)
            return 0;
        // A section that accepts the parameter makes f be formed again at every later use, since
        // its new values reach the section without passing through this element.
        return followParameter(sections[sectionIndexNear(atof(argv[1]))]->setParameter(&argv[2], argc - 2, param));
    }
    if (strstr(argv[0], "section") != nullptr) {
        if (argc < 3)
            return -1;
        const int k = atoi(argv[1]);
        if (k < 1 || k > numSections)
            return -1;
        return followParameter(sections[k - 1]->setParameter(&argv[2], argc - 2, param));
    }
    if (strstr(argv[0], "integration") != nullptr) {
        if (argc < 2)
            return -1;
        return followParameter(beamIntegr->setParameter(&argv[1], argc - 1, param));
    }
    int result = 0;
    // Without a keyword the parameter is offered to all sections and to the rule. Each result is
    // checked by itself, because a sum can hide an acceptance: -1 and 1 add up to 0.
    for (int i = 0; i < numSections; i++) {
        const int r = sections[i]->setParameter(argv, argc, param);
        followParameter(r);
        result += r;
    }
    const int r = beamIntegr->setParameter(argv, argc, param);
    followParameter(r);
    return result + r;
}

int ElasticForceBeamColumn3d::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        // Identifier 1 is the one registered for rho in setParameter. Later mass and inertia terms
        // use the new value, while inertia loads already accumulated in appliedLoad keep the old
        // one.
        rho = info.theDouble;
        return 0;
    }
    return -1;
}

int ElasticForceBeamColumn3d::activateParameter(int parameterID) {
    activeParameter = parameterID;
    return 0;
}

// No record: the element cannot be sent, nor rebuilt on the other side.
int ElasticForceBeamColumn3d::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
}

int ElasticForceBeamColumn3d::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

// The flag selects the form: -1 a model line, below -1 force lines, 2 drawing records, anything
// else readable text, to which 1 adds the sections. The model line returns before any force is
// computed.
void ElasticForceBeamColumn3d::Print(TVL_Stream &s, int flag) {
    if (flag == -1) {
        printForceBeamModelLine(s, getTag(), sections, numSections, nodeTags);
        return;
    }
    if (flag == 2)
        s << "#ForceBeamColumn3D\n";
    // basic forces (N, Mz1, Mz2, My1, My2, T) of the trial state; the printed forms carry no member loads
    EFB3dWork &W = work();
    Vector &q = W.q;
    double L = 1.0;
    if (ready) {
        computeBasicForces(q);  // leaves f in W.f
        L = crdTransf->getUndeformedLength();
    } else {
        q.Zero();
    }
    const double p0[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (flag < -1) {
        // The flag is turned into a positive number for the printing routine, so -2 gives 1 and -3
        // gives 2.
        printForceBeamForceLines3d(s, getTag(), -flag - 1, q, p0, L);
        return;
    }
    if (flag == 2) {
        if (!ready)
            return;
        // A copy, because the next line changes the vector in place and the transformation's own
        // displacements must stay as they are.
        Vector vp(crdTransf->getBasicTrialDisp());
        vp.addMatrixVector(1.0, W.f, q, -1.0);
        printForceBeamRecords3d(s, *crdTransf, theNodes, q, p0, vp, L);
        return;
    }
    s << "\nElement: " << getTag() << " Type: ElasticForceBeamColumn3d ";
    s << "\tConnected Nodes: " << nodeTags;
    s << "\tNumber of Sections: " << numSections;
    s << "\tMass density: " << rho << "\n";
    // An element that failed construction or was made empty can still be printed, so the rule may
    // be null here.
    if (beamIntegr != nullptr)
        beamIntegr->Print(s, flag);
    if (ready)
        printForceBeamEndForces3d(s, q, p0, L);
    if (flag == 1)
        for (int i = 0; i < numSections; i++) {
            s << "\numSections " << i << " :";
            sections[i]->Print(s, 0);
        }
}

// One line between the displaced (or mode-shape) end points.
int ElasticForceBeamColumn3d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 3);
}
