/*
 * Adds response sensitivities, the derivatives with respect to a parameter h, to the plane
 * displacement-based beam-column of the base class. Forces are differentiated at fixed nodal
 * displacements, and that pass stores each section's conditional derivative; a later gradient
 * commit adds the part due to the displacement derivatives, so the force pass of a gradient must
 * precede its commit. Both steps exist for one gradient and, with plain fiber sections and no
 * geometry parameter, for a batch. Intermediate results and returned matrices or vectors live in
 * one work area shared by the elements of this class.
 */
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"

#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamcolumn/DispBeamColumnRecords.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/section/FiberSection2d.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
const int maxOrder = maxBeamSectionOrder;

// Class-wide work storage of the sensitivity operations, sized once.
struct DBS2dWork {
    // Returned by reference as the force derivative, so the next such call on any element of this
    // class overwrites it. Callers must use or copy the result first.
    Vector force{6};
    Matrix stiff{6, 6};
    Matrix mass{6, 6};
    Matrix kShape{3, 3};
    Matrix kb{3, 3};
    Vector q{3};
    Vector dq{3};
    Vector dp0{3};
    Vector v{3};
    Vector dv{3};
    Vector xv{3};
    double xi[maxBeamSections + 8];
    double wt[maxBeamSections + 8];
    // de_i/dh of every section, maxOrder entries per section
    double de[maxBeamSections * maxOrder];
    double ds[maxOrder];
    // the batched passes: per gradient of the batch the basic force derivative (3), the global
    // forces (6), the section resultant or deformation derivatives (2 per section) and the section
    // deformation derivatives of the commit (maxOrder per section); grown to the largest batch
    std::vector<double> bdq, bforce, bds, bde;
    // Buffers only grow, and entries kept from an earlier batch are not cleared, so a pass must
    // zero whatever it accumulates into. With 10 gradients and 5 sections, bdq needs 30 entries,
    // bforce 60, bds and bde 100 each. Growth can move the storage, so pointers into these buffers
    // are taken after this call, never before.
    void reserveBatch(int numBatch, int numSec) {
        const std::size_t nb = static_cast<std::size_t>(numBatch);
        if (bdq.size() < 3 * nb) bdq.resize(3 * nb);
        if (bforce.size() < 6 * nb) bforce.resize(6 * nb);
        if (bds.size() < 2 * nb * numSec) bds.resize(2 * nb * numSec);
        if (bde.size() < 2 * nb * numSec) bde.resize(2 * nb * numSec);
    }
};
// A single static instance, built at the first call and shared by all elements of the class. Calls
// must therefore not overlap, and nothing kept here survives for a given element from one
// operation to the next.
DBS2dWork &work() {
    static DBS2dWork w;
    return w;
}

// Row of B (times L) for a plane resultant code at natural location xi.
inline void bRow(int code, double xi, double B[3]) {
    // Codes other than axial force and moment about z leave the row at zero, so such resultants
    // add nothing to the basic forces and get a zero deformation derivative. For the moment, the
    // row is (0, -4, -2) at xi = 0, (0, -1, 1) at xi = 0.5 and (0, 2, 4) at xi = 1.
    B[0] = B[1] = B[2] = 0.0;
    if (code == SECTION_RESPONSE_MZ) {
        B[1] = 6.0 * xi - 4.0;
        B[2] = 6.0 * xi - 2.0;
    } else if (code == SECTION_RESPONSE_P) {
        B[0] = 1.0;
    }
}
}  // namespace

DispBeamColumn2dWithSensitivity::DispBeamColumn2dWithSensitivity(int tag, int nodeI, int nodeJ, int numSec,
                                                                 SectionForceDeformation **secPtrs,
                                                                 BeamIntegration &bi, CrdTransf &coordTransf,
                                                                 double r)
    : DispBeamColumn2d(tag, 102030, nodeI, nodeJ, numSec, secPtrs, bi, coordTransf, r) {
    // Laying out the gradient store reads the order of every section, so it is done only once the
    // base constructor has reported a valid element.
    if (valid)
        setGradientOrders();
}

DispBeamColumn2dWithSensitivity::DispBeamColumn2dWithSensitivity() : DispBeamColumn2d(102030) {}

// Gives the gradient store the number of entries of each section. It must run again whenever the
// sections are replaced, and numSections may not exceed maxBeamSections, the size of the local
// array.
void DispBeamColumn2dWithSensitivity::setGradientOrders() {
    int orders[maxBeamSections];
    for (int i = 0; i < numSections; i++)
        orders[i] = sections[i]->getOrder();
    forceGradients.setOrders(orders, numSections);
}

