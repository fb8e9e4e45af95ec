/*
 * Differentiates the spatial beam-column's end forces with respect to a parameter, working on the
 * sections and transformation it inherits. For each gradient, getResistingForceSensitivity first
 * gathers the section force derivatives at fixed deformation and forms the nodal vector. Once the
 * displacement gradient has been solved, commitGradient turns it into section deformation
 * gradients and commits them. forceGradients links the two steps and later answers the recorder
 * requests.
 */
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"

#include <cstdlib>
#include <cstring>

#include "core/SensitivityAudit.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/beamcolumn/DispBeamColumnRecords.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
// Also the stride of the array de, so the same value has to be passed to commitSections.
const int maxOrder = maxBeamSectionOrder;

// Class-wide work storage of the sensitivity operations, sized once.
struct DBS3dWork {
    // Separate from the plain element's work vector, so a force derivative and a resisting force
    // can be held together.
    Vector force{12};
    Matrix mass{12, 12};
    Vector dq{6};
    Vector dp0{5};
    Vector dv{6};
    double xi[maxBeamSections + 8];
    double wt[maxBeamSections + 8];
    // de_i/dh of every section, maxOrder entries per section
    double de[maxBeamSections * maxOrder];
    double ds[maxOrder];
};
DBS3dWork &work() {
    static DBS3dWork w;
    return w;
}

// Row of B (times L) for a spatial resultant code at natural location xi.
inline void bRow(int code, double xi, double B[6]) {
    for (int k = 0; k < 6; k++)
        B[k] = 0.0;
    const double a = 6.0 * xi - 4.0, b = 6.0 * xi - 2.0;
    switch (code) {
    case SECTION_RESPONSE_MZ:
        B[1] = a;
        B[2] = b;
        break;
    case SECTION_RESPONSE_P:
        B[0] = 1.0;
        break;
    case SECTION_RESPONSE_MY:
        B[3] = a;
        B[4] = b;
        break;
    case SECTION_RESPONSE_T:
        B[5] = 1.0;
        break;
    default:
        break;
    }
}
}  // namespace

DispBeamColumn3dWithSensitivity::DispBeamColumn3dWithSensitivity(int tag, int nodeI, int nodeJ, int numSec,
                                                                 SectionForceDeformation **secPtrs,
                                                                 BeamIntegration &bi, CrdTransf &coordTransf,
                                                                 double r)
    : DispBeamColumn3d(tag, 1110000, nodeI, nodeJ, numSec, secPtrs, bi, coordTransf, r) {
    // An invalid element may hold null sections, and setGradientOrders asks each one for its
    // order.
    if (valid)
        setGradientOrders();
}

DispBeamColumn3dWithSensitivity::DispBeamColumn3dWithSensitivity() : DispBeamColumn3d(1110000) {}

// Lays out the gradient store from the current sections, so it must run again whenever these are
// replaced.
void DispBeamColumn3dWithSensitivity::setGradientOrders() {
    int orders[maxBeamSections];
    for (int i = 0; i < numSections; i++)
        orders[i] = sections[i]->getOrder();
    forceGradients.setOrders(orders, numSections);
}

int DispBeamColumn3dWithSensitivity::sendSelf(int commitTag, Channel &theChannel) {
    // The record routine works on the plain element, and the name passed along tells the two
    // classes apart.
    DispBeamColumn3d &plain = *this;
    return DispBeamColumnRecords::send(plain, "DispBeamColumn3dWithSensitivity", commitTag, theChannel);
}

// The received sections may differ in number and order from those held before: the gradient store
// is laid out again for them (and starts empty).
int DispBeamColumn3dWithSensitivity::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    DispBeamColumn3d &plain = *this;
    const int res =
        DispBeamColumnRecords::recv(plain, "DispBeamColumn3dWithSensitivity", 3, commitTag, theChannel, theBroker);
    // After a failed receive the sections may be incomplete, so they are not asked for their
    // orders.
    if (res < 0)
        return res;
    setGradientOrders();
    return 0;
}

// de_i/dh = B_i dv/dh / L for every section into the work array.
void DispBeamColumn3dWithSensitivity::formSectionDeformationGradient(int gradNumber) {
    DBS3dWork &W = work();
    // Needs the displacement gradient for gradNumber to be available already, which is why this
    // runs at the commit and not while the force derivative is formed.
    W.dv = crdTransf->getBasicDisplGradient(gradNumber);
    const double L = crdTransf->getUndeformedLength();
    beamInt->getLocations(numSections, L, W.xi);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        double *e = W.de + i * maxOrder;
        for (int j = 0; j < code.Size(); j++) {
            double B[6];
            bRow(code(j), W.xi[i], B);
            e[j] = 0.0;
            // The length is treated as independent of the parameter. With L = 2 and dv(0) = 0.01,
            // an axial row gives 0.005.
            for (int k = 0; k < 6; k++)
                e[j] += B[k] * W.dv(k) / L;
        }
    }
}

