// Properties every continuum element must have, checked on distorted geometry for all nine: the
// tangent is the derivative of the resisting force (also after yield, J2 with saturation hardening),
// rigid-body motions strain nothing, the mass carries rho V in every direction of motion, and the
// state determination allocates nothing once warmed up. The elements keep their geometry, mass and
// committed stiffness between calls: what they keep follows a moved node, a changed density and a
// changed tangent, and the Rayleigh force they form in local storage is the Element's to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../core/AllocationCounter.h"
#include "../../core/FloatingPointFlags.h"
#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/Brick.h"
#include "element/solid/ConstantPressureVolumeQuad.h"
#include "element/solid/EnhancedQuad.h"
#include "element/solid/FourNodeQuad.h"
#include "element/solid/FourNodeQuad3d.h"
#include "element/solid/NineNodeMixedQuad.h"
#include "element/solid/Tri31.h"
#include "element/solid/Twenty_Node_Brick.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/nd/J2Plasticity.h"

namespace {
// A built element: its domain, the DOFs of each node and the element's node coordinates.
struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    int ndf = 2;
    std::vector<std::vector<double>> x;  // node coordinates, in node order
    std::vector<int> tags;
    std::vector<int> motionDirections;  // the DOFs that carry stiffness and mass
    double measure = 0.0;                // area times thickness, or volume
};

