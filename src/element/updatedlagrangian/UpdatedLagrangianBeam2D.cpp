/*
 * Tracks a plane beam with two nodes and three dofs per node through load steps, each measured
 * from the last commit. setDomain finds the nodes and sets the starting chord; getResistingForce
 * then refreshes the chord, adds stiffness times the step's displacement to the committed end
 * forces and turns the sum into global axes. commitState makes that trial state the base of the
 * next step, and the reverts restore an earlier one. getLocalStiff and getLocalMass supply the
 * local matrices. The tangent uses the chord as last refreshed, so in a nonlinear run the force
 * call comes first.
 */
#include "element/updatedlagrangian/UpdatedLagrangianBeam2D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstring>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "recorder/ElementResponse.h"
#include "renderer/Renderer.h"

// These work arrays are shared by all elements of the family. A reference returned from one holds
// its values only until another call refills that array, even a call on a different element, so
// callers must copy what they keep.
Matrix UpdatedLagrangianBeam2D::K_work(6, 6);
Matrix UpdatedLagrangianBeam2D::M_work(6, 6);
Matrix UpdatedLagrangianBeam2D::ZeroMatrix(6, 6);
Vector UpdatedLagrangianBeam2D::P_work(6);
Vector UpdatedLagrangianBeam2D::d_work(6);
Vector UpdatedLagrangianBeam2D::ZeroVector(6);

UpdatedLagrangianBeam2D::UpdatedLagrangianBeam2D(int tag, int classTag, int nd1, int nd2, bool linear)
    : Element(tag, classTag), isLinear(linear), connectedNodes(2), load(6), eleForce(6), eleForce_hist(6) {
    connectedNodes(0) = nd1;
    connectedNodes(1) = nd2;
}

UpdatedLagrangianBeam2D::~UpdatedLagrangianBeam2D() { delete Ki; }

Node **UpdatedLagrangianBeam2D::getNodes() {
    nodes[0] = end1Ptr;
    nodes[1] = end2Ptr;
    return nodes;
}

int UpdatedLagrangianBeam2D::checkNodes(Domain *domain, int tag, int nd1, int nd2) {
    // Without a domain there is nothing to look the nodes up in, so the check passes.
    if (domain == nullptr) return 0;
    Node *a = domain->getNode(nd1), *b = domain->getNode(nd2);
    if (a == nullptr || b == nullptr) {
        InputRefusal::missing("UpdatedLagrangianBeam2D", tag, "node", a == nullptr ? nd1 : nd2);
        return -1;
    }
    if (a->getDofCount() != 3 || b->getDofCount() != 3) {
        errorStream << "WARNING element " << tag << " - nodes " << nd1 << " and " << nd2
                    << " need 3 dofs each (model -ndm 2 -ndf 3)\n";
        return -1;
    }
    const Vector &xa = a->getCoordinates(), &xb = b->getCoordinates();
    if (xa.Size() < 2 || xb.Size() < 2) {
        errorStream << "WARNING element " << tag << " - nodes need two coordinates\n";
        return -1;
    }
    const double dx = xb(0) - xa(0), dy = xb(1) - xa(1);
    // Written as a negated test so that a length that is not a number is refused along with zero.
    if (!(std::sqrt(dx * dx + dy * dy) > 0.0)) {
        errorStream << "WARNING element " << tag << " - nodes " << nd1 << " and " << nd2 << " coincide\n";
        return -1;
    }
    return 0;
}

