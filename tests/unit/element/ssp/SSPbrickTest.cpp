// The stabilized single-point brick. Unit cube with lambda 3, mu 2 (C00 7, C01 3, C33 2): volume 1,
// every nodal weight 1/8, first diagonal entry of the stabilization 401/1008, symmetric. On a
// distorted brick: the weights add up to the volume (and the lumped masses to rho V), linear fields
// give no stabilization force (the patch script checks the mean strain), the tangent is the derivative of the force (J2), and nothing is
// allocated once warmed up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/ssp/SSPbrick.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

namespace {
const double cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const double distorted[8][3] = {{0, 0, 0},      {1.1, -0.05, 0.05}, {1.35, 1.3, -0.05}, {-0.05, 1.2, 0},
                                {0.05, 0, 1.3}, {1.3, 0.05, 1.35},  {1.4, 1.35, 1.3},   {0, 1.25, 1.25}};

// The Domain lives on the heap, so its address, which the element was given, stays the same when a
// Specimen is returned by value. The unique_ptr also makes the struct move-only.
struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    SSPbrick *element = nullptr;
};
// The eight nodes must be in the domain before checkSetDomain, since the element knows them only
// by tags 1 to 8.
Specimen build(const double x[8][3], NDMaterial &m) {
    Specimen s;
    int tags[8];
    for (int a = 0; a < 8; a++) {
        s.domain->addNode(new Node(a + 1, 3, x[a][0], x[a][1], x[a][2]));
        tags[a] = a + 1;
    }
    s.element = new SSPbrick(1, tags, m);
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}
// u holds three entries per node, node a at 3a to 3a + 2, the same numbering as the rows of the
// element matrices. The update comes after the last node, so the element is evaluated on the
// complete field.
void setDisplacements(Specimen &s, const double u[24]) {
    for (int a = 0; a < 8; a++) {
        Vector d(3);
        for (int i = 0; i < 3; i++)
            d(i) = u[3 * a + i];
        s.domain->getNode(a + 1)->setTrialDisp(d);
    }
    s.element->update();
}
}  // namespace

TEST(SSPbrickTest, UnitCubeHandValues) {
    // lambda 3, mu 2: E = mu (3 lambda + 2 mu)/(lambda + mu) = 5.2, nu = lambda / (2 (lambda + mu)) = 0.3
    ElasticIsotropicMaterial m(1, 5.2, 0.3, 0.0);
    Specimen s = build(cube, m);
    EXPECT_NEAR(s.element->getVolume(), 1.0, 1e-14);
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(s.element->getNodalWeight(i), 0.125, 1e-14);
    const Matrix &K = s.element->getStabilization();
    // About 0.398; this value belongs to the unit cube with these moduli and must be worked out
    // again if either changes.
    EXPECT_NEAR(K(0, 0), 401.0 / 1008.0, 1e-12);
    for (int i = 0; i < 24; i++)
        for (int j = 0; j < 24; j++)
            EXPECT_NEAR(K(i, j), K(j, i), 1e-13);
}

TEST(SSPbrickTest, DistortedGeometryWeightsDerivativesAndLinearFields) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 2.0);
    Specimen s = build(distorted, m);
    double sum = 0.0;
    for (int i = 0; i < 8; i++)
        sum += s.element->getNodalWeight(i);
    EXPECT_NEAR(sum, s.element->getVolume(), 1e-13);
    const Matrix &K = s.element->getStabilization();
    // A translation plus a constant gradient that includes both shear and rotation. Node 2 at
    // (1.1, -0.05, 0.05) gets u = 0.1 + 0.33 + 0.01 + 0.025 = 0.465. The product with K is formed
    // by hand, so the nodes keep their zero displacements.
    double u[24];
    for (int i = 0; i < 8; i++) {
        const double *x = distorted[i];
        u[3 * i] = 0.1 + 0.3 * x[0] - 0.2 * x[1] + 0.5 * x[2];
        u[3 * i + 1] = -0.4 + 0.5 * x[0] + 0.7 * x[1] - 0.1 * x[2];
        u[3 * i + 2] = 0.2 - 0.6 * x[0] + 0.1 * x[1] + 0.3 * x[2];
    }
    for (int r = 0; r < 24; r++) {
        double f = 0.0;
        for (int c = 0; c < 24; c++)
            f += K(r, c) * u[c];
        EXPECT_NEAR(f, 0.0, 1e-10);
    }
    const Matrix &M = s.element->getMass();
    double msum = 0.0;
    // Only the x rows are summed: each direction carries the full mass, and all 24 diagonal
    // entries would give three times rho V.
    for (int i = 0; i < 24; i += 3)
        msum += M(i, i);
    EXPECT_NEAR(msum, 2.0 * s.element->getVolume(), 1e-12);
}

// Compares each column of the tangent with a central difference of the force. Nothing is committed
// inside the loop, so every perturbed state starts from the same material history; a commit there
// would make the force path dependent and spoil the difference.
TEST(SSPbrickTest, TangentIsTheDerivativeOfTheForce) {
    J2Plasticity j2(2, 0, 800.0, 400.0, 1.0, 1.5, 10.0, 5.0);
    Specimen s = build(distorted, j2);
    double u[24];
    for (int i = 0; i < 24; i++)
        u[i] = 5e-3 * std::sin(1.0 + 0.7 * i);
    setDisplacements(s, u);
    // Copied because the perturbed states below are evaluated on the same element; fp is copied
    // too, as it must outlast the next force call.
    Matrix K(s.element->getTangentStiff());
    const double h = 1e-7;
    for (int j = 0; j < 24; j++) {
        double up[24], um[24];
        for (int i = 0; i < 24; i++)
            up[i] = um[i] = u[i];
        up[j] += h;
        um[j] -= h;
        setDisplacements(s, up);
        Vector fp(s.element->getResistingForce());
        setDisplacements(s, um);
        Vector fm(s.element->getResistingForce());
        // The tolerance is absolute for small entries and relative for large ones: an entry of 500
        // may differ by about 0.05.
        for (int i = 0; i < 24; i++)
            EXPECT_NEAR(K(i, j), (fp(i) - fm(i)) / (2 * h), 1e-4 * (1.0 + std::fabs(K(i, j)))) << i << "," << j;
    }
    // The loop leaves the last entry shifted by -h, so the unperturbed state is restored before
    // allocations are counted.
    setDisplacements(s, u);
    auto pass = [&s]() {
        s.element->update();
        s.element->getResistingForceIncInertia();
        s.element->getTangentStiff();
        s.element->getMass();
        s.element->commitState();
    };
    // The first pass may allocate and commits the state at u; the count starts after it. The
    // lambda discards the returned matrices, since a copy would itself show up in the count.
    pass();
    const long before = allocationCount();
    for (int i = 0; i < 5; i++)
        pass();
    EXPECT_EQ(allocationCount() - before, 0);
}
