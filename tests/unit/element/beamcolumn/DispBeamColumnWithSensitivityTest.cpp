#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "../../core/AllocationCounter.h"
#include "core/DummyStream.h"
#include "domain/Beam2dPointLoad.h"
#include "recorder/Response.h"

#include <memory>

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// An inclined plane member (3, 4) of length 5, or a space member (3, 4, 12) of length 13, with
// node 2 displaced; the element under test owns copies of the sections.
struct Member {
    Domain domain;
    Element *beam = nullptr;
    bool space;
    Member(bool inSpace, bool corotational) : space(inSpace) {
        LobattoBeamIntegration rule;
        if (space) {
            domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
            domain.addNode(new Node(2, 6, 3.0, 4.0, 12.0));
            ElasticSection3d a(1, 200.0, 2.0, 3.0, 1.5, 80.0, 1.2), b(2, 150.0, 2.5, 2.0, 1.0, 60.0, 0.8);
            SectionForceDeformation *secs[4] = {&a, &b, &b, &a};
            LinearCrdTransf3d linear(1, vec({-4.0, 3.0, 0.0}));
            beam = new DispBeamColumn3dWithSensitivity(1, 1, 2, 4, secs, rule, linear);
        } else {
            domain.addNode(new Node(1, 3, 0.0, 0.0));
            domain.addNode(new Node(2, 3, 3.0, 4.0));
            ElasticSection2d a(1, 200.0, 2.0, 3.0), b(2, 150.0, 2.5, 2.0);
            SectionForceDeformation *secs[4] = {&a, &b, &b, &a};
            LinearCrdTransf2d linear(1, Vector(2), Vector(2));
            CorotCrdTransf2d corot(2, Vector(2), Vector(2));
            beam = new DispBeamColumn2dWithSensitivity(
                1, 1, 2, 4, secs, rule, corotational ? static_cast<CrdTransf &>(corot) : static_cast<CrdTransf &>(linear));
        }
        EXPECT_TRUE(domain.addElement(beam));
        domain.getNode(2)->setTrialDisp(space ? vec({0.02, -0.03, 0.01, 0.004, -0.006, 0.008})
                                              : vec({0.02, -0.03, 0.025}));
        beam->update();
    }
    Vector force() {
        beam->update();
        return Vector(beam->getResistingForce());
    }
};

struct Case {
    const char *name;
    bool space;
    bool corotational;
    bool node;          // a coordinate of node 2 (else a section parameter)
    const char *words[3];
    int argc;
    double value;       // the parameter's current value
};
}  // namespace

// dP/dh at fixed displacements against central differences of the resisting force.
TEST(DispBeamColumnWithSensitivityTest, ResistingForceSensitivityMatchesFiniteDifferences) {
    const Case cases[] = {
        {"plane E", false, false, false, {"E"}, 1, 200.0},
        {"plane I", false, false, false, {"I"}, 1, 3.0},
        {"plane A, corotational", false, true, false, {"A"}, 1, 2.0},
        {"plane node y", false, false, true, {"coord", "2"}, 2, 4.0},
        {"plane node x, corotational", false, true, true, {"coord", "1"}, 2, 3.0},
        {"space E", true, false, false, {"E"}, 1, 200.0},
        {"space Iy", true, false, false, {"Iy"}, 1, 1.5},
        {"space J", true, false, false, {"J"}, 1, 1.2},
    };
    for (const Case &c : cases) {
        Member m(c.space, c.corotational);
        DomainComponent *target = c.node ? static_cast<DomainComponent *>(m.domain.getNode(2)) : m.beam;
        const char *words[3] = {c.words[0], c.words[1], c.words[2]};
        Parameter param(1, target, words, c.argc);
        ASSERT_GT(param.getNumTargets(), 0) << c.name;
        param.activate(true);
        m.force();
        const Vector dP(m.beam->getResistingForceSensitivity(0));
        param.activate(false);
        // only the elements' own values vary: the section parameters of both section kinds
        // take the same value, so the step is relative to the case's value
        const double h = 1e-6 * c.value;
        param.update(c.value + h);
        const Vector fp = m.force();
        param.update(c.value - h);
        const Vector fm = m.force();
        param.update(c.value);
        double scale = 0.0;
        for (int i = 0; i < fp.Size(); i++)
            scale = std::fmax(scale, std::fabs(fp(i) - fm(i)) / (2 * h));
        ASSERT_GT(scale, 0.0) << c.name;
        for (int i = 0; i < fp.Size(); i++)
            EXPECT_NEAR(dP(i), (fp(i) - fm(i)) / (2 * h), 1e-6 * scale) << c.name << " entry " << i;
    }
}

TEST(DispBeamColumnWithSensitivityTest, SensitivityCallsDoNotAllocate) {
    for (int space = 0; space < 2; space++) {
        Member m(space == 1, false);
        const char *words[1] = {"E"};
        Parameter param(1, m.beam, words, 1);
        param.activate(true);
        // the first commit sizes the element's store of section-force derivatives
        m.beam->getResistingForceSensitivity(0);
        m.beam->commitGradient(0, 1);
        const long before = allocationCount();
        for (int k = 0; k < 3; k++) {
            m.beam->getResistingForceSensitivity(0);
            m.beam->commitGradient(0, 1);
        }
        EXPECT_EQ(allocationCount() - before, 0) << (space ? "space" : "plane");
        param.activate(false);
    }
}

