/*
 * Models a plane beam-column between two 3-DOF nodes by integrating the forces and tangents of
 * fiber sections along its length. setDomain ties the end nodes to the linear transformation and
 * sets ready; until then stiffness, mass and resisting force are zero. update turns local end
 * displacements into section deformations through sectionB, and formLocalForce and
 * formLocalStiffness bring the section results back to the ends through the same B, before the
 * transformation makes them global. Matrices and vectors are handed out by reference from one
 * scratch area shared by the whole class, so a caller must use or copy a result before asking for
 * the next.
 */
#include "element/beamcolumn/DispBeamColumn2dInt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/IntegerConversion.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamintegration/LegendreBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "material/section/FiberSection2dInt.h"
#include "recorder/ElementResponse.h"

namespace {
// K carries the tangent, the initial stiffness, the mass and the mass gradient in turn, so asking
// for one overwrites another held by reference. kl and kl0 stay apart from K because they are the
// input of the transformation whose result K receives.
struct DB2dIntWork {
    Matrix K{6, 6}, kl{6, 6}, kl0{6, 6};
    Vector P{6};
    Vector e{3};
    Vector zero6{6};
    Vector plastic{6};
    LegendreBeamIntegration rule;
    // Room for ten integration points, the same bound recvSelf puts on the section count of a
    // record. Both arrays are refilled by each method that reads them, so nothing carries over
    // between elements.
    double xi[10], wt[10];
};
// Built on first use and then kept for the whole run. The contents are shared without locking, so
// elements of this class have to be formed one at a time.
DB2dIntWork &work() {
    static DB2dIntWork w;
    return w;
}
}  // namespace

// Works on copies of the sections and the transformation, which the destructor deletes. A copy
// that fails or has the wrong class does not stop construction: valid turns false, and
// checkSetDomain then answers -1 and setDomain leaves the element unready.
DispBeamColumn2dInt::DispBeamColumn2dInt(int tag, int nd1, int nd2, int numSec, SectionForceDeformation **s,
                                         CrdTransf &coordTransf, double c1, double r)
    : Element(tag, 9880), numSections(numSec), sections(nullptr), crdTransf(nullptr), C1(c1),
      connectedExternalNodes(2), Q(6), q(6), p0{0, 0, 0, 0, 0, 0}, rho(r), valid(true), ready(false) {
    connectedExternalNodes(0) = nd1;
    connectedExternalNodes(1) = nd2;
    theNodes[0] = theNodes[1] = nullptr;
    sections = new FiberSection2dInt *[numSections];
    for (int i = 0; i < numSections; i++) {
        // The array comes uninitialized from new, so the slot is nulled first: a section refused
        // below leaves a null that the destructor can delete harmlessly.
        sections[i] = nullptr;
        // The class tag is tested before copying because the static_cast below has no run-time
        // check; a section of another class becomes a null copy and takes the failure path.
        SectionForceDeformation *copy = s[i]->getClassTag() == 35 ? s[i]->getCopy() : nullptr;
        FiberSection2dInt *sec = static_cast<FiberSection2dInt *>(copy);
        if (sec == nullptr || !sec->isValid()) {
            errorStream << "DispBeamColumn2dInt::DispBeamColumn2dInt -- failed to get a copy of section model\n";
            delete copy;
            valid = false;
            continue;
        }
        sections[i] = sec;
    }
    CrdTransf *copy = coordTransf.getCopy2d();
    // Same guard as for the sections: only a copy with class tag 7 may be cast to the concrete
    // transformation.
    if (copy == nullptr || copy->getClassTag() != 7) {
        errorStream << "DispBeamColumn2dInt::DispBeamColumn2dInt -- failed to get a copy of coordinate transformation\n";
        if (copy != nullptr)
            errorStream << "COPY NON _ZERO CLASTAG " << copy->getClassTag() << "\n";
        else
            errorStream << "COPY ZERO\n";
        delete copy;
        valid = false;
    } else {
        crdTransf = static_cast<LinearCrdTransf2dInt *>(copy);
    }
}

