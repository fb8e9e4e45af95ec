/*
 * Computes a nine-node plane quadrilateral whose strain-displacement rows mix the ordinary shape
 * derivatives with derivatives projected onto a linear field over the element. setDomain stores
 * the nodes and drops what was cached; geometry() then forms the shape tables, point volumes and
 * projected derivatives at first use. formForceAndTangent is the central pass: it sends strains to
 * the nine point materials and sums residual and stiffness, and the force, tangent, commit and
 * stress-output methods rely on it. Result matrices and vectors are static and shared by all
 * elements of the class, while geometry, mass blocks and initial stiffness are kept per element.
 */
#include "element/solid/NineNodeMixedQuad.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/PointMaterialRecords.h"
#include "element/solid/SolidElementSupport.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// One copy serves every element of this class, so a reference returned by a force, tangent or mass
// method holds its values only until another call fills the same object.
Matrix NineNodeMixedQuad::stiffness(18, 18);
Matrix NineNodeMixedQuad::mass(18, 18);
Vector NineNodeMixedQuad::residual(18);
Vector NineNodeMixedQuad::residualWithInertia(18);

namespace {
const double a3 = 0.7745966692414834;  // sqrt(0.6)
const double point1d[3] = {-a3, 0.0, a3};
// The weights add up to 2, the length of the interval from -1 to 1.
const double weight1d[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
// local index of each node along s and along t (0: -1, 1: +1, 2: 0)
const int sIndex[9] = {0, 1, 1, 0, 2, 1, 2, 0, 2};
// Read together with sIndex: a = 4 has s index 2 and t index 0, so it sits at (0, -1), midway
// between the first two corners. Entries 0 to 3 are the corners, 4 to 7 the mid-sides and 8 the
// centre.
const int tIndex[9] = {0, 0, 1, 1, 0, 2, 1, 2, 2};
const char *const stressLabels[4] = {"UnknownStress", "UnknownStress", "UnknownStress", "UnknownStress"};

// natural coordinates of point k = 3i + j: s = point i, t = point j
struct PointTable {
    // formGeometry recovers i and j as k / 3 and k % 3 to pick the weights, so both must keep this
    // order. Point k = 5 has i = 1 and j = 2 and lies at (0, a3).
    double st[9][2];
    PointTable() {
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                st[3 * i + j][0] = point1d[i];
                st[3 * i + j][1] = point1d[j];
            }
    }
};
const PointTable points;

// one-dimensional quadratic Lagrange functions of local nodes -1, +1, 0: value or derivative
double lagrange1d(int node, double x, bool value) {
    // Each function is 1 at its own node and 0 at the other two: for node 1, x = 1 gives 0.5 * 1 *
    // 2 = 1, while x = 0 and x = -1 give 0.
    switch (node) {
    case 0:
        return value ? 0.5 * x * (x - 1.0) : x - 0.5;
    case 1:
        return value ? 0.5 * x * (x + 1.0) : x + 0.5;
    default:
        return value ? 1.0 - x * x : -2.0 * x;
    }
}

// Global derivatives of the nine shape functions at (s, t): rows dN/dx, dN/dy, N; returns det J.
double globalShape(const double xy[9][2], double s, double t, double shape[3][9]) {
    // The row order differs from that of the result: nat has the value in row 0 and the s and t
    // derivatives in rows 1 and 2, whereas shape has its value in row 2.
    double nat[3][9];
    NineNodeMixedQuad::computeShapeFunctions(s, t, nat);
    double J00 = 0.0, J01 = 0.0, J10 = 0.0, J11 = 0.0;  // [[dx/ds, dx/dt], [dy/ds, dy/dt]]
    for (int a = 0; a < 9; a++) {
        J00 += xy[a][0] * nat[1][a];
        J01 += xy[a][0] * nat[2][a];
        J10 += xy[a][1] * nat[1][a];
        J11 += xy[a][1] * nat[2][a];
    }
    // When this is not positive the function returns with shape unwritten; the negated comparison
    // below sends a NaN the same way.
    const double det = J00 * J11 - J10 * J01;
    // a determinant that is not positive is refused where the element joins: no derivatives of it
    if (!(det > 0.0))
        return det;
    // Inverse of the 2 x 2 Jacobian. A 4 by 2 rectangle along the axes has J00 = 2, J11 = 1 and
    // det = 2, hence dsdx = 0.5 and dtdy = 1.
    const double dsdx = J11 / det, dsdy = -J01 / det, dtdx = -J10 / det, dtdy = J00 / det;
    for (int a = 0; a < 9; a++) {
        shape[0][a] = nat[1][a] * dsdx + nat[2][a] * dtdx;
        shape[1][a] = nat[1][a] * dsdy + nat[2][a] * dtdy;
        shape[2][a] = nat[0][a];
    }
    return det;
}

// Takes the nodes as an argument because checkSetDomain has to test nodes that the element has not
// stored yet.
void nodeCoordinates(Node *const which[9], double xy[9][2]) {
    for (int a = 0; a < 9; a++) {
        const Vector &crd = which[a]->getCoordinates();
        xy[a][0] = crd(0);
        xy[a][1] = crd(1);
    }
}
}  // namespace


