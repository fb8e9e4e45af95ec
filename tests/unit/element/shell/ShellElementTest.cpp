// ShellMITC4 and ShellNL on distorted, warped and curved elements in a tilted plane: the tangent is the
// derivative of the resisting force (also after yield of a J2 plate-fiber section), rigid-body motions
// strain nothing, the mass carries rho h A in each translation, the drilling penalty is the smallest
// membrane eigenvalue, the initial stiffness is kept, and the state determination allocates nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellNL.h"
#include "material/nd/J2Plasticity.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/ElasticPlateSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

namespace {
// the corners of the flat element in its own plane
const double planar[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
// rotation about x by 30 degrees, then about z by 20 degrees: every element is turned into a tilted plane
const double ca = std::cos(0.5235987755982988), sa = std::sin(0.5235987755982988);
const double cb = std::cos(0.3490658503988659), sb = std::sin(0.3490658503988659);
const double Q[3][3] = {{cb, -sb * ca, sb * sa}, {sb, cb * ca, -cb * sa}, {0.0, sa, ca}};

// Flat: the distorted quadrilateral above, the nine-node centre a little off the mean in the plane.
// Warped: the unit square with its corners 0.02 above and below the plane in turn (four nodes), or
// with its midside and centre nodes raised 0.02 (nine nodes).
// Cylinder: a skewed patch of the cylinder of radius 2 about x, (x, phi) -> (x, 2 sin phi, 2 cos phi),
// its corners off one plane too.
enum class Shape { Flat, Warped, Cylinder };

const char *shapeName(Shape shape) {
    return shape == Shape::Flat ? "flat" : shape == Shape::Warped ? "warped" : "cylinder";
}

// nodes 1-4 the corners, 5-8 the midsides 1-2, 2-3, 3-4, 4-1, 9 the centre, in the element's own axes
void shapeNodes(Shape shape, double p[9][3]) {
    const int mids[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    if (shape == Shape::Flat) {
        for (int a = 0; a < 4; a++) {
            p[a][0] = planar[a][0];
            p[a][1] = planar[a][1];
        }
        for (int m = 0; m < 4; m++)
            for (int i = 0; i < 2; i++)
                p[4 + m][i] = 0.5 * (p[mids[m][0]][i] + p[mids[m][1]][i]);
        p[8][0] = 0.25 * (planar[0][0] + planar[1][0] + planar[2][0] + planar[3][0]) + 0.05;
        p[8][1] = 0.25 * (planar[0][1] + planar[1][1] + planar[2][1] + planar[3][1]) - 0.03;
        for (int a = 0; a < 9; a++)
            p[a][2] = 0.0;
    } else if (shape == Shape::Warped) {
        const double square[9][2] = {{0, 0},   {1, 0},   {1, 1},   {0, 1},    {0.5, 0},
                                     {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0.5}};
        for (int a = 0; a < 9; a++) {
            p[a][0] = square[a][0];
            p[a][1] = square[a][1];
            p[a][2] = 0.02;
        }
        for (int a = 0; a < 4; a++)
            p[a][2] = a % 2 == 0 ? 0.02 : -0.02;
    } else {
        const double corners[4][2] = {{0.0, 0.0}, {1.0, 0.1}, {1.1, 0.6}, {0.1, 0.45}};
        double q[9][2];
        for (int a = 0; a < 4; a++) {
            q[a][0] = corners[a][0];
            q[a][1] = corners[a][1];
        }
        for (int m = 0; m < 4; m++)
            for (int i = 0; i < 2; i++)
                q[4 + m][i] = 0.5 * (q[mids[m][0]][i] + q[mids[m][1]][i]);
        for (int i = 0; i < 2; i++)
            q[8][i] = 0.25 * (q[0][i] + q[1][i] + q[2][i] + q[3][i]);
        for (int a = 0; a < 9; a++) {
            p[a][0] = q[a][0];
            p[a][1] = 2.0 * std::sin(q[a][1]);
            p[a][2] = 2.0 * std::cos(q[a][1]) - 2.0;
        }
    }
}

struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
    int numNodes = 4;
    int dofs = 24;
    double x[9][3];
};

// four nodes or nine of a shape, turned into the tilted plane
void build(Specimen &s, SectionForceDeformation &section, int numNodes = 4, Shape shape = Shape::Flat) {
    s.numNodes = numNodes;
    s.dofs = 6 * numNodes;
    double p[9][3];
    shapeNodes(shape, p);
    for (int a = 0; a < numNodes; a++) {
        for (int i = 0; i < 3; i++)
            s.x[a][i] = Q[i][0] * p[a][0] + Q[i][1] * p[a][1] + Q[i][2] * p[a][2];
        ASSERT_TRUE(s.domain->addNode(new Node(a + 1, 6, s.x[a][0], s.x[a][1], s.x[a][2])));
    }
    if (numNodes == 4) {
        ShellMITC4 *e = new ShellMITC4(1, 1, 2, 3, 4, section);
        ASSERT_TRUE(e->hasSections());
        ASSERT_EQ(e->checkSetDomain(s.domain.get()), 0);
        s.element = e;
    } else {
        const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        ShellNL *e = new ShellNL(1, tags, section);
        ASSERT_TRUE(e->hasSections());
        ASSERT_EQ(e->checkSetDomain(s.domain.get()), 0);
        s.element = e;
    }
    ASSERT_TRUE(s.domain->addElement(s.element));
}

void impose(Specimen &s, const Vector &u) {
    for (int a = 0; a < s.numNodes; a++) {
        Vector d(6);
        for (int i = 0; i < 6; i++)
            d(i) = u(6 * a + i);
        s.domain->getNode(a + 1)->setTrialDisp(d);
    }
    s.element->update();
}

// membrane, bending and shear all strained, with a non-linear wobble
Vector field(const Specimen &s, double amp) {
    Vector u(s.dofs);
    for (int a = 0; a < s.numNodes; a++)
        for (int i = 0; i < 6; i++)
            u(6 * a + i) = amp * (0.3 * s.x[a][0] - 0.2 * s.x[a][1] + 0.5 * s.x[a][2] * (i % 3 == 1 ? 1.0 : -0.4) +
                                  0.2 * std::sin(1.0 + 2.0 * a + 0.7 * i));
    return u;
}

double maxAbs(const Matrix &K) {
    double m = 0.0;
    for (int i = 0; i < K.noRows(); i++)
        for (int j = 0; j < K.noCols(); j++)
            m = std::fmax(m, std::fabs(K(i, j)));
    return m;
}
}  // namespace

TEST(ShellElementTest, TangentIsTheDerivativeOfTheResistingForce) {
    ElasticMembranePlateSection elastic(1, 1.092e7, 0.3, 0.01);
    // K = 1000, G = 600, yield 1 saturating to 1.5, hardening 50, through 0.1
    J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
    MembranePlateFiberSection plastic(3, 0.1, steel);
    for (Shape shape : {Shape::Flat, Shape::Warped, Shape::Cylinder})
    for (int numNodes : {4, 9})
    for (SectionForceDeformation *section : {static_cast<SectionForceDeformation *>(&elastic),
                                             static_cast<SectionForceDeformation *>(&plastic)}) {
        SCOPED_TRACE(std::string(shapeName(shape)) + ", " + std::to_string(numNodes) + " nodes, section " +
                     std::to_string(section->getTag()));
        Specimen s;
        build(s, *section, numNodes, shape);
        const int n = s.dofs;
        const double elasticScale = maxAbs(s.element->getInitialStiff());
        const Vector u = field(s, section == &plastic ? 0.05 : 1e-3);
        impose(s, u);
        const Matrix K = s.element->getTangentStiff();
        const double scale = maxAbs(K);
        if (section == &plastic)
            EXPECT_GT(elasticScale, 1.2 * scale);  // yielded
        // the J2 plate-fiber law's own tangent matches its stress derivative to about 3e-5 (the sigma33 = 0
        // condensation is iterated); the element adds nothing to that
        const double tol = section == &plastic ? 1e-4 : 1e-6;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                ASSERT_NEAR(K(i, j), K(j, i), 1e-10 * scale);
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
                ASSERT_NEAR(K(i, j), (Pp(i) - Pm(i)) / (2 * h), tol * scale) << "row " << i << " column " << j;
        }
    }
}