int DispBeamColumn2dWithSensitivity::sendSelf(int commitTag, Channel &theChannel) {
    DispBeamColumn2d &plain = *this;
    return DispBeamColumnRecords::send(plain, "DispBeamColumn2dWithSensitivity", commitTag, theChannel);
}

// The received sections may differ in number and order from those held before: the gradient store
// is laid out again for them (and starts empty).
int DispBeamColumn2dWithSensitivity::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    DispBeamColumn2d &plain = *this;
    const int res =
        DispBeamColumnRecords::recv(plain, "DispBeamColumn2dWithSensitivity", 2, commitTag, theChannel, theBroker);
    // After a failed receive the sections cannot be relied on, so the store keeps its former
    // layout and the error code is passed on.
    if (res < 0)
        return res;
    setGradientOrders();
    return 0;
}

// de_i/dh = B_i (dv/L + v d(1/L)/dh) for every section into the work array; dv is the total
// derivative of the basic deformations from the nodes' stored displacement sensitivities (with the
// geometry term when a coordinate is the parameter).
void DispBeamColumn2dWithSensitivity::formSectionDeformationGradient(int gradNumber, bool withShape) {
    DBS2dWork &W = work();
    W.v = crdTransf->getBasicTrialDisp();
    W.dv = crdTransf->getBasicDisplGradient(gradNumber);
    const double L = crdTransf->getUndeformedLength();
    // Zero unless a coordinate is the parameter: with a fixed length only the dv / L term remains.
    const double dInvL = withShape ? crdTransf->getInverseLengthGradient() : 0.0;
    beamInt->getLocations(numSections, L, W.xi);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        double *e = W.de + i * maxOrder;
        for (int j = 0; j < code.Size(); j++) {
            double B[3];
            bRow(code(j), W.xi[i], B);
            e[j] = 0.0;
            for (int k = 0; k < 3; k++)
                e[j] += B[k] * (W.dv(k) / L + W.v(k) * dInvL);
        }
    }
}

// dP/dh at fixed nodal displacements.
const Vector &DispBeamColumn2dWithSensitivity::getResistingForceSensitivity(int gradNumber) {
    DBS2dWork &W = work();
    Vector &P = W.force;
    // Cleared before the readiness test, so an element that is not ready returns zeros and not the
    // forces of the previous caller.
    P.Zero();
    if (!ready)
        return P;
    const double L = crdTransf->getUndeformedLength();
    beamInt->getLocations(numSections, L, W.xi);
    beamInt->getWeights(numSections, L, W.wt);
    const bool shape = crdTransf->hasShapeSensitivity();
    W.dq.Zero();
    W.q.Zero();
    // Zero member-load terms: the transformation is handed only the derivative of the basic
    // forces, with no contribution from span loads.
    W.dp0.Zero();
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const Vector &ds = sections[i]->getStressResultantSensitivity(gradNumber, true);
        // Kept for the commit, which needs this derivative at fixed deformations as the starting
        // value of the total one.
        forceGradients.setConditional(gradNumber, i, ds);
        for (int j = 0; j < code.Size(); j++) {
            double B[3];
            bRow(code(j), W.xi[i], B);
            // No length appears: B is already multiplied by L, and the weights are fractions of
            // the length, so the 1 / L of the strain matrix and the L of the integral cancel.
            for (int k = 0; k < 3; k++)
                W.dq(k) += B[k] * ds(j) * W.wt[i];
        }
        // The basic forces themselves are integrated again from the section resultants, because
        // the geometry terms below multiply them by the change of the transformation.
        if (shape) {
            const Vector &s = sections[i]->getStressResultant();
            for (int j = 0; j < code.Size(); j++) {
                double B[3];
                bRow(code(j), W.xi[i], B);
                for (int k = 0; k < 3; k++)
                    W.q(k) += B[k] * s(j) * W.wt[i];
            }
        }
    }
    if (shape) {
        // kShape = kb L: the weights without 1/L
        formBasicStiffness(W.kShape, false);
        W.kShape *= L;
        W.xv = crdTransf->getBasicTrialDispShapeSensitivity();
        // With the nodes fixed, a moving coordinate still changes the section deformations by B
        // (dv / L + v d(1/L)/dh). Multiplied by the section tangents and integrated, this gives
        // the two products added here, one for the change of v and one for the change of 1 / L.
        W.dq.addMatrixVector(1.0, W.kShape, W.xv, 1.0 / L);
        W.dq.addMatrixVector(1.0, W.kShape, crdTransf->getBasicTrialDisp(), crdTransf->getInverseLengthGradient());
        // the transformation's own change with the geometry, at the forces without member loads
        P = crdTransf->getGlobalResistingForceShapeGradient(W.q, W.dp0, gradNumber);
    }
    // Added, not assigned, since P may already hold the geometry part. Without a shape parameter
    // it is still zero here.
    P.addVector(1.0, crdTransf->getGlobalResistingForce(W.dq, W.dp0), 1.0);
    return P;
}

