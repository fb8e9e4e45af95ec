// The sensitivity operations of quadWithSensitivity and bbarBrickWithSensitivity and of the elastic
// laws under them: stress and resisting-force derivatives against central differences at a fixed
// strain or displacement, the pressure parameter's unit edge load, the brick's activation rule, and
// no allocation in the parameter loop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {

// d(sigma)/dE and d(sigma)/dv of each elastic form at a general strain, against central differences
// of the stress with the constant moved by +-1e-6 of its value.
TEST(ElasticIsotropicSensitivity, StressDerivativesByEAndNu) {
    ElasticIsotropicMaterial proto(1, 2000.0, 0.3, 0.0);
    const double strain6[6] = {1e-3, -4e-4, 2.5e-4, 6e-4, -3e-4, 2e-4};
    for (const char *type : {"PlaneStress", "PlaneStrain", "ThreeDimensional"}) {
        std::unique_ptr<NDMaterial> m(proto.getCopy(type));
        ASSERT_NE(m, nullptr) << type;
        const int n = m->getStrain().Size();
        Vector eps(n);
        for (int i = 0; i < n; i++)
            eps(i) = n == 3 && i == 2 ? strain6[3] : strain6[i];
        m->setTrialStrain(eps);
        EXPECT_EQ(m->getStressSensitivity(0, true).Size(), n) << type;
        for (int id : {1, 2}) {
            const double value = id == 1 ? 2000.0 : 0.3, h = 1e-6 * value;
            m->activateParameter(id);
            const Vector ds(m->getStressSensitivity(0, true));
            Information up(value + h), down(value - h), back(value);
            m->updateParameter(id, up);
            const Vector sUp(m->getStress());
            m->updateParameter(id, down);
            const Vector sDown(m->getStress());
            m->updateParameter(id, back);
            for (int i = 0; i < n; i++) {
                const double fd = (sUp(i) - sDown(i)) / (2 * h);
                EXPECT_NEAR(ds(i), fd, 1e-7 * (std::fabs(fd) + 1e-3)) << type << " id " << id << " component " << i;
            }
        }
        m->activateParameter(0);
        const Vector &none = m->getStressSensitivity(0, true);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(none(i), 0.0) << type;
    }
}

struct Model {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
};

// the distorted quad (corners counter-clockwise), nodes 1-4
Model quadModel(NDMaterial &m, double pressure) {
    Model q;
    const double xy[4][2] = {{0.0, 0.0}, {2.0, 0.2}, {2.2, 1.6}, {-0.1, 1.3}};
    for (int a = 0; a < 4; a++)
        q.domain->addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
    q.element = new FourNodeQuadWithSensitivity(1, 1, 2, 3, 4, m, "PlaneStrain", 0.5, pressure);
    q.domain->addElement(q.element);
    return q;
}

Model brickModel(NDMaterial &m) {
    Model b;
    const double c[8][3] = {{0, 0, 0}, {1.1, 0, 0.05}, {1.2, 1, 0}, {0, 0.9, 0.1},
                            {0.05, 0, 1}, {1, 0.1, 1.1}, {1.1, 1.1, 1}, {0, 1, 1.2}};
    for (int a = 0; a < 8; a++)
        b.domain->addNode(new Node(a + 1, 3, c[a][0], c[a][1], c[a][2]));
    const int tags[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    b.element = new BbarBrickWithSensitivity(1, tags, m);
    b.domain->addElement(b.element);
    return b;
}

// a general displacement field on the element's nodes
void impose(Model &s) {
    Node **nodes = s.element->getNodes();
    for (int a = 0; a < s.element->getNodeCount(); a++) {
        Vector u(nodes[a]->getDofCount());
        for (int d = 0; d < u.Size(); d++)
            u(d) = 1e-3 * std::sin(1.0 + 2.0 * a + 0.7 * d);
        nodes[a]->setTrialDisp(u);
    }
    s.element->update();
}

// dP/dE at a fixed displacement against central differences of the resisting force, with E changed
// in every material of the element through the words "material E".
void checkForceSensitivity(Model &s, const char *what) {
    impose(s);
    Parameter p(1, nullptr, nullptr, 0);
    const char *words[] = {"material", "E"};
    ASSERT_GE(s.element->setParameter(words, 2, p), 0) << what;
    p.activate(true);
    const Vector dP(s.element->getResistingForceSensitivity(0));
    p.activate(false);
    const double E = 2000.0, h = 1e-6 * E;
    p.update(E + h);
    s.element->update();
    const Vector up(s.element->getResistingForce());
    p.update(E - h);
    s.element->update();
    const Vector down(s.element->getResistingForce());
    double norm = 0.0;
    for (int i = 0; i < dP.Size(); i++)
        norm = std::fmax(norm, std::fabs(dP(i)));
    ASSERT_GT(norm, 1e-6) << what;
    for (int i = 0; i < dP.Size(); i++)
        EXPECT_NEAR(dP(i), (up(i) - down(i)) / (2 * h), 1e-7 * norm) << what << " entry " << i;
}

TEST(SolidSensitivity, ResistingForceDerivativeByEMatchesDifferences) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Model q = quadModel(m, 0.0);
    checkForceSensitivity(q, "quad");
    Model b = brickModel(m);
    checkForceSensitivity(b, "brick");
}