void NineNodeMixedQuad::computeShapeFunctions(double s, double t, double shape[3][9]) {
    // Each function is the product of one factor in s and one in t, so a derivative differentiates
    // one factor and keeps the other. At (0, 0) node 9 gives 1 * 1 and all other nodes give 0.
    for (int a = 0; a < 9; a++) {
        const double ls = lagrange1d(sIndex[a], s, true), lt = lagrange1d(tIndex[a], t, true);
        shape[0][a] = ls * lt;
        shape[1][a] = lagrange1d(sIndex[a], s, false) * lt;
        shape[2][a] = ls * lagrange1d(tIndex[a], t, false);
    }
}

NineNodeMixedQuad::NineNodeMixedQuad(int tag, const int tags[9], NDMaterial &m)
    : Element(tag, 3359), nodeTags(9), nodes{}, materials{}, elementLoad(nullptr), initialStiffness(nullptr) {
    for (int a = 0; a < 9; a++)
        nodeTags(a) = tags[a];
    for (int k = 0; k < 9; k++) {
        // This form of the material carries four stress components, matching the four rows of Bbar
        // in formForceAndTangent.
        materials[k] = m.getCopy("AxiSymmetric2D");
        if (materials[k] == nullptr) {
            errorStream << "NineNodeMixedQuad::constructor() - failed to get a material of type: AxiSymmetric2D\n";
            // The copies already made are deleted and set to null, so the destructor does not
            // delete them twice. With the null at k and the untouched rest, the element then holds
            // no material at all.
            for (int j = 0; j < k; j++) {
                delete materials[j];
                materials[j] = nullptr;
            }
            return;
        }
    }
}

NineNodeMixedQuad::NineNodeMixedQuad()
    : Element(0, 3359), nodeTags(9), nodes{}, materials{}, elementLoad(nullptr), initialStiffness(nullptr) {}

NineNodeMixedQuad::~NineNodeMixedQuad() {
    // Material copies, load vector and initial stiffness are owned here and may be null. The nodes
    // are only pointed to and are not deleted.
    for (NDMaterial *m : materials)
        delete m;
    delete elementLoad;
    delete initialStiffness;
}

// Fits each shape derivative by a linear field h0 + h1 s + h2 t in the volume-weighted
// least-squares sense. G holds the products of the basis (1, s, t) and H the products of that
// basis with the derivatives; solving G Hbar = H gives the coefficients. For a 2 by 2 square det J
// is 1 and G is diag(4, 4/3, 4/3). False means the 3 x 3 system could not be solved, in which case
// g.b is not filled.
bool NineNodeMixedQuad::formGeometry(Node *const which[9], Geometry &g) const {
    double xy[9][2];
    nodeCoordinates(which, xy);
    double G[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};  // 3 x 3, row-major
    double H[3][18];                            // columns: node a x-derivative at 2a, y-derivative at 2a+1
    std::memset(H, 0, sizeof(H));
    for (int k = 0; k < 9; k++) {
        // No thickness enters, so forces, stiffness and mass are per unit thickness. The centre
        // point weighs 8/9 * 8/9 = 64/81 of its det J.
        g.dV[k] = weight1d[k / 3] * weight1d[k % 3] * globalShape(xy, points.st[k][0], points.st[k][1], g.shape[k]);
        const double c[3] = {1.0, points.st[k][0], points.st[k][1]};
        for (int r = 0; r < 3; r++) {
            for (int q = 0; q < 3; q++)
                G[3 * r + q] += c[r] * c[q] * g.dV[k];
            for (int a = 0; a < 9; a++) {
                H[r][2 * a] += c[r] * g.shape[k][0][a] * g.dV[k];
                H[r][2 * a + 1] += c[r] * g.shape[k][1][a] * g.dV[k];
            }
        }
    }
    // Hbar = G^-1 H, then b = c^T Hbar at every point
    if (solveSmallSystem(3, G, &H[0][0], 18) != 0)
        return false;
    // H now holds Hbar, the solution having replaced the right-hand side.
    for (int k = 0; k < 9; k++) {
        const double c[3] = {1.0, points.st[k][0], points.st[k][1]};
        for (int a = 0; a < 9; a++)
            for (int d = 0; d < 2; d++)
                g.b[k][a][d] = c[0] * H[0][2 * a + d] + c[1] * H[1][2 * a + d] + c[2] * H[2][2 * a + d];
    }
    return true;
}

