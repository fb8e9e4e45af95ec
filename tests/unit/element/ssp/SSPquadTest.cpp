// The stabilized single-point quadrilateral on the square and on a distorted quadrilateral: the
// tangent is the derivative of the resisting force, the square's hourglass stiffness is
// diag(4Gt/3, 4Gt/3) on gamma = h/4 whatever its size, linear fields give no stabilization force,
// the lumped masses share rho t A by the nodal areas, and nothing is allocated once warmed up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/ssp/SSPquad.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

namespace {

struct Specimen {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    SSPquad *element = nullptr;
};

// Returns an element already attached to its domain, with the four nodes added first under tags 1
// to 4. The thickness defaults to 1, so tests that check masses or stiffness against t pass their
// own.
Specimen build(const double xy[4][2], NDMaterial &m, double t = 1.0) {
    Specimen s;
    for (int a = 0; a < 4; a++)
        s.domain->addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
    s.element = new SSPquad(1, 1, 2, 3, 4, m, "PlaneStrain", t);
    EXPECT_TRUE(s.element->hasMaterials());
    EXPECT_EQ(s.element->checkSetDomain(s.domain.get()), 0);
    EXPECT_TRUE(s.domain->addElement(s.element));
    return s;
}

// u alternates x and y entries, node a at 2a and 2a + 1, matching the row order of the stiffness.
// The element is updated once, after all four nodes are set.
void setDisplacements(Specimen &s, const double u[8]) {
    for (int a = 0; a < 4; a++) {
        Node *n = s.domain->getNode(a + 1);
        Vector d(2);
        d(0) = u[2 * a];
        d(1) = u[2 * a + 1];
        n->setTrialDisp(d);
    }
    s.element->update();
}

const double distorted[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};

}  // namespace

TEST(SSPquadTest, TangentIsTheDerivativeOfTheForce) {
    ElasticIsotropicMaterial elastic(1, 1000.0, 0.3, 0.0);
    J2Plasticity j2(2, 0, 800.0, 400.0, 1.0, 1.5, 10.0, 5.0);
    // The casts give both list entries one pointer type. Each material gets a new specimen, so no
    // state carries over from one to the other.
    for (NDMaterial *m : {static_cast<NDMaterial *>(&elastic), static_cast<NDMaterial *>(&j2)}) {
        Specimen s = build(distorted, *m, 0.7);
        double u[8] = {0.001, -0.002, 0.004, 0.001, 0.003, 0.005, -0.001, 0.002};
        // The J2 run uses five times the displacements, so 0.004 becomes 0.02.
        if (m == &j2)
            for (double &x : u)
                x *= 5.0;
        setDisplacements(s, u);
        Matrix K(s.element->getTangentStiff());
        const double h = 1e-7;
        for (int j = 0; j < 8; j++) {
            double up[8], um[8];
            for (int i = 0; i < 8; i++)
                up[i] = um[i] = u[i];
            up[j] += h;
            // Both perturbed states are measured from the same committed state, as no commit takes
            // place in this test; K and fp are copies so that the following evaluations leave them
            // alone.
            um[j] -= h;
            setDisplacements(s, up);
            Vector fp(s.element->getResistingForce());
            setDisplacements(s, um);
            Vector fm(s.element->getResistingForce());
            for (int i = 0; i < 8; i++)
                EXPECT_NEAR(K(i, j), (fp(i) - fm(i)) / (2 * h), 1e-4 * (1.0 + std::fabs(K(i, j)))) << i << "," << j;
        }
    }
}

