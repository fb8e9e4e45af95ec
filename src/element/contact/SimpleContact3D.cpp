/*
 * Holds a slave node against a four-node bilinear surface in space, with the contact force as a
 * multiplier in a sixth node. A Newton projection finds the contact point at set-up and again at
 * each commit; the base vectors, normal, metric and the rows Bn and Bs are then rebuilt there and
 * stay frozen until the next commit. Between commits update measures gap and slip linearly about
 * that point and passes them to the material, from which the residual and tangent are assembled.
 * The helpers work on shared members and depend on their order: positions, base vectors,
 * projection, metric, rows.
 */
#include "element/contact/SimpleContact3D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/contact/ContactRecords.h"
#include "material/nd/ContactMaterial3D.h"
#include "recorder/ElementResponse.h"

namespace {
double dot3(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// Ends the iteration for a slave whose projection does not settle, for instance on a strongly
// warped surface.
const int maxProjectionSteps = 50;
}  // namespace

SimpleContact3D::SimpleContact3D(int tag, int iNode, int jNode, int kNode, int lNode, int slaveNode,
                                 int lambdaNode, NDMaterial &material, double tolGap, double tolForce)
    : Element(tag, 12), nodeTags(6), theNodes{}, contactMaterial(nullptr), stiff(18, 18), zeroMatrix(18, 18),
      resid(18), tolGap(tolGap), tolForce(tolForce), gap(0.0), lambda(0.0), slip{0.0, 0.0}, xiCommitted{0.0, 0.0},
      xiTrial{0.0, 0.0}, x{}, xs{}, d{}, g1{}, g2{}, n{0.0, 0.0, 1.0}, metric{{1.0, 0.0}, {0.0, 1.0}},
      metricInv{{1.0, 0.0}, {0.0, 1.0}}, N{}, Bn{}, Bs{}, metricMatrix(2, 2), strainWork(4), responseVector(3),
      keepReceivedState(false) {
    // The four surface nodes must follow each other around the edge, since the shape functions and
    // edge checks assume it. Index 4 is the slave and 5 the multiplier node, which puts the
    // multiplier at degree of freedom 15.
    const int tags[6] = {iNode, jNode, kNode, lNode, slaveNode, lambdaNode};
    for (int k = 0; k < 6; k++)
        nodeTags(k) = tags[k];
    NDMaterial *copy = material.getCopy("ContactMaterial3D");
    contactMaterial = dynamic_cast<ContactMaterial3D *>(copy);
    // The cast fails for a null copy and for a copy of another type; deleting it here avoids a
    // leak, as no other pointer to it is kept.
    if (contactMaterial == nullptr) {
        delete copy;
        errorStream << "SimpleContact3D::SimpleContact3D - material needs to be of type Contact3D for ele: " << tag
                    << "\n";
        errorStream << "SimpleContact3D::SimpleContact3D - failed allocate material model pointer\n";
    }
    // A new element is open whatever its gap; the gap test is first handed to the flags in
    // commitState.
    flags.start(false);
}

SimpleContact3D::SimpleContact3D()
    : Element(0, 12), nodeTags(6), theNodes{}, contactMaterial(nullptr), stiff(18, 18), zeroMatrix(18, 18),
      resid(18), tolGap(0.0), tolForce(0.0), gap(0.0), lambda(0.0), slip{0.0, 0.0}, xiCommitted{0.0, 0.0},
      xiTrial{0.0, 0.0}, x{}, xs{}, d{}, g1{}, g2{}, n{0.0, 0.0, 1.0}, metric{{1.0, 0.0}, {0.0, 1.0}},
      metricInv{{1.0, 0.0}, {0.0, 1.0}}, N{}, Bn{}, Bs{}, metricMatrix(2, 2), strainWork(4), responseVector(3),
      keepReceivedState(false) {
    flags.start(false);
}

// The copy of the material belongs to this element; an empty element holds null, for which the
// delete does nothing.
SimpleContact3D::~SimpleContact3D() { delete contactMaterial; }

// With trial false the undeformed coordinates are read, as set-up and restart need. The positions
// held are overwritten in both cases, and the result tells whether any differed exactly. The
// multiplier node is not visited, its displacement being a force.
bool SimpleContact3D::readPositions(bool trial) {
    bool moved = false;
    for (int k = 0; k < 5; k++) {
        const Vector &c = theNodes[k]->getCoordinates();
        const Vector *u = trial ? &theNodes[k]->getTrialDisp() : nullptr;
        double *p = k < 4 ? x[k] : xs;
        for (int i = 0; i < 3; i++) {
            const double now = u != nullptr ? c(i) + (*u)(i) : c(i);
            moved = moved || now != p[i];
            p[i] = now;
        }
    }
    return moved;
}

// Uses the corner positions held in x, so readPositions must have run. At (0, 0) each weight is
// 0.25 and the point is the mean of the corners; at (1, -1) the weights are 0, 1, 0, 0 and it is
// the second corner.
void SimpleContact3D::surfacePoint(const double xi[2], double out[3]) const {
    const double s[4] = {0.25 * (1 - xi[0]) * (1 - xi[1]), 0.25 * (1 + xi[0]) * (1 - xi[1]),
                         0.25 * (1 + xi[0]) * (1 + xi[1]), 0.25 * (1 - xi[0]) * (1 + xi[1])};
    for (int i = 0; i < 3; i++)
        out[i] = s[0] * x[0][i] + s[1] * x[1][i] + s[2] * x[2][i] + s[3] * x[3][i];
}

// The derivatives of surfacePoint by the two natural coordinates. On a flat square of side 2 they
// are unit vectors along the edges; on a general surface g1 changes with the second coordinate and
// g2 with the first, so they must be recomputed whenever the point moves.
void SimpleContact3D::updateBase(const double xi[2]) {
    for (int i = 0; i < 3; i++) {
        g1[i] = 0.25 * ((1 - xi[1]) * (x[1][i] - x[0][i]) + (1 + xi[1]) * (x[2][i] - x[3][i]));
        g2[i] = 0.25 * ((1 - xi[0]) * (x[3][i] - x[0][i]) + (1 + xi[0]) * (x[2][i] - x[1][i]));
    }
}

// Newton on the distance of the slave to the surface: R_a = d . g_a, H = g - (d . h)(offdiagonal),
// h = (x1 - x2 + x3 - x4) / 4; at most 50 steps, a singular H or no convergence keeps the last point.
void SimpleContact3D::project(double xi0, double eta0, double out[2]) {
    // Besides the point in out, the call leaves g1, g2, d and gap at the last point reached. The
    // normal and metric are not touched, so callers refresh them afterwards.
    double xi[2] = {xi0, eta0}, xp[3];
    double h[3];
    for (int i = 0; i < 3; i++)
        h[i] = 0.25 * (x[0][i] - x[1][i] + x[2][i] - x[3][i]);
    surfacePoint(xi, xp);
    updateBase(xi);
    for (int i = 0; i < 3; i++)
        d[i] = xs[i] - xp[i];
    // Measured along the normal held on entry, which belongs to an earlier point.
    gap = dot3(n, d);
    double R[2] = {dot3(d, g1), dot3(d, g2)};
    int steps = 0;
    // tolGap also serves as the tolerance of this residual, which is the distance vector's product
    // with the base vectors and so scales with the size of the surface.
    while (std::hypot(R[0], R[1]) > tolGap) {
        // The term vanishes for a parallelogram, where h = 0 and a single step is exact. On a
        // square with corners (0,0), (2,0), (2,2), (0,2) and the slave above (1.5, 1.2), the
        // centre gives R = (0.5, 0.2), H is the identity, and the step lands on (0.5, 0.2).
        const double c = -dot3(d, h);
        const double H00 = dot3(g1, g1), H11 = dot3(g2, g2), H01 = dot3(g1, g2) + c;
        const double det = H00 * H11 - H01 * H01;
        // Tested before the division by det. On leaving here the base vectors and distance still
        // belong to the point returned, so the caller gets a consistent set.
        if (det == 0.0 || steps == maxProjectionSteps) {
            errorStream << "WARNING SimpleContact3D::projectSlave() - element " << getTag()
                        << ": the projection stopped with residual " << std::hypot(R[0], R[1]) << "\n";
            break;
        }
        // The 2 by 2 system H dxi = R solved by its explicit inverse; both lines use the old R,
        // which is recomputed only below.
        xi[0] += (H11 * R[0] - H01 * R[1]) / det;
        xi[1] += (H00 * R[1] - H01 * R[0]) / det;
        // Point, base vectors, distance and residual are renewed in this order so that the next
        // test sees all of them at the same coordinates.
        surfacePoint(xi, xp);
        updateBase(xi);
        for (int i = 0; i < 3; i++)
            d[i] = xs[i] - xp[i];
        gap = dot3(n, d);
        R[0] = dot3(d, g1);
        R[1] = dot3(d, g2);
        steps++;
    }
    out[0] = xi[0];
    out[1] = xi[1];
}

// Metric, its inverse and the unit normal from the current base vectors; false (nothing changed)
// when the metric is singular.
bool SimpleContact3D::refreshMetric() {
    const double g11 = dot3(g1, g1), g12 = dot3(g1, g2), g22 = dot3(g2, g2);
    const double det = g11 * g22 - g12 * g12;
    // det is the squared area spanned by g1 and g2. Written as a negation so that a NaN is refused
    // too, and placed before the first assignment so that the last metric and normal survive.
    if (!(det > 0.0))
        return false;
    metric[0][0] = g11;
    metric[0][1] = metric[1][0] = g12;
    metric[1][1] = g22;
    // The inverse turns products with the base vectors into changes of natural coordinates. With
    // g1 = (2, 0, 0) normal to g2, g11 = 4 and its inverse is 0.25: an offset of 1 along x has the
    // product 2 and moves the coordinate by 0.5.
    metricInv[0][0] = g22 / det;
    metricInv[1][1] = g11 / det;
    metricInv[0][1] = metricInv[1][0] = -g12 / det;
    // The cross product g1 x g2 follows the right-hand rule, so the gap is positive on the side
    // from which the corners run counter-clockwise.
    const double c[3] = {g1[1] * g2[2] - g1[2] * g2[1], g1[2] * g2[0] - g1[0] * g2[2], g1[0] * g2[1] - g1[1] * g2[0]};
    const double len = std::sqrt(dot3(c, c));
    if (len > 0.0)
        for (int i = 0; i < 3; i++)
            n[i] = c[i] / len;
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 2; b++)
            metricMatrix(a, b) = metric[a][b];
    // The slip that update passes on is a difference of natural coordinates, not a length; the
    // metric relates the two, so the material must hold the one of the current contact point.
    contactMaterial->setSurfaceMetric(metricMatrix);
    return true;
}