void UpdatedLagrangianBeam2D::setDomain(Domain *theDomain) {
    // Detaching sets L to zero, which getResistingForce and the displacement getters test before
    // they touch the node pointers.
    if (theDomain == nullptr) {
        end1Ptr = end2Ptr = nullptr;
        L = 0;
        return;
    }
    end1Ptr = theDomain->getNode(connectedNodes(0));
    end2Ptr = theDomain->getNode(connectedNodes(1));
    if (end1Ptr == nullptr) {
        InputRefusal::missing("UpdatedLagrangianBeam2D", getTag(), "node", connectedNodes(0));
        return;
    }
    if (end2Ptr == nullptr) {
        InputRefusal::missing("UpdatedLagrangianBeam2D", getTag(), "node", connectedNodes(1));
        return;
    }
    if (end1Ptr->getDofCount() != 3 || end2Ptr->getDofCount() != 3) {
        errorStream << "WARNING (W_C_30) - UpdatedLagrangianBeam2D::setDomain() [" << getTag() << "]\n"
                    << "node and/or node " << connectedNodes(0) << " " << connectedNodes(1) << " have/has incorrect number "
                    << "of dof's at end for element\n ";
        Print(errorStream, 0);
        return;
    }
    // Reached only when both nodes exist with three dofs each. resetGeometry must follow the
    // pointer lookup, and it also clears the end forces, so attaching the element again discards
    // its force history.
    DomainComponent::setDomain(theDomain);
    resetGeometry();
}

// Builds the chord from the undisplaced coordinates and makes trial and committed values equal.
// Offsets of 3 and 4 give L = 5, cs = 0.6 and sn = 0.8.
void UpdatedLagrangianBeam2D::resetGeometry() {
    eleForce.Zero();
    eleForce_hist.Zero();
    if (end1Ptr == nullptr || end2Ptr == nullptr) return;
    const Vector &xi = end1Ptr->getCoordinates(), &xj = end2Ptr->getCoordinates();
    const double dx = xj(0) - xi(0), dy = xj(1) - xi(1);
    L = L_hist = std::sqrt(dx * dx + dy * dy);
    if (L == 0.0) {
        errorStream << "WARNING UpdatedLagrangianBeam2D::setDomain(): zero length\n";
        return;
    }
    cs = cs_hist = dx / L;
    sn = sn_hist = dy / L;
}

// Moves the trial chord to the trial node positions; the committed values stay put. With nodes at
// (0, 0) and (4, 0) and a second-node displacement of (-1, 4), the offsets are 3 and 4, so L goes
// from 4 to 5. At zero length cs and sn keep their former values, which avoids the division.
void UpdatedLagrangianBeam2D::updateState() {
    const Vector &xi = end1Ptr->getCoordinates(), &xj = end2Ptr->getCoordinates();
    const Vector &ui = end1Ptr->getTrialDisp(), &uj = end2Ptr->getTrialDisp();
    const double dx = xj(0) + uj(0) - xi(0) - ui(0), dy = xj(1) + uj(1) - xi(1) - ui(1);
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0) {
        errorStream << "WARNING (W_B_40) - UpdatedLagrangianBeam2D::updateState() [" << getTag() << "\n"
                    << "L = 0\n";
        L = 0.0;
        return;
    }
    L = len;
    cs = dx / L;
    sn = dy / L;
}

int UpdatedLagrangianBeam2D::commitState() {
    const int rc = Element::commitState();
    // A base class failure is reported and returned, but the element's own state is still
    // committed below.
    if (rc != 0) errorStream << "UpdatedLagrangianBeam2D::commitState () - failed in base class";
    // A linear element keeps the chord set by resetGeometry for its whole life.
    if (!isLinear && end1Ptr != nullptr && end2Ptr != nullptr) {
        updateState();
        L_hist = L;
        cs_hist = cs;
        sn_hist = sn;
    }
    // Stores the result of the last force evaluation without recomputing it, so the resisting
    // force must have been formed at the converged displacements. The values are components along
    // the beam, hence they turn with the chord as it is committed.
    eleForce_hist = eleForce;
    return rc;
}

int UpdatedLagrangianBeam2D::revertToLastCommit() {
    L = L_hist;
    cs = cs_hist;
    sn = sn_hist;
    eleForce = eleForce_hist;
    return 0;
}

int UpdatedLagrangianBeam2D::revertToStart() {
    resetGeometry();
    return 0;
}