// u = t + w x X, r = w for each of the six infinitesimal rigid motions of amplitude theta: the
// resisting force and K0 u vanish to 1e-12 E t theta on flat, warped and curved elements (a warped
// element whose strains ignore its nodes' offsets from its plane carries 1e-2 E t theta and more).
TEST(ShellElementTest, RigidBodyMotionsAreForceFree) {
    const double E = 1.092e7, t = 0.01, theta = 1e-3;
    ElasticMembranePlateSection elastic(1, E, 0.3, t);
    const double scale = E * t * theta;
    for (Shape shape : {Shape::Flat, Shape::Warped, Shape::Cylinder})
    for (int numNodes : {4, 9}) {
        SCOPED_TRACE(std::string(shapeName(shape)) + ", " + std::to_string(numNodes) + " nodes");
        Specimen s;
        build(s, elastic, numNodes, shape);
        const Matrix &K0 = s.element->getInitialStiff();
        for (int mode = 0; mode < 6; mode++) {
            Vector u(s.dofs);
            for (int a = 0; a < s.numNodes; a++) {
                if (mode < 3) {
                    u(6 * a + mode) = theta;
                    continue;
                }
                double w[3] = {0, 0, 0};
                w[mode - 3] = theta;
                const double *X = s.x[a];
                u(6 * a + 0) = w[1] * X[2] - w[2] * X[1];
                u(6 * a + 1) = w[2] * X[0] - w[0] * X[2];
                u(6 * a + 2) = w[0] * X[1] - w[1] * X[0];
                for (int i = 0; i < 3; i++)
                    u(6 * a + 3 + i) = w[i];
            }
            impose(s, u);
            const Vector &P = s.element->getResistingForce();
            double force = 0.0, initial = 0.0;
            for (int i = 0; i < s.dofs; i++) {
                double k0u = 0.0;
                for (int j = 0; j < s.dofs; j++)
                    k0u += K0(i, j) * u(j);
                force = std::fmax(force, std::fabs(P(i)));
                initial = std::fmax(initial, std::fabs(k0u));
            }
            EXPECT_LT(force / scale, 1e-12) << "mode " << mode << ": the largest force over E t theta";
            EXPECT_LT(initial / scale, 1e-12) << "mode " << mode << ": the largest entry of K0 u over E t theta";
        }
        // and a deformation is not lost on the way
        impose(s, field(s, theta));
        EXPECT_GT(s.element->getResistingForce().Norm(), 1e-3 * scale);
    }
}

