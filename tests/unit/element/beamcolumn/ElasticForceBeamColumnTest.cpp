// The linear force-based beam-columns in plane and space: closed-form flexibilities, member loads,
// the load list, mass, responses and the section chosen by location.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticForceBeamColumn2d.h"
#include "element/beamcolumn/ElasticForceBeamColumn3d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/SectionAggregator.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "recorder/Response.h"

namespace {
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// Records the element-output structure: "<name" for an open tag, "@name=value" for an attribute,
// "[name:text]" for a text element, ">" for a closing tag.
class TagLog : public TVL_Stream {
  public:
    TagLog() : TVL_Stream(0) {}
    std::string log;
    int tag(const char *name, const char *value) override {
        log += std::string("[") + name + ":" + value + "]";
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
    int attr(const char *name, const char *value) override {
        log += std::string("@") + name + "=" + value;
        return 0;
    }
    int attr(const char *name, double value) override {
        char buf[64];
        snprintf(buf, sizeof buf, "%.12g", value);
        log += std::string("@") + name + "=" + buf;
        return 0;
    }
    int attr(const char *name, int value) override {
        log += std::string("@") + name + "=" + std::to_string(value);
        return 0;
    }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
};

int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

Vector respond(Element &e, std::vector<const char *> words) {
    TagLog out;
    std::unique_ptr<Response> r(e.setResponse(words.data(), static_cast<int>(words.size()), out));
    EXPECT_NE(r, nullptr) << words[0];
    if (r == nullptr)
        return Vector();
    EXPECT_EQ(r->getResponse(), 0) << words[0];
    Information &info = r->getInformation();
    if (info.getType() == 2)  // a double
        return vec({info.getDouble()});
    return Vector(info.getData());
}

// A plane member of length L = 4 along x, node 1 at the origin; EA = 1000 x 10, EI = 1000 x 2.
struct Plane {
    const double L = 4.0, EA = 1.0e4, EI = 2.0e3;
    Domain domain;
    ElasticForceBeamColumn2d *beam = nullptr;
    Plane(BeamIntegration &rule, int n, SectionForceDeformation *proto = nullptr) {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, L, 0.0));
        ElasticSection2d s(1, 1000.0, 10.0, 2.0);
        std::vector<SectionForceDeformation *> secs(n, proto != nullptr ? proto : &s);
        LinearCrdTransf2d transf(1);
        beam = new ElasticForceBeamColumn2d(1, 1, 2, n, secs.data(), rule, transf);
        EXPECT_TRUE(domain.addElement(beam));
    }
    void displace(const Vector &u) {
        domain.getNode(2)->setTrialDisp(u);
        EXPECT_EQ(beam->update(), 0);
    }
};
}  // namespace

// f00 = L/EA, f11 = f22 = L/(3 EI), f12 = -L/(6 EI): the basic stiffness is its inverse, the
// basic forces solve f q = v and the plastic deformations v - f q vanish.
TEST(ElasticForceBeamColumn2dTest, PrismaticMemberHasTheClosedFormFlexibility) {
    for (int n = 3; n <= 6; n++) {
        LobattoBeamIntegration lobatto;
        Plane m(lobatto, n);
        const double L = m.L, EA = m.EA, EI = m.EI;
        const Matrix &K = m.beam->getInitialStiff();
        // the node-J block of the global stiffness of a beam along x: EA/L, 12EI/L^3, -6EI/L^2, 4EI/L
        EXPECT_NEAR(K(3, 3), EA / L, 1e-9 * EA / L) << n;
        EXPECT_NEAR(K(4, 4), 12 * EI / (L * L * L), 1e-9 * EI) << n;
        EXPECT_NEAR(K(4, 5), -6 * EI / (L * L), 1e-9 * EI) << n;
        EXPECT_NEAR(K(5, 5), 4 * EI / L, 1e-9 * EI) << n;
        EXPECT_NEAR(K(2, 5), 2 * EI / L, 1e-9 * EI) << n;
        EXPECT_NEAR(K(3, 4), 0.0, 1e-9 * EI) << n;
        m.displace(vec({0.01, 0.02, -0.003}));
        // v = (0.01, -0.02/L, -0.003 - 0.02/L) (the end rotations less the chord's): q0 = EA v0,
        // (q1, q2) = EI/L (4 v1 + 2 v2, 2 v1 + 4 v2)
        const double v1 = -0.02 / L, v2 = -0.003 - 0.02 / L;
        const Vector q = respond(*m.beam, {"basicForce"});
        EXPECT_NEAR(q(0), EA / L * 0.01, 1e-9) << n;
        EXPECT_NEAR(q(1), EI / L * (4 * v1 + 2 * v2), 1e-9) << n;
        EXPECT_NEAR(q(2), EI / L * (2 * v1 + 4 * v2), 1e-9) << n;
        const Vector vp = respond(*m.beam, {"plasticDeformation"});
        for (int k = 0; k < 3; k++)
            EXPECT_NEAR(vp(k), 0.0, 1e-15) << n << " " << k;
    }
}

