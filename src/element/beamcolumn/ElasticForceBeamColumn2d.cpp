/*
 * Computes a plane beam-column from the flexibility of its sections: section flexibilities are
 * integrated along the length to a 3 by 3 matrix f, which is factored and inverted to give basic
 * forces and stiffness. setDomain must succeed before the state methods do real work. update()
 * then solves the basic forces from the trial displacements, derives the section forces by
 * equilibrium and hands the sections the matching deformations. Member loads are kept as pointers
 * with factors and evaluated on demand, both as section forces and as end reactions. Results are
 * built in one work area shared by the elements of this class, so a returned reference has to be
 * used before another element is asked.
 */
#include "element/beamcolumn/ElasticForceBeamColumn2d.h"
#include "core/InputRefusal.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamcolumn/BeamSectionResponses.h"
#include "element/beamcolumn/ForceBeamEndResponses.h"
#include "element/beamcolumn/ForceBeamPrint.h"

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
// Reusable storage that spares allocations in calls made for many elements. Some methods leave
// results here on purpose: computeBasicForces leaves f in f and the displacements less the load
// part in v3, and the residual response reads them. massMatrix also serves as the zero stiffness
// of an element that is not ready.
struct EFB2dWork {
    Matrix massMatrix{6, 6};
    Vector forceVector{6};
    Matrix f{3, 3};
    Vector q{3};
    Vector p0{3};
    Vector v3{3};
    Vector section[maxBeamSectionOrder + 1];  // deformation vectors by order, sized once
};
EFB2dWork &work() {
    // Built at the first call and kept to the end of the program; later calls give the same
    // object.
    static EFB2dWork w;
    return w;
}
// One row of the equilibrium matrix: the section force per unit of each basic force (N, M_I, M_J)
// at the relative position xi. The moment is (xi - 1) M_I + xi M_J, so at xi = 0.25 the row is (0,
// -0.75, 0.25); at xi = 0 it is -M_I and at xi = 1 it is M_J. The shear is constant, (M_I + M_J) /
// L. A code other than these three gives a zero row, so that resultant takes no part in
// equilibrium.
inline void bRow(int code, double xi, double L, double b[3]) {
    b[0] = b[1] = b[2] = 0.0;
    if (code == SECTION_RESPONSE_MZ) {
        b[1] = xi - 1.0;
        b[2] = xi;
    } else if (code == SECTION_RESPONSE_P) {
        b[0] = 1.0;
    } else if (code == SECTION_RESPONSE_VY) {
        b[1] = b[2] = 1.0 / L;
    }
}
}  // namespace