// Builds the rows at xiTrial from n, g1, g2 and metricInv, so the trial point and refreshMetric
// must come first. update does not call it: the rows stay constant within a step.
void SimpleContact3D::computeB() {
    const double xi = xiTrial[0], eta = xiTrial[1];
    N[0] = 0.25 * (1 - xi) * (1 - eta);
    N[1] = 0.25 * (1 + xi) * (1 - eta);
    N[2] = 0.25 * (1 + xi) * (1 + eta);
    N[3] = 0.25 * (1 - xi) * (1 + eta);
    for (int k = 0; k < 5; k++) {
        // The corner weights are minus the shape values and the slave's is 1. They sum to zero, so
        // moving all five nodes together gives no gap or slip, and the contact forces balance.
        const double w = k < 4 ? -N[k] : 1.0;
        for (int i = 0; i < 3; i++) {
            // Three rows per node in the order of nodeTags: the slave's second component is 3 * 4
            // + 1 = 13.
            const int a = 3 * k + i;
            Bn[a] = w * n[i];
            const double T0 = w * g1[i], T1 = w * g2[i];
            // Multiplying by the inverse metric makes the two columns the derivatives of the
            // natural coordinates, the same measure update uses for slip.
            Bs[a][0] = metricInv[0][0] * T0 + metricInv[0][1] * T1;
            Bs[a][1] = metricInv[1][0] * T0 + metricInv[1][1] * T1;
        }
    }
}