// the distorted plane quadrilateral and its area (shoelace), or the affine one for the mass checks
const double quadCorners[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
const double affineQuad[4][2] = {{0.0, 0.0}, {2.0, 0.5}, {2.5, 2.0}, {0.5, 1.5}};
double shoelace(const double c[4][2]) {
    double a = 0.0;
    for (int i = 0; i < 4; i++)
        a += c[i][0] * c[(i + 1) % 4][1] - c[(i + 1) % 4][0] * c[i][1];
    return 0.5 * a;
}
// brick corners: distorted, or the affine image x = A xi (+ offset) of the unit cube, volume det A
const double cubeCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
void brickCorner(int a, bool affine, double p[3]) {
    const double *c = cubeCorners[a];
    if (affine) {
        p[0] = 2.0 * c[0] + 0.3 * c[1] + 0.1 * c[2];
        p[1] = 0.2 * c[0] + 1.5 * c[1] + 0.2 * c[2];
        p[2] = 0.1 * c[0] - 0.1 * c[1] + 1.2 * c[2];
    } else {
        static const double shift[8][3] = {{0, 0, 0},      {0.1, -0.05, 0.05}, {0.15, 0.1, -0.05}, {-0.05, 0.1, 0},
                                           {0.05, 0, 0.1}, {0.1, 0.05, 0.15},  {0.2, 0.15, 0.1},   {0, 0.05, 0.05}};
        for (int d = 0; d < 3; d++)
            p[d] = 1.2 * c[d] + shift[a][d];
    }
}

// added to the first coordinate of node 2 when a specimen is built (a fresh element on moved geometry)
double node2Shift = 0.0;

void addNode(Specimen &s, int tag, const std::vector<double> &given) {
    std::vector<double> c(given);
    if (tag == 2)
        c[s.motionDirections[0]] += node2Shift;
    Node *n = c.size() == 2 ? new Node(tag, s.ndf, c[0], c[1]) : new Node(tag, s.ndf, c[0], c[1], c[2]);
    ASSERT_TRUE(s.domain->addNode(n));
    s.x.push_back(c);
    s.tags.push_back(tag);
}

// "quadStrain": the plane quadrilateral in plane strain, whose elastic point states it holds itself
const char *const allKinds[] = {"quad",       "quadStrain", "quad3d",   "enhancedQuad", "Tri31",
                                "bbarQuad",   "nineNode",   "stdBrick", "bbarBrick",    "20NodeBrick"};

// Builds element `kind` with material m on the distorted (or, affine = true, the affine) geometry.
Specimen build(const std::string &kind, NDMaterial &m, bool affine) {
    Specimen s;
    const double(*quad)[2] = affine ? affineQuad : quadCorners;
    if (kind == "quad" || kind == "quadStrain" || kind == "enhancedQuad" || kind == "bbarQuad" || kind == "Tri31" ||
        kind == "nineNode") {
        s.ndf = 2;
        s.motionDirections = {0, 1};
        const int corners = kind == "Tri31" ? 3 : 4;
        for (int a = 0; a < corners; a++)
            addNode(s, a + 1, {quad[a][0], quad[a][1]});
        if (kind == "quad" || kind == "quadStrain") {
            s.element = new FourNodeQuad(1, 1, 2, 3, 4, m, kind == "quad" ? "PlaneStress" : "PlaneStrain", 0.7);
            s.measure = 0.7 * shoelace(quad);
        } else if (kind == "enhancedQuad") {
            s.element = new EnhancedQuad(1, 1, 2, 3, 4, m, "PlaneStrain");
            s.measure = shoelace(quad);
        } else if (kind == "bbarQuad") {
            s.element = new ConstantPressureVolumeQuad(1, 1, 2, 3, 4, m);
            s.measure = shoelace(quad);
        } else if (kind == "Tri31") {
            s.element = new Tri31(1, 1, 2, 3, m, "PlaneStress", 0.7);
            s.measure = 0.7 * 0.5 *
                        ((quad[1][0] - quad[0][0]) * (quad[2][1] - quad[0][1]) -
                         (quad[2][0] - quad[0][0]) * (quad[1][1] - quad[0][1]));
        } else {
            // mid-sides at the edge midpoints, the centre at the corner mean: straight-sided element
            for (int a = 0; a < 4; a++)
                addNode(s, 5 + a, {(quad[a][0] + quad[(a + 1) % 4][0]) / 2, (quad[a][1] + quad[(a + 1) % 4][1]) / 2});
            addNode(s, 9, {(quad[0][0] + quad[1][0] + quad[2][0] + quad[3][0]) / 4,
                           (quad[0][1] + quad[1][1] + quad[2][1] + quad[3][1]) / 4});
            const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            s.element = new NineNodeMixedQuad(1, tags, m);
            s.measure = shoelace(quad);
        }
    } else if (kind == "quad3d") {
        // in the y-z plane at x = 4: the plane's first axis is y, the second z
        s.ndf = 3;
        s.motionDirections = {1, 2};
        for (int a = 0; a < 4; a++)
            addNode(s, a + 1, {4.0, quad[a][0], quad[a][1]});
        s.element = new FourNodeQuad3d(1, 1, 2, 3, 4, m, "PlaneStress", 0.7);
        s.measure = 0.7 * shoelace(quad);
    } else {
        s.ndf = 3;
        s.motionDirections = {0, 1, 2};
        double p[8][3];
        for (int a = 0; a < 8; a++) {
            brickCorner(a, affine, p[a]);
            addNode(s, a + 1, {p[a][0], p[a][1], p[a][2]});
        }
        if (affine)
            s.measure = 2.0 * (1.5 * 1.2 + 0.2 * 0.1) - 0.3 * (0.2 * 1.2 - 0.2 * 0.1) + 0.1 * (-0.2 * 0.1 - 1.5 * 0.1);
        const int tags[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        if (kind == "stdBrick") {
            s.element = new Brick(1, tags, m);
        } else if (kind == "bbarBrick") {
            s.element = new BbarBrick(1, tags, m);
        } else {
            // mid-edge nodes 9-20 at the edge midpoints: 1-2, 2-3, 3-4, 4-1, 5-6, 6-7, 7-8, 8-5, 1-5 .. 4-8
            static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                             {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
            for (int e = 0; e < 12; e++) {
                const double *a = p[edges[e][0]], *b = p[edges[e][1]];
                addNode(s, 9 + e, {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2});
            }
            s.element = new Twenty_Node_Brick(1, tags, m);
        }
    }
    EXPECT_TRUE(s.domain->addElement(s.element)) << kind;
    return s;
}

// Sets every node's trial displacement from u (ndf entries per node in node order) and updates.
void impose(Specimen &s, const Vector &u) {
    for (size_t a = 0; a < s.tags.size(); a++) {
        Vector da(s.ndf);
        for (int i = 0; i < s.ndf; i++)
            da(i) = u(s.ndf * a + i);
        s.domain->getNode(s.tags[a])->setTrialDisp(da);
    }
    s.element->update();
}

// Element DOF of node position a, direction d: the element orders its DOFs node after node.
int dof(const Specimen &s, size_t a, int d) { return s.ndf * static_cast<int>(a) + d; }

// A displacement field with a strong deviatoric linear part and a non-linear wobble, scaled by amp.
Vector field(const Specimen &s, double amp) {
    Vector u(s.ndf * static_cast<int>(s.tags.size()));
    for (size_t a = 0; a < s.tags.size(); a++) {
        const std::vector<double> &x = s.x[a];
        double q[3] = {0, 0, 0};
        const int dims = static_cast<int>(s.motionDirections.size());
        for (int k = 0; k < dims; k++)
            q[k] = x[s.motionDirections[k]];
        for (int k = 0; k < dims; k++) {
            const int d = s.motionDirections[k];
            const double lin = k == 0 ? 1.0 * q[0] + 0.3 * q[1] - 0.2 * q[2] : (k == 1 ? -0.4 * q[0] - 0.6 * q[1] + 0.1 * q[2]
                                                                                      : 0.2 * q[0] + 0.1 * q[1] - 0.5 * q[2]);
            u(dof(s, a, d)) = amp * (lin + 0.15 * std::sin(1.0 + 2.0 * q[0] + 3.0 * q[1] + k + 0.7 * q[2]));
        }
    }
    return u;
}

double maxAbs(const Matrix &K) {
    double m = 0.0;
    for (int i = 0; i < K.noRows(); i++)
        for (int j = 0; j < K.noCols(); j++)
            m = std::max(m, std::fabs(K(i, j)));
    return m;
}
}  // namespace

// After yield (the field well past the yield strain at every point) the tangent equals the central
// difference of the resisting force, column by column.
TEST(SolidElementTest, TangentIsTheDerivativeOfTheResistingForceAfterYield) {
    // K = 1000, G = 600, yield 1 saturating to 1.5 (delta 10), linear hardening 50
    J2Plasticity steel(1, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
    for (const char *kind : allKinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind, steel, false);
        const Vector u = field(s, 0.02);
        impose(s, u);
        const Matrix K = s.element->getTangentStiff();
        const double scale = maxAbs(K);
        ASSERT_GT(scale, 0.0);
        // the state is plastic: the elastic tangent is stiffer
        const Matrix K0 = s.element->getInitialStiff();
        EXPECT_GT(maxAbs(K0), 1.2 * scale);
        const int n = K.noRows();
        for (int j = 0; j < n; j++) {
            const double h = 1e-7;
            Vector up(u), um(u);
            up(j) += h;
            um(j) -= h;
            impose(s, up);
            const Vector Pp = s.element->getResistingForce();
            impose(s, um);
            const Vector Pm = s.element->getResistingForce();
            for (int i = 0; i < n; i++)
                ASSERT_NEAR(K(i, j), (Pp(i) - Pm(i)) / (2 * h), 1e-6 * scale) << "row " << i << " column " << j;
        }
    }
}

// Infinitesimal rigid motions (translations, rotations about every axis of motion) give no force,
// and the tangent maps them to zero.
TEST(SolidElementTest, RigidBodyMotionsAreForceFree) {
    ElasticIsotropicMaterial rubber(1, 1000.0, 0.3, 0.0);
    for (const char *kind : allKinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind, rubber, false);
        const int n = s.ndf * static_cast<int>(s.tags.size());
        const std::vector<int> &dirs = s.motionDirections;
        std::vector<Vector> modes;
        for (int d : dirs) {
            Vector t(n);
            for (size_t a = 0; a < s.tags.size(); a++)
                t(dof(s, a, d)) = 1e-3;
            modes.push_back(t);
        }
        for (size_t p = 0; p < dirs.size(); p++)
            for (size_t q = p + 1; q < dirs.size(); q++) {
                // rotation in the plane of directions p and q: u_p = -w x_q, u_q = w x_p
                Vector r(n);
                for (size_t a = 0; a < s.tags.size(); a++) {
                    r(dof(s, a, dirs[p])) = -1e-3 * s.x[a][dirs[q]];
                    r(dof(s, a, dirs[q])) = 1e-3 * s.x[a][dirs[p]];
                }
                modes.push_back(r);
            }
        ASSERT_EQ(modes.size(), dirs.size() == 2 ? 3u : 6u);
        impose(s, Vector(n));
        const Matrix K = s.element->getTangentStiff();
        const double scale = maxAbs(K) * 1e-3 * 5.0;
        for (const Vector &r : modes) {
            impose(s, r);
            const Vector &P = s.element->getResistingForce();
            for (int i = 0; i < n; i++)
                EXPECT_NEAR(P(i), 0.0, 1e-12 * scale) << "force " << i;
            Vector Kr(n);
            Kr.addMatrixVector(0.0, K, r, 1.0);
            for (int i = 0; i < n; i++)
                EXPECT_NEAR(Kr(i), 0.0, 1e-12 * scale) << "K r " << i;
        }
        // a strain, in contrast, is resisted
        impose(s, field(s, 1e-3));
        EXPECT_GT(s.element->getResistingForce().Norm(), 1e-6 * scale);
    }
}

// The mass matrix moves rho V with a unit motion of every direction of motion (a translation carries
// the whole mass) and couples no two directions.
TEST(SolidElementTest, MassCarriesRhoVolumePerDirection) {
    const double rho = 2.5;
    ElasticIsotropicMaterial heavy(1, 1000.0, 0.3, rho);
    for (const char *kind : allKinds) {
        SCOPED_TRACE(kind);
        Specimen s = build(kind, heavy, true);
        ASSERT_GT(s.measure, 0.0);
        const Matrix &M = s.element->getMass();
        const int n = M.noRows();
        ASSERT_EQ(n, s.ndf * static_cast<int>(s.tags.size()));
        for (int d = 0; d < s.ndf; d++) {
            const bool moves = std::find(s.motionDirections.begin(), s.motionDirections.end(), d) !=
                               s.motionDirections.end();
            for (int e = 0; e < s.ndf; e++) {
                double sum = 0.0;
                for (size_t a = 0; a < s.tags.size(); a++)
                    for (size_t b = 0; b < s.tags.size(); b++)
                        sum += M(dof(s, a, d), dof(s, b, e));
                const double expected = d == e && moves ? rho * s.measure : 0.0;
                EXPECT_NEAR(sum, expected, 1e-12 * rho * s.measure) << "directions " << d << ", " << e;
            }
        }
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                EXPECT_NEAR(M(i, j), M(j, i), 1e-14 * rho * s.measure);
    }
}

// update, tangent and resisting force (with inertia) allocate nothing once the element has been
// through them, elastic with mass and plastic; nor do the mass, the Rayleigh matrix and force and the
// commit of an element damped by all four factors (the committed stiffness among them).
TEST(SolidElementTest, StateDeterminationDoesNotAllocate) {
    ElasticIsotropicMaterial heavy(1, 1000.0, 0.3, 1.0);
    J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
    for (bool damped : {false, true})
        for (NDMaterial *m : {static_cast<NDMaterial *>(&heavy), static_cast<NDMaterial *>(&steel)})
            for (const char *kind : allKinds) {
                SCOPED_TRACE(std::string(kind) + (m == &steel ? " J2" : " elastic") + (damped ? " damped" : ""));
                Specimen s = build(kind, *m, false);
                if (damped)
                    s.element->setRayleighDampingFactors(0.3, 0.01, 0.02, 0.04);
                const Vector u = field(s, 0.02);
                impose(s, u);
                s.element->getTangentStiff();
                s.element->getResistingForce();
                s.element->getResistingForceIncInertia();
                s.element->getMass();
                s.element->getDampMatrix();
                s.element->commitState();
                const Vector fields[3] = {field(s, 0.021), field(s, 0.022), field(s, 0.023)};
                Vector da(s.ndf);
                const long before = allocationCount();
                for (int i = 0; i < 3; i++) {
                    for (size_t a = 0; a < s.tags.size(); a++) {
                        for (int k = 0; k < s.ndf; k++)
                            da(k) = fields[i](s.ndf * static_cast<int>(a) + k);
                        s.domain->getNode(s.tags[a])->setTrialDisp(da);
                    }
                    s.element->update();
                    s.element->getTangentStiff();
                    s.element->getResistingForce();
                    s.element->getResistingForceIncInertia();
                    s.element->getMass();
                    s.element->getDampMatrix();
                    s.element->commitState();
                }
                EXPECT_EQ(allocationCount() - before, 0);
            }
}

namespace {
// Entry by entry to the bit (the kept quantities are formed by the same arithmetic as fresh ones).
void expectSameMatrix(const Matrix &A, const Matrix &B, const char *what) {
    ASSERT_EQ(A.noRows(), B.noRows()) << what;
    for (int i = 0; i < A.noRows(); i++)
        for (int j = 0; j < A.noCols(); j++)
            ASSERT_EQ(A(i, j), B(i, j)) << what << " (" << i << ", " << j << ")";
}
void expectSameVector(const Vector &a, const Vector &b, const char *what) {
    ASSERT_EQ(a.Size(), b.Size()) << what;
    for (int i = 0; i < a.Size(); i++)
        ASSERT_EQ(a(i), b(i)) << what << " entry " << i;
}

// A material value (word) of every point of the element changed through the element's parameter
// words; false for an element that offers no parameters.
bool setMaterialValue(Element &e, const char *word, double value) {
    Parameter p(1, nullptr, nullptr, 0);
    const char *words[] = {word};
    if (e.setParameter(words, 1, p) < 0)
        return false;
    p.update(value);
    return true;
}
}  // namespace

// An element that has formed (and kept) its geometry, mass and tangent gives, after one of its nodes
// moved through the node's coordinate parameter, what a fresh element on the moved geometry gives;
// after the material density changed through a parameter, the fresh element's mass.
TEST(SolidElementTest, KeptGeometryAndMassFollowNodesAndDensities) {
    for (const char *kind : allKinds) {
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial heavy(1, 1000.0, 0.3, 2.0);
        Specimen s = build(kind, heavy, false);
        impose(s, field(s, 1e-3));
        s.element->getTangentStiff();
        s.element->getMass();
        s.element->getResistingForce();
        const int direction = s.motionDirections[0];
        Information moved;
        moved.theDouble = s.x[1][direction] + 0.15;
        ASSERT_EQ(s.domain->getNode(2)->updateParameter(4 + direction, moved), 0);
        node2Shift = 0.15;
        Specimen fresh = build(kind, heavy, false);
        node2Shift = 0.0;
        const Vector u = field(fresh, 1e-3);
        s.element->revertToStart();  // the enhanced quadrilateral's parameters from 0, as in the fresh one
        impose(s, u);
        impose(fresh, u);
        expectSameMatrix(s.element->getTangentStiff(), Matrix(fresh.element->getTangentStiff()), "tangent");
        expectSameMatrix(s.element->getMass(), Matrix(fresh.element->getMass()), "mass");
        expectSameVector(s.element->getResistingForce(), Vector(fresh.element->getResistingForce()), "force");
        // a density of 3.5 in every material point, where the element offers material parameters
        if (!setMaterialValue(*s.element, "rho", 3.5))
            continue;
        ElasticIsotropicMaterial heavier(1, 1000.0, 0.3, 3.5);
        node2Shift = 0.15;
        Specimen denser = build(kind, heavier, false);
        node2Shift = 0.0;
        expectSameMatrix(s.element->getMass(), Matrix(denser.element->getMass()), "mass after the density changed");
    }
}

// The committed stiffness (what Rayleigh damping by betaKc alone acts with) is the tangent of the last
// commit also when the element keeps it between commits: after yield, after the material modulus
// changed through a parameter and after a node moved. (The enhanced quadrilateral forms its tangent
// again at the commit, one more local iteration on: the same to rounding.)
TEST(SolidElementTest, CommittedStiffnessIsTheTangentOfTheLastCommit) {
    for (const char *kind : allKinds) {
        SCOPED_TRACE(kind);
        J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
        Specimen s = build(kind, steel, false);
        s.element->setRayleighDampingFactors(0.0, 0.0, 0.0, 1.0);
        const Matrix elastic(s.element->getTangentStiff());
        auto commitAndCompare = [&](const char *what) {
            const Matrix atCommit(s.element->getTangentStiff());
            s.element->commitState();
            const Matrix &C = s.element->getDampMatrix();
            const double scale = maxAbs(atCommit);
            for (int i = 0; i < C.noRows(); i++)
                for (int j = 0; j < C.noCols(); j++)
                    ASSERT_NEAR(C(i, j), atCommit(i, j), 1e-9 * scale) << what << " (" << i << ", " << j << ")";
        };
        impose(s, field(s, 1e-5));
        commitAndCompare("elastic");
        impose(s, field(s, 0.02));
        commitAndCompare("after yield");
        EXPECT_GT(maxAbs(elastic), 1.2 * maxAbs(s.element->getDampMatrix()));
        // the elastic state again, then a stiffer material and a moved node
        ElasticIsotropicMaterial rubber(1, 1000.0, 0.3, 0.0);
        Specimen e = build(kind, rubber, false);
        e.element->setRayleighDampingFactors(0.0, 0.0, 0.0, 1.0);
        impose(e, field(e, 1e-3));
        e.element->commitState();
        const Matrix soft(e.element->getDampMatrix());
        if (setMaterialValue(*e.element, "E", 3000.0)) {
            e.element->update();
            e.element->commitState();
            const Matrix &stiffer = e.element->getDampMatrix();
            for (int i = 0; i < soft.noRows(); i++)
                for (int j = 0; j < soft.noCols(); j++)
                    ASSERT_NEAR(stiffer(i, j), 3.0 * soft(i, j), 1e-12 * maxAbs(soft)) << "modulus (" << i << ", " << j << ")";
        }
        const int direction = e.motionDirections[0];
        Information moved;
        moved.theDouble = e.x[1][direction] + 0.15;
        ASSERT_EQ(e.domain->getNode(2)->updateParameter(4 + direction, moved), 0);
        e.element->update();
        const Matrix atMoved(e.element->getTangentStiff());
        e.element->commitState();
        expectSameMatrix(e.element->getDampMatrix(), atMoved, "committed stiffness after the node moved");
    }
}

namespace {
// The field u with the same nodal trial velocities and accelerations on every specimen.
void setMotion(Specimen &s, const Vector &u) {
    impose(s, u);
    for (size_t a = 0; a < s.tags.size(); a++) {
        Vector v(s.ndf), acc(s.ndf);
        for (int i = 0; i < s.ndf; i++) {
            v(i) = 0.3 + 0.1 * i - 0.05 * a;
            acc(i) = -1.1 + 0.2 * a + 0.3 * i;
        }
        Node *n = s.domain->getNode(s.tags[a]);
        n->setTrialVel(v);
        n->setTrialAccel(acc);
    }
}

// The damped element's resisting force with inertia is that of the same element undamped (bare, in
// the same state) plus Element::getDampingForces, and its getDampMatrix is Element::getDampMatrix.
void expectTheElementsRayleighForms(Specimen &bare, Specimen &damped, const char *what) {
    SCOPED_TRACE(what);
    const Vector undamped(bare.element->getResistingForceIncInertia());
    const Vector damping(damped.element->getDampingForces());
    const Vector total(damped.element->getResistingForceIncInertia());
    for (int i = 0; i < total.Size(); i++)
        ASSERT_EQ(total(i), undamped(i) + damping(i)) << "entry " << i;
    const Matrix base(damped.element->Element::getDampMatrix());
    expectSameMatrix(damped.element->getDampMatrix(), base, "Rayleigh matrix");
}
}  // namespace

// The Rayleigh force and matrix the elements form in local storage are the Element's own, to the bit,
// with all four factors set and without the current-tangent term (which a plane quadrilateral keeps
// its matrix for). (The enhanced quadrilateral takes the Element's forms themselves; every force
// request of it iterates its enhanced parameters further, so two of its specimens agree only to the
// local tolerance.)
TEST(SolidElementTest, LocalRayleighFormsAreTheElementsToTheBit) {
    const double factors[][4] = {{0.3, 0.01, 0.02, 0.04}, {0.3, 0.0, 0.02, 0.04}, {0.3, 0.0, 0.0, 0.04}, {0.3, 0.0, 0.0, 0.0}};
    for (const char *kind : allKinds) {
        if (std::string(kind) == "enhancedQuad")
            continue;
        for (const double *f : factors) {
            SCOPED_TRACE(std::string(kind) + " betaK " + std::to_string(f[1]) + " betaK0 " + std::to_string(f[2]) +
                         " betaKc " + std::to_string(f[3]));
            J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0, 1.7);
            Specimen bare = build(kind, steel, false), damped = build(kind, steel, false);
            const Vector u = field(bare, 0.02);
            setMotion(bare, u);
            setMotion(damped, u);
            damped.element->setRayleighDampingFactors(f[0], f[1], f[2], f[3]);
            expectTheElementsRayleighForms(bare, damped, "formed");
        }
    }
}