TEST(ElasticForceBeamColumn2dTest, BadInputMoreThanTwentySectionsUsesTheFirstTwenty) {
    TrapezoidalBeamIntegration trapezoid;
    std::unique_ptr<Plane> twenty;
    {
        ErrorStreamCapture capture;
        Plane m(trapezoid, 25);
        EXPECT_NE(capture.text().find("Error: ElasticForceBeamColumn2d::ElasticForceBeamColumn2d: numSections 25 "
                                      "exceeds max allowed, 20\n"),
                  std::string::npos)
            << capture.text();
        twenty.reset(new Plane(trapezoid, 20));
        m.displace(vec({0.0, 0.01, 0.0}));
        twenty->displace(vec({0.0, 0.01, 0.0}));
        EXPECT_EQ(respond(*m.beam, {"integrationPoints"}).Size(), 20);
        const Vector q25 = respond(*m.beam, {"basicForce"});
        const Vector q20 = respond(*twenty->beam, {"basicForce"});
        ASSERT_EQ(q25.Size(), 3);
        ASSERT_EQ(q20.Size(), 3);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(q25(k), q20(k)) << k;
        EXPECT_NE(q25(1), 0.0);
    }
    // the same in space
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 4.0, 0.0, 0.0));
    ElasticSection3d s(1, 1000.0, 10.0, 2.0, 3.0, 400.0, 5.0);
    std::vector<SectionForceDeformation *> secs(25, &s);
    LinearCrdTransf3d transf(1, vec({0.0, 0.0, 1.0}));
    ErrorStreamCapture capture;
    auto *beam = new ElasticForceBeamColumn3d(1, 1, 2, 25, secs.data(), trapezoid, transf);
    EXPECT_NE(capture.text().find("numSections 25 exceeds max allowed, 20\n"), std::string::npos) << capture.text();
    ASSERT_TRUE(domain.addElement(beam));
    domain.getNode(2)->setTrialDisp(vec({0.0, 0.01, 0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(beam->update(), 0);
    EXPECT_EQ(respond(*beam, {"integrationPoints"}).Size(), 20);
}

// A cantilever fixed at node 1 under wy = -10 on L = 4 (Lobatto 3, sections at 0, 2, 4; a shear
// spring aggregated so that the shear code is present): end reactions p0 = (0, 20, 20) reach the
// free end J as -V + p0[2] = 0; the section at x = 2 carries the statics M = wy (L - x)^2 / 2 = -20
// (its share 0.5 wy x (x - L) = +20) and V = -wy (L - x) ... = 20 with the share wy (x - L/2) = 0.
TEST(ElasticForceBeamColumn2dTest, UniformLoadEntersSectionsAndEndForcesInClosedForm) {
    ElasticMaterial shear(3, 1.0e5);
    UniaxialMaterial *mats[1] = {&shear};
    ElasticSection2d flexure(1, 1000.0, 10.0, 2.0);
    ID codes(1);
    codes(0) = 3;
    SectionAggregator withShear(1, flexure, 1, mats, codes);
    LobattoBeamIntegration lobatto;
    Plane m(lobatto, 3, &withShear);
    Beam2dUniformLoad load(1, -10.0, 0.0, 1);
    m.beam->addLoad(&load, 1.0);
    // the cantilever's free-end displacements (bending w L^4 / (8 EI), rotation w L^3 / (6 EI), and
    // the shear spring's w L^2 / (2 GA) by the unit-load integral): the end J then carries no force
    const double w = -10.0, L = m.L, EI = m.EI, GA = 1.0e5;
    m.displace(vec({0.0, w * L * L * L * L / (8 * EI) + w * L * L / (2 * GA), w * L * L * L / (6 * EI)}));
    const Vector &P = m.beam->getResistingForce();
    EXPECT_NEAR(P(3), 0.0, 1e-9);
    EXPECT_NEAR(P(4), 0.0, 1e-9);
    EXPECT_NEAR(P(5), 0.0, 1e-9);
    EXPECT_NEAR(P(1), -w * L, 1e-9);  // the reaction 40 at the support
    const Vector local = respond(*m.beam, {"localForce"});
    EXPECT_NEAR(local(4), 0.0, 1e-9);  // p0[2] - V = 20 - 20
    EXPECT_NEAR(local(1), 40.0, 1e-9);  // p0[1] + V = 20 + 20
    const Vector s = respond(*m.beam, {"section", "2", "force"});
    ASSERT_EQ(s.Size(), 3);
    EXPECT_NEAR(s(1), w * (L - 2.0) * (L - 2.0) / 2.0, 1e-9);  // -20
    EXPECT_NEAR(s(2), -w * (L - 2.0), 1e-9);                     // 20
}

// A point load at aL = 1.5 is skipped without a word; at aL = 0.5 the sections left of it take
// -V1 x on the moment and N on the axial force, those right of it -V2 (L - x).
TEST(ElasticForceBeamColumn2dTest, PointLoadsInsideAndOutsideTheSpan) {
    LobattoBeamIntegration lobatto;
    Plane m(lobatto, 5);
    m.displace(vec({0.0, 0.0, 0.0}));
    Beam2dPointLoad outside(1, 8.0, 1.5, 1, 3.0);
    m.beam->addLoad(&outside, 1.0);
    {
        ErrorStreamCapture capture;
        m.displace(vec({0.0, 0.0, 0.0}));
        const Vector &P = m.beam->getResistingForce();
        for (int k = 0; k < 6; k++)
            EXPECT_EQ(P(k), 0.0) << k;
        EXPECT_EQ(capture.text(), "");
    }
    m.beam->clearLoads();
    // both ends fixed, so the sections carry the load's own forces plus b q of the fixed-end moments;
    // the load's share is the difference from an unloaded member at the same deformation, which is 0
    Beam2dPointLoad mid(2, 8.0, 0.5, 1, 3.0);
    m.beam->addLoad(&mid, 1.0);
    m.displace(vec({0.0, 0.0, 0.0}));
    const Vector q = respond(*m.beam, {"basicForce"});
    const double L = m.L, V1 = 0.5 * 8.0, V2 = 0.5 * 8.0;
    const Vector x = respond(*m.beam, {"integrationPoints"});
    for (int i = 0; i < 5; i++) {
        const double xi = x(i) / L;
        const char *k = i == 0 ? "1" : i == 1 ? "2" : i == 2 ? "3" : i == 3 ? "4" : "5";
        const Vector s = respond(*m.beam, {"section", k, "force"});
        const double bq = (xi - 1.0) * q(1) + xi * q(2);
        const double own = x(i) <= 0.5 * L ? -V1 * x(i) : -V2 * (L - x(i));
        EXPECT_NEAR(s(1), bq + own, 1e-9) << "moment at x = " << x(i);
        EXPECT_NEAR(s(0), q(0) + (x(i) <= 0.5 * L ? 3.0 : 0.0), 1e-9) << "axial force at x = " << x(i);
    }
    // the load is central: the fixed-end moments are equal and opposite
    EXPECT_NE(q(1), 0.0);
    EXPECT_NEAR(q(1) + q(2), 0.0, 1e-12);
}

TEST(ElasticForceBeamColumn2dTest, BadInputLoadListAndLoadsOfOtherTypes) {
    LobattoBeamIntegration lobatto;
    Plane m(lobatto, 4);
    Beam2dUniformLoad load(1, -1.0, 0.0, 1);
    for (int k = 0; k < 100; k++)
        EXPECT_EQ(m.beam->addLoad(&load, 1.0), 0);
    {
        ErrorStreamCapture capture;
        EXPECT_EQ(m.beam->addLoad(&load, 1.0), 0);
        EXPECT_EQ(capture.text(), "ElasticForceBeamColumn2d::addLoad -- maxNumEleLoads exceeded\n");
    }
    m.displace(vec({0.0, 0.0, 0.0}));
    // 100 loads of wy = -1 act as one of -100: end reactions 200 each
    EXPECT_NEAR(m.beam->getResistingForce()(1), 200.0, 1e-9);
    m.beam->clearLoads();
    {
        ErrorStreamCapture capture;
        for (int k = 0; k < 100; k++)
            m.beam->addLoad(&load, 1.0);
        EXPECT_EQ(capture.text(), "");
    }
    // a space-frame load: the message once per section at every update, and no force
    m.beam->clearLoads();
    Beam3dUniformLoad spatial(2, -1.0, -2.0, 0.0, 1);
    m.beam->addLoad(&spatial, 1.0);
    for (int step = 1; step <= 2; step++) {
        ErrorStreamCapture capture;
        m.displace(vec({0.0, 0.0, 0.0}));
        EXPECT_EQ(count(capture.text(), "ElasticForceBeamColumn2d::addLoad -- load type unknown for element with "
                                        "tag: 1\n"),
                  4)
            << "update " << step << ": " << capture.text();
    }
    const Vector &P = m.beam->getResistingForce();
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(P(k), 0.0) << k;
}

TEST(ElasticForceBeamColumn2dTest, WithoutMassOnlyStiffnessDampingAddsForces) {
    LobattoBeamIntegration lobatto;
    Plane m(lobatto, 3);
    const Matrix &M = m.beam->getMass();
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(M(i, j), 0.0);
    Node *n2 = m.domain.getNode(2);
    m.displace(vec({0.01, 0.0, 0.0}));
    n2->setTrialVel(vec({1.0, 0.0, 0.0}));
    n2->setTrialAccel(vec({3.0, 0.0, 0.0}));
    const Vector static_(m.beam->getResistingForce());
    // mass-proportional damping of a massless element: nothing
    m.beam->setRayleighDampingFactors(0.5, 0.0, 0.0, 0.0);
    Vector P(m.beam->getResistingForceIncInertia());
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(P(k), static_(k)) << k;
    // stiffness-proportional: betaK K v, the axial spring EA/L at node 2
    m.beam->setRayleighDampingFactors(0.0, 0.1, 0.0, 0.0);
    P = m.beam->getResistingForceIncInertia();
    EXPECT_NEAR(P(3) - static_(3), 0.1 * m.EA / m.L * 1.0, 1e-9);
}

// Lobatto 3 on L = 4: sections at 0, 2, 4. x = 1 is midway between the first two (the first wins),
// x = 3 midway between the last two (the second wins); "section" 0 or 4 gives nothing, with the
// element's record opened and closed.
TEST(ElasticForceBeamColumn2dTest, SectionsChosenByLocationAndNumber) {
    LobattoBeamIntegration lobatto;
    Plane m(lobatto, 3);
    m.displace(vec({0.0, 0.01, 0.0}));
    struct Case {
        std::vector<const char *> words;
        std::string gauss;  // the GaussPointOutput attributes, or "" for no response
    };
    const std::vector<Case> cases = {
        {{"sectionX", "1.0", "force"}, "<GaussPointOutput@number=1@eta=0"},
        {{"sectionX", "3.0", "force"}, "<GaussPointOutput@number=2@eta=2"},
        {{"sectionX", "3.9", "force"}, "<GaussPointOutput@number=3@eta=4"},
        {{"section", "2", "force"}, "<GaussPointOutput@number=2@eta=2"},
        {{"section", "0", "force"}, ""},
        {{"section", "4", "force"}, ""},
        {{"section", "x", "force"}, ""},
        {{"nothing"}, ""},
    };
    for (const Case &c : cases) {
        TagLog out;
        std::vector<const char *> words(c.words);
        std::unique_ptr<Response> r(m.beam->setResponse(words.data(), static_cast<int>(words.size()), out));
        const std::string record = "<ElementOutput@eleType=ElasticForceBeamColumn2d@eleTag=1@node1=1@node2=2";
        EXPECT_EQ(out.log.rfind(record, 0), 0u) << out.log;
        EXPECT_EQ(out.log.back(), '>') << out.log;
        if (c.gauss.empty()) {
            EXPECT_EQ(r, nullptr) << c.words[0] << " " << (c.words.size() > 1 ? c.words[1] : "");
            EXPECT_EQ(out.log, record + ">");
        } else {
            EXPECT_NE(r, nullptr) << c.words[1];
            EXPECT_NE(out.log.find(c.gauss), std::string::npos) << c.words[1] << ": " << out.log;
        }
    }
}

// The inflection point L q1 / (q1 + q2): a member bent in double curvature by equal end moments of
// opposite sign (q1 = -q2) has none and answers 0.0.
TEST(ElasticForceBeamColumn2dTest, InflectionPoint) {
    LobattoBeamIntegration lobatto;
    Plane m(lobatto, 3);
    // v1 = -v2: q1 = EI/L (4 v1 + 2 v2) = 2 EI v1 / L = -q2
    m.domain.getNode(1)->setTrialDisp(vec({0.0, 0.0, 0.01}));
    m.displace(vec({0.0, 0.0, -0.01}));
    const Vector q = respond(*m.beam, {"basicForce"});
    EXPECT_NEAR(q(1) + q(2), 0.0, 1e-13 * std::fabs(q(1)));  // equal up to the round-off of the solve
    EXPECT_EQ(respond(*m.beam, {"inflectionPoint"})(0), 0.0);
    // single curvature at one end only: v1 = 0.01, v2 = 0: q1 = 4k, q2 = 2k, point at L 4/6
    m.domain.getNode(1)->setTrialDisp(vec({0.0, 0.0, 0.01}));
    m.displace(vec({0.0, 0.0, 0.0}));
    EXPECT_NEAR(respond(*m.beam, {"inflectionPoint"})(0), m.L * 4.0 / 6.0, 1e-12);
}

namespace {
// A space member of length L = 4 along x, local z along global z.
struct Space {
    const double L = 4.0, EA = 1.0e4, EIz = 2.0e3, EIy = 3.0e3, GJ = 2.0e3;
    Domain domain;
    ElasticForceBeamColumn3d *beam = nullptr;
    Space(BeamIntegration &rule, int n, CrdTransf &transf) {
        domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 6, L, 0.0, 0.0));
        ElasticSection3d s(1, 1000.0, 10.0, 2.0, 3.0, 400.0, 5.0);
        std::vector<SectionForceDeformation *> secs(n, &s);
        beam = new ElasticForceBeamColumn3d(1, 1, 2, n, secs.data(), rule, transf);
        EXPECT_TRUE(domain.addElement(beam));
    }
    void displace(const Vector &u) {
        domain.getNode(2)->setTrialDisp(u);
        EXPECT_EQ(beam->update(), 0);
    }
};
}  // namespace