int SimpleContact3D::checkSetDomain(Domain *theDomain) {
    Node *nodes[6];
    for (int k = 0; k < 6; k++) {
        nodes[k] = theDomain->getNode(nodeTags(k));
        if (nodes[k] == nullptr) {
            InputRefusal::missing("SimpleContact3D", getTag(), "node", nodeTags(k));
            return -1;
        }
        // The multiplier node must have three as well, although only its first is used; six nodes
        // of 3 make the 18 rows of the element.
        if (nodes[k]->getDofCount() != 3) {
            errorStream << "SimpleContact3D::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 3 dof, has " << nodes[k]->getDofCount() << "\n";
            return -1;
        }
        if (nodes[k]->getCoordinates().Size() != 3) {
            errorStream << "SimpleContact3D::setDomain() - element " << getTag() << " node " << nodeTags(k)
                        << " needs 3 coordinates\n";
            return -1;
        }
    }
    // The four edges around the surface; the diagonals are not compared.
    const int edges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
    const char *names[4] = {"node 1 and node 2", "node 2 and node 3", "node 3 and node 4", "node 1 and node 4"};
    for (int e = 0; e < 4; e++) {
        const Vector &a = nodes[edges[e][0]]->getCoordinates();
        const Vector &b = nodes[edges[e][1]]->getCoordinates();
        bool close = true;
        for (int i = 0; i < 3; i++)
            close = close && std::fabs(b(i) - a(i)) < tolGap;
        // Nodes are too close only when all three differences are below tolGap: with 0.1, an
        // offset of (0.05, 0.05, 0.05) is refused and (0.2, 0, 0) is not. The exact comparison is
        // needed for tolGap = 0, where the strict test can never hold.
        if (close || (a(0) == b(0) && a(1) == b(1) && a(2) == b(2))) {
            errorStream << "SimpleContact3D::SimpleContact3D - " << names[e] << " share same coordinates\n";
            return -1;
        }
    }
    // the surface must have a regular metric where the slave projects; the projection works on the
    // element's nodes, positions, base vectors, normal and gap, so for the check they change places
    // with a scratch set (the model's nodes, the normal as it is) and then change back: the check
    // changes nothing
    double checkX[4][3] = {}, checkXs[3] = {}, checkD[3] = {}, checkG1[3] = {}, checkG2[3] = {};
    // The scratch normal starts as a copy because project reads it for the gap; the other scratch
    // values are written before they are read.
    double checkN[3] = {n[0], n[1], n[2]}, checkGap = gap;
    // Swapping twice restores the members. Any further member that readPositions, updateBase or
    // project comes to write has to be added here, or the check would alter the element.
    // refreshMetric is avoided for that reason: it writes the metric and passes it to the
    // material.
    const auto exchange = [&] {
        std::swap(theNodes, nodes);
        std::swap(x, checkX);
        std::swap(xs, checkXs);
        std::swap(d, checkD);
        std::swap(g1, checkG1);
        std::swap(g2, checkG2);
        std::swap(n, checkN);
        std::swap(gap, checkGap);
    };
    exchange();
    readPositions(false);
    double xi[2];
    const double start[2] = {0.0, 0.0};
    updateBase(start);
    project(0.0, 0.0, xi);
    // Taken before the second exchange, while g1 and g2 still hold the values at the projected
    // point.
    const double g11 = dot3(g1, g1), g12 = dot3(g1, g2), g22 = dot3(g2, g2);
    exchange();
    if (!(g11 * g22 - g12 * g12 > 0.0)) {
        errorStream << "SimpleContact3D::setDomain() - element " << getTag()
                    << ": the surface metric is singular at the contact point\n";
        return -1;
    }
    return 0;
}