// What an element keeps of its Rayleigh matrix between calls follows every input of it: other
// factors, another density, and a committed stiffness formed again at a commit past yield.
TEST(SolidElementTest, KeptRayleighFormsFollowFactorsDensityAndCommits) {
    for (const char *kind : allKinds) {
        if (std::string(kind) == "enhancedQuad")
            continue;
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial heavy(1, 1000.0, 0.3, 2.0);
        Specimen bare = build(kind, heavy, false), damped = build(kind, heavy, false);
        const Vector u = field(bare, 1e-3);
        setMotion(bare, u);
        setMotion(damped, u);
        damped.element->setRayleighDampingFactors(0.3, 0.0, 0.0, 0.04);
        expectTheElementsRayleighForms(bare, damped, "first");
        damped.element->setRayleighDampingFactors(0.5, 0.0, 0.02, 0.01);
        expectTheElementsRayleighForms(bare, damped, "other factors");
        if (setMaterialValue(*damped.element, "rho", 3.5)) {
            ASSERT_TRUE(setMaterialValue(*bare.element, "rho", 3.5));
            expectTheElementsRayleighForms(bare, damped, "another density");
        }

        J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0, 1.7);
        Specimen plainSteel = build(kind, steel, false), dampedSteel = build(kind, steel, false);
        dampedSteel.element->setRayleighDampingFactors(0.3, 0.0, 0.0, 0.04);
        for (double amplitude : {1e-5, 0.02}) {
            const Vector w = field(plainSteel, amplitude);
            for (Specimen *s : {&plainSteel, &dampedSteel}) {
                setMotion(*s, w);
                s->element->commitState();
            }
            expectTheElementsRayleighForms(plainSteel, dampedSteel, amplitude < 1e-3 ? "elastic commit" : "commit past yield");
        }
    }
}