// dK0/dh = T^T (sum_i w_i B_i^T dks0_i/dh B_i / L) T
const Matrix &DispBeamColumn2dWithSensitivity::getInitialStiffGradient(int gradNumber) {
    DBS2dWork &W = work();
    if (!ready) {
        W.stiff.Zero();
        return W.stiff;
    }
    const double L = crdTransf->getUndeformedLength();
    beamInt->getLocations(numSections, L, W.xi);
    beamInt->getWeights(numSections, L, W.wt);
    W.kb.Zero();
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const Matrix &dks = sections[i]->getInitialTangentSensitivity(gradNumber);
        // One 1 / L remains, since the two B rows carry L twice while the integral supplies it
        // once.
        const double w = W.wt[i] / L;
        for (int j = 0; j < code.Size(); j++) {
            double Bj[3];
            bRow(code(j), W.xi[i], Bj);
            for (int m = 0; m < code.Size(); m++) {
                // Zero entries are skipped, which saves the row and the nine products for
                // uncoupled or unaffected terms.
                const double d = dks(j, m) * w;
                if (d == 0.0)
                    continue;
                double Bm[3];
                bRow(code(m), W.xi[i], Bm);
                for (int r = 0; r < 3; r++)
                    for (int c = 0; c < 3; c++)
                        W.kb(r, c) += Bj[r] * d * Bm[c];
            }
        }
    }
    W.stiff = crdTransf->getInitialGlobalStiffMatrix(W.kb);
    return W.stiff;
}

// dM/drho: the lumped mass rho L / 2 at the translational degrees of freedom of each node, for the
// mass per length as the active parameter; zero for every other parameter.
const Matrix &DispBeamColumn2dWithSensitivity::getMassGradient(int) {
    Matrix &M = work().mass;
    M.Zero();
    // Parameter 1 is the mass per length. The indices 0, 1, 3 and 4 leave out the rotations 2 and
    // 5; with L = 4 each listed diagonal entry is 2.
    if (ready && activeParameter == 1) {
        const double half = 0.5 * crdTransf->getUndeformedLength();
        for (int i : {0, 1, 3, 4})
            M(i, i) = half;
    }
    return M;
}

int DispBeamColumn2dWithSensitivity::commitGradient(int gradNumber, int numGrads) {
    if (!ready)
        return -1;
    // Fills the shared array with the deformation derivatives, which the next call reads at once.
    // No other operation of this class may come between them.
    formSectionDeformationGradient(gradNumber, crdTransf->hasShapeSensitivity());
    forceGradients.commitSections(gradNumber, numGrads, sections, numSections, work().de, maxOrder);
    return 0;
}

// Must be true before the batched functions are used: they cast every section to FiberSection2d
// without a check, assume two entries per section and carry no geometry terms.
bool DispBeamColumn2dWithSensitivity::acceptsGradientBatch() {
    if (!ready || crdTransf->hasShapeSensitivity())
        return false;
    for (int i = 0; i < numSections; i++) {
        // Compares the exact type, so a class derived from FiberSection2d is refused as well and
        // its element takes the one-gradient path.
        if (typeid(*sections[i]) != typeid(FiberSection2d))
            return false;
        if (!static_cast<FiberSection2d *>(sections[i])->acceptsGradientBatch())
            return false;
    }
    return true;
}