void SimpleContact3D::setDomain(Domain *theDomain) {
    // A null domain is caught before checkSetDomain would dereference it. All six pointers are
    // cleared together, so the test of the first one in update and revertToStart covers them all.
    if (theDomain == nullptr || checkSetDomain(theDomain) != 0) {
        for (auto &node : theNodes)
            node = nullptr;
        return;
    }
    for (int k = 0; k < 6; k++)
        theNodes[k] = theDomain->getNode(nodeTags(k));
    if (keepReceivedState) {
        // a received element goes on from the contact state and surface of its record
        keepReceivedState = false;
        DomainComponent::setDomain(theDomain);
        return;
    }
    readPositions(false);
    const double start[2] = {0.0, 0.0};
    // The projection needs a normal for its gap, so base vectors and metric are first set at the
    // centre of the surface.
    updateBase(start);
    refreshMetric();
    project(0.0, 0.0, xiCommitted);
    xiTrial[0] = xiCommitted[0];
    xiTrial[1] = xiCommitted[1];
    // Renews normal and metric at the point found. The gap from project was still measured along
    // the centre's normal, so it is taken again afterwards, and the rows are built last from the
    // final values.
    refreshMetric();
    gap = dot3(n, d);
    computeB();
    flags.start(false);
    // Makes the next update measure, even at positions equal to those just read.
    measured = false;
    DomainComponent::setDomain(theDomain);
}