// The plane quadrilaterals form the resisting force with inertia in one pass: it is, to the bit,
// their resisting force (edge pressure and the ground motion's inertia load included) plus the
// lumped mass times the nodes' accelerations; and the inertia load is -M r ag on the excited
// direction. Plane stress (the materials' states), plane strain (held states) and the space form.
TEST(SolidElementTest, PlaneQuadForceWithInertiaIsTheSumOfItsParts) {
    for (const char *kind : {"quad", "quadStrain", "quad3d"}) {
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial heavy(1, 1000.0, 0.3, 2.0);
        Specimen s = build(kind, heavy, false);
        setMotion(s, field(s, 1e-3));
        s.element->update();
        Information edge;
        edge.theDouble = 0.8;
        ASSERT_EQ(s.element->updateParameter(2, edge), 0);
        const Vector unloaded(s.element->getResistingForce());
        const int direction = s.motionDirections[0];
        Vector ag(1);
        ag(0) = 0.7;
        for (int tag : s.tags) {
            Node *n = s.domain->getNode(tag);
            n->setNumColR(1);
            n->setR(direction, 0, 1.0);
        }
        s.element->clearLoads();
        ASSERT_EQ(s.element->addInertiaLoadToUnbalance(ag), 0);
        const Vector loaded(s.element->getResistingForce());
        const Matrix M(s.element->getMass());
        const Vector total(s.element->getResistingForceIncInertia());
        for (size_t a = 0; a < s.tags.size(); a++) {
            const Vector &acc = s.domain->getNode(s.tags[a])->getTrialAccel();
            for (int i = 0; i < s.ndf; i++) {
                const int k = s.ndf * static_cast<int>(a) + i;
                ASSERT_EQ(total(k), loaded(k) + M(k, k) * acc(i)) << "entry " << k;
                const double inertia = i == direction ? M(k, k) * ag(0) : 0.0;
                ASSERT_NEAR(loaded(k), unloaded(k) + inertia, 1e-12 * (std::fabs(unloaded(k)) + 1.0)) << "entry " << k;
            }
        }
        // the inertia load is there: the excited direction carries rho V ag in all
        double sum = 0.0;
        for (size_t a = 0; a < s.tags.size(); a++)
            sum += loaded(s.ndf * static_cast<int>(a) + direction) - unloaded(s.ndf * static_cast<int>(a) + direction);
        EXPECT_NEAR(sum, 2.0 * s.measure * 0.7, 1e-10);
    }
}

