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
    EXPECT_EQ(std::string(plane.beam->classTypeName()), "DispBeamColumn2dWithSensitivity");
    EXPECT_EQ(std::string(space.beam->classTypeName()), "DispBeamColumn3dWithSensitivity");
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