int NineNodeMixedQuad::checkSetDomain(Domain *theDomain) {
    int bad = -1;
    // The nodes go into a local array, so a check leaves the element's own pointers alone. A
    // missing node returns 0 before any geometry is computed; a wrong count of DOFs or coordinates
    // returns -1.
    Node *found[9];
    switch (checkSolidNodes(*theDomain, nodeTags, 2, 2, found, bad)) {
    case SolidNodeCheck::MissingNode:
        return 0;
    case SolidNodeCheck::WrongDofCount:
    case SolidNodeCheck::WrongCoordinateCount:
        reportSolidNodeMismatch("NineNodeMixedQuad", getTag(), nodeTags(bad), 2, 2);
        return -1;
    case SolidNodeCheck::Ok:
        break;
    }
    double xy[9][2], shape[3][9];
    nodeCoordinates(found, xy);
    // All nine points are tested because formGeometry uses the shape tables without checking det J
    // itself. The point number in the message counts from 1.
    for (int k = 0; k < 9; k++) {
        const double det = globalShape(xy, points.st[k][0], points.st[k][1], shape);
        if (!(det > 0.0)) {
            char where[32];
            std::snprintf(where, sizeof(where), "integration point %d", k + 1);
            reportNonPositiveJacobian("NineNodeMixedQuad", getTag(), where, det);
            return -1;
        }
    }
    return 0;
}

const NineNodeMixedQuad::Geometry &NineNodeMixedQuad::geometry() {
    // Formed from the nodal coordinates at first use and kept until geometryChanged clears the
    // flag, so the nodes must have been set before this is called.
    if (!geometryFormed) {
        formGeometry(nodes, kept);
        geometryFormed = true;
    }
    return kept;
}

void NineNodeMixedQuad::geometryChanged() {
    geometryFormed = false;
    // keepMassBlocks compares only densities and would not notice new nodes, so its flag has to be
    // cleared along with the geometry.
    massFormed = false;
    committedTangents.forget();
}

void NineNodeMixedQuad::setDomain(Domain *theDomain) {
    // Comes first because both branches below replace the node pointers; whatever was computed
    // from the earlier nodes must not be used again.
    geometryChanged();
    if (theDomain == nullptr) {
        for (Node *&n : nodes)
            n = nullptr;
        return;
    }
    for (int a = 0; a < 9; a++)
        nodes[a] = theDomain->getNode(nodeTags(a));
    DomainComponent::setDomain(theDomain);
}

int NineNodeMixedQuad::commitState() {
    // If the materials have not yet received the strains of the current trial displacements, a
    // pass without tangent sets them now, since otherwise an older strain state would be
    // committed.
    if (!pointStatesCurrent && hasMaterials())
        formForceAndTangent(false, false);
    int result = Element::commitState();
    if (result != 0)
        errorStream << "NineNodeMixedQuad::commitState () - failed in base class\n";
    // A failure in the base class is reported and added to the result, but the materials are
    // committed all the same.
    return result + commitMaterials(materials, 9);
}

int NineNodeMixedQuad::revertToLastCommit() { return revertMaterials(materials, 9); }

int NineNodeMixedQuad::revertToStart() { return revertMaterialsToStart(materials, 9); }