// Adds the effect of axial force on bending and sway to whatever K already holds. P is the
// committed axial force at the second end, positive in tension, so tension stiffens and
// compression softens. It and L_hist are fixed during a step, which keeps this part constant over
// the iterations. For P = 30 and l = 10, K(1, 1) gains 3.6, K(2, 2) gains 40 and K(2, 5) loses 10.
void UpdatedLagrangianBeam2D::addInternalGeomStiff(Matrix &K) {
    if (isLinear) return;
    const double P = eleForce_hist(3), l = L_hist;
    K(0, 0) += P / l;
    K(3, 3) += P / l;
    K(0, 3) -= P / l;
    K(3, 0) -= P / l;
    K(1, 1) += 1.2 * P / l;
    K(4, 4) += 1.2 * P / l;
    K(1, 4) -= 1.2 * P / l;
    K(4, 1) -= 1.2 * P / l;
    K(1, 2) += P / 10;
    K(2, 1) += P / 10;
    K(1, 5) += P / 10;
    K(5, 1) += P / 10;
    K(2, 4) -= P / 10;
    K(4, 2) -= P / 10;
    K(4, 5) -= P / 10;
    K(5, 4) -= P / 10;
    K(2, 2) += 2 * P * l / 15;
    K(5, 5) += 2 * P * l / 15;
    K(2, 5) -= P * l / 30;
    K(5, 2) -= P * l / 30;
}

// K <- T^T K T with T the block rotation [[c, s, 0], [-s, c, 0], [0, 0, 1]] per node: each
// translation pair of columns, then of rows, turns by the chord angle; rotations pass unchanged.
void UpdatedLagrangianBeam2D::transformToGlobal(Matrix &K) {
    // For a chord along the global x axis the rotation is the identity, so K is left as it is.
    if (cs == 1.0 && sn == 0.0) return;
    // column-major 6 x 6: a translation column pair is two contiguous runs of six, a row pair
    // two adjacent entries of each column
    double *k = &K(0, 0);
    const double c = cs, s = sn;
    for (int o : {0, 3}) {
        double *__restrict ca = k + 6 * o;
        double *__restrict cb = k + 6 * (o + 1);
        for (int i = 0; i < 6; ++i) {
            const double a = ca[i], b = cb[i];
            ca[i] = a * c - b * s;
            cb[i] = a * s + b * c;
        }
        // The row turn may run before the other node's columns are turned, because row and column
        // rotations are independent of each other.
        for (int j = 0; j < 6; ++j) {
            double *col = k + 6 * j;
            const double a = col[o], b = col[o + 1];
            col[o] = c * a - s * b;
            col[o + 1] = s * a + c * b;
        }
    }
}

// F and P must be different vectors: P(o) is written before F(o) is read again for the next
// component. With cs = 0.6 and sn = 0.8, an axial force of 10 becomes (6, 8).
void UpdatedLagrangianBeam2D::localToGlobalForce(const Vector &F, Vector &P) const {
    for (int b = 0; b < 2; ++b) {
        const int o = 3 * b;
        P(o) = cs * F(o) - sn * F(o + 1);
        P(o + 1) = sn * F(o) + cs * F(o + 1);
        P(o + 2) = F(o + 2);
    }
}

// Trial minus committed displacements, resolved along the committed chord rather than the trial
// one. On the early return d is untouched, so callers zero it first.
void UpdatedLagrangianBeam2D::getIncrLocalDisp(Vector &d) {
    if (L == 0.0 || end1Ptr == nullptr) return;
    const Vector &ti = end1Ptr->getTrialDisp(), &ci = end1Ptr->getDisp();
    const Vector &tj = end2Ptr->getTrialDisp(), &cj = end2Ptr->getDisp();
    const double u[6] = {ti(0) - ci(0), ti(1) - ci(1), ti(2) - ci(2), tj(0) - cj(0), tj(1) - cj(1), tj(2) - cj(2)};
    for (int b = 0; b < 2; ++b) {
        const int o = 3 * b;
        d(o) = cs_hist * u[o] + sn_hist * u[o + 1];
        d(o + 1) = -sn_hist * u[o] + cs_hist * u[o + 1];
        d(o + 2) = u[o + 2];
    }
}