// An empty shell for recvSelf to fill. It stays invalid, and so cannot be connected to nodes,
// until a complete record has been accepted.
DispBeamColumn2dInt::DispBeamColumn2dInt()
    : Element(0, 9880), numSections(0), sections(nullptr), crdTransf(nullptr), C1(0.0), connectedExternalNodes(2),
      Q(6), q(6), p0{0, 0, 0, 0, 0, 0}, rho(0.0), valid(false), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
}

DispBeamColumn2dInt::~DispBeamColumn2dInt() {
    for (int i = 0; i < numSections; i++)
        delete sections[i];
    delete[] sections;
    delete crdTransf;
}

// Tests whether setDomain would succeed without changing the element: 0 lets the Domain go on, -1
// refuses.
int DispBeamColumn2dInt::checkSetDomain(Domain *theDomain) {
    if (!valid)
        return -1;
    for (int k = 0; k < 2; k++) {
        Node *node = theDomain->getNode(connectedExternalNodes(k));
        if (node == nullptr)
            return 0;  // the Domain reports missing nodes itself
        if (node->getDofCount() != 3) {
            errorStream << "WARNING DispBeamColumn2dInt::setDomain - node " << connectedExternalNodes(k) << " has "
                        << node->getDofCount() << " dofs, element " << getTag() << " needs 3\n";
            return -1;
        }
    }
    Node *n1 = theDomain->getNode(connectedExternalNodes(0));
    Node *n2 = theDomain->getNode(connectedExternalNodes(1));
    const Vector &X1 = n1->getCoordinates(), &X2 = n2->getCoordinates();
    // The sizes are tested before the coordinates are indexed. The length test is exact, so only
    // coincident ends are refused; very close nodes pass.
    if (X1.Size() < 2 || X2.Size() < 2 || std::hypot(X2(0) - X1(0), X2(1) - X1(1)) == 0.0) {
        errorStream << "\nLinearCrdTransf2dInt::computeElemtLengthAndOrien: 0 length\n";
        return -1;
    }
    return 0;
}

// Any early return leaves ready false, and the failure paths also clear both node pointers, so the
// element never holds just one end.
void DispBeamColumn2dInt::setDomain(Domain *theDomain) {
    ready = false;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (!valid)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr || theNodes[0]->getDofCount() != 3 ||
        theNodes[1]->getDofCount() != 3) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (crdTransf->initialize(theNodes[0], theNodes[1]) != 0) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    // Reached only once nodes and transformation are usable. ready has to be set before update,
    // which otherwise returns at once and would leave the sections without the deformations of the
    // present nodal displacements.
    DomainComponent::setDomain(theDomain);
    ready = true;
    update();
}

// B(xi) of e = (1/L) B ul, rows (e0, kappa, gamma).
void DispBeamColumn2dInt::sectionB(double xi, double L, double B[3][6]) const {
    const double a = 3.0 * (1.0 - 2.0 * C1) * (2.0 * xi - 1.0) - 1.0;
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 6; c++)
            B[r][c] = 0.0;
    B[0][0] = -1.0;
    B[0][3] = 1.0;
    B[1][2] = a;
    B[1][5] = -a;
    B[2][1] = -1.0;
    B[2][2] = -C1 * L;
    B[2][4] = 1.0;
    B[2][5] = (C1 - 1.0) * L;
}

// Returns -1 if any section fails, but still visits the remaining ones, so that all of them belong
// to the same trial displacements.
int DispBeamColumn2dInt::update() {
    if (!ready)
        return 0;
    DB2dIntWork &W = work();
    // Must come before the local displacements are read, or the sections would be given those of
    // the previous trial state.
    crdTransf->update();
    const Vector &ul = crdTransf->getLocalTrialDisplacements();
    const double L = crdTransf->getUndeformedLength();
    W.rule.getLocations(numSections, L, W.xi);
    double B[3][6];
    // every section is brought to the trial state; one whose strips find no equilibrium fails the update
    int result = 0;
    for (int i = 0; i < numSections; i++) {
        sectionB(W.xi[i], L, B);
        for (int r = 0; r < 3; r++) {
            double sum = 0.0;
            for (int c = 0; c < 6; c++)
                sum += B[r][c] * ul(c);
            // B leaves out the factor 1/L, so it is applied here. At midspan with L = 4 and end
            // rotations 0.01 and 0.03, the curvature is (-0.01 + 0.03) / 4 = 0.005.
            W.e(r) = sum / L;
        }
        if (sections[i]->setTrialSectionDeformationInt(W.e, L) < 0)
            result = -1;
    }
    return result;
}

