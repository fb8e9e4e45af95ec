// The u-p bricks. B-bar: the tangent is the derivative of the resisting force on a distorted brick,
// the coupling column i between node a and pressure b is -Nbar_a,i int N_b, the mass is the plain
// brick's. The plain brick on an affine hexahedron: pressure rows and columns of K are zero, the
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
#include "element/up/BBarBrickUP.h"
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

namespace {
const double distortedBrick[8][3] = {{0, 0, 0},       {1.1, -0.05, 0.05}, {1.35, 1.3, -0.05}, {-0.05, 1.2, 0},
                                     {0.05, 0, 1.3},  {1.3, 0.05, 1.35},  {1.4, 1.35, 1.3},   {0, 1.25, 1.25}};
struct BbarSpecimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    BBarBrickUP *element = nullptr;
    BrickUP *plain = nullptr;
};
BbarSpecimen buildBbar(NDMaterial &m) {
    BbarSpecimen s;
    int tags[8], plainTags[8];
    for (int a = 0; a < 8; a++) {
        s.domain->addNode(new Node(a + 1, 4, distortedBrick[a][0], distortedBrick[a][1], distortedBrick[a][2]));
        s.domain->addNode(new Node(a + 11, 4, distortedBrick[a][0], distortedBrick[a][1], distortedBrick[a][2]));
        tags[a] = a + 1;
        plainTags[a] = a + 11;
    }
    s.element = new BBarBrickUP(1, tags, m, 2.0e6, 1.0, 1e-3, 2e-3, 3e-3);
    s.plain = new BrickUP(2, plainTags, m, 2.0e6, 1.0, 1e-3, 2e-3, 3e-3);
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    EXPECT_TRUE(s.domain->addElement(s.plain));
    return s;
}
void setBbarDisplacements(BbarSpecimen &s, const double u[32]) {
    for (int a = 0; a < 8; a++) {
        Vector d(4);
        for (int i = 0; i < 4; i++)
            d(i) = u[4 * a + i];
        s.domain->getNode(a + 1)->setTrialDisp(d);
    }
    s.element->update();
}
}  // namespace

TEST(BBarBrickUPTest, TangentIsTheDerivativeOfTheForce) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.45, 0.0);
    BbarSpecimen s = buildBbar(m);
    double u[32];
    for (int i = 0; i < 32; i++)
        u[i] = i % 4 == 3 ? 0.0 : 1e-3 * std::sin(1.0 + 0.7 * i);
    setBbarDisplacements(s, u);
    Matrix K(s.element->getTangentStiff());
    const double h = 1e-7;
    for (int j = 0; j < 32; j++) {
        if (j % 4 == 3)
            continue;
        double up[32], um[32];
        for (int i = 0; i < 32; i++)
            up[i] = um[i] = u[i];
        up[j] += h;
        um[j] -= h;
        setBbarDisplacements(s, up);
        Vector fp(s.element->getResistingForce());
        setBbarDisplacements(s, um);
        Vector fm(s.element->getResistingForce());
        for (int i = 0; i < 32; i++)
            EXPECT_NEAR(K(i, j), (fp(i) - fm(i)) / (2 * h), 1e-5 * (1.0 + std::fabs(K(i, j)))) << i << "," << j;
    }
}

TEST(BBarBrickUPTest, CouplingIsTheAveragedDerivativeAndTheMassIsThePlainOne) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 1.6);
    BbarSpecimen s = buildBbar(m);
    Matrix C(s.element->getDampMatrix()), M(s.element->getMass());
    Matrix Cp(s.plain->getDampMatrix()), Mp(s.plain->getMass());
    // sum over b of the plain coupling is -int N_a,i = -V Nbar_a,i; the B-bar coupling factorizes
    // as -Nbar_a,i int N_b, whose sum over b is the same
    double V = 0.0;
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++)
            V -= Mp(4 * a + 3, 4 * b + 3) * 2.0e6;
    for (int a = 0; a < 8; a++)
        for (int i = 0; i < 3; i++) {
            double sb = 0.0, sp = 0.0;
            for (int b = 0; b < 8; b++) {
                sb += C(4 * a + i, 4 * b + 3);
                sp += Cp(4 * a + i, 4 * b + 3);
            }
            EXPECT_NEAR(sb, sp, 1e-12);
            const double nbar = -sb / V;
            for (int b = 0; b < 8; b++) {
                double intN = 0.0;  // int N_b from the compressibility block: sum over c of int N_b N_c
                for (int c = 0; c < 8; c++)
                    intN -= Mp(4 * b + 3, 4 * c + 3) * 2.0e6;
                EXPECT_NEAR(C(4 * a + i, 4 * b + 3), -nbar * intN, 1e-12);
            }
        }
    for (int i = 0; i < 32; i++)
        for (int j = 0; j < 32; j++)
            EXPECT_NEAR(M(i, j), Mp(i, j), 1e-15);
}