// Copies the integration rule, the transformation and the sections, which the element then owns
// and deletes. A failure does not stop construction but clears valid, and setDomain then refuses
// to go on, so the pointers are not used while null.
ElasticForceBeamColumn2d::ElasticForceBeamColumn2d(int tag, int nodeI, int nodeJ, int numSec,
                                                   SectionForceDeformation **secPtrs, BeamIntegration &bi,
                                                   CrdTransf &coordTransf, double r)
    : Element(tag, 98781), nodeTags(2), beamIntegr(bi.getCopy()), numSections(numSec), crdTransf(nullptr), rho(r),
      numEleLoads(0), appliedLoad(6), parameterID(0), flexibility(3, 3), basicStiffness(3, 3), initialGlobalStiff(6, 6),
      flexibilityLU{}, flexibilityPivots{}, flexibilityStatus(0), sectionFlexibility{}, sectionFlexibilityCached(false),
      unformedSection(-1), unformedReported(false), flexibilityFormed(false), flexibilityFollowsParameters(false), valid(true), ready(false) {
    nodeTags(0) = nodeI;
    nodeTags(1) = nodeJ;
    theNodes[0] = theNodes[1] = nullptr;
    if (beamIntegr == nullptr) {
        errorStream << "Error: ElasticForceBeamColumn2d::ElasticForceBeamColumn2d: could not create copy of beam "
                       "integration object\n";
        valid = false;
    }
    crdTransf = coordTransf.getCopy2d();
    if (crdTransf == nullptr) {
        errorStream << "Error: ElasticForceBeamColumn2d::ElasticForceBeamColumn2d: could not create copy of "
                       "coordinate transformation object\n";
        valid = false;
    }
    if (numSections > maxBeamSections || numSections < 1) {
        errorStream << "Error: ElasticForceBeamColumn2d::ElasticForceBeamColumn2d: numSections " << numSections
                    << " exceeds max allowed, " << maxBeamSections << "\n";
        // beyond the limit the first sections are used; none at all cannot be used
        if (numSections < 1) {
            numSections = 0;
            valid = false;
        } else {
            numSections = maxBeamSections;
        }
    }
    for (int i = 0; i < 20; i++)
        sections[i] = nullptr;
    // Runs over the limited count, so secPtrs is not read beyond maxBeamSections entries. A
    // section with too many resultants is refused because the force arrays and the work vectors
    // elsewhere are sized by maxBeamSectionOrder.
    for (int i = 0; i < numSections; i++) {
        sections[i] = secPtrs[i] != nullptr ? secPtrs[i]->getCopy() : nullptr;
        if (sections[i] == nullptr) {
            errorStream << "Error: ElasticForceBeamColumn2d::ElasticForceBeamColumn2d: could not create copy of "
                           "section object "
                        << i << "\n";
            valid = false;
        } else if (sections[i]->getOrder() > maxBeamSectionOrder) {
            errorStream << "Error: ElasticForceBeamColumn2d::ElasticForceBeamColumn2d: section " << i
                        << " has more than " << maxBeamSectionOrder << " resultants\n";
            valid = false;
        }
    }
}

// An element made this way has valid false and no parts, so setDomain leaves it not ready.
ElasticForceBeamColumn2d::ElasticForceBeamColumn2d()
    : Element(0, 98781), nodeTags(2), beamIntegr(nullptr), numSections(0), crdTransf(nullptr), rho(0.0),
      numEleLoads(0), appliedLoad(6), parameterID(0), flexibility(3, 3), basicStiffness(3, 3), initialGlobalStiff(6, 6),
      flexibilityLU{}, flexibilityPivots{}, flexibilityStatus(0), sectionFlexibility{}, sectionFlexibilityCached(false),
      unformedSection(-1), unformedReported(false), flexibilityFormed(false), flexibilityFollowsParameters(false), valid(false), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
    for (auto &s : sections)
        s = nullptr;
}

// The member loads in eleLoads belong to others and are not deleted here.
ElasticForceBeamColumn2d::~ElasticForceBeamColumn2d() {
    for (int i = 0; i < numSections; i++)
        delete sections[i];
    delete crdTransf;
    delete beamIntegr;
}