// Total displacements from the start, resolved along the current chord, unlike the step increments
// above.
void UpdatedLagrangianBeam2D::getTrialLocalDisp(Vector &d) {
    if (L == 0.0 || end1Ptr == nullptr) return;
    const Vector &ti = end1Ptr->getTrialDisp(), &tj = end2Ptr->getTrialDisp();
    const double u[6] = {ti(0), ti(1), ti(2), tj(0), tj(1), tj(2)};
    for (int b = 0; b < 2; ++b) {
        const int o = 3 * b;
        d(o) = cs * u[o] + sn * u[o + 1];
        d(o + 1) = -sn * u[o] + cs * u[o + 1];
        d(o + 2) = u[o + 2];
    }
}

// Removes rigid motion, leaving the two end rotations relative to the chord and the stretch. The
// stretch is (new length squared - L_hist squared) / (2 L_hist), which needs no square root. With
// L_hist = 10, du = 0 and dv = 1, rho is about 0.0997 and d(3) = 0.05, against an exact
// lengthening of about 0.0499.
void UpdatedLagrangianBeam2D::naturalFrom(const Vector &dl, Vector &d) const {
    const double du = dl(3) - dl(0), dv = dl(4) - dl(1);
    const double rho = std::atan(dv / (L_hist + du));
    // The values needed from dl are all read before d is cleared, so both arguments may be the
    // same vector.
    const double r2 = dl(2), r5 = dl(5);
    d.Zero();
    d(2) = r2 - rho;
    d(3) = (du * du + dv * dv) / (2 * L_hist) + du;
    d(5) = r5 - rho;
}

void UpdatedLagrangianBeam2D::getIncrNaturalDisp(Vector &d) {
    static Vector local(6);
    local.Zero();
    getIncrLocalDisp(local);
    naturalFrom(local, d);
}

void UpdatedLagrangianBeam2D::getTrialNaturalDisp(Vector &d) {
    static Vector local(6);
    local.Zero();
    getTrialLocalDisp(local);
    naturalFrom(local, d);
}

void UpdatedLagrangianBeam2D::getTrialLocalForce(Vector &f) {
    K_work.Zero();
    getLocalStiff(K_work);
    addInternalGeomStiff(K_work);
    // The linear form multiplies all six local increments. The other uses natural ones, whose
    // entries 0, 1 and 4 are zero, so only columns 2, 3 and 5 of the stiffness contribute.
    if (isLinear) {
        d_work.Zero();
        getIncrLocalDisp(d_work);
    } else {
        getIncrNaturalDisp(d_work);
    }
    for (int i = 0; i < 6; ++i) {
        // Each sum starts from the committed force, not the previous trial, so repeated calls
        // within a step do not accumulate, and f may be eleForce itself.
        double s = eleForce_hist(i);
        for (int j = 0; j < 6; ++j) s += K_work(i, j) * d_work(j);
        f(i) = s;
    }
}

const Vector &UpdatedLagrangianBeam2D::getResistingForce() {
    if (L == 0.0) {
        ZeroVector.Zero();
        return ZeroVector;
    }
    if (!isLinear) updateState();
    getTrialLocalForce(eleForce);
    localToGlobalForce(eleForce, P_work);
    return P_work;
}

const Matrix &UpdatedLagrangianBeam2D::getTangentStiff() {
    K_work.Zero();
    getLocalStiff(K_work);
    addInternalGeomStiff(K_work);
    transformToGlobal(K_work);
    return K_work;
}

const Matrix &UpdatedLagrangianBeam2D::getInitialStiff() {
    // The tangent at the first call is copied, since the returned reference points to shared
    // storage, and is then kept until the destructor frees it.
    if (Ki == nullptr) Ki = new Matrix(getTangentStiff());
    return *Ki;
}

const Matrix &UpdatedLagrangianBeam2D::getMass() {
    if (massDof == 0) {
        ZeroMatrix.Zero();
        return ZeroMatrix;
    }
    M_work.Zero();
    getLocalMass(M_work);
    transformToGlobal(M_work);
    return M_work;
}

const Vector &UpdatedLagrangianBeam2D::getResistingForceIncInertia() {
    if (L == 0.0) {
        ZeroVector.Zero();
        return ZeroVector;
    }
    static Vector P(6);
    // The force is copied out because P_work is shared and could be refilled while the mass and
    // damping calls run.
    P = getResistingForce();
    if (massDof != 0) getMass();  // every form of this family is massless
    if (betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0 || (massDof != 0 && alphaM != 0.0)) P += getDampingForces();
    P_work = P;
    return P_work;
}