TEST(DispBeamColumnWithSensitivityTest, ClassTagsAndNames) {
    Member plane(false, false), space(true, false);
    EXPECT_EQ(plane.beam->getClassTag(), 102030);
    EXPECT_EQ(space.beam->getClassTag(), 1110000);
    // the plane class names itself by the base's text, the space class by its plain form's
    EXPECT_EQ(std::string(plane.beam->classTypeName()), "UnknownMovableObject");
    EXPECT_EQ(std::string(space.beam->classTypeName()), "DispBeamColumn3d");
    EXPECT_EQ(plane.beam->addInertiaLoadGradient(Vector(3), false), -1);
}

// A parameter nothing depends on gives a zero force sensitivity.
TEST(DispBeamColumnWithSensitivityTest, UnrelatedParameterGivesZero) {
    for (int space = 0; space < 2; space++) {
        Member m(space == 1, false);
        const char *words[1] = {"rho"};
        Parameter param(1, m.beam, words, 1);
        param.activate(true);
        const Vector &dP = m.beam->getResistingForceSensitivity(0);
        for (int i = 0; i < dP.Size(); i++)
            EXPECT_EQ(dP(i), 0.0);
        param.activate(false);
    }
}

// dM/drho is the lumped L/2 at the translational degrees of freedom, only while rho is active.
TEST(DispBeamColumnWithSensitivityTest, MassGradientOfRho) {
    for (int space = 0; space < 2; space++) {
        Member m(space == 1, false);
        const double half = space ? 6.5 : 2.5;
        const char *words[1] = {"rho"};
        Parameter param(1, m.beam, words, 1);
        param.activate(true);
        const Matrix dM(m.beam->getMassGradient(0));
        const int n = space ? 12 : 6, perNode = space ? 6 : 3, translations = space ? 3 : 2;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                EXPECT_EQ(dM(i, j), i == j && i % perNode < translations ? half : 0.0) << i << " " << j;
        param.activate(false);
        const Matrix &zero = m.beam->getMassGradient(0);
        for (int i = 0; i < n; i++)
            EXPECT_EQ(zero(i, i), 0.0);
    }
}

// Without a mass density the mass is zero, a ground acceleration adds no load and only the
// stiffness-proportional factors add damping forces; a point load beyond the member (a/L = 1.2)
// is taken and changes nothing.
TEST(DispBeamColumnWithSensitivityTest, MasslessMemberAndAPointLoadBeyondIt) {
    Member m(false, false);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++) EXPECT_EQ(m.beam->getMass()(i, j), 0.0);
    const Vector before = m.force();
    for (int tag : {1, 2}) {
        m.domain.getNode(tag)->setNumColR(1);
        m.domain.getNode(tag)->setR(0, 0, 1.0);
    }
    Vector accel(1);
    accel(0) = 9.81;
    EXPECT_EQ(m.beam->addInertiaLoadToUnbalance(accel), 0);
    Beam2dPointLoad beyond(7, 5.0, 1.2, 1, 3.0);
    EXPECT_EQ(m.beam->addLoad(&beyond, 1.0), 0);
    const Vector after = m.force();
    for (int i = 0; i < 6; i++) EXPECT_EQ(after(i), before(i)) << i;

    Vector v(3);
    v(0) = 0.5, v(1) = -0.25, v(2) = 0.1;
    m.domain.getNode(2)->setTrialVel(v);
    m.beam->setRayleighDampingFactors(0.3, 0.0, 0.0, 0.0);  // mass proportional: no mass, no force
    const Vector alphaOnly(m.beam->getResistingForceIncInertia());
    for (int i = 0; i < 6; i++) EXPECT_EQ(alphaOnly(i), before(i)) << i;
    m.beam->setRayleighDampingFactors(0.0, 0.01, 0.0, 0.0);
    m.beam->update();
    const Vector withBetaK(m.beam->getResistingForceIncInertia());
    const Matrix K(m.beam->getTangentStiff());
    for (int i = 0; i < 6; i++) {
        double damping = 0.0;
        for (int j = 0; j < 3; j++) damping += 0.01 * K(i, 3 + j) * v(j);
        EXPECT_NEAR(withBetaK(i), before(i) + damping, 1e-12 * (1.0 + std::fabs(before(i)))) << i;
    }
}

// "section" with no section number gives no response; a section parameter whose tag no section
// has reaches nothing, and says so (-1, no target), so that the parameter command refuses it; two
// elements of the class share the vector their forces come back in.
TEST(DispBeamColumnWithSensitivityTest, SectionWordsAndTheSharedForceVector) {
    Member m(false, false);
    DummyStream out;
    const char *sectionOnly[] = {"section", "1"};
    std::unique_ptr<Response> none(m.beam->setResponse(sectionOnly, 2, out));
    EXPECT_EQ(none, nullptr);
    const char *fifth[] = {"section", "5", "E"};
    Parameter param(9, 0.0);
    EXPECT_EQ(m.beam->setParameter(fifth, 3, param), -1);
    EXPECT_EQ(param.getNumTargets(), 0);

    Member other(false, false);
    other.domain.getNode(2)->setTrialDisp(vec({-0.01, 0.04, 0.0}));
    other.beam->update();
    const Vector &first = m.beam->getResistingForce();
    const Vector firstValues(first);
    const Vector &second = other.beam->getResistingForce();
    EXPECT_EQ(&first, &second);
    bool changed = false;
    for (int i = 0; i < 6; i++) changed = changed || first(i) != firstValues(i);
    EXPECT_TRUE(changed);
}