// An update reaches the materials whenever their state may differ from that of the displacements
// of now: after a revert (the nodes still displaced) and after a material parameter changed, an
// update at the same displacements gives the force of a fresh element in that state; an update at
// unchanged displacements after a commit (a step's predictor) gives the force of the commit. (The
// enhanced quadrilateral iterates its parameters further at every request.)
TEST(SolidElementTest, UpdateAfterRevertOrParameterReachesTheMaterials) {
    for (const char *kind : allKinds) {
        if (std::string(kind) == "enhancedQuad")
            continue;
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial rubber(1, 1000.0, 0.3, 0.0);
        Specimen s = build(kind, rubber, false), fresh = build(kind, rubber, false);
        const Vector committed = field(s, 1e-3), displaced = field(s, 2e-3);
        impose(s, committed);
        s.element->commitState();
        const Vector atCommit(s.element->getResistingForce());
        s.element->update();
        expectSameVector(s.element->getResistingForce(), atCommit, "update at the committed displacements");
        impose(s, displaced);
        s.element->revertToLastCommit();
        s.element->update();
        impose(fresh, displaced);
        expectSameVector(s.element->getResistingForce(), Vector(fresh.element->getResistingForce()),
                         "updated after the revert");
        if (!setMaterialValue(*s.element, "E", 3000.0))
            continue;
        ASSERT_TRUE(setMaterialValue(*fresh.element, "E", 3000.0));
        s.element->update();
        fresh.element->revertToStart();
        impose(fresh, displaced);
        expectSameVector(s.element->getResistingForce(), Vector(fresh.element->getResistingForce()),
                         "updated after the modulus changed");
    }
}