void ElasticForceBeamColumn2d::setDomain(Domain *theDomain) {
    // Both flags are cleared first: any early return leaves the element not ready, and the
    // flexibility depends on the length and the geometry, which a new domain or moved nodes can
    // change.
    ready = false;
    flexibilityFormed = false;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (!valid)
        return;
    theNodes[0] = theDomain->getNode(nodeTags(0));
    theNodes[1] = theDomain->getNode(nodeTags(1));
    // Both nodes are looked up before returning, so that if both are missing each is reported.
    if (theNodes[0] == nullptr)
        InputRefusal::missing("ElasticForceBeamColumn2d", getTag(), "node", nodeTags(0));
    if (theNodes[1] == nullptr)
        InputRefusal::missing("ElasticForceBeamColumn2d", getTag(), "node", nodeTags(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr)
        return;
    DomainComponent::setDomain(theDomain);
    if (theNodes[0]->getDofCount() != 3 || theNodes[1]->getDofCount() != 3) {
        errorStream << "ElasticForceBeamColumn2d::setDomain(): Nd2 or Nd1 incorrect dof \n";
        return;
    }
    // Must come before the length test, since the length follows from the node positions given
    // here. A zero length would divide by zero in the shear row and in the end shears.
    if (crdTransf->initialize(theNodes[0], theNodes[1]) != 0) {
        errorStream << "ElasticForceBeamColumn2d::setDomain(): Error initializing coordinate transformation\n";
        return;
    }
    if (crdTransf->getUndeformedLength() == 0.0) {
        errorStream << "ElasticForceBeamColumn2d::setDomain(): Zero element length:" << getTag() << "\n";
        return;
    }
    ready = true;
}

int ElasticForceBeamColumn2d::commitState() {
    // Committing or reverting ends the state for which the message was written, so the next
    // failing update may report again.
    unformedReported = false;
    if (!ready)
        return 0;
    for (int i = 0; i < numSections; i++)
        sections[i]->commitState();
    return crdTransf->commitState();
}

int ElasticForceBeamColumn2d::revertToLastCommit() {
    unformedReported = false;
    return ready ? crdTransf->revertToLastCommit() : 0;
}

int ElasticForceBeamColumn2d::revertToStart() {
    unformedReported = false;
    return ready ? crdTransf->revertToStart() : 0;
}

// Sums b^T fs b wt L over the sections after the integration rule has added its interior part. For
// one section with moment only, at xi = 0, weight 0.5, L = 4 and fs = 0.01, the factor wL is 2 and
// the row (0, -1, 0) adds 0.02 to f(1, 1). The first section whose flexibility failed is noted in
// unformedSection, and update() turns that into an error.
void ElasticForceBeamColumn2d::assembleFlexibility(Matrix &f) {
    f.Zero();
    unformedSection = -1;
    const double L = crdTransf->getUndeformedLength();
    beamIntegr->addInteriorFlexibility(L, f);
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    beamIntegr->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = code.Size();
        const Matrix &fs = sections[i]->getInitialFlexibility();
        // Asked right after getInitialFlexibility, because the status tells of the last
        // flexibility formed. The second test keeps the first failing section.
        if (sections[i]->getLastFlexibilityStatus() < 0 && unformedSection < 0)
            unformedSection = i;
        // The weights are fractions of the length, so the product is the length this section
        // stands for.
        const double wL = wt[i] * L;
        for (int a = 0; a < order; a++) {
            double ba[3];
            bRow(code(a), xi[i], L, ba);
            // A resultant with no equilibrium row cannot add to f, so its whole row of the section
            // flexibility is skipped.
            if (ba[0] == 0.0 && ba[1] == 0.0 && ba[2] == 0.0)
                continue;
            for (int b = 0; b < order; b++) {
                const double fab = wL * fs(a, b);
                if (fab == 0.0)
                    continue;
                double bb[3];
                bRow(code(b), xi[i], L, bb);
                for (int c = 0; c < 3; c++)
                    for (int d = 0; d < 3; d++)
                        f(c, d) += ba[c] * fab * bb[d];
            }
        }
    }
}

// f, its LU factors and inverse, the global initial stiffness and the sections' fs0, from the
// sections' initial flexibilities.
void ElasticForceBeamColumn2d::formFlexibility() {
    // The steps depend on one another: the factors and the inverse need f, and the global initial
    // stiffness needs the inverse. They must stay in this order.
    assembleFlexibility(flexibility);
    const double *f = &flexibility(0, 0);
    // The factorization works in place, so it gets its own copy and flexibility stays intact for
    // the residual v - f q.
    for (int i = 0; i < 9; i++)
        flexibilityLU[i] = f[i];
    // The factors serve the force solution and the inverse serves the stiffness. A negative status
    // is kept and makes computeBasicForces return zero forces.
    flexibilityStatus = SmallMatrix::luFactor<3>(flexibilityLU, flexibilityPivots);
    // A singular f gives a zero stiffness instead of undefined numbers.
    if (SmallMatrix::inverse<3>(f, &basicStiffness(0, 0)) < 0)
        basicStiffness.Zero();
    initialGlobalStiff = crdTransf->getInitialGlobalStiffMatrix(basicStiffness);
    sectionFlexibilityCached = true;
    // Keeps the section flexibilities in a flat array with nine places for each section, so that
    // section 2 starts at index 18 whatever its order. One section with more than three resultants
    // does not fit, and it switches the cache off for the whole element; update() then asks the
    // sections directly.
    for (int i = 0; i < numSections && sectionFlexibilityCached; i++) {
        const int order = sections[i]->getOrder();
        if (order > 3) {
            sectionFlexibilityCached = false;
            break;
        }
        const double *fs = &sections[i]->getInitialFlexibility()(0, 0);
        for (int k = 0; k < order * order; k++)
            sectionFlexibility[9 * i + k] = fs[k];
    }
    flexibilityFormed = true;
}