// Integrates B^T ks B over the sections into the matrix supplied by the caller, with initial or
// current section tangents. The transformation must have been initialized, since its length enters
// B and the weights.
void DispBeamColumn2dInt::formLocalStiffness(bool initial, Matrix &kl) {
    DB2dIntWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    W.rule.getLocations(numSections, L, W.xi);
    W.rule.getWeights(numSections, L, W.wt);
    kl.Zero();
    double B[3][6], kB[3][6];
    for (int i = 0; i < numSections; i++) {
        const Matrix &ks = initial ? sections[i]->getInitialTangent() : sections[i]->getSectionTangent();
        sectionB(W.xi[i], L, B);
        // ks B is formed once per section, so the double loop below needs only three products per
        // entry. All nine entries of ks are used, which keeps any coupling between axial force,
        // moment and shear, symmetric or not.
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 6; c++)
                kB[r][c] = ks(r, 0) * B[0][c] + ks(r, 1) * B[1][c] + ks(r, 2) * B[2][c];
        // Each of the two B factors lacks a 1/L and the integration length of the point is wt L,
        // which leaves wt / L.
        const double f = W.wt[i] / L;
        for (int a = 0; a < 6; a++)
            for (int b = 0; b < 6; b++)
                kl(a, b) += f * (B[0][a] * kB[0][b] + B[1][a] * kB[1][b] + B[2][a] * kB[2][b]);
    }
}

// q = sum w_i B^T s_i - p0: span loads act in their own direction.
void DispBeamColumn2dInt::formLocalForce() {
    DB2dIntWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    W.rule.getLocations(numSections, L, W.xi);
    W.rule.getWeights(numSections, L, W.wt);
    // Starting from minus p0 makes q the fixed-end reaction when the sections carry no force: a
    // span load p0[1] = -6 gives q(1) = +6.
    for (int a = 0; a < 6; a++)
        q(a) = -p0[a];
    double B[3][6];
    for (int i = 0; i < numSections; i++) {
        const Vector &s = sections[i]->getStressResultant();
        sectionB(W.xi[i], L, B);
        // Only one B appears here, so its missing 1/L cancels against the length wt L and the bare
        // weight remains.
        for (int a = 0; a < 6; a++)
            q(a) += W.wt[i] * (B[0][a] * s(0) + B[1][a] * s(1) + B[2][a] * s(2));
    }
}

const Matrix &DispBeamColumn2dInt::getTangentStiff() {
    DB2dIntWork &W = work();
    if (!ready) {
        W.K.Zero();
        return W.K;
    }
    formLocalStiffness(false, W.kl);
    // The tangent itself depends on kl alone; this call brings the member q up to date, which
    // sendSelf later sends as it stands.
    formLocalForce();
    W.K = crdTransf->getGlobalTangentFromLocal(W.kl);
    return W.K;
}

// Uses the initial tangents of the sections and leaves q alone, so it does not depend on the
// present trial state of the sections.
const Matrix &DispBeamColumn2dInt::getInitialStiff() {
    DB2dIntWork &W = work();
    if (!ready) {
        W.K.Zero();
        return W.K;
    }
    formLocalStiffness(true, W.kl0);
    W.K = crdTransf->getGlobalInitialTangentFromLocal(W.kl0);
    return W.K;
}

const Matrix &DispBeamColumn2dInt::getMass() {
    DB2dIntWork &W = work();
    // Half the element mass goes to each end: rho = 2 and L = 3 give 3 per node. The mass is
    // formed in K, so a stiffness obtained earlier by reference is lost.
    formBeamLumpedMass(W.K, ready ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 2);
    return W.K;
}

