/*
 * Checks the derivatives, damping and state determination of the plane force-based and
 * displacement-based beam-column elements against values rebuilt in the tests themselves. Most
 * derivative tests take an analytic result at one state, then shift a displacement, a parameter or
 * a nodal coordinate by a small step either way and compare with the central difference of the
 * resisting forces. For the force-based element the state depends on the path, so Model::force()
 * goes back to the start and repeats the same two determinations for every sample. The
 * displacement-based tests build their own domain and call update() once per sample. The remaining
 * tests cover the kept damping sum, heap use and refused construction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "material/section/ElasticSection2d.h"
#include "../../core/AllocationCounter.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// An inclined member (3, 4) of length 5 between nodes 1 and 2 with sections of different stiffness.
struct Model {
    Domain domain;
    // Never deleted here: the element is handed to the domain by addElement(), and this pointer
    // only serves for calls on it.
    ForceBeamColumn2d *beam = nullptr;
    Model(BeamIntegration &rule, CrdTransf &transf) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 3.0, 4.0));
        // These sections end with the constructor, so the element has to work on copies of its
        // own. The E values differ, 200 for a and 150 for b, which matters to a test that drives
        // all sections with one parameter.
        ElasticSection2d a(1, 200.0, 2.0, 3.0), b(2, 150.0, 2.5, 2.0);
        SectionForceDeformation *secs[6] = {&a, &b, &b, &b, &b, &a};
        // The tolerance is very tight because the tests divide force differences by 2h: with h =
        // 1e-7 an error left by the iteration would be multiplied by 5e6.
        beam = new ForceBeamColumn2d(1, 1, 2, 6, secs, rule, transf, 0.0, 20, 1e-16);
        EXPECT_TRUE(domain.addElement(beam));
    }
    // The last displacements of node 2, kept so that force() can return to them after passing
    // through zero.
    Vector current = Vector(3);
    // Sets trial displacements only; the element computes nothing until update() is called. Node 1
    // is never moved.
    void displace(const Vector &u) {
        current = u;
        domain.getNode(2)->setTrialDisp(u);
    }
    // Forces of a fresh determination at the current displacements: the first determination after a
    // revert keeps the sections where they are (a predictor), the second one advances them.
    Vector force() {
        // A copy is needed because displace(Vector(3)) below overwrites current; the later
        // displace(u) puts it back.
        const Vector u(current);
        beam->revertToStart();
        // The first determination is spent at zero displacement, where leaving the sections in
        // place is already the right answer. The second then takes the whole step from zero to u,
        // the same path for every sample.
        displace(Vector(3));
        EXPECT_EQ(beam->update(), 0);
        displace(u);
        EXPECT_EQ(beam->update(), 0);
        return Vector(beam->getResistingForce());
    }
};
}  // namespace

TEST(ForceBeamColumn2dTest, TangentIsTheDerivativeOfTheForces) {
    HingeRadauBeamIntegration rule(0.3, 0.2);
    CorotCrdTransf2d corot(1, Vector(2), Vector(2));
    Model m(rule, corot);
    // Large movements for a member of length 5, so that the change of geometry in the corotational
    // transformation has a visible share in the tangent.
    const Vector u = vec({0.2, -0.3, 0.25});
    m.displace(u);
    m.force();
    // Copied before the loop, since the samples below determine the element again at other
    // displacements.
    const Matrix K(m.beam->getTangentStiff());
    const double h = 1e-7;
    for (int j = 0; j < 3; j++) {
        // Both samples start from u itself, so the steps do not add up from one column to the
        // next.
        Vector up(u), um(u);
        up(j) += h;
        um(j) -= h;
        m.displace(up);
        const Vector fp = m.force();
        m.displace(um);
        const Vector fm = m.force();
        // Only columns 3 to 5 are compared, those of node 2, but in all six rows. The tolerance is
        // absolute near zero and relative for large entries: 1e-5 for K = 0, about 1e-3 for K =
        // 100.
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(K(i, 3 + j), (fp(i) - fm(i)) / (2 * h), 1e-5 * (1.0 + std::fabs(K(i, 3 + j)))) << i << " " << j;
    }
}

// dP/dh at fixed displacements against central differences, for a section parameter (E of every
// section) and a rule parameter (hinge length lpI, which moves locations and weights), named through
// the rule and directly; the differences also show that the element follows the moved points.
TEST(ForceBeamColumn2dTest, ResistingForceSensitivityMatchesFiniteDifferences) {
    const char *words[3][2] = {{"E", nullptr}, {"integration", "lpI"}, {"lpI", nullptr}};
    // How many words of each row are passed on; the nullptr entries only fill the rows.
    const int counts[3] = {1, 2, 1};
    for (int which = 0; which < 3; which++) {
        HingeRadauBeamIntegration rule(0.3, 0.2);
        LinearCrdTransf2d linear(1, Vector(2), Vector(2));
        Model m(rule, linear);
        m.displace(vec({0.02, -0.03, 0.025}));
        Parameter param(1, m.beam, words[which], counts[which]);
        // Without a target the updates below would change nothing in the element.
        ASSERT_GT(param.getNumTargets(), 0);
        param.activate(true);
        const double value = which == 0 ? 200.0 : 0.3;
        // The inner sections start at E = 150. Without this update dP would be taken with mixed
        // values, while fp and fm have 200 + h and 200 - h everywhere. The rule already holds lpI
        // = 0.3.
        if (which == 0)
            param.update(value);  // every section E = 200: one parameter for all
        m.force();
        const Vector dP(m.beam->getResistingForceSensitivity(0));
        // The step scales with the parameter: 2e-4 for E = 200, 3e-7 for lpI = 0.3.
        const double h = value * 1e-6;
        param.update(value + h);
        const Vector fp = m.force();
        param.update(value - h);
        const Vector fm = m.force();
        param.update(value);
        double scale = 0.0;
        for (int i = 0; i < 6; i++)
            scale = std::fmax(scale, std::fabs(fp(i) - fm(i)) / (2 * h));
        // The largest difference sets the tolerance for all entries, so those near zero are not
        // held to their own size. It must be positive, or a parameter without effect would pass as
        // zero against zero.
        ASSERT_GT(scale, 0.0);
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(dP(i), (fp(i) - fm(i)) / (2 * h), 1e-6 * scale) << "entry " << i << " parameter " << which;
        param.activate(false);
    }
}

// The kept alphaM M + betaK0 K0 follows a change of the factors and of the mass density, and the
// betaK and betaKc terms are added to it as they are.
TEST(ForceBeamColumn2dTest, RayleighDampingFollowsFactorsAndMassDensity) {
    LobattoBeamIntegration rule;
    LinearCrdTransf2d linear(1, Vector(2), Vector(2));
    Model m(rule, linear);
    m.displace(vec({0.01, -0.02, 0.005}));
    m.force();
    m.beam->commitState();
    auto expectDamping = [&](double aM, double bK, double bK0, double bKc, const Matrix &Kc) {
        m.beam->setRayleighDampingFactors(aM, bK, bK0, bKc);
        // Copied before the other matrices are fetched, so nothing those calls write can reach it.
        const Matrix C(m.beam->getDampMatrix());
        const Matrix &M = m.beam->getMass();
        const Matrix &K = m.beam->getTangentStiff();
        const Matrix &K0 = m.beam->getInitialStiff();
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++) {
                const double c = aM * M(i, j) + bK * K(i, j) + bK0 * K0(i, j) + bKc * Kc(i, j);
                EXPECT_NEAR(C(i, j), c, 1e-12 * (1.0 + std::fabs(c))) << i << " " << j;
            }
    };
    // The tangent right after commitState() serves as the committed stiffness. The displacements
    // stay fixed from here on, so one copy serves every call.
    const Matrix Kc(m.beam->getTangentStiff());
    expectDamping(0.3, 0.0, 0.002, 0.0, Kc);
    expectDamping(0.5, 0.0, 0.004, 0.0, Kc);
    // The member was built with density 0, so the mass term has been zero so far and only betaK0
    // mattered. With rho = 2.5 and length 5 the translational mass is rho L / 2 = 6.25, and alphaM
    // = 0.5 adds 3.125 to the diagonal.
    Information rho;
    rho.theDouble = 2.5;
    ASSERT_EQ(m.beam->updateParameter(1, rho), 0);
    EXPECT_GT(m.beam->getMass()(0, 0), 0.0);
    expectDamping(0.5, 0.0, 0.004, 0.0, Kc);
    // Only the density changes here, the factors stay: a sum kept from rho = 2.5 would give 3.125
    // where 0.5 * 10 = 5 is expected.
    rho.theDouble = 4.0;
    ASSERT_EQ(m.beam->updateParameter(1, rho), 0);
    expectDamping(0.5, 0.0, 0.004, 0.0, Kc);
    expectDamping(0.5, 0.0, 0.004, 0.01, Kc);
    expectDamping(0.5, 0.003, 0.004, 0.01, Kc);
    // With all factors zero the matrix must vanish, so nothing of the kept sum may remain.
    expectDamping(0.0, 0.0, 0.0, 0.0, Kc);
}

TEST(ForceBeamColumn2dTest, StateDeterminationDoesNotAllocate) {
    LobattoBeamIntegration rule;
    CorotCrdTransf2d corot(1, Vector(2), Vector(2));
    Model m(rule, corot);
    m.displace(vec({0.1, -0.1, 0.05}));
    m.force();
    m.beam->commitState();
    // One full step after the commit runs before counting starts, so storage set up on first use
    // is not counted.
    m.displace(vec({0.12, -0.13, 0.06}));
    m.beam->update();
    m.beam->getTangentStiff();
    m.beam->getResistingForce();
    // Vectors and the node pointer are prepared before the count is read, so that the loop holds
    // only the work being measured.
    Vector steps[3] = {vec({0.15, -0.16, 0.07}), vec({0.16, -0.16, 0.07}), vec({0.17, -0.18, 0.07})};
    Node *node = m.domain.getNode(2);
    const long before = allocationCount();
    for (int k = 0; k < 3; k++) {
        node->setTrialDisp(steps[k]);
        EXPECT_EQ(m.beam->update(), 0);
        m.beam->getTangentStiff();
        m.beam->getResistingForce();
    }
    EXPECT_EQ(allocationCount() - before, 0);
}

TEST(ForceBeamColumn2dTest, BadInputConstructionRefusesMissingPieces) {
    LobattoBeamIntegration rule;
    LinearCrdTransf2d linear(1, Vector(2), Vector(2));
    ElasticSection2d a(1, 200.0, 2.0, 3.0);
    // All 21 entries point to a usable section, which leaves the count as the only reason to
    // refuse the first element.
    SectionForceDeformation *secs[21];
    for (auto &s : secs)
        s = &a;
    ForceBeamColumn2d tooMany(1, 1, 2, 21, secs, rule, linear);
    EXPECT_FALSE(tooMany.isValid());
    // Entry 2 lies within the five sections passed next, so this element is refused for the null
    // pointer and not for its count.
    secs[2] = nullptr;
    ForceBeamColumn2d nullSection(1, 1, 2, 5, secs, rule, linear);
    EXPECT_FALSE(nullSection.isValid());
    DispBeamColumn2d dispTooMany(1, 1, 2, 21, secs, rule, linear);
    EXPECT_FALSE(dispTooMany.isValid());
}

TEST(DispBeamColumn2dTest, ResistingForceSensitivityMatchesFiniteDifferences) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 4.0));
    ElasticSection2d a(1, 200.0, 2.0, 3.0);
    SectionForceDeformation *secs[3] = {&a, &a, &a};
    LobattoBeamIntegration rule;
    LinearCrdTransf2d linear(1, Vector(2), Vector(2));
    DispBeamColumn2d *beam = new DispBeamColumn2d(1, 1, 2, 3, secs, rule, linear);
    ASSERT_TRUE(domain.addElement(beam));
    domain.getNode(2)->setTrialDisp(vec({0.02, -0.03, 0.025}));
    const char *words[1] = {"E"};
    Parameter param(1, beam, words, 1);
    ASSERT_GT(param.getNumTargets(), 0);
    param.activate(true);
    beam->update();
    const Vector dP(beam->getResistingForceSensitivity(0));
    // With elastic sections and the linear transformation the forces are linear in E, so the
    // central difference has no truncation error and the tolerance below can be as small as 1e-7.
    const double h = 1e-4;
    param.update(200.0 + h);
    beam->update();
    const Vector fp(beam->getResistingForce());
    param.update(200.0 - h);
    beam->update();
    const Vector fm(beam->getResistingForce());
    double scale = 0.0;
    for (int i = 0; i < 6; i++)
        scale = std::fmax(scale, std::fabs(fp(i) - fm(i)) / (2 * h));
    ASSERT_GT(scale, 0.0);
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(dP(i), (fp(i) - fm(i)) / (2 * h), 1e-7 * scale) << i;
}

// Shape sensitivity: the Y coordinate of node J (the length, direction and the locations of the
// sections change), through both plane transformations.
TEST(ForceBeamColumn2dTest, ShapeSensitivityMatchesFiniteDifferences) {
    for (int corotational = 0; corotational < 2; corotational++)
      for (int hinge = 0; hinge < 2; hinge++) {
        HingeRadauBeamIntegration hingeRule(0.3, 0.2);
        LobattoBeamIntegration lobatto;
        // One cast gives the conditional a common base type; the result is a reference, so the
        // chosen rule is not copied.
        BeamIntegration &rule = hinge ? static_cast<BeamIntegration &>(hingeRule) : lobatto;
        LinearCrdTransf2d linear(1, Vector(2), Vector(2));
        CorotCrdTransf2d corot(2, Vector(2), Vector(2));
        Model m(rule, corotational ? static_cast<CrdTransf &>(corot) : static_cast<CrdTransf &>(linear));
        m.displace(vec({0.02, -0.03, 0.025}));
        const char *words[2] = {"coord", "2"};
        Node *nodeJ = m.domain.getNode(2);
        Parameter param(1, nodeJ, words, 2);
        ASSERT_GT(param.getNumTargets(), 0);
        param.activate(true);
        m.force();
        const Vector dP(m.beam->getResistingForceSensitivity(0));
        param.activate(false);
        // The member runs along (3, 4), so its length changes by 4/5 of a change in y: a step of
        // 1e-6 lengthens it by about 0.8e-6 and also turns it.
        const double y = 4.0, h = 1e-6;
        // Moves the node under an element that is already built; force() then has to pick up the
        // new length and direction.
        param.update(y + h);
        const Vector fp = m.force();
        param.update(y - h);
        const Vector fm = m.force();
        param.update(y);
        double scale = 0.0;
        for (int i = 0; i < 6; i++)
            scale = std::fmax(scale, std::fabs(fp(i) - fm(i)) / (2 * h));
        ASSERT_GT(scale, 0.0);
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(dP(i), (fp(i) - fm(i)) / (2 * h), 1e-5 * scale)
                << "entry " << i << (corotational ? " corotational" : " linear") << (hinge ? " hinge" : " Lobatto");
    }
}

TEST(DispBeamColumn2dTest, ShapeSensitivityMatchesFiniteDifferences) {
    for (int corotational = 0; corotational < 2; corotational++) {
        Domain domain;
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 3.0, 4.0));
        ElasticSection2d a(1, 200.0, 2.0, 3.0);
        SectionForceDeformation *secs[3] = {&a, &a, &a};
        LobattoBeamIntegration rule;
        LinearCrdTransf2d linear(1, Vector(2), Vector(2));
        CorotCrdTransf2d corot(2, Vector(2), Vector(2));
        DispBeamColumn2d *beam = new DispBeamColumn2d(
            1, 1, 2, 3, secs, rule, corotational ? static_cast<CrdTransf &>(corot) : static_cast<CrdTransf &>(linear));
        ASSERT_TRUE(domain.addElement(beam));
        Node *nodeJ = domain.getNode(2);
        nodeJ->setTrialDisp(vec({0.02, -0.03, 0.025}));
        const char *words[2] = {"coord", "2"};
        Parameter param(1, nodeJ, words, 2);
        param.activate(true);
        // A single update() is enough per sample here, with no return to the start between them.
        beam->update();
        const Vector dP(beam->getResistingForceSensitivity(0));
        param.activate(false);
        const double h = 1e-6;
        param.update(4.0 + h);
        beam->update();
        const Vector fp(beam->getResistingForce());
        param.update(4.0 - h);
        beam->update();
        const Vector fm(beam->getResistingForce());
        param.update(4.0);
        double scale = 0.0;
        for (int i = 0; i < 6; i++)
            scale = std::fmax(scale, std::fabs(fp(i) - fm(i)) / (2 * h));
        for (int i = 0; i < 6; i++)
            EXPECT_NEAR(dP(i), (fp(i) - fm(i)) / (2 * h), 1e-5 * scale) << i << (corotational ? " corot" : " linear");
    }
}

TEST(DispBeamColumn2dTest, StateDeterminationDoesNotAllocate) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 3.0, 4.0));
    ElasticSection2d a(1, 200.0, 2.0, 3.0);
    SectionForceDeformation *secs[3] = {&a, &a, &a};
    LobattoBeamIntegration rule;
    CorotCrdTransf2d corot(2, Vector(2), Vector(2));
    DispBeamColumn2d *beam = new DispBeamColumn2d(1, 1, 2, 3, secs, rule, corot);
    ASSERT_TRUE(domain.addElement(beam));
    Node *node = domain.getNode(2);
    Vector steps[3] = {vec({0.15, -0.16, 0.07}), vec({0.16, -0.16, 0.07}), vec({0.17, -0.18, 0.07})};
    // The first pass of the counted loop repeats this displacement, so the count covers an
    // unchanged state as well as two real steps.
    node->setTrialDisp(steps[0]);
    beam->update();
    beam->getTangentStiff();
    beam->getResistingForce();
    const long before = allocationCount();
    for (int k = 0; k < 3; k++) {
        node->setTrialDisp(steps[k]);
        EXPECT_EQ(beam->update(), 0);
        beam->getTangentStiff();
        beam->getResistingForce();
    }
    EXPECT_EQ(allocationCount() - before, 0);
}