// Strains to the materials and the residual; with `tangent` the stiffness from getTangent (or, with
// `initial`, only the stiffness from getInitialTangent, no strain and no residual).
void NineNodeMixedQuad::formForceAndTangent(bool tangent, bool initial) {
    static Vector eps(4);
    const Geometry &g = geometry();
    // Cleared only when a tangent is wanted, so a force-only pass leaves the stiffness of the last
    // tangent pass in place.
    if (tangent)
        stiffness.Zero();
    if (!initial) {
        residual.Zero();
        // Set only on the path that gives the materials their strains; the initial-stiffness path
        // leaves both the flag and the residual as they were.
        pointStatesCurrent = true;
    }
    double u[9][2];
    for (int a = 0; a < 9; a++) {
        const Vector &d = nodes[a]->getTrialDisp();
        u[a][0] = d(0);
        u[a][1] = d(1);
    }
    double Bbar[9][4][2];
    for (int k = 0; k < 9; k++) {
        for (int a = 0; a < 9; a++)
            planeBbarRows(g.shape[k][0][a], g.shape[k][1][a], g.b[k][a][0], g.b[k][a][1], Bbar[a]);
        double D[4][4];
        if (!initial) {
            for (int c = 0; c < 4; c++) {
                double e = 0.0;
                for (int a = 0; a < 9; a++)
                    e += Bbar[a][c][0] * u[a][0] + Bbar[a][c][1] * u[a][1];
                eps(c) = e;
            }
            // The strain has to be set before the stress is read here and the tangent further
            // down, because both must belong to this trial state.
            materials[k]->setTrialStrain(eps);
            const Vector &sigma = materials[k]->getStress();
            for (int a = 0; a < 9; a++)
                for (int r = 0; r < 2; r++)
                    residual(2 * a + r) += (Bbar[a][0][r] * sigma(0) + Bbar[a][1][r] * sigma(1) +
                                            Bbar[a][2][r] * sigma(2) + Bbar[a][3][r] * sigma(3)) *
                                           g.dV[k];
        }
        if (!tangent)
            continue;
        // The point volume is multiplied into D once, so the products below need no further
        // factor.
        const Matrix &Dm = initial ? materials[k]->getInitialTangent() : materials[k]->getTangent();
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                D[i][j] = Dm(i, j) * g.dV[k];
        for (int a = 0; a < 9; a++) {
            // Bbar_a^T D is formed once per node a and used for all nine nodes b. All sixteen
            // entries of D take part and no symmetry is assumed, so an unsymmetric material
            // tangent gives an unsymmetric stiffness.
            double BtD[2][4];
            for (int r = 0; r < 2; r++)
                for (int j = 0; j < 4; j++)
                    BtD[r][j] = Bbar[a][0][r] * D[0][j] + Bbar[a][1][r] * D[1][j] + Bbar[a][2][r] * D[2][j] +
                                Bbar[a][3][r] * D[3][j];
            for (int b = 0; b < 9; b++)
                for (int r = 0; r < 2; r++)
                    for (int c = 0; c < 2; c++)
                        stiffness(2 * a + r, 2 * b + c) += BtD[r][0] * Bbar[b][0][c] + BtD[r][1] * Bbar[b][1][c] +
                                                           BtD[r][2] * Bbar[b][2][c] + BtD[r][3] * Bbar[b][3][c];
        }
    }
}

const Matrix &NineNodeMixedQuad::getTangentStiff() {
    // This pass also rewrites the shared residual, so a reference obtained earlier from
    // getResistingForce no longer holds its values, which had the element load subtracted.
    formForceAndTangent(true, false);
    return stiffness;
}

const Matrix &NineNodeMixedQuad::getInitialStiff() {
    if (initialStiffness != nullptr)
        return *initialStiffness;
    // The first call forms the matrix and keeps a copy owned by the element; later calls return
    // that copy. Neither strains nor residual are touched.
    formForceAndTangent(true, true);
    initialStiffness = new Matrix(stiffness);
    return stiffness;
}

void NineNodeMixedQuad::formInertia(bool withMass) {
    // With true only the mass matrix is filled. With false the inertia forces are added to the
    // residual, so formForceAndTangent, which zeroes it, must have run before.
    if (withMass) {
        getMass();
        return;
    }
    const Geometry &g = geometry();
    for (int k = 0; k < 9; k++)
        addConsistentInertia(9, 2, g.shape[k][2], materials[k]->getRho(), g.dV[k], nodes, residual, nullptr);
}