TEST(ShellElementTest, MassDrillingAndInitialStiffness) {
    // rho 100 over h 0.01: 1 per unit area; membrane eigenvalues C (1 + nu), C (1 - nu) and G h = 42000
    ElasticMembranePlateSection elastic(1, 1.092e7, 0.3, 0.01, 100.0);
    for (int numNodes : {4, 9}) {
    SCOPED_TRACE(numNodes);
    Specimen s;
    build(s, elastic, numNodes);
    const double drill = numNodes == 4 ? static_cast<ShellMITC4 *>(s.element)->getDrillStiffness()
                                       : static_cast<ShellNL *>(s.element)->getDrillStiffness();
    EXPECT_NEAR(drill, 42000.0, 1e-6);
    double area = 0.0;
    for (int a = 0; a < 4; a++)
        area += planar[a][0] * planar[(a + 1) % 4][1] - planar[(a + 1) % 4][0] * planar[a][1];
    area *= 0.5;
    const Matrix &M = s.element->getMass();
    for (int d = 0; d < 6; d++)
        for (int e = 0; e < 6; e++) {
            double sum = 0.0;
            for (int a = 0; a < s.numNodes; a++)
                for (int b = 0; b < s.numNodes; b++)
                    sum += M(6 * a + d, 6 * b + e);
            EXPECT_NEAR(sum, d == e && d < 3 ? area : 0.0, 1e-12) << d << " " << e;
        }
    const Matrix K0 = s.element->getInitialStiff();
    impose(s, field(s, 1.0));
    s.element->getTangentStiff();
    const Matrix &again = s.element->getInitialStiff();
    for (int i = 0; i < s.dofs; i++)
        for (int j = 0; j < s.dofs; j++)
            ASSERT_EQ(K0(i, j), again(i, j));
    }
}