// f q = v - v0: v0 = sum L w_i b_i^T fs0_i sp_i are the basic deformations the member loads' own
// section forces sp cause, so that the end forces carry the fixed-end forces of the loads.
void ElasticForceBeamColumn2d::computeBasicForces(Vector &q) {
    EFB2dWork &W = work();
    // Comes before any use of flexibility, its factors or flexibilityStatus, which are otherwise
    // those of an earlier state or not formed at all.
    ensureFlexibility();
    W.f = flexibility;
    Vector &v = W.v3;
    // Assigned into the work vector, so that subtracting the load part below leaves the
    // transformation's own displacements unchanged.
    v = crdTransf->getBasicTrialDisp();
    if (numEleLoads > 0) {
        const double L = crdTransf->getUndeformedLength();
        double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
        beamIntegr->getLocations(numSections, L, xi);
        beamIntegr->getWeights(numSections, L, wt);
        for (int i = 0; i < numSections; i++) {
            const ID &code = sections[i]->getType();
            const int order = code.Size();
            double sp[maxBeamSectionOrder] = {};
            // Reporting is off here because this method also runs for tangent, forces and output;
            // unknown load types are reported from update() alone.
            addLoadSectionForces(sp, i, xi[i], L, false);
            const Matrix &fs = sections[i]->getInitialFlexibility();
            for (int a = 0; a < order; a++) {
                double e = 0.0;
                for (int b = 0; b < order; b++)
                    e += fs(a, b) * sp[b];
                double ba[3];
                bRow(code(a), xi[i], L, ba);
                // Takes the load part off the displacements. With one section at xi = 0.5, weight
                // 1, L = 4, fs = 0.01 and a load moment of 4, e is 0.04 and the row is (0, -0.5,
                // 0.5), so v(1) grows by 0.08 and v(2) falls by 0.08.
                for (int c = 0; c < 3; c++)
                    v(c) -= wt[i] * L * ba[c] * e;
            }
        }
    }
    // Without usable factors the solve would work on meaningless numbers, so the forces are set to
    // zero.
    if (flexibilityStatus < 0) {
        q.Zero();
        return;
    }
    // The solve is done in place: q goes in as the right-hand side and comes out as the basic
    // forces.
    q = v;
    SmallMatrix::luSolve<3>(flexibilityLU, flexibilityPivots, &q(0));
}