// An element that forms the transient tangent cK K + cC C + cM M in one pass gives what FE_Element
// sums from getTangentStiff, getDampMatrix and getMass (a term only for a factor that is not 0), to
// the bit, for Newmark's factors, with a factor of 0 and with a negative one; with mass-only,
// committed-stiffness and current-tangent damping (the last one the quadrilateral leaves to the sum).
TEST(SolidElementTest, TransientTangentInOnePassIsTheSumOfTheThree) {
    const double factors[][3] = {{1.0, 200.0, 40000.0}, {0.0, 200.0, 40000.0}, {1.0, 0.0, 40000.0},
                                 {1.0, 200.0, 0.0},     {-0.5, 3.0, 1.0}};
    const double damping[][4] = {{0.3, 0.0, 0.0, 0.0}, {0.3, 0.0, 0.02, 0.04}, {0.3, 0.01, 0.0, 0.0}};
    int formed = 0;
    for (const char *kind : allKinds)
        for (const double *r : damping) {
            SCOPED_TRACE(std::string(kind) + " betaK " + std::to_string(r[1]));
            ElasticIsotropicMaterial heavy(1, 1000.0, 0.3, 2.0);
            Specimen s = build(kind, heavy, false);
            s.element->setRayleighDampingFactors(r[0], r[1], r[2], r[3]);
            impose(s, field(s, 1e-3));
            s.element->commitState();
            const int n = s.element->getDofCount();
            for (const double *f : factors) {
                Matrix T(n, n);
                if (!s.element->formTransientTangent(f[0], f[1], f[2], T))
                    continue;
                formed++;
                Matrix sum(n, n);
                if (f[0] != 0.0)
                    sum.addMatrix(1.0, s.element->getTangentStiff(), f[0]);
                if (f[1] != 0.0)
                    sum.addMatrix(1.0, s.element->getDampMatrix(), f[1]);
                if (f[2] != 0.0)
                    sum.addMatrix(1.0, s.element->getMass(), f[2]);
                expectSameMatrix(T, sum, "one pass against the sum");
            }
        }
    EXPECT_GT(formed, 0);  // the plane quadrilaterals form it
}

