#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/beamcolumn/ModElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "core/TVL_Stream.h"
#include "recorder/Response.h"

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

namespace {
// Records the element-output structure: "<name", "[ResponseType:text]", ">" for a closing tag.
class TagLog : public TVL_Stream {
  public:
    TagLog() : TVL_Stream(0) {}
    std::string log;
    int types = 0;
    int tag(const char *name, const char *value) override {
        log += std::string("[") + name + ":" + value + "]";
        types++;
        return 0;
    }
    int tag(const char *name) override {
        log += std::string("<") + name;
        return 0;
    }
    int endTag() override {
        log += ">";
        return 0;
    }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
};

// A beam along x of L = 100 (EA 1e4, EI 5e4), both ends at rest: its basic forces are q0.
struct RestingBeam {
    Domain domain;
    ModElasticBeam2d *beam;
    explicit RestingBeam(double rho = 0.0) {
        LinearCrdTransf2d transf(1);
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 100.0, 0.0));
        beam = new ModElasticBeam2d(3, 10.0, 1000.0, 50.0, 1, 2, 4.0, 4.0, 2.0, transf, 1e-5, 10.0, rho);
        EXPECT_TRUE(domain.addElement(beam));
    }
    Vector basic() {
        TagLog out;
        const char *words[] = {"basicForce"};
        std::unique_ptr<Response> r(beam->setResponse(words, 1, out));
        EXPECT_NE(r, nullptr);
        r->getResponse();
        return Vector(r->getInformation().getData());
    }
};
}  // namespace

// A point load P = 2 at x = 0.5: q0 = (0, -P L / 8, P L / 8); at x = 1.5 nothing, and addLoad answers
// 0. Equal temperatures T = 10 top and bottom: no moments, q0[0] = -alpha E A T = -1.
TEST(ModElasticBeam2d, MemberLoadsAtRest) {
    RestingBeam m;
    Beam2dPointLoad mid(1, 2.0, 0.5, 3);
    EXPECT_EQ(m.beam->addLoad(&mid, 1.0), 0);
    Vector q = m.basic();
    EXPECT_NEAR(q(1), -2.0 * 100.0 / 8.0, 1e-12);
    EXPECT_NEAR(q(2), 2.0 * 100.0 / 8.0, 1e-12);
    m.beam->clearLoads();
    Beam2dPointLoad outside(2, 2.0, 1.5, 3);
    EXPECT_EQ(m.beam->addLoad(&outside, 1.0), 0);
    q = m.basic();
    const Vector &P = m.beam->getResistingForce();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(q(i), 0.0) << i;
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(P(i), 0.0) << i;
    m.beam->clearLoads();
    Beam2dTempLoad even(3, 10.0, 10.0, 10.0, 10.0, 3);
    EXPECT_EQ(m.beam->addLoad(&even, 1.0), 0);
    q = m.basic();
    EXPECT_NEAR(q(0), -1e-5 * 1000.0 * 10.0 * 10.0, 1e-15);
    EXPECT_EQ(q(1), 0.0);
    EXPECT_EQ(q(2), 0.0);
}

// Without mass: a zero mass matrix, no inertia load, no inertia force.
TEST(ModElasticBeam2d, WithoutMassNoInertia) {
    RestingBeam m;
    const Matrix &M = m.beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(M(i, j), 0.0);
    Vector accel(3);
    accel(0) = 9.81;
    EXPECT_EQ(m.beam->addInertiaLoadToUnbalance(accel), 0);
    m.domain.getNode(2)->setTrialAccel(accel);
    const Vector &P = m.beam->getResistingForceIncInertia();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(P(i), 0.0) << i;
}

// "globalForce" writes six response types; an unknown word gives no response, the record opened and
// closed all the same.
TEST(ModElasticBeam2d, ResponsesOpenAndCloseTheirRecord) {
    RestingBeam m;
    {
        TagLog out;
        const char *words[] = {"globalForce"};
        std::unique_ptr<Response> r(m.beam->setResponse(words, 1, out));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(out.types, 6);
        EXPECT_EQ(out.log, "<ElementOutput[ResponseType:Px_1][ResponseType:Py_1][ResponseType:Mz_1]"
                           "[ResponseType:Px_2][ResponseType:Py_2][ResponseType:Mz_2]>");
        EXPECT_EQ(r->getResponse(), 0);
        EXPECT_EQ(r->getInformation().getData().Size(), 6);
    }
    TagLog out;
    const char *words[] = {"stresses"};
    std::unique_ptr<Response> r(m.beam->setResponse(words, 1, out));
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(out.log, "<ElementOutput>");
}