int SimpleContact3D::update() {
    if (theNodes[0] == nullptr)
        return -1;
    // at the displacements of the last measure (after a commit, which moves the contact point on,
    // or at a restored record) the state stays as it is: measuring there anew would change it
    const bool moved = readPositions(true);
    // readPositions has already stored the new positions, so this test uses its result instead of
    // comparing again. The multiplier is compared on its own because that node is not among the
    // positions.
    if (measured && !moved && theNodes[5]->getTrialDisp()(0) == lambda)
        return 0;
    measured = true;
    double xc[3];
    // The committed natural coordinates are kept, but the point moves with the corners, whose
    // trial positions are now in x.
    surfacePoint(xiCommitted, xc);
    for (int i = 0; i < 3; i++)
        d[i] = xs[i] - xc[i];
    gap = dot3(n, d);
    const double R[2] = {dot3(d, g1), dot3(d, g2)};
    // One linear step with the metric of the last commit, without iterating. It keeps the slip
    // consistent with the constant rows Bs; the exact point on the curved surface is found in
    // commitState.
    xiTrial[0] = xiCommitted[0] + metricInv[0][0] * R[0] + metricInv[0][1] * R[1];
    xiTrial[1] = xiCommitted[1] + metricInv[1][0] * R[0] + metricInv[1][1] * R[1];
    lambda = theNodes[5]->getTrialDisp()(0);
    slip[0] = slip[1] = 0.0;
    // The multiplier is positive in pressure. With a tensile strength of 0 and tolForce = 0.01, a
    // value of -0.02 raises the request and -0.005 does not. The branches below test the other
    // flags, so the current iteration goes on as before.
    flags.shouldBeReleased = lambda <= -(contactMaterial->getTensileStrength() + tolForce);
    if (flags.inContact) {
        slip[0] = xiTrial[0] - xiCommitted[0];
        slip[1] = xiTrial[1] - xiCommitted[1];
    }
    // During a release step the material still receives gap and multiplier, with the slip left at
    // zero; an open element gives it no new strain.
    if (flags.inContact || flags.toBeReleased) {
        strainWork(0) = gap;
        strainWork(1) = slip[0];
        strainWork(2) = slip[1];
        strainWork(3) = lambda;
        contactMaterial->setTrialStrain(strainWork);
    }
    return 0;
}