namespace {
// A plane-strain elastic material of another class: a quadrilateral leaves its state in it and asks
// it through its calls, which run the same arithmetic.
class OwnStatePlaneStrain : public ElasticIsotropicPlaneStrain2D {
  public:
    using ElasticIsotropicPlaneStrain2D::ElasticIsotropicPlaneStrain2D;
    NDMaterial *getCopy(const char *) override { return new OwnStatePlaneStrain(getTag(), getE(), getNu(), getRho()); }
};
}  // namespace

// The plane-strain quadrilateral that holds its elastic point states itself (and sets, reads and
// commits them in its own loops) gives, to the bit, what it gives with materials that keep their
// states: through trials, commits, a revert, a modulus changed through a parameter and a received
// record; and its materials, asked themselves, answer from the states it holds.
TEST(SolidElementTest, HeldPointStatesGiveTheMaterialsResults) {
    ElasticIsotropicMaterial proto(1, 1000.0, 0.3, 2.0);
    OwnStatePlaneStrain ownProto(1, 1000.0, 0.3, 2.0);
    Specimen held = build("quadStrain", proto, false), own = build("quadStrain", ownProto, false);
    auto &heldQuad = static_cast<FourNodeQuad &>(*held.element);
    auto &ownQuad = static_cast<FourNodeQuad &>(*own.element);
    for (Specimen *s : {&held, &own})
        s->element->setRayleighDampingFactors(0.3, 0.0, 0.0, 0.04);
    auto expectSame = [&](const char *what) {
        SCOPED_TRACE(what);
        expectSameVector(held.element->getResistingForce(), Vector(own.element->getResistingForce()), "force");
        expectSameVector(held.element->getResistingForceIncInertia(), Vector(own.element->getResistingForceIncInertia()),
                         "force with inertia");
        expectSameMatrix(held.element->getTangentStiff(), Matrix(own.element->getTangentStiff()), "tangent");
        expectSameMatrix(held.element->getDampMatrix(), Matrix(own.element->getDampMatrix()), "damping");
        for (int i = 0; i < 4; i++) {
            expectSameVector(heldQuad.getMaterial(i)->getStrain(), Vector(ownQuad.getMaterial(i)->getStrain()), "strain");
            expectSameVector(heldQuad.getMaterial(i)->getStress(), Vector(ownQuad.getMaterial(i)->getStress()), "stress");
        }
    };
    const Vector u1 = field(held, 1e-3), u2 = field(held, 2.5e-3);
    for (Specimen *s : {&held, &own})
        setMotion(*s, u1);
    expectSame("first trial");
    for (Specimen *s : {&held, &own}) {
        s->element->commitState();
        impose(*s, u2);
    }
    expectSame("after a commit, another trial");
    for (Specimen *s : {&held, &own})
        s->element->revertToLastCommit();
    expectSame("reverted");
    for (Specimen *s : {&held, &own}) {
        ASSERT_TRUE(setMaterialValue(*s->element, "E", 3000.0));
        s->element->update();
        s->element->commitState();
    }
    expectSame("stiffer, committed");
    // a record of the held element's materials received into the other's: the same states again
    for (int i = 0; i < 4; i++) {
        ByteChannel bytes;
        FEM_ObjectBrokerAllClasses broker;
        ASSERT_GE(heldQuad.getMaterial(i)->sendSelf(0, bytes), 0);
        ASSERT_GE(ownQuad.getMaterial(i)->recvSelf(0, bytes, broker), 0);
    }
    expectSame("received");
}