// Adds to s the forces that member loads cause at section i when the ends carry no basic forces,
// that is, in a simply supported beam held axially at end I. The values are added and not set, so
// s must hold zeros or the part from the end forces beforehand.
void ElasticForceBeamColumn2d::addLoadSectionForces(double *s, int i, double xi, double L, bool report) {
    const ID &code = sections[i]->getType();
    const int order = code.Size();
    const double x = xi * L;
    for (int k = 0; k < numEleLoads; k++) {
        int type;
        const Vector &data = eleLoads[k]->getData(type);
        const double lf = eleLoadFactors[k];
        if (type == 3) {
            // Uniform load, transverse first and axial second. With wy = -2 and L = 4 the moment
            // at midspan is 0.5 * -2 * 2 * (2 - 4) = 4, which equals w L^2 / 8, and the axial
            // force falls linearly to zero at end J.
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
            // Point load at the fraction aL of the length; one placed outside the beam is ignored,
            // here and in computeLoadEndForces alike, which keeps section forces and reactions in
            // balance. With P = -10, aL = 0.25 and L = 4, V1 is -7.5 and V2 is -2.5. At the load,
            // x = 1, the left formula gives a moment of 7.5 and the right one 2.5 * 3 = 7.5, so
            // the moment is continuous.
            const double P = data(0) * lf, N = data(1) * lf, aL = data(2);
            if (aL < 0.0 || aL > 1.0)
                continue;
            const double a = aL * L, V1 = (1.0 - aL) * P, V2 = aL * P;
            for (int j = 0; j < order; j++) {
                // A section exactly at the load counts as left of it, which decides its shear and
                // axial force, since these jump there.
                if (x <= a) {
                    if (code(j) == SECTION_RESPONSE_MZ)
                        s[j] -= V1 * x;
                    else if (code(j) == SECTION_RESPONSE_P)
                        s[j] += N;
                    else if (code(j) == SECTION_RESPONSE_VY)
                        s[j] -= V1;
                } else {
                    // There is no axial branch on this side: N is carried to end I, so the part
                    // beyond the load is free of it.
                    if (code(j) == SECTION_RESPONSE_MZ)
                        s[j] -= V2 * (L - x);
                    else if (code(j) == SECTION_RESPONSE_VY)
                        s[j] += V2;
                }
            }
        } else if (report) {
            errorStream << "ElasticForceBeamColumn2d::addLoad -- load type unknown for element with tag: " << getTag()
                        << "\n";
        }
    }
}

void ElasticForceBeamColumn2d::computeLoadEndForces(double p0[3]) {
    p0[0] = p0[1] = p0[2] = 0.0;
    const double L = crdTransf->getUndeformedLength();
    for (int k = 0; k < numEleLoads; k++) {
        int type;
        const Vector &data = eleLoads[k]->getData(type);
        const double lf = eleLoadFactors[k];
        if (type == 3) {
            const double wy = data(0) * lf, wx = data(1) * lf;
            p0[0] -= wx * L;
            p0[1] -= 0.5 * wy * L;
            p0[2] -= 0.5 * wy * L;
        } else if (type == 4) {
            const double P = data(0) * lf, N = data(1) * lf, aL = data(2);
            if (aL < 0.0 || aL > 1.0)
                continue;
            p0[0] -= N;
            p0[1] -= (1.0 - aL) * P;
            p0[2] -= aL * P;
        }
    }
}

// Unlike the other state methods, this one reports an element that is not ready with -1, so an
// analysis does not go on as if the step had been taken.
int ElasticForceBeamColumn2d::update() {
    if (!ready)
        return -1;
    int r = crdTransf->update();
    EFB2dWork &W = work();
    Vector &q = W.q;
    // Has to precede the test of unformedSection, because the flexibility is ensured inside this
    // call.
    computeBasicForces(q);
    if (unformedSection >= 0) {
        // every update fails alike until the state is committed or reverted: one line for this state
        if (!unformedReported)
            errorStream << "ElasticForceBeamColumn2d::update - element " << getTag()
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
        const int order = code.Size();
        // Section forces by equilibrium: the share of the end forces, then the member loads on
        // top. The loop sets each entry before the loads are added, so no clearing is needed.
        double s[maxBeamSectionOrder];
        for (int k = 0; k < order; k++) {
            double b[3];
            bRow(code(k), xi[i], L, b);
            s[k] = b[0] * q(0) + b[1] * q(1) + b[2] * q(2);
        }
        if (numEleLoads > 0)
            addLoadSectionForces(s, i, xi[i], L, true);
        // Sections of equal order share one work vector, which is sized at its first use. Orders
        // up to maxBeamSectionOrder are valid indices, hence the one extra place in the array.
        Vector &e = W.section[order];
        if (e.Size() != order)
            e = Vector(order);
        const double *fs =
            sectionFlexibilityCached ? sectionFlexibility + 9 * i : &sections[i]->getInitialFlexibility()(0, 0);
        // The product e = fs s reads the flexibility column by column: for order 2 the term (1, 0)
        // is at index 1 and (0, 1) at index 2. The cache was copied in the same layout, so both
        // sources work with this index.
        for (int a = 0; a < order; a++) {
            double sum = 0.0;
            for (int b = 0; b < order; b++)
                sum += fs[a + order * b] * s[b];
            e(a) = sum;
        }
        // The sections are told their deformations so that their own state and output agree with
        // the element. The basic forces do not depend on the outcome, but failures add to the
        // return value.
        r += sections[i]->setTrialSectionDeformation(e);
    }
    return r;
}

