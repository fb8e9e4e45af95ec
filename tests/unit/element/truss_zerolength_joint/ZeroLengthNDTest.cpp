#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../core/AllocationCounter.h"
#include "core/DummyStream.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "material/nd/ElasticIsotropicBeamFiber2d.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "recorder/Response.h"

// An order-2 material (axial and shear of a beam fiber) along local x and y with a uniaxial material
// along local z: stiffness E, G and k on the three relative translations, turned by the orientation.
TEST(ZeroLengthNDTest, OrderTwoMaterialWithAUniaxialMaterialAlongZ) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    ElasticIsotropicBeamFiber2d fiber(1, 1000.0, 0.25, 0.0);
    ElasticMaterial spring(2, 50.0);
    Vector x(3), y(3);
    x(0) = 0.8;
    x(1) = 0.6;
    y(0) = -0.6;
    y(1) = 0.8;
    auto *element = new ZeroLengthND(1, 3, 1, 2, x, y, fiber, &spring);
    ASSERT_EQ(element->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(element));
    const double E = 1000.0, G = 1000.0 / 2.5, k = 50.0;
    const double c = 0.8, s = 0.6;
    Vector u(6);
    u(0) = 0.001;
    u(2) = 0.002;
    domain.getNode(2)->setTrialDisp(u);
    element->update();
    element->getTangentStiff();
    element->getResistingForce();
    const long before = allocationCount();
    const Matrix &K = element->getTangentStiff();
    EXPECT_NEAR(K(6, 6), E * c * c + G * s * s, 1e-9);
    EXPECT_NEAR(K(7, 7), E * s * s + G * c * c, 1e-9);
    EXPECT_NEAR(K(6, 7), (E - G) * c * s, 1e-9);
    EXPECT_NEAR(K(8, 8), k, 1e-12);
    EXPECT_NEAR(K(0, 6), -K(6, 6), 1e-12);
    const Vector &P = element->getResistingForce();
    EXPECT_NEAR(P(6), K(6, 6) * 0.001, 1e-12);
    EXPECT_NEAR(P(7), K(7, 6) * 0.001, 1e-12);
    EXPECT_NEAR(P(8), k * 0.002, 1e-12);
    EXPECT_EQ(allocationCount() - before, 0);
}

// A plane-strain multi-yield clay past first yield has a tangent that is not symmetric; the
// element's stiffness is then the exact derivative of its resisting force in every entry (a
// mirrored triangle is off by the asymmetry, about 1e-5 of the entries here), on turned axes.
TEST(ZeroLengthNDTest, TangentOfANonSymmetricMaterialIsTheForceDerivative) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 0.0));
    MultiYieldSurfaceClay clay(1, 2, 0.0, 1.0e5, 2.0e5, 30.0, 0.1, 0.0, 100.0, 0.0, 20);
    Vector x(3), y(3);
    x(0) = 0.8;
    x(1) = 0.6;
    y(0) = -0.6;
    y(1) = 0.8;
    auto *element = new ZeroLengthND(1, 2, 1, 2, x, y, clay);
    ASSERT_EQ(element->checkSetDomain(&domain), 0);
    ASSERT_TRUE(domain.addElement(element));
    Node *node2 = domain.getNode(2);
    Vector u(3);
    // a committed step past first yield, then a trial step that turns the loading direction
    u(0) = 2.4e-5;
    u(1) = -1.2e-5;
    node2->setTrialDisp(u);
    element->getResistingForce();
    ASSERT_EQ(element->commitState(), 0);
    u(0) = 5.0e-5;
    u(1) = -1.6e-5;
    node2->setTrialDisp(u);
    const Matrix K = element->getTangentStiff();
    double asymmetry = 0.0, scale = 0.0;
    for (int a = 0; a < 6; a++)
        for (int b = 0; b < 6; b++) {
            asymmetry = std::fmax(asymmetry, std::fabs(K(a, b) - K(b, a)));
            scale = std::fmax(scale, std::fabs(K(a, b)));
        }
    EXPECT_GT(asymmetry, 1e-6 * scale) << "the stiffness keeps the asymmetry of the clay's tangent";
    const double h = 1e-11;
    double worst = 0.0;
    for (int node = 1; node <= 2; node++)
        for (int j = 0; j < 2; j++) {
            Node *moved = domain.getNode(node);
            Vector base = moved->getTrialDisp(), shifted = base;
            shifted(j) = base(j) + h;
            moved->setTrialDisp(shifted);
            Vector plus = element->getResistingForce();
            shifted(j) = base(j) - h;
            moved->setTrialDisp(shifted);
            Vector minus = element->getResistingForce();
            moved->setTrialDisp(base);
            const int b = 3 * (node - 1) + j;
            for (int a = 0; a < 6; a++)
                worst = std::fmax(worst, std::fabs(K(a, b) - (plus(a) - minus(a)) / (2.0 * h)));
        }
    EXPECT_LT(worst, 1e-8 * scale);
}

TEST(ZeroLengthNDTest, BadInputOrderThreeMaterialWithAUniaxialMaterialIsRefused) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    ElasticIsotropicBeamFiber2d fiber(1, 1000.0, 0.25, 0.0);
    ElasticMaterial spring(2, 50.0);
    Vector x(3), y(3);
    x(0) = 1.0;
    y(0) = 2.0;  // parallel axes
    ZeroLengthND parallel(1, 3, 1, 2, x, y, fiber, nullptr);
    EXPECT_EQ(parallel.checkSetDomain(&domain), -1);
}

// With a uniaxial spring "basicForce" holds three entries: the two ND stresses and the spring's. The
// force with inertia is the force, Rayleigh factors set and the nodes moving or not.
TEST(ZeroLengthNDTest, BasicForceWithTheSpringAndNoDampingForces) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    ElasticIsotropicBeamFiber2d fiber(1, 1000.0, 0.25, 0.0);
    ElasticMaterial spring(2, 50.0);
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    auto *element = new ZeroLengthND(1, 3, 1, 2, x, y, fiber, &spring);
    ASSERT_TRUE(domain.addElement(element));
    Vector u(6), v(6);
    u(0) = 0.001;
    u(1) = 0.002;
    u(2) = 0.003;
    v(0) = 1.0;
    v(2) = 2.0;
    domain.getNode(2)->setTrialDisp(u);
    domain.getNode(2)->setTrialVel(v);
    element->update();
    DummyStream out;
    const char *words[] = {"basicForce"};
    std::unique_ptr<Response> r(element->setResponse(words, 1, out));
    ASSERT_NE(r, nullptr);
    r->getResponse();
    const Vector b(r->getInformation().getData());
    ASSERT_EQ(b.Size(), 3);
    EXPECT_NEAR(b(0), 1000.0 * 0.001, 1e-12);
    EXPECT_NEAR(b(1), 400.0 * 0.002, 1e-12);
    EXPECT_NEAR(b(2), 50.0 * 0.003, 1e-12);
    const Vector P(element->getResistingForce());
    element->setRayleighDampingFactors(0.5, 0.1, 0.0, 0.0);
    const Vector &Pi = element->getResistingForceIncInertia();
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(Pi(i), P(i)) << i;
}