// End forces and moments equivalent to a transverse load varying linearly from wi to wj over the
// current length. For wi = wj = 12 and L = 10, each shear is 60 and the moments are 100 and -100,
// the familiar w L^2 / 12.
const Vector &UpdatedLagrangianBeam2D::setLinearLoad(double wi, double wj) {
    load(0) = 0;
    load(1) = (7 * wi + 3 * wj) * L / 20;
    load(2) = L * L * (3 * wi + 2 * wj) / 60;
    load(3) = 0;
    load(4) = (3 * wi + 7 * wj) * L / 20;
    load(5) = -L * L * (2 * wi + 3 * wj) / 60;
    return load;
}

Response *UpdatedLagrangianBeam2D::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1) return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0 || std::strcmp(w, "localForce") == 0)
        return new ElementResponse(this, 1, Vector(6));
    if (std::strcmp(w, "disp") == 0 || std::strcmp(w, "displacements") == 0 || std::strcmp(w, "displacement") == 0)
        return new ElementResponse(this, 2, Vector(6));
    if (std::strcmp(w, "stiffness") == 0) return new ElementResponse(this, 3, Matrix(6, 6));
    if (std::strcmp(w, "forceDisp") == 0) {
        // The node and dof choices are stored on the element, so a later forceDisp request changes
        // what earlier ones report. Any argument other than 1 selects the second node; an omitted
        // or unknown dof keeps the previous choice.
        if (argc > 1) nodeRecord = std::strcmp(argv[1], "1") == 0 ? 1 : 2;
        if (argc > 2) {
            if (std::strcmp(argv[2], "0") == 0) dofRecord = 0;
            if (std::strcmp(argv[2], "1") == 0) dofRecord = 1;
            if (std::strcmp(argv[2], "2") == 0) dofRecord = 2;
        }
        return new ElementResponse(this, 4, Vector(7));
    }
    if (std::strcmp(w, "globalForce") == 0) return new ElementResponse(this, 5, Vector(6));
    return nullptr;
}

// The ids are those handed out by setResponse. Force answers return the stored trial forces
// without a new evaluation, while the stiffness is formed afresh. A missing destination gives 0
// and an unknown id -1.
int UpdatedLagrangianBeam2D::getResponse(int id, Information &info) {
    switch (id) {
        case 1:
            return info.theVector != nullptr ? info.setVector(eleForce) : 0;
        case 2: {
            Vector d(6);
            getTrialLocalDisp(d);
            return info.theVector != nullptr ? info.setVector(d) : 0;
        }
        case 3:
            return info.theMatrix != nullptr ? info.setMatrix(getTangentStiff()) : 0;
        case 4: {
            Vector v(7);
            Node *n = nodeRecord == 1 ? end1Ptr : end2Ptr;
            // The first slot is the committed displacement, whereas the six forces after it are
            // the current trial values.
            if (n != nullptr && nodeRecord != 0) v(0) = n->getDisp()(dofRecord);
            for (int i = 0; i < 6; ++i) v(i + 1) = eleForce(i);
            return info.theVector != nullptr ? info.setVector(v) : 0;
        }
        case 5: {
            Vector p(6);
            localToGlobalForce(eleForce, p);
            return info.theVector != nullptr ? info.setVector(p) : 0;
        }
        default:
            return -1;
    }
}

// Mode 1: one blue line between the ends X + fact u_committed; other modes draw nothing. 0.
int UpdatedLagrangianBeam2D::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (displayMode != 1 || end1Ptr == nullptr || end2Ptr == nullptr) return 0;
    static Vector blue(3);
    blue(2) = 1.0;
    LineElementDrawing::endPoints(end1Ptr, end2Ptr, 0, fact, 2);
    theRenderer.drawLine(LineElementDrawing::endI(), LineElementDrawing::endJ(), blue, blue, 1, 1);
    return 0;
}