// getResistingForceSensitivity for every gradient of the batch, term by term in the same order:
// the sections' fibers are visited once for all gradients.
const double *DispBeamColumn2dWithSensitivity::getResistingForceSensitivities(const int *grads, int numBatch) {
    DBS2dWork &W = work();
    W.reserveBatch(numBatch, numSections);
    // The result is six global forces per gradient, in the order of grads: those of gradient k
    // start at 6 * k. The pointer stays good until the next batched force pass, on any element,
    // rewrites or enlarges the buffer.
    double *P = W.bforce.data();
    for (int k = 0; k < 6 * numBatch; k++)
        P[k] = 0.0;
    if (!ready)
        return P;
    const double L = crdTransf->getUndeformedLength();
    beamInt->getLocations(numSections, L, W.xi);
    beamInt->getWeights(numSections, L, W.wt);
    double *dq = W.bdq.data();
    for (int k = 0; k < 3 * numBatch; k++)
        dq[k] = 0.0;
    W.dp0.Zero();
    // When the store cannot take the batch, the forces are still computed in full; only the
    // conditional derivatives go unsaved.
    const bool store = forceGradients.reserveBatch(grads, numBatch);
    double *ds = W.bds.data();
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        // Writes two values per gradient for this section only. The same buffer is reused for the
        // next section, hence the copy into the store inside the loop.
        static_cast<FiberSection2d *>(sections[i])->getStressResultantSensitivities(grads, numBatch, ds);
        if (store)
            for (int k = 0; k < numBatch; k++) {
                double *c = forceGradients.conditionalOf(grads[k], i);
                c[0] = ds[2 * k];
                c[1] = ds[2 * k + 1];
            }
        for (int j = 0; j < code.Size(); j++) {
            double B[3];
            bRow(code(j), W.xi[i], B);
            for (int k = 0; k < numBatch; k++)
                for (int m = 0; m < 3; m++)
                    dq[3 * k + m] += B[m] * ds[2 * k + j] * W.wt[i];
        }
    }
    for (int k = 0; k < numBatch; k++) {
        // The transformation takes one basic vector at a time, so each gradient's three values
        // pass through the shared dq before being turned to global axes.
        for (int m = 0; m < 3; m++)
            W.dq(m) = dq[3 * k + m];
        const Vector &Pk = crdTransf->getGlobalResistingForce(W.dq, W.dp0);
        for (int m = 0; m < 6; m++)
            P[6 * k + m] += Pk(m);
    }
    return P;
}

// commitGradient for every gradient of the batch: the section deformation derivatives
// de_i = B_i dv / L of each gradient (no coordinate is a parameter in a batch), their totals, then
// one commit pass over each section's fibers.
int DispBeamColumn2dWithSensitivity::commitGradients(const int *grads, int numBatch, int numGrads) {
    if (!ready)
        return -1;
    DBS2dWork &W = work();
    W.reserveBatch(numBatch, numSections);
    const Vector &vb = crdTransf->getBasicTrialDisp();
    // Copied to plain numbers before the loop calls the transformation again for each gradient, so
    // v does not depend on the reference staying unchanged.
    const double v[3] = {vb(0), vb(1), vb(2)};
    const double L = crdTransf->getUndeformedLength();
    // Batches are refused when a coordinate is the parameter, so the length term vanishes; it
    // stays in the expression to match formSectionDeformationGradient.
    const double dInvL = 0.0;
    beamInt->getLocations(numSections, L, W.xi);
    // de of section i, entry j, gradient k at bde[(k * numSections + i) * 2 + j]
    double *deAll = W.bde.data();
    for (int k = 0; k < numBatch; k++) {
        const Vector &dv = crdTransf->getBasicDisplGradient(grads[k]);
        double dvL[3];
        for (int m = 0; m < 3; m++)
            dvL[m] = dv(m) / L + v[m] * dInvL;
        for (int i = 0; i < numSections; i++) {
            const ID &code = sections[i]->getType();
            // Gradient first, then section: with 5 sections, gradient 2 and section 3 start at (2
            // * 5 + 3) * 2 = 26. The multiplication is done in size_t so that large batches do not
            // overflow an int.
            double *e = deAll + (static_cast<std::size_t>(k) * numSections + i) * 2;
            for (int j = 0; j < 2; j++) {
                double B[3];
                bRow(code(j), W.xi[i], B);
                e[j] = 0.0;
                for (int m = 0; m < 3; m++)
                    e[j] += B[m] * dvL[m];
            }
        }
    }
    const bool store = forceGradients.reserveBatch(grads, numBatch);
    double *dd = W.bds.data();
    for (int i = 0; i < numSections; i++) {
        const Matrix &ks = sections[i]->getSectionTangent();
        // The tangent is read once per section, before that section is committed, and serves every
        // gradient of the batch.
        const double k00 = ks(0, 0), k01 = ks(0, 1), k10 = ks(1, 0), k11 = ks(1, 1);
        for (int k = 0; k < numBatch; k++) {
            const double *de = deAll + (static_cast<std::size_t>(k) * numSections + i) * 2;
            if (store) {
                const double *c = forceGradients.conditionalOf(grads[k], i);
                double *t = forceGradients.totalOf(grads[k], i);
                // Total derivative = conditional part + tangent times de. With c[0] = 1, k00 = 10,
                // k01 = 2 and de = (0.1, 0.5), s0 is 1 + 1 + 1 = 3. The conditional part must come
                // from the preceding force pass for the same gradients.
                double s0 = c[0];
                s0 += k00 * de[0];
                s0 += k01 * de[1];
                double s1 = c[1];
                s1 += k10 * de[0];
                s1 += k11 * de[1];
                t[0] = s0;
                t[1] = s1;
            }
            // Regroups the derivatives of this one section side by side, two per gradient, as its
            // commit call takes them. This overwrites the buffer the force pass used.
            dd[2 * k] = de[0];
            dd[2 * k + 1] = de[1];
        }
        static_cast<FiberSection2d *>(sections[i])->commitSensitivities(dd, grads, numBatch, numGrads);
    }
    return 0;
}