const Matrix &ElasticForceBeamColumn2d::getTangentStiff() {
    EFB2dWork &W = work();
    if (!ready) {
        W.massMatrix.Zero();
        return W.massMatrix;
    }
    // Brings the transformation to the trial displacements first, so the tangent does not depend
    // on update() having been called before.
    crdTransf->update();
    computeBasicForces(W.q);
    // the axial force and end moments enter the geometric terms of P-Delta and corotational transformations
    return crdTransf->getGlobalStiffMatrix(basicStiffness, W.q);
}

const Matrix &ElasticForceBeamColumn2d::getInitialStiff() {
    EFB2dWork &W = work();
    if (!ready) {
        W.massMatrix.Zero();
        return W.massMatrix;
    }
    // The matrix returned is a member of the element, not shared storage, and it is formed
    // together with the flexibility.
    ensureFlexibility();
    return initialGlobalStiff;
}

const Matrix &ElasticForceBeamColumn2d::getMass() {
    Matrix &M = work().massMatrix;
    // An element without density or not ready passes a mass of zero; the length is then not asked
    // for, since the transformation may be null.
    formBeamLumpedMass(M, ready && rho != 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 2);
    return M;
}

void ElasticForceBeamColumn2d::clearLoads() {
    // Resetting the count is enough to forget the loads, as entries beyond it are not read.
    numEleLoads = 0;
    appliedLoad.Zero();
}

int ElasticForceBeamColumn2d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    if (numEleLoads == maxLoads) {
        errorStream << "ElasticForceBeamColumn2d::addLoad -- maxNumEleLoads exceeded\n";
        return 0;
    }
    // Keeps the pointer and not the load's data, which is read again at each evaluation. The load
    // must therefore stay alive until clearLoads is called.
    eleLoads[numEleLoads] = theLoad;
    eleLoadFactors[numEleLoads] = loadFactor;  // member loads act with the factor of their pattern
    numEleLoads++;
    return 0;
}

int ElasticForceBeamColumn2d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 2,
                              "ElasticForceBeamColumn2d");
}

const Vector &ElasticForceBeamColumn2d::getResistingForce() {
    EFB2dWork &W = work();
    Vector &P = W.forceVector;
    if (!ready) {
        P.Zero();
        return P;
    }
    crdTransf->update();
    double p0[3];
    // The member loads act twice, with different roles: their reactions go in as p0, and their
    // effect on the basic forces comes in through computeBasicForces. Dropping either one would
    // break the equilibrium of the end forces.
    computeLoadEndForces(p0);
    for (int k = 0; k < 3; k++)
        W.p0(k) = p0[k];
    computeBasicForces(W.q);
    P = crdTransf->getGlobalResistingForce(W.q, W.p0);
    // Subtracts the inertia loads gathered by addInertiaLoadToUnbalance, so the result is
    // resisting minus applied force.
    P.addVector(1.0, appliedLoad, -1.0);
    return P;
}

const Vector &ElasticForceBeamColumn2d::getResistingForceIncInertia() {
    Vector &P = work().forceVector;
    // Fills the shared vector that P refers to; inertia and damping are then added to it in place.
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 2);
    return P;
}

