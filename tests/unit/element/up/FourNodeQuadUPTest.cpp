// The u-p quadrilateral's matrices on the unit square (t = 1, dV = 1/4 at each point) and on a
// distorted quadrilateral: pressure rows and columns of K are zero, the compressibility block sums
// to -A/Kf, the mass carries rho A in each direction, M and C are symmetric, the permeability block
// of the square is -k/6 [4 -1 -2 -1; ...], the coupling columns sum to zero (div of a constant), and
// the state determination allocates nothing once warmed up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/up/FourNodeQuadUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {

struct Column {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    FourNodeQuadUP *element = nullptr;
};

// kx, ky, Kf, rho of the material
Column build(const double xy[4][2], double kx, double ky, double Kf, double rho) {
    Column c;
    for (int a = 0; a < 4; a++)
        c.domain->addNode(new Node(a + 1, 3, xy[a][0], xy[a][1]));
    ElasticIsotropicMaterial m(1, 1.0e4, 0.25, rho);
    c.element = new FourNodeQuadUP(1, 1, 2, 3, 4, m, "PlaneStrain", 1.0, Kf, 1.0, kx, ky);
    EXPECT_TRUE(c.element->hasMaterials());
    EXPECT_EQ(c.element->checkSetDomain(c.domain.get()), 0);
    EXPECT_TRUE(c.domain->addElement(c.element));
    return c;
}

const double square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const double distorted[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
double area(const double c[4][2]) {
    double a = 0.0;
    for (int i = 0; i < 4; i++)
        a += c[i][0] * c[(i + 1) % 4][1] - c[(i + 1) % 4][0] * c[i][1];
    return 0.5 * a;
}

void expectSymmetric(const Matrix &A, const char *what) {
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_NEAR(A(i, j), A(j, i), 1e-12 * (1.0 + std::fabs(A(i, j)))) << what << " " << i << "," << j;
}

}  // namespace

TEST(FourNodeQuadUPTest, MatrixBlocksOnTheSquareAndADistortedQuad) {
    const double Kf = 2.0e6, rho = 1.8, k = 1e-3;
    for (const auto *xy : {square, distorted}) {
        Column c = build(xy, k, k, Kf, rho);
        const double A = area(xy);
        Matrix K(c.element->getTangentStiff());
        for (int a = 0; a < 4; a++)
            for (int j = 0; j < 12; j++) {
                EXPECT_EQ(K(3 * a + 2, j), 0.0);
                EXPECT_EQ(K(j, 3 * a + 2), 0.0);
            }
        Matrix M(c.element->getMass());
        expectSymmetric(M, "mass");
        double sp = 0.0, sx = 0.0, sy = 0.0;
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++) {
                sp += M(3 * a + 2, 3 * b + 2);
                sx += M(3 * a, 3 * b);
                sy += M(3 * a + 1, 3 * b + 1);
                EXPECT_EQ(M(3 * a, 3 * b + 2), 0.0);
            }
        EXPECT_NEAR(sp, -A / Kf, 1e-12 * A / Kf);
        EXPECT_NEAR(sx, rho * A, 1e-12);
        EXPECT_NEAR(sy, rho * A, 1e-12);
        Matrix C(c.element->getDampMatrix());
        expectSymmetric(C, "damping");
        // a rigid translation changes no volume: each pressure column of the coupling sums to zero
        for (int b = 0; b < 4; b++)
            for (int d = 0; d < 2; d++) {
                double sum = 0.0;
                for (int a = 0; a < 4; a++)
                    sum += C(3 * a + d, 3 * b + 2);
                EXPECT_NEAR(sum, 0.0, 1e-12);
            }
        // and drives no flow: the permeability rows sum to zero
        for (int a = 0; a < 4; a++) {
            double sum = 0.0;
            for (int b = 0; b < 4; b++)
                sum += C(3 * a + 2, 3 * b + 2);
            EXPECT_NEAR(sum, 0.0, 1e-15);
        }
        // the coupling block is -int dN_a/dx_i N_b: a uniform unit p against u = (x, 0) gives -A
        double work = 0.0;
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++)
                work += xy[a][0] * C(3 * a, 3 * b + 2);
        EXPECT_NEAR(work, -A, 1e-12);
    }
    Column c = build(square, k, k, Kf, rho);
    const Matrix &C = c.element->getDampMatrix();
    const double expected[4] = {4.0, -1.0, -2.0, -1.0};
    for (int b = 0; b < 4; b++)
        EXPECT_NEAR(C(2, 3 * b + 2), -k * expected[b] / 6.0, 1e-15) << b;
}

// kx acts on x gradients only, ky on y gradients: on the square they split the block in two halves.
TEST(FourNodeQuadUPTest, PermeabilitiesActOnTheirOwnDirections) {
    Column cx = build(square, 1.0, 0.0, 1.0, 0.0), cy = build(square, 0.0, 1.0, 1.0, 0.0);
    Matrix Hx(cx.element->getDampMatrix());
    Matrix Hy(cy.element->getDampMatrix());
    // nodes 1 and 2 differ in x only, 1 and 4 in y only
    EXPECT_NEAR(Hx(2, 5), 1.0 / 3.0, 1e-14);
    EXPECT_NEAR(Hy(2, 5), -1.0 / 6.0, 1e-14);
    EXPECT_NEAR(Hx(2, 11), -1.0 / 6.0, 1e-14);
    EXPECT_NEAR(Hy(2, 11), 1.0 / 3.0, 1e-14);
}

TEST(FourNodeQuadUPTest, StateDeterminationAllocatesNothingAfterWarmUp) {
    Column c = build(distorted, 1e-4, 2e-4, 2.2e6, 2.0);
    auto pass = [&c]() {
        c.element->update();
        c.element->getResistingForceIncInertia();
        c.element->getTangentStiff();
        c.element->getDampMatrix();
        c.element->getMass();
        c.element->commitState();
    };
    pass();
    const long before = allocationCount();
    for (int i = 0; i < 5; i++)
        pass();
    EXPECT_EQ(allocationCount() - before, 0);
}