int DispBeamColumn2dWithSensitivity::addInertiaLoadGradient(const Vector &, bool) { return -1; }

// ds_k/dh of section k as stored at the last gradient commit.
int DispBeamColumn2dWithSensitivity::getResponseGradient(int responseID, int gradNumber, Information &info) {
    // Sections count from 1 in the response codes, so 0 and anything above numSections is
    // rejected, and the array index is k - 1.
    const int k = responseID - sectionGradientResponse(0);
    if (!ready || k < 1 || k > numSections)
        return -1;
    return forceGradients.setGradient(gradNumber, k, sections[k - 1]->getOrder(), work().ds, info);
}

Response *DispBeamColumn2dWithSensitivity::setResponse(const char **argv, int argc, TVL_Stream &output) {
    // The first word only has to contain "section", while the third must equal "dsdh". Other
    // requests, or a different number of words, go to the base class.
    if (argc == 3 && strstr(argv[0], "section") != nullptr && strcmp(argv[2], "dsdh") == 0) {
        const int k = SectionForceGradients::dsdhSection(argv, argc, numSections);
        if (!ready || k == 0)
            return nullptr;
        return new ElementResponse(this, sectionGradientResponse(k), Vector(sections[k - 1]->getOrder()));
    }
    return DispBeamColumn2d::setResponse(argv, argc, output);
}

int DispBeamColumn2dWithSensitivity::getResponse(int responseID, Information &info) {
    const int k = responseID - sectionGradientResponse(0);
    // Codes in this range are answered here, before the base class sees them, with the present
    // stress resultant; the stored derivative is reached through getResponseGradient.
    if (k >= 1 && k <= numSections)
        return ready ? info.setVector(sections[k - 1]->getStressResultant()) : -1;
    return DispBeamColumn2d::getResponse(responseID, info);
}

void DispBeamColumn2dWithSensitivity::Print(TVL_Stream &s, int flag) {
    s << "\nDispBeamColumn2dWithSensitivity, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << nodeTags;
    s << "\tCoordTransf: " << (crdTransf != nullptr ? crdTransf->getTag() : 0) << "\n";
    s << "\tmass density:  " << rho << "\n";
    if (ready) {
        // Refreshes the basic forces from the sections first, as the printed values are read from
        // basicForce.
        computeBasicForce();
        const double L = crdTransf->getUndeformedLength();
        // Shear from moment equilibrium of the span: end moments of 30 and 10 over L = 4 give V =
        // 10, printed as +10 at end 1 and -10 at end 2, each plus its fixed-end reaction.
        const double V = (basicForce(1) + basicForce(2)) / L;
        s << "\tEnd 1 Forces (P V M): " << fixedEndReactions[0] - basicForce(0) << " " << V + fixedEndReactions[1]
          << " " << basicForce(1) << "\n";
        s << "\tEnd 2 Forces (P V M): " << basicForce(0) << " " << fixedEndReactions[2] - V << " " << basicForce(2)
          << "\n";
    }
    if (beamInt != nullptr)
        beamInt->Print(s, flag);
    // The null tests let a partly filled element be printed, such as one made by the default
    // constructor.
    for (int i = 0; i < numSections; i++)
        if (sections != nullptr && sections[i] != nullptr)
            sections[i]->Print(s, flag);
}
