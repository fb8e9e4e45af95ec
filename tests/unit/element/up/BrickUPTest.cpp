// The u-p brick on a distorted hexahedron: pressure rows and columns of K are zero, the
// compressibility block sums to -V/bulk and the solid mass to rho V per direction, M and C are
// symmetric, the coupling columns sum to zero over the nodes, a uniform pressure against u = x gives
// -V, "vPerm" sets ky and kz together, and nothing is allocated once warmed up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/up/BrickUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {
// the affine image of the unit cube, x = A xi: volume det A
const double A[3][3] = {{2.0, 0.3, 0.1}, {0.2, 1.5, 0.2}, {0.1, -0.1, 1.2}};
const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    BrickUP *element = nullptr;
    double x[8][3];
};

Specimen build(double bulk, double rho, double k) {
    Specimen s;
    int tags[8];
    for (int a = 0; a < 8; a++) {
        for (int i = 0; i < 3; i++)
            s.x[a][i] = A[i][0] * cube[a][0] + A[i][1] * cube[a][1] + A[i][2] * cube[a][2];
        s.domain->addNode(new Node(a + 1, 4, s.x[a][0], s.x[a][1], s.x[a][2]));
        tags[a] = a + 1;
    }
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, rho);
    s.element = new BrickUP(1, tags, m, bulk, 1.0, k, k, k);
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}
double volume() {
    return A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) - A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
           A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
}
}  // namespace

TEST(BrickUPTest, MatrixBlocks) {
    const double bulk = 2.0e6, rho = 1.8, V = volume();
    Specimen s = build(bulk, rho, 1e-3);
    Matrix K(s.element->getTangentStiff());
    Matrix M(s.element->getMass());
    Matrix C(s.element->getDampMatrix());
    double sp = 0.0, sm[3] = {0, 0, 0}, work = 0.0;
    for (int a = 0; a < 8; a++) {
        for (int j = 0; j < 32; j++) {
            EXPECT_EQ(K(4 * a + 3, j), 0.0);
            EXPECT_EQ(K(j, 4 * a + 3), 0.0);
        }
        for (int b = 0; b < 8; b++) {
            sp += M(4 * a + 3, 4 * b + 3);
            for (int i = 0; i < 3; i++)
                sm[i] += M(4 * a + i, 4 * b + i);
            work += s.x[a][0] * C(4 * a, 4 * b + 3);
        }
    }
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++) {
            EXPECT_NEAR(M(i, j), M(j, i), 1e-14);
            EXPECT_NEAR(C(i, j), C(j, i), 1e-14);
        }
    EXPECT_NEAR(sp, -V / bulk, 1e-12 * V / bulk);
    for (double m : sm)
        EXPECT_NEAR(m, rho * V, 1e-12);
    EXPECT_NEAR(work, -V, 1e-12);
    for (int b = 0; b < 8; b++)
        for (int i = 0; i < 3; i++) {
            double sum = 0.0;
            for (int a = 0; a < 8; a++)
                sum += C(4 * a + i, 4 * b + 3);
            EXPECT_NEAR(sum, 0.0, 1e-12);
        }
}

TEST(BrickUPTest, VerticalPermeabilitySetsBothOtherAxes) {
    Specimen s = build(2.0e6, 0.0, 1e-3);
    Matrix before(s.element->getDampMatrix());
    Information info;
    info.theDouble = 0.0;
    EXPECT_EQ(s.element->updateParameter(4, info), 0);
    EXPECT_EQ(s.element->updateParameter(3, info), 0);
    const Matrix &after = s.element->getDampMatrix();
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            EXPECT_EQ(after(4 * a + 3, 4 * b + 3), 0.0);
    EXPECT_NE(before(3, 3), 0.0);
}

TEST(BrickUPTest, StateDeterminationAllocatesNothingAfterWarmUp) {
    Specimen s = build(2.2e6, 2.0, 1e-4);
    auto pass = [&s]() {
        s.element->update();
        s.element->getResistingForceIncInertia();
        s.element->getTangentStiff();
        s.element->getDampMatrix();
        s.element->getMass();
        s.element->commitState();
    };
    pass();
    const long before = allocationCount();
    for (int i = 0; i < 5; i++)
        pass();
    EXPECT_EQ(allocationCount() - before, 0);
}