// f00 = L/EA, f11 = f22 = L/(3 EIz), f12 = -L/(6 EIz), f33 = f44 = L/(3 EIy), f34 = -L/(6 EIy),
// f55 = L/GJ, no coupling: each group of the basic forces answers its own deformations alone.
TEST(ElasticForceBeamColumn3dTest, PrismaticMemberHasTheClosedFormFlexibility) {
    for (int n = 3; n <= 5; n++) {
        LobattoBeamIntegration lobatto;
        LinearCrdTransf3d transf(1, vec({0.0, 0.0, 1.0}));
        Space m(lobatto, n, transf);
        const double L = m.L;
        m.displace(vec({0.01, 0.02, -0.03, 0.004, 0.005, -0.006}));
        const Vector v = respond(*m.beam, {"basicDeformation"});
        const Vector q = respond(*m.beam, {"localForce"});  // (-q0, Vy, Vz, -q5, q3, q1, q0, ..., q4, q2)
        const double kz = m.EIz / L, ky = m.EIy / L;
        EXPECT_NEAR(q(6), m.EA / L * v(0), 1e-9) << n;
        EXPECT_NEAR(q(5), kz * (4 * v(1) + 2 * v(2)), 1e-9) << n;
        EXPECT_NEAR(q(11), kz * (2 * v(1) + 4 * v(2)), 1e-9) << n;
        EXPECT_NEAR(q(4), ky * (4 * v(3) + 2 * v(4)), 1e-9) << n;
        EXPECT_NEAR(q(10), ky * (2 * v(3) + 4 * v(4)), 1e-9) << n;
        EXPECT_NEAR(q(9), m.GJ / L * v(5), 1e-9) << n;
        const Vector vp = respond(*m.beam, {"plasticDeformation"});
        for (int k = 0; k < 6; k++)
            EXPECT_NEAR(vp(k), 0.0, 1e-15) << n << " " << k;
    }
}