// Hand values on the unit square (rho = 3): the plain quadrilateral lumps rho t / 4 on the diagonal,
// the enhanced one is consistent, rho/9 on the diagonal, rho/18 between the ends of an edge and rho/36
// across a diagonal, in each direction and without coupling between the directions.
TEST(SolidElementTest, UnitSquareMassEntries) {
    const double rho = 3.0;
    ElasticIsotropicMaterial heavy(1, 1000.0, 0.25, rho);
    for (bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced ? "enhancedQuad" : "quad");
        Domain domain;
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 1.0, 0.0));
        domain.addNode(new Node(3, 2, 1.0, 1.0));
        domain.addNode(new Node(4, 2, 0.0, 1.0));
        Element *e = enhanced ? static_cast<Element *>(new EnhancedQuad(1, 1, 2, 3, 4, heavy, "PlaneStress"))
                              : static_cast<Element *>(new FourNodeQuad(1, 1, 2, 3, 4, heavy, "PlaneStress", 0.5));
        ASSERT_TRUE(domain.addElement(e));
        const Matrix &M = e->getMass();
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++)
                for (int d = 0; d < 2; d++)
                    for (int f = 0; f < 2; f++) {
                        double expected = 0.0;
                        if (d == f) {
                            const int gap = (a - b + 4) % 4;
                            if (!enhanced)
                                expected = a == b ? rho * 0.5 / 4 : 0.0;
                            else
                                expected = gap == 0 ? rho / 9 : (gap == 2 ? rho / 36 : rho / 18);
                        }
                        EXPECT_NEAR(M(2 * a + d, 2 * b + f), expected, 1e-14) << a << " " << b << " " << d << f;
                    }
    }
}

// Elements collapsed onto a line (the plane ones) or a plane (the bricks): the creation check
// refuses them on det J = 0, and the shape derivatives formed on the way divide by nothing (no
// 1 / 0, no 0 / 0).
TEST(SolidElementBadInput, CollapsedGeometryIsRefusedWithoutInvalidOperations) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 0.0);
    for (const std::string kind : {"quad", "Tri31", "enhancedQuad", "bbarQuad", "stdBrick", "bbarBrick"}) {
        SCOPED_TRACE(kind);
        Domain d;
        std::unique_ptr<Element> e;
        if (kind == "stdBrick" || kind == "bbarBrick") {
            for (int a = 0; a < 8; a++)  // the unit square twice, at z = 0
                ASSERT_TRUE(d.addNode(new Node(a + 1, 3, cubeCorners[a][0], cubeCorners[a][1], 0.0)));
            const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
            e.reset(kind == "stdBrick" ? static_cast<Element *>(new Brick(1, tags, m)) : new BbarBrick(1, tags, m));
        } else {
            for (int a = 0; a < 4; a++)  // four points on the x axis
                ASSERT_TRUE(d.addNode(new Node(a + 1, 2, double(a), 0.0)));
            if (kind == "quad")
                e.reset(new FourNodeQuad(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0));
            else if (kind == "Tri31")
                e.reset(new Tri31(1, 1, 2, 3, m, "PlaneStrain", 1.0));
            else if (kind == "enhancedQuad")
                e.reset(new EnhancedQuad(1, 1, 2, 3, 4, m, "PlaneStrain"));
            else
                e.reset(new ConstantPressureVolumeQuad(1, 1, 2, 3, 4, m));
        }
        FloatingPointFlags flags;
        EXPECT_EQ(e->checkSetDomain(&d), -1);
        EXPECT_EQ(flags.raised(FE_INVALID | FE_DIVBYZERO), "");
    }
}