// Finds the section nearest to the distance x from end I, comparing fractions of the length. On a
// tie the lower index stays, because the test is strict: with sections at 0, 0.5 and 1, L = 10 and
// x = 2.5, both distances are 0.25 and index 0 is returned. A point beyond an end gives the
// section nearest to that end. The element must be ready, as the length is used as a divisor.
int ElasticForceBeamColumn2d::sectionIndexNear(double x) {
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamIntegr->getLocations(numSections, L, xi);
    int best = 0;
    double dist = std::fabs(xi[0] - x / L);
    for (int i = 1; i < numSections; i++) {
        const double d = std::fabs(xi[i] - x / L);
        if (d < dist) {
            dist = d;
            best = i;
        }
    }
    return best;
}

Response *ElasticForceBeamColumn2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "ElasticForceBeamColumn2d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](const char *w) { return argc > 0 && strcmp(argv[0], w) == 0; };
    auto types = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            output.tag("ResponseType", name);
    };
    // The empty branch keeps argv[0] from being read without arguments and the transformation from
    // being used before it is set up. The response stays null and the output tag is still closed
    // below.
    if (argc < 1 || !ready) {
    } else if ((theResponse = forceBeamEndResponse(this, 2, argv[0], output)) != nullptr) {
        // global, local and basic end forces, chord and plastic deformations
    } else if (is("inflectionPoint")) {
        types({"inflectionPoint"});
        theResponse = new ElementResponse(this, 5, 0.0);
    } else if (is("integrationPoints")) {
        theResponse = new ElementResponse(this, 10, Vector(numSections));
    } else if (is("integrationWeights")) {
        theResponse = new ElementResponse(this, 11, Vector(numSections));
    } else if (strstr(argv[0], "section") != nullptr && argc > 2) {
        // "sectionX" also contains "section", so both forms arrive here: the first gives a
        // distance along the beam, the second a section number counted from 1.
        const bool byLocation = strstr(argv[0], "sectionX") != nullptr;
        int i = -1;
        if (byLocation) {
            i = sectionIndexNear(atof(argv[1]));
        } else {
            char *end = nullptr;
            const long k = strtol(argv[1], &end, 10);
            // The whole text must be a number within range, so "2" selects index 1 while "2a", "0"
            // and an empty text select nothing and give a null response.
            if (end != argv[1] && *end == '\0' && k >= 1 && k <= numSections)
                i = static_cast<int>(k) - 1;
        }
        if (i >= 0) {
            const double L = crdTransf->getUndeformedLength();
            double xi[maxBeamSections + 8];
            beamIntegr->getLocations(numSections, L, xi);
            theResponse = sectionPointResponse(sections[i], i + 1, xi[i] * L, &argv[2], argc - 2, output);
        }
    }
    output.endTag();
    return theResponse;
}

int ElasticForceBeamColumn2d::getResponse(int responseID, Information &info) {
    if (!ready)
        return -1;
    EFB2dWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2: {
        double p0[3];
        computeLoadEndForces(p0);
        Vector &q = W.q;
        computeBasicForces(q);
        const double V = (q(1) + q(2)) / L;
        Vector &r = W.forceVector;
        r(0) = p0[0] - q(0);
        r(1) = p0[1] + V;
        r(2) = q(1);
        r(3) = q(0);
        r(4) = p0[2] - V;
        r(5) = q(2);
        return info.setVector(r);
    }
    case 3:
        // Copied to the work vector, which the response then stores from.
        W.v3 = crdTransf->getBasicTrialDisp();
        return info.setVector(W.v3);
    case 4: {
        // v - f q - v0: zero for this linear element up to round-off
        computeBasicForces(W.q);  // leaves v - v0 in W.v3 and f in W.f
        W.v3.addMatrixVector(1.0, W.f, W.q, -1.0);
        return info.setVector(W.v3);
    }
    case 5: {
        computeBasicForces(W.q);
        return info.setDouble(inflectionPoint(L, W.q(1), W.q(2)));
    }
    case 7:
        computeBasicForces(W.q);
        return info.setVector(W.q);
    case 10:
    case 11: {
        double pts[maxBeamSections + 8];
        // Locations and weights are fractions, so they share the code below that multiplies them
        // by L and reports lengths.
        if (responseID == 10)
            beamIntegr->getLocations(numSections, L, pts);
        else
            beamIntegr->getWeights(numSections, L, pts);
        Vector r(numSections);
        for (int i = 0; i < numSections; i++)
            r(i) = pts[i] * L;
        return info.setVector(r);
    }
    default:
        return -1;
    }
}