// The node-pair masses are kept with the point densities they were formed from and formed again when
// one of those or the geometry changes.
void NineNodeMixedQuad::keepMassBlocks() {
    double rho[9];
    for (int k = 0; k < 9; k++)
        rho[k] = materials[k]->getRho();
    // The stored densities are compared only once massFormed says they exist. The comparison is
    // bit by bit, so 0.0 against -0.0 counts as a change and merely costs one more forming.
    if (massFormed && std::memcmp(rho, massDensities, sizeof(rho)) == 0)
        return;
    const Geometry &g = geometry();
    for (int a = 0; a < 9; a++)
        for (int b = 0; b < 9; b++)
            massBlocks[a][b] = 0.0;
    for (int k = 0; k < 9; k++)
        addConsistentMassBlocks(9, g.shape[k][2], rho[k], g.dV[k], &massBlocks[0][0]);
    std::memcpy(massDensities, rho, sizeof(rho));
    massFormed = true;
}

const Matrix &NineNodeMixedQuad::getMass() {
    keepMassBlocks();
    // The matrix is shared, so it is refilled from the element's own blocks on every call. One
    // scalar per node pair goes to both directions with no x-y coupling: a = 1, b = 2, d = 1 lands
    // at (3, 5).
    mass.Zero();
    for (int a = 0; a < 9; a++)
        for (int b = 0; b < 9; b++)
            for (int d = 0; d < 2; d++)
                mass(2 * a + d, 2 * b + d) = massBlocks[a][b];
    return mass;
}

// The tangent is a function of the geometry and the nine material tangents (forming it sets the
// materials' trial strains again, to the same values).
bool NineNodeMixedQuad::tangentUnchangedSinceCommittedStiffness() {
    return hasMaterials() && committedTangents.unchanged(materials, 9);
}

void NineNodeMixedQuad::clearLoads() {
    // A null vector means no inertia load has been added yet; once allocated, it is zeroed and
    // kept for reuse.
    if (elementLoad != nullptr)
        elementLoad->Zero();
}

int NineNodeMixedQuad::addLoad(ElementalLoad *, double) {
    // No elemental load type is accepted; the vector elementLoad is filled only by
    // addInertiaLoadToUnbalance.
    errorStream << "NineNodeMixedQuad::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
    return -1;
}

int NineNodeMixedQuad::addInertiaLoadToUnbalance(const Vector &accel) {
    bool massive = false;
    for (NDMaterial *m : materials)
        massive = massive || m->getRho() != 0.0;
    // With zero density at every point there is nothing to add, and the load vector is not even
    // allocated.
    if (!massive)
        return 0;
    static Vector r(18);
    const Matrix &M = getMass();
    for (int a = 0; a < 9; a++) {
        const Vector &Ra = nodes[a]->getRV(accel);
        r(2 * a) = Ra(0);
        r(2 * a + 1) = Ra(1);
    }
    if (elementLoad == nullptr)
        elementLoad = new Vector(18);
    // Accumulates -M r. The resisting force subtracts elementLoad, so the term arrives there as +M
    // r: an entry M r = 6 is stored as -6 and raises the force by 6.
    elementLoad->addMatrixVector(1.0, M, r, -1.0);
    return 0;
}

const Vector &NineNodeMixedQuad::getResistingForce() {
    formForceAndTangent(false, false);
    // Each call forms the residual again from zero, so the load is not subtracted twice.
    if (elementLoad != nullptr)
        residual -= *elementLoad;
    return residual;
}

const Vector &NineNodeMixedQuad::getResistingForceIncInertia() {
    formForceAndTangent(false, false);
    // Must follow the pass above, which zeroes the residual, and precede the copy below, which
    // would otherwise miss the inertia forces.
    formInertia(false);
    residualWithInertia = residual;
    // The sum already sits in its own vector, so nothing that rewrites the residual while the
    // damping forces are formed can disturb it. With all four factors zero the damping call is
    // skipped.
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        residualWithInertia += getDampingForces();
    if (elementLoad != nullptr)
        residualWithInertia -= *elementLoad;
    return residualWithInertia;
}

Response *NineNodeMixedQuad::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *response = nullptr;
    openElementOutput(output, "NineNodeMixedQuad", getTag(), nodeTags);
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0) {
            writeForceLabels(output, 9, 2);
            response = new ElementResponse(this, 1, Vector(18));
        } else if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
            response = pointMaterialResponse(argv, argc, output, materials, 9, points.st);
        } else if (std::strcmp(w, "stresses") == 0) {
            writePointOutputs(output, materials, 9, points.st, stressLabels, 4);
            response = new ElementResponse(this, 3, Vector(36));
        }
    }
    // Closes the element's output on every path, including an unknown word or none, for which the
    // response is null.
    output.endTag();
    return response;
}

