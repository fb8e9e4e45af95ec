#include <gtest/gtest.h>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"

// Inclined member (3, 4), L = 5: with factors 4, 4, 2 the global tangent equals the elastic beam's; with
// other factors the rotational block in local axes is K11, K33, K44 times EI / L.
TEST(ModElasticBeam2d, FactorsScaleTheFlexuralTermsAndStateDoesNotAllocate) {
    LinearCrdTransf2d transf(1);
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 4.0));
    ModElasticBeam2d *mod = new ModElasticBeam2d(1, 10.0, 1000.0, 50.0, 1, 2, 4.0, 4.0, 2.0, transf);
    ElasticBeam2d *ref = new ElasticBeam2d(2, 10.0, 1000.0, 50.0, 1, 2, transf);
    ASSERT_TRUE(domain.addElement(mod));
    ASSERT_TRUE(domain.addElement(ref));
    const Matrix Kref = ref->getTangentStiff();
    const Matrix &Kmod = mod->getTangentStiff();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_NEAR(Kmod(i, j), Kref(i, j), 1e-9) << i << "," << j;

    Domain other;
    other.addNode(new Node(1, 3, 0.0, 0.0));
    other.addNode(new Node(2, 3, 3.0, 4.0));
    ModElasticBeam2d *beam = new ModElasticBeam2d(3, 10.0, 1000.0, 50.0, 1, 2, 3.0, 5.0, 1.5, transf, 0, 0, 0.4);
    ASSERT_TRUE(other.addElement(beam));
    const Matrix &K = beam->getTangentStiff();
    const double k = 1000.0 * 50.0 / 5.0;
    EXPECT_NEAR(K(2, 2), 3.0 * k, 1e-9);  // rotation I
    EXPECT_NEAR(K(5, 5), 5.0 * k, 1e-9);  // rotation J
    EXPECT_NEAR(K(2, 5), 1.5 * k, 1e-9);  // coupling
    // axial stiffness along the member: c^T K c = EA / L
    const double c[2] = {0.6, 0.8};
    double axial = 0.0;
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            axial += c[i] * K(3 + i, 3 + j) * c[j];
    EXPECT_NEAR(axial, 1000.0 * 10.0 / 5.0, 1e-9);
    const Matrix &M = beam->getMass();
    EXPECT_NEAR(M(3, 3), 0.4 * 5.0 / 2, 1e-14);
    EXPECT_EQ(M(5, 5), 0.0);

    Vector u(3);
    u(0) = 0.01;
    u(1) = -0.02;
    u(2) = 0.003;
    other.getNode(2)->setTrialDisp(u);
    beam->update();
    beam->getResistingForceIncInertia();
    const long before = allocationCount();
    for (int i = 0; i < 10; i++) {
        beam->update();
        beam->getTangentStiff();
        beam->getResistingForce();
        beam->getResistingForceIncInertia();
    }
    EXPECT_EQ(allocationCount(), before);
    // resisting force = K u (linear element, no member loads)
    const Matrix Kc = beam->getTangentStiff();
    const Vector &P = beam->getResistingForce();
    for (int i = 0; i < 6; i++) {
        double ku = 0.0;
        for (int j = 0; j < 3; j++)
            ku += Kc(i, 3 + j) * u(j);
        EXPECT_NEAR(P(i), ku, 1e-9);
    }
}