int SimpleContact3D::commitState() {
    // Read before the projection, which overwrites gap. The decision thus rests on the gap that
    // the step was solved with.
    const bool closed = gap < tolGap;
    double xi[2];
    // Starting from the trial point leaves the Newton iteration only the curvature of the surface
    // to correct.
    project(xiTrial[0], xiTrial[1], xi);
    xiTrial[0] = xi[0];
    xiTrial[1] = xi[1];
    if (!refreshMetric())
        errorStream << "WARNING SimpleContact3D::commitState() - element " << getTag()
                    << ": singular surface metric, the last one is kept\n";
    // Comes after the trial point and the metric have been renewed, since the rows are built from
    // both.
    computeB();
    // The next step counts its slip from here. Both coordinates must lie in [-1, 1] for the slave
    // to be on the surface: (0.4, 1.1) is outside.
    xiCommitted[0] = xiTrial[0];
    xiCommitted[1] = xiTrial[1];
    flags.commit(closed, std::fabs(xiCommitted[0]) <= 1.0 && std::fabs(xiCommitted[1]) <= 1.0);
    // A failure of the base class is printed but not returned; the result is the material's.
    if (Element::commitState() != 0)
        errorStream << "SimpleContact3D::commitState () - failed in base class";
    return contactMaterial->commitState();
}

// The surface data and xiCommitted are not written by update, so they still belong to the last
// commit and only the material is stepped back.
int SimpleContact3D::revertToLastCommit() { return contactMaterial->revertToLastCommit(); }

// Back to the construction state: open, the contact point of the undeformed projection.
int SimpleContact3D::revertToStart() {
    measured = false;
    flags.start(false);
    lambda = 0.0;
    slip[0] = slip[1] = 0.0;
    // An element without nodes has no surface to project on; its flags, multiplier and slip are
    // reset all the same.
    if (theNodes[0] != nullptr) {
        // Undeformed coordinates are read, so the result does not depend on whether the nodes have
        // been reset already. The sequence is that of setDomain and should stay the same as there.
        readPositions(false);
        const double start[2] = {0.0, 0.0};
        updateBase(start);
        refreshMetric();
        project(0.0, 0.0, xiCommitted);
        xiTrial[0] = xiCommitted[0];
        xiTrial[1] = xiCommitted[1];
        refreshMetric();
        gap = dot3(n, d);
        computeB();
    }
    return contactMaterial->revertToStart();
}

const Matrix &SimpleContact3D::getTangentStiff() {
    stiff.Zero();
    if (flags.inContact) {
        const Matrix &C = contactMaterial->getTangent();
        // The entry only switches the coupling on; the rows enter with unit weight, whatever its
        // size.
        if (C(0, 3) != 0.0) {
            for (int a = 0; a < 15; a++) {
                stiff(a, 15) -= Bn[a];
                stiff(15, a) -= Bn[a];
            }
            // The gap does not depend on the multiplier, so the exact derivative is zero; this
            // tiny negative value keeps the diagonal entry from being exactly zero.
            stiff(15, 15) = -1.0e-10;
            // The other two degrees of freedom of the multiplier node have no equation of their
            // own; unit diagonals and zero residuals hold them still.
            stiff(16, 16) = 1.0;
            stiff(17, 17) = 1.0;
        }
        if (contactMaterial->isSlipping()) {
            errorStream << "   ** tangent: sliding" << "\n";
            // Friction that depends on the multiplier fills only column 15, not row 15, so the
            // matrix is unsymmetric while the contact slides.
            for (int a = 0; a < 15; a++)
                stiff(a, 15) += Bs[a][0] * C(1, 3) + Bs[a][1] * C(2, 3);
        }
        // The block is Bs Css Bs^T, formed as (Bs Css) first and then times Bs^T. The four entries
        // are kept apart, so a Css that is not symmetric is carried through correctly.
        const double Css[2][2] = {{C(1, 1), C(1, 2)}, {C(2, 1), C(2, 2)}};
        for (int a = 0; a < 15; a++) {
            const double left0 = Bs[a][0] * Css[0][0] + Bs[a][1] * Css[1][0];
            const double left1 = Bs[a][0] * Css[0][1] + Bs[a][1] * Css[1][1];
            for (int b = 0; b < 15; b++)
                stiff(a, b) += left0 * Bs[b][0] + left1 * Bs[b][1];
        }
    } else {
        // With the multiplier as residual, a unit diagonal gives a correction of its negative,
        // which takes it to 0 in one iteration.
        stiff(15, 15) = stiff(16, 16) = stiff(17, 17) = 1.0;
    }
    return stiff;
}