// Zero for every gradient number. It is written into the shared K and therefore replaces a matrix
// returned before.
const Matrix &DispBeamColumn2dInt::getMassGradient(int) {
    work().K.Zero();
    return work().K;
}

const Vector &DispBeamColumn2dInt::getResistingForceSensitivity(int) {
    work().zero6.Zero();
    return work().zero6;
}

// Clears both load stores, the inertia loads in Q and the span loads in p0. addLoad and
// addInertiaLoadToUnbalance only add to them, so loads left uncleared would be counted again when
// reapplied.
void DispBeamColumn2dInt::clearLoads() {
    Q.Zero();
    for (double &p : p0)
        p = 0.0;
}

// Turns a span load into fixed-end forces in local axes, summed in p0 so that several loads
// superpose. An unknown load type leaves p0 unchanged and returns -1.
int DispBeamColumn2dInt::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    const Vector &data = theLoad->getData(type);
    const double L = ready ? crdTransf->getUndeformedLength() : 0.0;
    if (type == 3) {
        const double wt = data(0), wa = data(1);
        const double V = loadFactor * wt * L;
        p0[0] += loadFactor * wa * L / 2.0;
        p0[3] += loadFactor * wa * L / 2.0;
        p0[1] += V / 2.0;
        p0[4] += V / 2.0;
        p0[2] += V * L / 12.0;
        p0[5] -= V * L / 12.0;
        return 0;
    }
    if (type == 4) {
        const double P = data(0), N = data(1), f = data(2);
        // f is the load position as a fraction of the length from end I. At midspan the bracket is
        // 0.5 whatever C1 is, giving P L / 8. With C1 = 0.5, P = 10, L = 4 and f = 0.25, Mc = 0.5
        // * 10 * 4 * 0.1875 = 3.75, and the ends take 7.5 and 2.5.
        const double Mc = (1.0 - C1 - f + 2.0 * f * C1) * loadFactor * P * L * f * (1.0 - f);
        p0[0] += (1.0 - f) * loadFactor * N;
        p0[1] += (1.0 - f) * loadFactor * P;
        p0[2] += Mc;
        p0[3] += f * loadFactor * N;
        p0[4] += f * loadFactor * P;
        p0[5] -= Mc;
        return 0;
    }
    errorStream << "DispBeamColumn2dInt::DispBeamColumn2dInt -- load type unknown for element with tag: " << getTag()
                << "DispBeamColumn2dInt::addLoad()\n";
    return -1;
}

// Adds to Q, not to p0, because these are nodal loads in global directions that never pass through
// the transformation. Without mass or nodes there is nothing to add, and that counts as success.
int DispBeamColumn2dInt::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    return addBeamInertiaLoad(Q, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 2,
                              "DispBeamColumn2dInt");
}

const Vector &DispBeamColumn2dInt::getResistingForce() {
    DB2dIntWork &W = work();
    if (!ready) {
        W.P.Zero();
        return W.P;
    }
    formLocalForce();
    W.P = crdTransf->getGlobalForceFromLocal(q);
    // Q is subtracted after the transformation since it is already global; the span loads went in
    // earlier, through q.
    W.P.addVector(1.0, Q, -1.0);
    return W.P;
}

const Vector &DispBeamColumn2dInt::getResistingForceIncInertia() {
    Vector &P = work().P;
    // The returned reference is ignored because getResistingForce writes into the same vector P
    // that is completed below.
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 2);
    return P;
}

// Sections and transformation are committed even when the base class reports an error; the codes
// are summed and returned together.
int DispBeamColumn2dInt::commitState() {
    int result = Element::commitState();
    if (result != 0)
        errorStream << "DispBeamColumn2dInt::commitState () - failed in base class";
    for (int i = 0; i < numSections; i++)
        result += sections[i]->commitStateInt();
    if (crdTransf != nullptr)
        result += crdTransf->commitState();
    return result;
}

int DispBeamColumn2dInt::revertToLastCommit() {
    if (!ready)
        return 0;
    // The sections need the length to go back to their committed state, which is why an element
    // without nodes returns early here while revertToStart does not.
    const double L = crdTransf->getUndeformedLength();
    int result = 0;
    for (int i = 0; i < numSections; i++)
        result += sections[i]->revertToLastCommitInt(L);
    return result + crdTransf->revertToLastCommit();
}