int ElasticForceBeamColumn2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // The density belongs to the element itself as parameter 1, the number updateParameter
    // expects. Other names are passed on to the sections or the integration rule.
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(1, this);
    // Tested before "section", because the longer word contains the shorter one and would
    // otherwise be read as a section number.
    if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc < 3 || !ready)
            return -1;
        return followParameter(sections[sectionIndexNear(atof(argv[1]))]->setParameter(&argv[2], argc - 2, param));
    }
    if (strstr(argv[0], "section") != nullptr) {
        // Text that is not a number becomes 0 through atoi and is refused by the range test, as is
        // a request with too few arguments.
        const int k = argc >= 3 ? atoi(argv[1]) : 0;
        if (k < 1 || k > numSections)
            return -1;
        return followParameter(sections[k - 1]->setParameter(&argv[2], argc - 2, param));
    }
    if (strstr(argv[0], "integration") != nullptr)
        return argc >= 2 ? followParameter(beamIntegr->setParameter(&argv[1], argc - 1, param)) : -1;
    // A name without a prefix is offered to the sections and to the integration rule in turn. The
    // result is 0 if at least one accepts it, and -1 if none does.
    int result = -1;
    for (int i = 0; i < numSections; i++)
        if (sections[i]->setParameter(argv, argc, param) != -1)
            result = 0;
    if (beamIntegr->setParameter(argv, argc, param) != -1)
        result = 0;
    return followParameter(result);
}

int ElasticForceBeamColumn2d::updateParameter(int id, Information &info) {
    if (id == 1) {
        rho = info.theDouble;
        return 0;
    }
    return -1;
}

int ElasticForceBeamColumn2d::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void ElasticForceBeamColumn2d::Print(TVL_Stream &s, int flag) {
    if (flag == 2) {
        s << "#ElasticForceBeamColumn2D\n";
        if (!ready)
            return;
        EFB2dWork &W = work();
        double p0[3];
        computeLoadEndForces(p0);
        // Solves the forces anew, since the shared q may hold those of another element by the time
        // of printing.
        computeBasicForces(W.q);  // leaves f in W.f
        const Vector &q = W.q;
        // A separate copy, because W.v3 has already had the load part taken off by the call above.
        Vector vp(crdTransf->getBasicTrialDisp());
        vp.addMatrixVector(1.0, W.f, q, -1.0);
        printForceBeamRecords2d(s, theNodes, q, p0, vp, crdTransf->getUndeformedLength());
        return;
    }
    s << "\nElement: " << getTag() << " Type: ElasticForceBeamColumn2d ";
    s << "\tConnected Nodes: " << nodeTags(0) << " " << nodeTags(1) << " \n";
    s << "\tNumber of Sections: " << numSections << "\tMass density: " << rho << "\n";
    if (beamIntegr != nullptr)
        beamIntegr->Print(s, flag);
    // The end forces need the length and the factored flexibility, so an element that is not
    // connected prints its general data without them.
    if (ready) {
        crdTransf->Print(s, flag);
        EFB2dWork &W = work();
        double p0[3];
        computeLoadEndForces(p0);
        computeBasicForces(W.q);
        printForceBeamEndForces2d(s, W.q, p0, crdTransf->getUndeformedLength());
    }
    if (flag == 1)
        for (int i = 0; i < numSections; i++) {
            s << "\numSections " << i << " :";
            sections[i]->Print(s, 0);
        }
}

// One line between the displaced (or mode-shape) end points.
int ElasticForceBeamColumn2d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 2);
}
