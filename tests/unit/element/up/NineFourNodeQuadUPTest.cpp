// The nine-four node u-p quadrilateral on a distorted element (straight edges, mid-side nodes at
// the edge midpoints, the centre at the corner mean): pressure rows and columns of K are zero, the
// compressibility block sums to -A/bulk and the solid mass to rho A, M and C are symmetric, a
// uniform pressure against u = x gives -A, the tangent is the derivative of the force, and nothing
// is allocated once warmed up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {
// The corners run counter-clockwise, which the area formula below needs to come out positive; no
// two sides are parallel to both axes or equal, so the mapping is not a plain rectangle.
const double corner[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};

// The domain sits on the heap, so the raw element pointer stays usable when a Specimen is moved
// out of build; the tests never delete the element themselves.
struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    NineFourNodeQuadUP *element = nullptr;
    double xy[9][2];
};
Specimen build(NDMaterial &m) {
    Specimen s;
    for (int a = 0; a < 4; a++) {
        s.xy[a][0] = corner[a][0];
        s.xy[a][1] = corner[a][1];
        // Mid-side node 4 + a lies between corners a and a + 1, the modulo closing the loop: node
        // 4 is at (1.0, 0.1), and node 7, between corners 3 and 0, at (-0.05, 0.65).
        s.xy[4 + a][0] = 0.5 * (corner[a][0] + corner[(a + 1) % 4][0]);
        s.xy[4 + a][1] = 0.5 * (corner[a][1] + corner[(a + 1) % 4][1]);
    }
    s.xy[8][0] = 0.25 * (corner[0][0] + corner[1][0] + corner[2][0] + corner[3][0]);
    s.xy[8][1] = 0.25 * (corner[0][1] + corner[1][1] + corner[2][1] + corner[3][1]);
    int tags[9];
    for (int a = 0; a < 9; a++) {
        // Corners carry two displacements and a pressure, the other five nodes displacements only:
        // 4 * 3 + 5 * 2 = 22 element rows.
        s.domain->addNode(new Node(a + 1, a < 4 ? 3 : 2, s.xy[a][0], s.xy[a][1]));
        tags[a] = a + 1;
    }
    s.element = new NineFourNodeQuadUP(1, tags, m, "PlaneStrain", 1.0, 2.0e6, 1.0, 1e-3, 2e-3);
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}
// First displacement row of node a: corners start at 0, 3, 6, 9, the rest at 12, 14, ..., 20. A
// corner's pressure row is index(a) + 2.
int index(int a) { return a < 4 ? 3 * a : 2 * a + 4; }
// The shoelace sum over the corners is the whole area because the edges are straight; here it
// gives 0.5 * (2.76 + 3.02) = 2.89.
double area() {
    double A = 0.0;
    for (int a = 0; a < 4; a++)
        A += 0.5 * (corner[a][0] * corner[(a + 1) % 4][1] - corner[(a + 1) % 4][0] * corner[a][1]);
    return A;
}
void setDisplacements(Specimen &s, const double u[22]) {
    for (int a = 0; a < 9; a++) {
        // The vector must match the node's dof count. Pressure entries of u are not passed on.
        Vector d(a < 4 ? 3 : 2);
        d(0) = u[index(a)];
        d(1) = u[index(a) + 1];
        s.domain->getNode(a + 1)->setTrialDisp(d);
    }
    s.element->update();
}
}  // namespace

TEST(NineFourNodeQuadUPTest, MatrixBlocks) {
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 1.8);
    Specimen s = build(m);
    const double A = area();
    Matrix K(s.element->getTangentStiff()), M(s.element->getMass()), C(s.element->getDampMatrix());
    for (int b = 0; b < 4; b++)
        for (int j = 0; j < 22; j++) {
            EXPECT_EQ(K(3 * b + 2, j), 0.0);
            EXPECT_EQ(K(j, 3 * b + 2), 0.0);
        }
    double sp = 0.0, sx = 0.0, work = 0.0;
    for (int a = 0; a < 9; a++)
        for (int b = 0; b < 9; b++) {
            // Shape functions sum to one, so adding all x-x entries leaves density times area, 1.8
            // * 2.89 = 5.202.
            sx += M(index(a), index(b));
            if (b < 4)
                work += s.xy[a][0] * C(index(a), 3 * b + 2);
            if (a < 4 && b < 4)
                sp += M(3 * a + 2, 3 * b + 2);
        }
    EXPECT_NEAR(sx, 1.8 * A, 1e-12);
    // The expected value is only about -1.4e-6, so the tolerance is scaled by it.
    EXPECT_NEAR(sp, -A / 2.0e6, 1e-12 * A / 2.0e6);
    EXPECT_NEAR(work, -A, 1e-12);
    for (int i = 0; i < 22; i++)
        for (int j = 0; j < 22; j++) {
            EXPECT_NEAR(M(i, j), M(j, i), 1e-14);
            EXPECT_NEAR(C(i, j), C(j, i), 1e-14);
        }
}

TEST(NineFourNodeQuadUPTest, TangentIsTheDerivativeOfTheForceAndNothingIsAllocated) {
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, 0.0);
    Specimen s = build(m);
    double u[22] = {};
    for (int a = 0; a < 9; a++) {
        u[index(a)] = 1e-3 * std::sin(1.0 + a);
        u[index(a) + 1] = 1e-3 * std::cos(2.0 + a);
    }
    setDisplacements(s, u);
    Matrix K(s.element->getTangentStiff());
    const double h = 1e-7;
    for (int a = 0; a < 9; a++)
        for (int d = 0; d < 2; d++) {
            // Only the 18 displacement columns are differenced; pressure columns are skipped.
            const int j = index(a) + d;
            double up[22], um[22];
            for (int i = 0; i < 22; i++)
                up[i] = um[i] = u[i];
            up[j] += h;
            um[j] -= h;
            setDisplacements(s, up);
            // Copied, so that the force at the plus step outlives the evaluation at the minus
            // step.
            Vector fp(s.element->getResistingForce());
            setDisplacements(s, um);
            Vector fm(s.element->getResistingForce());
            for (int i = 0; i < 22; i++)
                EXPECT_NEAR(K(i, j), (fp(i) - fm(i)) / (2 * h), 1e-4 * (1.0 + std::fabs(K(i, j)))) << i << "," << j;
        }
    // The loop leaves the nodes at the last minus step, so the base state is restored before the
    // passes that commit.
    setDisplacements(s, u);
    auto pass = [&s]() {
        s.element->update();
        s.element->getResistingForceIncInertia();
        s.element->getTangentStiff();
        s.element->getDampMatrix();
        s.element->getMass();
        s.element->commitState();
    };
    // This pass absorbs any first-use allocations; the counter is read only after it.
    pass();
    const long before = allocationCount();
    for (int i = 0; i < 5; i++)
        pass();
    EXPECT_EQ(allocationCount() - before, 0);
}