int DispBeamColumn2dInt::revertToStart() {
    int result = 0;
    for (int i = 0; i < numSections; i++)
        result += sections[i]->revertToStartInt();
    if (crdTransf != nullptr)
        result += crdTransf->revertToStart();
    return result;
}

// The numbers 1 to 4 given to the responses are the cases of getResponse, so the two must be
// changed together. An unknown word gives a null response.
Response *DispBeamColumn2dInt::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1)
        return nullptr;
    const char *w = argv[0];
    auto is = [w](const char *word) { return std::strcmp(w, word) == 0; };
    if (is("forces") || is("force") || is("globalForce") || is("globalForces"))
        return new ElementResponse(this, 1, Vector(6));
    if (is("localForce") || is("localForces"))
        return new ElementResponse(this, 2, Vector(6));
    if (is("chordRotation") || is("chordDeformation") || is("basicDeformation"))
        return new ElementResponse(this, 3, Vector(6));
    if (is("plasticRotation") || is("plasticDeformation"))
        return new ElementResponse(this, 4, Vector(6));
    // At least one word must follow the section number, to be passed on to the section. Numbers
    // count from one, so "section 2" reaches sections[1]; text that is no number reads as 0 and is
    // refused.
    if ((is("section") || is("-section")) && argc > 2) {
        const int n = std::atoi(argv[1]);
        if (n >= 1 && n <= numSections)
            return sections[n - 1]->setResponse(argv + 2, argc - 2, output);
    }
    return nullptr;
}

int DispBeamColumn2dInt::getResponse(int responseID, Information &eleInfo) {
    if (!ready)
        return -1;
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2: {
        formLocalForce();
        Vector &P = work().P;
        for (int a = 0; a < 6; a++)
            P(a) = q(a);
        // Signs are turned so that both ends report the same internal force, as Print does: an
        // axial section force N gives q(0) = -N and q(3) = N, and both are shown as N.
        P(0) = -q(0);
        P(4) = -q(4);
        return eleInfo.setVector(P);
    }
    case 3:
        return eleInfo.setVector(crdTransf->getLocalTrialDisplacements());
    case 4: {
        // end I's rigid-body motion removed, the elastic part solved on the J-end DOFs of the local
        // initial stiffness (the I end then held): an elastic element shows zero
        const Vector &ul = crdTransf->getLocalTrialDisplacements();
        const double L = crdTransf->getUndeformedLength();
        double rel[3] = {ul(3) - ul(0), ul(4) - ul(1) - ul(2) * L, ul(5) - ul(2)};
        formLocalForce();
        DB2dIntWork &W = work();
        formLocalStiffness(true, W.kl0);
        Matrix kJJ(3, 3);
        Vector qJ(3), x(3);
        for (int a = 0; a < 3; a++) {
            qJ(a) = q(3 + a);
            for (int b = 0; b < 3; b++)
                kJJ(a, b) = W.kl0(3 + a, 3 + b);
        }
        Vector &out = W.plastic;
        out.Zero();
        if (kJJ.Solve(qJ, x) == 0)
            for (int a = 0; a < 3; a++)
                out(3 + a) = rel[a] - x(a);
        return eleInfo.setVector(out);
    }
    default:
        return -1;
    }
}

namespace {
const int stateSize = 20;  // C1, rho, q (6), p0 (6), Q (6)
}