TEST(ShellElementTest, StateDeterminationDoesNotAllocate) {
    ElasticMembranePlateSection elastic(1, 1.092e7, 0.3, 0.01, 100.0);
    J2Plasticity steel(2, 0, 1000.0, 600.0, 1.0, 1.5, 10.0, 50.0);
    MembranePlateFiberSection plastic(3, 0.1, steel);
    for (Shape shape : {Shape::Flat, Shape::Warped})
    for (int numNodes : {4, 9})
    for (SectionForceDeformation *section : {static_cast<SectionForceDeformation *>(&elastic),
                                             static_cast<SectionForceDeformation *>(&plastic)}) {
        SCOPED_TRACE(std::string(shapeName(shape)) + ", " + std::to_string(numNodes) + " nodes, section " +
                     std::to_string(section->getTag()));
        Specimen s;
        build(s, *section, numNodes, shape);
        impose(s, field(s, 0.05));
        s.element->getTangentStiff();
        s.element->getResistingForce();
        s.element->getResistingForceIncInertia();
        s.element->getMass();
        s.element->commitState();
        const long before = allocationCount();
        for (int i = 0; i < 3; i++) {
            s.element->update();
            s.element->getTangentStiff();
            s.element->getResistingForce();
            s.element->getResistingForceIncInertia();
            s.element->getMass();
        }
        EXPECT_EQ(allocationCount() - before, 0);
    }
}

// Creation refusals: a node without six DOFs, collinear corners, a dart with det J < 0, a section of
// order 5; an element outside any domain answers its operations without touching missing nodes.
TEST(ShellElementTest, BadInputCreationChecks) {
    ElasticMembranePlateSection elastic(1, 1.092e7, 0.3, 0.01);
    {
        Domain domain;
        domain.addNode(new Node(1, 3, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, 1.0, 0.0, 0.0));
        domain.addNode(new Node(3, 6, 1.0, 1.0, 0.0));
        domain.addNode(new Node(4, 6, 0.0, 1.0, 0.0));
        ShellMITC4 e(1, 1, 2, 3, 4, elastic);
        EXPECT_EQ(e.checkSetDomain(&domain), -1);
    }
    {
        Domain domain;
        const double x[5][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0.1, 0.1}};
        for (int a = 0; a < 5; a++)
            domain.addNode(new Node(a + 1, 6, x[a][0], x[a][1], 0.0));
        domain.addNode(new Node(6, 6, 0.0, 1.0, 0.0));
        ShellMITC4 line(1, 1, 2, 3, 4, elastic);
        EXPECT_EQ(line.checkSetDomain(&domain), -1);
        ShellMITC4 dart(2, 1, 2, 5, 6, elastic);
        EXPECT_EQ(dart.checkSetDomain(&domain), -1);
    }
    ElasticPlateSection plate(2, 1.092e7, 0.3, 0.01);
    ShellMITC4 wrong(3, 1, 2, 3, 4, plate);
    EXPECT_FALSE(wrong.hasSections());
    const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ShellNL loose(4, tags, elastic);
    EXPECT_EQ(loose.update(), -1);
    EXPECT_EQ(loose.getTangentStiff().noRows(), 54);
    EXPECT_EQ(loose.getInitialStiff()(0, 0), 0.0);
}