// With the pressure active, the derivative of P = ... - p_edge is minus the edge load of p = 1: on
// the unit square the edge load is (-1, -1, 1, -1, 1, 1, -1, 1)/2, outward at every corner.
TEST(SolidSensitivity, PressureParameterGivesTheUnitEdgeLoad) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Domain domain;
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int a = 0; a < 4; a++)
        domain.addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
    auto *quad = new FourNodeQuadWithSensitivity(1, 1, 2, 3, 4, m, "PlaneStress", 3.0, 2.0);
    domain.addElement(quad);
    const double unit[8] = {-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5};
    const Vector &P = quad->getResistingForce();
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(P(i), -2.0 * unit[i], 1e-14) << "undeformed force is minus the pressure load";
    EXPECT_EQ(quad->activateParameter(2), 0);
    const Vector dP(quad->getResistingForceSensitivity(0));
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(dP(i), -unit[i], 1e-14) << i;
    quad->activateParameter(0);
    const Vector &none = quad->getResistingForceSensitivity(0);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(none(i), 0.0) << i;
}

// The lumped mass adds the element's rho to the material's density: 0.25 (rho + rho_m) A t on each
// diagonal entry of the unit square with t = 3.
TEST(SolidSensitivity, QuadMassAddsBothDensities) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 2.0);
    Domain domain;
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int a = 0; a < 4; a++)
        domain.addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
    auto *quad = new FourNodeQuadWithSensitivity(1, 1, 2, 3, 4, m, "PlaneStrain", 3.0, 0.0, 1.0);
    domain.addElement(quad);
    const Matrix &M = quad->getMass();
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            EXPECT_NEAR(M(i, j), i == j ? 0.25 * 3.0 * 3.0 : 0.0, 1e-14) << i << "," << j;
}

TEST(SolidSensitivity, BrickActivationRule) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Model b = brickModel(m);
    impose(b);
    auto *brick = static_cast<BbarBrickWithSensitivity *>(b.element);
    // 101: material parameter 1 (E) in every material; 1 reaches no material; 0 deactivates
    EXPECT_EQ(brick->activateParameter(101), 0);
    const Vector dP(brick->getResistingForceSensitivity(0));
    EXPECT_EQ(brick->activateParameter(1), 0);
    const Vector same(brick->getResistingForceSensitivity(0));
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(same(i), dP(i));
    double active = 0.0;
    for (int i = 0; i < 24; i++)
        active += std::fabs(dP(i));
    EXPECT_GT(active, 1e-6);
    EXPECT_EQ(brick->activateParameter(0), 0);
    const Vector &none = brick->getResistingForceSensitivity(0);
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(none(i), 0.0) << i;
    testing::internal::CaptureStderr();
    EXPECT_EQ(brick->activateParameter(50), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown parameter"), std::string::npos);
    Information info(1.0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(brick->updateParameter(1, info), -1);
    testing::internal::GetCapturedStderr();
}

// The parameter loop after the first step: force sensitivity and gradient commit allocate nothing.
TEST(SolidSensitivity, ParameterLoopDoesNotAllocate) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Model q = quadModel(m, 0.4);
    Model b = brickModel(m);
    for (Model *s : {&q, &b}) {
        impose(*s);
        Node **nodes = s->element->getNodes();
        for (int a = 0; a < s->element->getNodeCount(); a++) {
            Vector du(nodes[a]->getDofCount());
            du(0) = 1e-4 * (a + 1);
            nodes[a]->saveDispSensitivity(du, 0, 1);
        }
        s->element->activateParameter(s == &q ? 2 : 101);  // the pressure; E in every brick material
        s->element->getResistingForceSensitivity(0);
        s->element->commitGradient(0, 1);
        const long before = allocationCount();
        for (int i = 0; i < 3; i++) {
            s->element->getResistingForceSensitivity(0);
            s->element->getMassGradient(0);
            s->element->commitGradient(0, 1);
        }
        EXPECT_EQ(allocationCount() - before, 0) << s->element->classTypeName();
    }
}

}  // namespace