// Record: an ID of 7 (tag, the two nodes, the number of sections, the transformation's class and
// database tags, 0), the transformation's own record, an ID of the sections' class and database
// tags, each section's own record; then what the record leaves out and the element needs to go on:
// a Vector of C1, the mass density, the local end forces, the span-load forces and the inertia loads.
int DispBeamColumn2dInt::sendSelf(int commitTag, Channel &theChannel) {
    // The order of the messages is part of the format: recvSelf reads them in the same sequence.
    // This one has 7 entries and the section ID an even number, so the two IDs sent under one
    // database tag always differ in length.
    static ID head(7);
    static Vector state(stateSize);
    static std::vector<int> store;
    const int dbTag = getDbTag();
    if (!valid || crdTransf == nullptr) {
        errorStream << "DispBeamColumn2dInt::sendSelf() - element " << getTag()
                    << " has no sections or transformation to send\n";
        return -1;
    }
    // A transformation without a database tag gets one from the channel before the header is
    // filled, because the header has to carry the tag the receiver will use. A channel answering 0
    // leaves it unset.
    int transfDb = crdTransf->getDbTag();
    if (transfDb == 0) {
        transfDb = theChannel.getDbTag();
        if (transfDb != 0)
            crdTransf->setDbTag(transfDb);
    }
    head(0) = getTag();
    head(1) = connectedExternalNodes(0);
    head(2) = connectedExternalNodes(1);
    head(3) = numSections;
    head(4) = crdTransf->getClassTag();
    head(5) = transfDb;
    head(6) = 0;
    if (theChannel.sendID(dbTag, commitTag, head) < 0) {
        errorStream << "DispBeamColumn2dInt::sendSelf() - failed to send ID data\n";
        return -1;
    }
    if (crdTransf->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "DispBeamColumn2dInt::sendSelf() - failed to send crdTranf\n";
        return -1;
    }
    // Two entries per section, class tag then database tag: section 1, counted from zero, fills
    // entries 2 and 3.
    store.resize(2 * numSections);
    for (int i = 0; i < numSections; i++) {
        int secDb = sections[i]->getDbTag();
        if (secDb == 0) {
            secDb = theChannel.getDbTag();
            if (secDb != 0)
                sections[i]->setDbTag(secDb);
        }
        store[2 * i] = sections[i]->getClassTag();
        store[2 * i + 1] = secDb;
    }
    ID sectionTags(store.data(), 2 * numSections);
    if (theChannel.sendID(dbTag, commitTag, sectionTags) < 0) {
        errorStream << "DispBeamColumn2d::sendSelf() - failed to send ID data\n";
        return -1;
    }
    for (int i = 0; i < numSections; i++)
        if (sections[i]->sendSelf(commitTag, theChannel) < 0) {
            errorStream << "DispBeamColumn2dInt::sendSelf() - section " << i << " failed to send itself\n";
            return -1;
        }
    // Offsets are 2 to 7 for q, 8 to 13 for p0 and 14 to 19 for Q. recvSelf checks and unpacks the
    // same ranges, and stateSize has to grow with them.
    state(0) = C1;
    state(1) = rho;
    for (int a = 0; a < 6; a++) {
        state(2 + a) = q(a);
        state(8 + a) = p0[a];
        state(14 + a) = Q(a);
    }
    if (theChannel.sendVector(dbTag, commitTag, state) < 0) {
        errorStream << "DispBeamColumn2dInt::sendSelf() - failed to send its kinematics and loads\n";
        return -1;
    }
    return 0;
}