// Forms the derivative of the resisting force at fixed nodal displacements. It repeats the
// integration of computeBasicForce with section force derivatives in place of the forces
// themselves.
const Vector &DispBeamColumn3dWithSensitivity::getResistingForceSensitivity(int gradNumber) {
    DBS3dWork &W = work();
    Vector &P = W.force;
    P.Zero();
    if (!ready)
        return P;
    const double L = crdTransf->getUndeformedLength();
    beamInt->getLocations(numSections, L, W.xi);
    beamInt->getWeights(numSections, L, W.wt);
    W.dq.Zero();
    W.dp0.Zero();
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const Vector &ds = sections[i]->getStressResultantSensitivity(gradNumber, true);
        // Kept for the later commit and for the recorder, where the share caused by the changing
        // deformation is still to be accounted for.
        forceGradients.setConditional(gradNumber, i, ds);
        for (int j = 0; j < code.Size(); j++) {
            double B[6];
            bRow(code(j), W.xi[i], B);
            // As in the force integration, the length cancels: a derivative of 2 in Mz at midspan
            // with weight 1 gives -2 and 2 for the end moments.
            for (int k = 0; k < 6; k++)
                W.dq(k) += B[k] * ds(j) * W.wt[i];
        }
    }
    // dp0 is zero, so the reactions of element loads are taken as independent of the parameter.
    P = crdTransf->getGlobalResistingForce(W.dq, W.dp0);
    return P;
}

// dM/drho: the lumped mass rho L / 2 at the translational degrees of freedom of each node, for the
// mass per length as the active parameter; zero for every other parameter.
const Matrix &DispBeamColumn3dWithSensitivity::getMassGradient(int) {
    Matrix &M = work().mass;
    M.Zero();
    if (ready && activeParameter == 1) {
        const double half = 0.5 * crdTransf->getUndeformedLength();
        for (int i : {0, 1, 2, 6, 7, 8})
            M(i, i) = half;
    }
    return M;
}

int DispBeamColumn3dWithSensitivity::commitGradient(int gradNumber, int numGrads) {
    if (!ready)
        return -1;
    // Fills the array de that the next call reads, so the two must stay in this order.
    formSectionDeformationGradient(gradNumber);
    forceGradients.commitSections(gradNumber, numGrads, sections, numSections, work().de, maxOrder);
    return 0;
}

int DispBeamColumn3dWithSensitivity::addInertiaLoadGradient(const Vector &, bool) { return -1; }

// ds_k/dh of section k as stored at the last gradient commit.
int DispBeamColumn3dWithSensitivity::getResponseGradient(int responseID, int gradNumber, Information &info) {
    // Subtracting the id of section 0 recovers the 1-based section number; ids outside the range
    // are refused.
    const int k = responseID - sectionGradientResponse(0);
    if (!ready || k < 1 || k > numSections)
        return -1;
    return forceGradients.setGradient(gradNumber, k, sections[k - 1]->getOrder(), work().ds, info);
}

Response *DispBeamColumn3dWithSensitivity::setResponse(const char **argv, int argc, TVL_Stream &output) {
    // Caught before the plain element sees it, which would otherwise treat the request as an
    // ordinary section response. Other requests pass through unchanged.
    if (argc == 3 && strstr(argv[0], "section") != nullptr && strcmp(argv[2], "dsdh") == 0) {
        const int k = SectionForceGradients::dsdhSection(argv, argc, numSections);
        if (!ready || k == 0)
            return nullptr;
        return new ElementResponse(this, sectionGradientResponse(k), Vector(sections[k - 1]->getOrder()));
    }
    return DispBeamColumn3d::setResponse(argv, argc, output);
}

int DispBeamColumn3dWithSensitivity::getResponse(int responseID, Information &info) {
    // The ids of the derivative response return the section's stress resultant itself here; its
    // derivative comes from getResponseGradient under the same id.
    const int k = responseID - sectionGradientResponse(0);
    if (k >= 1 && k <= numSections)
        return ready ? info.setVector(sections[k - 1]->getStressResultant()) : -1;
    return DispBeamColumn3d::getResponse(responseID, info);
}

void DispBeamColumn3dWithSensitivity::Print(TVL_Stream &s, int) {
    s << "\nDispBeamColumn3dWithSensitivity, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << nodeTags;
    s << "\tmass density:  " << rho << "\n";
}

void DispBeamColumn3dWithSensitivity::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    // The null tests let this run on an empty or incompletely built element too.
    for (int i = 0; sections != nullptr && i < numSections; i++)
        if (sections[i] != nullptr) sections[i]->auditSensitivity(audit);
}