// A multiplier row takes no damping.
const Matrix &SimpleContact3D::getDampMatrix() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Matrix &SimpleContact3D::getMass() {
    zeroMatrix.Zero();
    return zeroMatrix;
}

const Vector &SimpleContact3D::getResistingForce() {
    resid.Zero();
    const Vector &s = contactMaterial->getStress();
    if (flags.inContact) {
        // Pressure enters with a minus sign: for s(0) = 8 and the slave over the centre, the
        // slave's entry along n is -8 and each corner gets +2.
        for (int a = 0; a < 15; a++)
            resid(a) = Bs[a][0] * s(1) + Bs[a][1] * s(2) - s(0) * Bn[a];
        // Its derivative is -Bn, the same as row 15 of the tangent, so the signs of both belong
        // together.
        resid(15) = -gap;
    } else {
        // the normal force of the law's last trial: the multiplier of a release step (which the
        // unit diagonal drives to 0), and 0 once released or for a law never pressed
        resid(15) = s(0);
    }
    return resid;
}

Response *SimpleContact3D::setResponse(const char **argv, int argc, TVL_Stream &) {
    if (argc < 1)
        return nullptr;
    int id = 0;
    if (std::strcmp(argv[0], "force") == 0 || std::strcmp(argv[0], "forces") == 0)
        id = 1;
    else if (std::strcmp(argv[0], "frictionforce") == 0 || std::strcmp(argv[0], "frictionforces") == 0)
        id = 2;
    else if (std::strcmp(argv[0], "forcescalar") == 0 || std::strcmp(argv[0], "forcescalars") == 0)
        id = 3;
    // An unknown request returns null without a message.
    if (id == 0)
        return nullptr;
    return new ElementResponse(this, id, Vector(3));
}

// 1 the contact force s0 n + s1 t1 + s2 t2 (t_a the contravariant base vectors), 2 its frictional
// part, 3 (s0, s1, s2).
int SimpleContact3D::getResponse(int responseID, Information &eleInfo) {
    const Vector &s = contactMaterial->getStress();
    if (responseID == 3) {
        for (int i = 0; i < 3; i++)
            responseVector(i) = s(i);
        return eleInfo.setVector(responseVector);
    }
    if (responseID != 1 && responseID != 2)
        return -1;
    // Dropping the normal part here lets both requests share the loop below.
    const double normal = responseID == 1 ? s(0) : 0.0;
    for (int i = 0; i < 3; i++) {
        // The friction components belong to the natural coordinates, so they multiply the
        // contravariant vectors. With g1 = (2, 0, 0) normal to g2, t1 = (0.5, 0, 0), and s(1) = 6
        // is a force of 3.
        const double t1 = metricInv[0][0] * g1[i] + metricInv[0][1] * g2[i];
        const double t2 = metricInv[1][0] * g1[i] + metricInv[1][1] * g2[i];
        responseVector(i) = normal * n[i] + s(1) * t1 + s(2) * t2;
    }
    return eleInfo.setVector(responseVector);
}

int SimpleContact3D::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || std::strcmp(argv[0], "friction") != 0)
        return -1;
    // The element is the target rather than the material; updateParameter then forwards the id 1
    // and the value.
    return param.addTarget(1, this);
}

int SimpleContact3D::updateParameter(int parameterID, Information &info) {
    return contactMaterial->updateParameter(parameterID, info);
}

namespace {
const int dataSize = 5;
// Must match stateItems: 8 values up to the multiplier, 6 for slip and coordinates, 15 positions,
// 12 for d, g1, g2 and n, 8 for the metrics, 4 shape values, 45 for the rows and 1 for measured
// make 99.
const int stateSize = 99;
bool isContact3D(NDMaterial *m) { return dynamic_cast<ContactMaterial3D *>(m) != nullptr; }
}  // namespace