// "section" 2 reports eta = 2 xi - 1 (0 for the middle of Lobatto 3), "sectionX" choosing the same
// section reports xi L (2); a location whose distances to two sections agree in single precision
// chooses the lower index; a member bent about z only has the inflection point (L q1/(q1+q2), 0).
TEST(ElasticForceBeamColumn3dTest, SectionChoiceAndInflectionPoints) {
    LobattoBeamIntegration lobatto;
    LinearCrdTransf3d transf(1, vec({0.0, 0.0, 1.0}));
    Space m(lobatto, 3, transf);
    m.displace(vec({0.0, 0.0, 0.0, 0.0, 0.0, 0.01}));
    {
        TagLog out;
        const char *words[] = {"section", "2", "force"};
        std::unique_ptr<Response> r(m.beam->setResponse(words, 3, out));
        EXPECT_NE(r, nullptr);
        EXPECT_NE(out.log.find("<GaussPointOutput@number=2@eta=0"), std::string::npos) << out.log;
    }
    {
        TagLog out;
        const char *words[] = {"sectionX", "2.1", "force"};
        std::unique_ptr<Response> r(m.beam->setResponse(words, 3, out));
        EXPECT_NE(r, nullptr);
        EXPECT_NE(out.log.find("<GaussPointOutput@number=2@eta=2"), std::string::npos) << out.log;
    }
    {
        // x = 1.00000001 lies 1e-8 nearer the middle section in double precision; in single
        // precision it is 1, midway between the first two sections
        TagLog out;
        const char *words[] = {"sectionX", "1.00000001", "force"};
        std::unique_ptr<Response> r(m.beam->setResponse(words, 3, out));
        EXPECT_NE(out.log.find("<GaussPointOutput@number=1@eta=0"), std::string::npos) << out.log;
    }
    // v = (0, 0.01/L ... ): node J turned about z alone: q1 = 2 kz v2, q2 = 4 kz v2 (v1 = 0.01/L ... )
    const Vector q = respond(*m.beam, {"localForce"});
    const Vector inflection = respond(*m.beam, {"inflectionPoint"});
    ASSERT_EQ(inflection.Size(), 2);
    EXPECT_NEAR(inflection(0), m.L * q(5) / (q(5) + q(11)), 1e-12);
    EXPECT_EQ(inflection(1), 0.0);
}