TEST(SSPquadTest, SquareStabilizationAndLinearFields) {
    // Shear modulus E / (2 (1 + nu)) with E = 1000 and nu = 0.3, about 384.6.
    const double G = 1000.0 / 2.6, t = 0.5;
    for (double L : {1.0, 3.0}) {
        const double sq[4][2] = {{0, 0}, {L, 0}, {L, L}, {0, L}};
        ElasticIsotropicMaterial m(1, 1000.0, 0.3, 0.0);
        Specimen s = build(sq, m, t);
        const Matrix &Ks = s.element->getStabilization();
        // The hourglass pattern, with signs alternating around the square. With gamma = h/4, entry
        // (I, J) is h_I h_J / 16 times 4Gt/3; here 4Gt/3 is about 256.4, so the entries are about
        // 16.03 in size for both L = 1 and L = 3. The x and y motions do not couple.
        const double h[4] = {1, -1, 1, -1};
        for (int I = 0; I < 4; I++)
            for (int J = 0; J < 4; J++) {
                EXPECT_NEAR(Ks(2 * I, 2 * J), h[I] * h[J] / 16.0 * 4.0 * G * t / 3.0, 1e-9);
                EXPECT_NEAR(Ks(2 * I + 1, 2 * J + 1), h[I] * h[J] / 16.0 * 4.0 * G * t / 3.0, 1e-9);
                EXPECT_NEAR(Ks(2 * I, 2 * J + 1), 0.0, 1e-9);
            }
    }
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 2.0);
    Specimen s = build(distorted, m, 0.7);
    const Matrix &Ks = s.element->getStabilization();
    // u = a + B x on the nodes gives no stabilization force
    double u[8];
    // Node 2 at (2, 0.2) gets u = 0.1 + 0.6 - 0.04 = 0.66 and v = -0.4 + 1 + 0.14 = 0.74.
    for (int a = 0; a < 4; a++) {
        u[2 * a] = 0.1 + 0.3 * distorted[a][0] - 0.2 * distorted[a][1];
        u[2 * a + 1] = -0.4 + 0.5 * distorted[a][0] + 0.7 * distorted[a][1];
    }
    for (int i = 0; i < 8; i++) {
        double f = 0.0;
        for (int j = 0; j < 8; j++)
            f += Ks(i, j) * u[j];
        EXPECT_NEAR(f, 0.0, 1e-10);
    }
    // lumped masses add up to rho t A
    const Matrix &M = s.element->getMass();
    double sum = 0.0, area = 0.0;
    // The x rows alone already hold the whole mass; the y rows would count it twice.
    for (int i = 0; i < 8; i += 2)
        sum += M(i, i);
    // Shoelace formula; the modulo closes the loop from node 4 to node 1, and the sum is positive
    // because the nodes run counterclockwise. Here the area is 0.5 (2.76 + 3.02) = 2.89, so the
    // mass is 2 x 0.7 x 2.89 = 4.046.
    for (int a = 0; a < 4; a++)
        area += 0.5 * (distorted[a][0] * distorted[(a + 1) % 4][1] - distorted[(a + 1) % 4][0] * distorted[a][1]);
    EXPECT_NEAR(sum, 2.0 * 0.7 * area, 1e-12);
    // Compares addresses, not values: both calls must return the same Matrix object, so a caller
    // that needs the stiffness of an earlier state has to copy it.
    EXPECT_EQ(&s.element->getInitialStiff(), &s.element->getTangentStiff());
}

TEST(SSPquadTest, StateDeterminationAllocatesNothingAfterWarmUp) {
    J2Plasticity j2(2, 0, 800.0, 400.0, 1.0, 1.5, 10.0, 5.0);
    Specimen s = build(distorted, j2);
    const double u[8] = {0.01, -0.02, 0.04, 0.01, 0.03, 0.05, -0.01, 0.02};
    setDisplacements(s, u);
    auto pass = [&s]() {
        s.element->update();
        s.element->getResistingForceIncInertia();
        s.element->getTangentStiff();
        s.element->getMass();
        s.element->commitState();
    };
    // One pass runs before the count is read, so storage set up on first use is left out. The five
    // passes after it, each ending in a commit, must add exactly zero allocations.
    pass();
    const long before = allocationCount();
    for (int i = 0; i < 5; i++)
        pass();
    EXPECT_EQ(allocationCount() - before, 0);
}