// tolForce, the five flags, gap, multiplier, slip, the natural coordinates (committed, trial), the
// positions of the last update, the distance to the surface, the base vectors, normal, metric and
// its inverse, the shape values and the rows of the last commit.
template <class Cursor> void SimpleContact3D::stateItems(Cursor &c) {
    // The same list writes, checks and reads the state, according to the cursor, so its order is
    // the layout of the record. tolForce travels here, while tolGap is in the first Vector.
    c.item(tolForce, "tolForce");
    c.item(flags);
    c.item(gap);
    c.item(lambda);
    c.item(slip, 2);
    c.item(xiCommitted, 2);
    c.item(xiTrial, 2);
    // Passed as one run of 12 values, row by row, since a two-dimensional array is contiguous.
    c.item(&x[0][0], 12);
    c.item(xs, 3);
    c.item(d, 3);
    c.item(g1, 3);
    c.item(g2, 3);
    c.item(n, 3);
    c.item(&metric[0][0], 4);
    c.item(&metricInv[0][0], 4);
    c.item(N, 4);
    c.item(Bn, 15);
    c.item(&Bs[0][0], 30);
    c.flag(measured);
}

// Record: a Vector of 5 (tag, the DOF count 18, tolGap, the material's class and database tags),
// the node tags, the material's own record, then the state the element goes on from (stateItems).
int SimpleContact3D::sendSelf(int commitTag, Channel &theChannel) {
    // Shared by all elements of the class, so the contents last only until the next call.
    static Vector data(dataSize), state(stateSize);
    if (contactMaterial == nullptr) {
        errorStream << "WARNING SimpleContact3D::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -3;
    }
    data(0) = getTag();
    data(1) = 18;
    data(2) = tolGap;
    fillContactMaterialTags(theChannel, *contactMaterial, data(3), data(4));
    StatePut put(state);
    stateItems(put);
    return sendContactRecord({theChannel, getDbTag(), commitTag, "SimpleContact3D", getTag()}, data, nodeTags,
                             contactMaterial, state);
}

// The whole record is read and checked before the element changes: a refused record leaves it as
// it was. The material always arrives in a new object, which replaces the held one on success.
int SimpleContact3D::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(dataSize), state(stateSize);
    static ID nodes(6);
    const int dbTag = getDbTag();
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING SimpleContact3D::recvSelf() - failed to receive Vector\n";
        return -1;
    }
    using IntegerConversion::stored;
    int tag, matClass, matDb;
    // The tag is converted before the rest because the later messages name the element by it.
    if (!stored(data(0), tag) || !RecordChecks::checkedDouble(data(2), "SimpleContact3D", tag, "tolGap") ||
        !stored(data(3), matClass) || !stored(data(4), matDb, 0)) {
        errorStream << "WARNING SimpleContact3D::recvSelf() - the record's tag, tolerance or material tags are not "
                       "those of a SimpleContact3D\n";
        return -1;
    }
    const ContactRecord record{theChannel, dbTag, commitTag, "SimpleContact3D", tag};
    int result;
    NDMaterial *made = recvContactRecord(record, theBroker, {matClass, matDb, isContact3D}, nodes, state, result);
    if (made == nullptr)
        return result;
    // This pass only checks the values; the members are assigned by the second pass further down,
    // once nothing can be refused.
    StateCheck check(state, "SimpleContact3D", tag);
    stateItems(check);
    if (!check.ok())
        return refuseContactState(record, made);
    setTag(tag);
    tolGap = data(2);
    nodeTags = nodes;
    delete contactMaterial;
    // Depends on isContact3D having been applied to the received material by recvContactRecord.
    contactMaterial = static_cast<ContactMaterial3D *>(made);
    StateTake take(state);
    stateItems(take);
    // If the element is not yet in a domain, the setDomain still to come must attach the nodes
    // without projecting anew, or the received contact point and surface would be lost.
    keepReceivedState = getDomain() == nullptr;
    return 0;
}

void SimpleContact3D::Print(TVL_Stream &s, int) {
    s << "SimpleContact3D, element id:  " << getTag() << "\n";
    s << "   Connected external nodes:  ";
    for (int k = 0; k < 6; k++)
        s << nodeTags(k) << " ";
}