int NineNodeMixedQuad::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    if (responseID == 3) {
        static Vector stresses(36);
        // Stresses may be asked for before any force pass at the current displacements, so the
        // strains are brought up to date first. Component 1 of point k = 2 goes to entry 9.
        if (!pointStatesCurrent)
            formForceAndTangent(false, false);
        for (int k = 0; k < 9; k++) {
            const Vector &s = materials[k]->getStress();
            for (int c = 0; c < 4; c++)
                stresses(4 * k + c) = s(c);
        }
        return eleInfo.setVector(stresses);
    }
    return -1;
}

void NineNodeMixedQuad::Print(TVL_Stream &s, int flag) {
    s << "\n";
    s << "Nine Node Quad -- Mixed Pressure/Volume -- Plane Strain \n";
    s << "Element Number " << getTag() << "\n";
    for (int a = 0; a < 9; a++)
        s << "Node " << a + 1 << " : " << nodeTags(a) << "\n";
    s << "Material Information : \n ";
    // Only the first point material is printed, and the test covers an element that holds none.
    if (materials[0] != nullptr)
        materials[0]->Print(s, flag);
    s << "\n";
}

int NineNodeMixedQuad::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(28);
    if (!hasMaterials()) {
        errorStream << "WARNING NineNodeMixedQuad::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    // Entries 0 to 17 are left to the material tags, 18 holds the element tag and 19 to 27 the
    // node tags, 28 in all. recvSelf reads the same positions, and this ID must travel before the
    // materials because their tags are needed to receive them.
    fillPointMaterialTags(theChannel, materials, 9, idData, 0, 9);
    idData(18) = getTag();
    for (int a = 0; a < 9; a++)
        idData(19 + a) = nodeTags(a);
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING NineNodeMixedQuad::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    return sendPointMaterials(materials, 9, commitTag, theChannel, res, "NineNodeMixedQuad", getTag());
}

int NineNodeMixedQuad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(28);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING NineNodeMixedQuad::recvSelf() - " << getTag() << "  failed to receive ID\n";
        return res;
    }
    setTag(idData(18));
    for (int a = 0; a < 9; a++)
        nodeTags(a) = idData(19 + a);
    // The node tags have just changed, so cached geometry and mass no longer apply. The initial
    // stiffness is dropped as well, and its pointer set to null so that getInitialStiff forms it
    // anew.
    geometryChanged();
    delete initialStiffness;
    initialStiffness = nullptr;
    // In the return below || binds tighter than ?:, so a negative result is passed on as it is
    // without looking at the materials; otherwise materials that do not have four stresses turn
    // the result into -1.
    res = recvPointMaterials(materials, 9, idData, 0, 9, commitTag, theChannel, theBroker, res, "NineNodeMixedQuad");
    // the axisymmetric copies of its constructor: four stresses
    return res < 0 || pointMaterialsOfOrder(materials, 9, 4, "NineNodeMixedQuad") ? res : -1;
}

// One polygon through the corners placed in the shape the display mode asks for; the boundary
// nodes corner and mid-side in turn (the centre node is not drawn), always the displaced shape
// (no mode shapes), the values 1.
int NineNodeMixedQuad::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    // Walks round the boundary: counted from 1, the nodes are 1, 5, 2, 6, 3, 7, 4, 8. Listing the
    // corners first would make the polygon cross itself.
    static const int corner[8] = {0, 4, 1, 5, 2, 6, 3, 7};
    static Matrix corners(8, 3);
    static Vector values(8);
    Node *drawn[8];
    for (int k = 0; k < 8; k++) drawn[k] = nodes[corner[k]];
    const ContinuumDrawing::Shape shape = ContinuumDrawing::shapeFor(drawn[0], displayMode, false);
    // All eight nodes are checked before any is placed, so a refusal returns -1 with nothing
    // drawn.
    if (!ContinuumDrawing::canPlace(drawn, 8, shape, displayMode)) return -1;
    for (int k = 0; k < 8; k++) {
        ContinuumDrawing::place(drawn[k], shape, displayMode, fact, 2, corners, k);
        values(k) = 1.0;
    }
    return theRenderer.drawPolygon(corners, values);
}