// The whole record is read and checked before the element changes; a refused record leaves it as
// it was (the sections and transformation made for it are deleted).
int DispBeamColumn2dInt::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID head(7);
    static Vector state(stateSize);
    static std::vector<int> store;
    const int dbTag = getDbTag();
    if (theChannel.recvID(dbTag, commitTag, head) < 0) {
        errorStream << "DispBeamColumn2dInt::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    const int n = head(3);
    // Checked before anything is allocated, since n sizes the arrays below and must fit the ten
    // points of the scratch area.
    if (n < 1 || n > 10 || head(4) != 7 || head(5) < 0) {
        errorStream << "DispBeamColumn2dInt::recvSelf() - the record's section count or transformation is not "
                       "that of a DispBeamColumn2dInt\n";
        return -1;
    }
    LinearCrdTransf2dInt *transf = new LinearCrdTransf2dInt();
    // The trailing parentheses null every slot, so dropMade can delete the array after a failure
    // at any section.
    FiberSection2dInt **made = new FiberSection2dInt *[n]();
    auto dropMade = [&] {
        delete transf;
        for (int i = 0; i < n; i++)
            delete made[i];
        delete[] made;
    };
    transf->setDbTag(head(5));
    if (transf->recvSelf(commitTag, theChannel, theBroker) < 0) {
        dropMade();
        errorStream << "DispBeamColumn2dInt::sendSelf() - failed to recv crdTranf\n";
        return -3;
    }
    store.resize(2 * n);
    // The ID is laid over the memory of store: the loop below reads the received tags from store
    // directly.
    ID sectionTags(store.data(), 2 * n);
    if (theChannel.recvID(dbTag, commitTag, sectionTags) < 0) {
        dropMade();
        errorStream << "DispBeamColumn2dInt::recvSelf() - failed to recv ID data\n";
        return -1;
    }
    for (int i = 0; i < n; i++) {
        if (store[2 * i] != 35 || store[2 * i + 1] < 0) {
            dropMade();
            errorStream << "DispBeamColumn2dInt::recvSelf() - Broker could not create Section of class type "
                        << store[2 * i] << "\n";
            return -1;
        }
        made[i] = new FiberSection2dInt();
        made[i]->setDbTag(store[2 * i + 1]);
        if (made[i]->recvSelf(commitTag, theChannel, theBroker) < 0) {
            dropMade();
            errorStream << "DispBeamColumn2dInt::recvSelf() - section " << i << " failed to recv itself\n";
            return -1;
        }
    }
    if (theChannel.recvVector(dbTag, commitTag, state) < 0) {
        dropMade();
        errorStream << "DispBeamColumn2dInt::recvSelf() - failed to recv its kinematics and loads\n";
        return -1;
    }
    // C1 and the mass density, then the basic forces, the fixed-end forces and the resisting forces
    if (!RecordChecks::checkedDouble(state(0), "DispBeamColumn2dInt", head(0), "C1") ||
        !RecordChecks::checkedDouble(state(1), "DispBeamColumn2dInt", head(0), "rho") ||
        !RecordChecks::finiteEntries(state, "DispBeamColumn2dInt", head(0), "basic force", 2, 8) ||
        !RecordChecks::finiteEntries(state, "DispBeamColumn2dInt", head(0), "fixed-end force", 8, 14) ||
        !RecordChecks::finiteEntries(state, "DispBeamColumn2dInt", head(0), "resisting force", 14, stateSize)) {
        dropMade();
        return -1;
    }
    // From here on nothing can refuse the record, so the old sections and transformation may go
    // and the element takes ownership of the new ones.
    for (int i = 0; i < numSections; i++)
        delete sections[i];
    delete[] sections;
    delete crdTransf;
    sections = made;
    numSections = n;
    crdTransf = transf;
    setTag(head(0));
    connectedExternalNodes(0) = head(1);
    connectedExternalNodes(1) = head(2);
    C1 = state(0);
    rho = state(1);
    for (int a = 0; a < 6; a++) {
        q(a) = state(2 + a);
        p0[a] = state(8 + a);
        Q(a) = state(14 + a);
    }
    valid = true;
    // received in place, into an element that stays in its Domain (a rollback): the new
    // transformation is given the end nodes again, as a Domain adding the element would
    if (Domain *theDomain = getDomain())
        setDomain(theDomain);
    return 0;
}

void DispBeamColumn2dInt::Print(TVL_Stream &s, int flag) {
    // Without nodes q cannot be formed, and the forces printed are those last stored, for instance
    // by recvSelf.
    if (ready)
        formLocalForce();
    s << "\nDispBeamColumn2dInt, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << connectedExternalNodes(0) << " " << connectedExternalNodes(1) << " "
      << "\n";
    s << "\tCoordTransf: " << (crdTransf != nullptr ? crdTransf->getTag() : 0) << "\n";
    s << "\tmass density:  " << rho << "\n";
    s << "\tEnd 1 Forces (P V M): " << -q(0) << " " << q(1) << " " << q(2) << "\n";
    s << "\tEnd 2 Forces (P V M): " << q(3) << " " << -q(4) << " " << q(5) << "\n";
}

// One line between the ends displaced by their committed displacements, whatever the mode.
int DispBeamColumn2dInt::drawSelf(Renderer &theRenderer, int, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], 0, fact, 2);
}
