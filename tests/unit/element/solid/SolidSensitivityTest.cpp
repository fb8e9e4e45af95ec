// The sensitivity operations of quadWithSensitivity and bbarBrickWithSensitivity and of the elastic
// laws under them: stress and resisting-force derivatives against central differences at a fixed
// strain or displacement, the pressure parameter's unit edge load, the brick's activation rule, and
// no allocation in the parameter loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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
#include "element/solid/Brick.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "core/DummyStream.h"
#include "recorder/Response.h"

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

namespace {
// A plane-stress law whose commit of strain derivatives fails, and whose copies are of its kind.
class RefusingCommitLaw : public ElasticIsotropicPlaneStress2D {
  public:
    RefusingCommitLaw() : ElasticIsotropicPlaneStress2D(3, 2000.0, 0.3, 0.0) {}
    NDMaterial *getCopy() override { return new RefusingCommitLaw(); }
    NDMaterial *getCopy(const char *) override { return new RefusingCommitLaw(); }
    int commitSensitivity(const Vector &, int, int) override {
        calls++;
        return -1;
    }
    static int calls;
};
int RefusingCommitLaw::calls = 0;

// the unit square, nodes 1 to 4 counter-clockwise
FourNodeQuadWithSensitivity *unitSquare(Domain &domain, NDMaterial &m, double pressure = 0.0, double rho = 0.0) {
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int a = 0; a < 4; a++)
        domain.addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
    auto *quad = new FourNodeQuadWithSensitivity(1, 1, 2, 3, 4, m, "PlaneStress", 2.0, pressure, rho);
    domain.addElement(quad);
    return quad;
}
}  // namespace

// Without any density the mass is zero and a ground acceleration is not looked at; the initial
// stiffness is that of its first computation, a material update after it notwithstanding.
TEST(QuadWithSensitivityCases, MasslessInertiaAndTheKeptInitialStiffness) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Domain domain;
    FourNodeQuadWithSensitivity *quad = unitSquare(domain, m);
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) EXPECT_EQ(quad->getMass()(i, j), 0.0);
    for (int tag = 1; tag <= 4; tag++) domain.getNode(tag)->setNumColR(1);
    Vector wrong(5);  // no node can take it: an element that asked would be refused
    testing::internal::CaptureStderr();
    EXPECT_EQ(quad->addInertiaLoadToUnbalance(wrong), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const Matrix K0(quad->getInitialStiff());
    Parameter p(1, nullptr, nullptr, 0);
    const char *words[] = {"material", "E"};
    ASSERT_GE(quad->setParameter(words, 2, p), 0);
    p.update(4000.0);
    quad->update();
    EXPECT_NEAR(quad->getTangentStiff()(0, 0), 2.0 * K0(0, 0), 1e-9);  // the tangent follows E
    const Matrix &again = quad->getInitialStiff();
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) EXPECT_EQ(again(i, j), K0(i, j)) << i << " " << j;
}

// The responses: "stresses" 8 values (sigma_xx, sigma_yy of points 1 to 4), "stiff" the tangent,
// "material"/"integrPoint" with a point outside 1 to 4 or a word nothing, and nothing written.
TEST(QuadWithSensitivityCases, ResponsesAndTheirPoints) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Domain domain;
    FourNodeQuadWithSensitivity *quad = unitSquare(domain, m);
    Vector u(2);
    u(0) = 0.001;
    domain.getNode(2)->setTrialDisp(u);
    domain.getNode(3)->setTrialDisp(u);
    quad->update();
    DummyStream out;
    const char *stresses[] = {"stresses"};
    std::unique_ptr<Response> s(quad->setResponse(stresses, 1, out));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getResponse(), 0);
    const Vector &values = s->getInformation().getData();
    ASSERT_EQ(values.Size(), 8);
    // a uniform stretch eps_xx = 0.001 in plane stress: sigma_xx = E eps/(1 - v^2), sigma_yy = v sigma_xx
    const double sxx = 2000.0 * 0.001 / (1.0 - 0.09);
    for (int point = 0; point < 4; point++) {
        EXPECT_NEAR(values(2 * point), sxx, 1e-12) << point;
        EXPECT_NEAR(values(2 * point + 1), 0.3 * sxx, 1e-12) << point;
    }
    const char *stiff[] = {"stiffness"};
    std::unique_ptr<Response> k(quad->setResponse(stiff, 1, out));
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->getResponse(), 0);
    ASSERT_NE(k->getInformation().theMatrix, nullptr);
    EXPECT_EQ((*k->getInformation().theMatrix)(3, 3), quad->getTangentStiff()(3, 3));
    for (const char *word : {"material", "integrPoint"})
        for (const char *point : {"0", "5", "two"}) {
            const char *argv[] = {word, point, "stress"};
            EXPECT_EQ(quad->setResponse(argv, 3, out), nullptr) << word << " " << point;
        }
    const char *second[] = {"integrPoint", "2", "stress"};
    std::unique_ptr<Response> ok(quad->setResponse(second, 3, out));
    EXPECT_NE(ok, nullptr);
}

// A first word that merely contains "material" is a material parameter; updateParameter takes id 2
// (the pressure, in the next resisting force) and refuses any other; commitGradient answers 0
// though every material refuses its commit.
TEST(QuadWithSensitivityCases, ParameterWordsUpdatesAndAFailingCommit) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Domain domain;
    FourNodeQuadWithSensitivity *quad = unitSquare(domain, m);
    Parameter p(1, nullptr, nullptr, 0);
    const char *words[] = {"materials", "E"};
    EXPECT_GE(quad->setParameter(words, 2, p), 0);
    EXPECT_EQ(p.getNumTargets(), 4);  // the four point materials
    Information info(3.0);
    for (int id : {1, 3, 5, -2}) EXPECT_EQ(quad->updateParameter(id, info), -1) << id;
    EXPECT_EQ(quad->updateParameter(2, info), 0);
    const double unit[8] = {-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5};
    const Vector &P = quad->getResistingForce();
    for (int i = 0; i < 8; i++) EXPECT_NEAR(P(i), -3.0 * unit[i], 1e-14) << i;

    RefusingCommitLaw refusing;
    Domain other;
    FourNodeQuadWithSensitivity *q2 = unitSquare(other, refusing);
    RefusingCommitLaw::calls = 0;
    EXPECT_EQ(q2->commitGradient(0, 1), 0);
    EXPECT_EQ(RefusingCommitLaw::calls, 4);
}

namespace {
const double cubeCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const double skewCorners[8][3] = {{0, 0, 0}, {1.1, 0, 0.05}, {1.2, 1, 0}, {0, 0.9, 0.1},
                                  {0.05, 0, 1}, {1, 0.1, 1.1}, {1.1, 1.1, 1}, {0, 1, 1.2}};
void addCorners(Domain &domain, const double (&c)[8][3]) {
    for (int a = 0; a < 8; a++) domain.addNode(new Node(a + 1, 3, c[a][0], c[a][1], c[a][2]));
}
const int brickTags[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// the 48 values of a response of the element
Vector responseOf(Element &e, const char *word) {
    DummyStream out;
    const char *argv[] = {word};
    std::unique_ptr<Response> r(e.setResponse(argv, 1, out));
    if (r == nullptr || r->getResponse() != 0)
        return Vector();
    return Vector(r->getInformation().getData());
}

// refuses every parameter word
class RefusingWordsLaw : public ElasticIsotropicThreeDimensional {
  public:
    RefusingWordsLaw() : ElasticIsotropicThreeDimensional(4, 2000.0, 0.3, 0.0) {}
    NDMaterial *getCopy() override { return new RefusingWordsLaw(); }
    NDMaterial *getCopy(const char *type) override {
        return std::strcmp(type, "ThreeDimensional") == 0 ? new RefusingWordsLaw() : nullptr;
    }
    int setParameter(const char **, int, Parameter &) override {
        asked++;
        return -1;
    }
    static int asked;
};
int RefusingWordsLaw::asked = 0;
}  // namespace

// An undeformed unit cube answers its body force alone: the forces sum to minus it (volume 1), for
// b1 given alone too (b2 = b3 = 0); with density r the x-x entries of the consistent mass sum to r,
// and no entry couples two directions; without density the inertia load is not formed at all.
TEST(BbarBrickSensitivityCases, CubeBodyForceMassAndNoInertia) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 2.5);
    struct Case {
        double b[3];
    } cases[] = {{{0.0, 0.0, -9.0}}, {{4.0, 0.0, 0.0}}};
    for (const Case &c : cases) {
        Domain domain;
        addCorners(domain, cubeCorners);
        auto *brick = new BbarBrickWithSensitivity(1, brickTags, m, c.b[0], c.b[1], c.b[2]);
        ASSERT_TRUE(domain.addElement(brick));
        const Vector &P = brick->getResistingForce();
        for (int r = 0; r < 3; r++) {
            double sum = 0.0;
            for (int a = 0; a < 8; a++) sum += P(3 * a + r);
            EXPECT_NEAR(sum, -c.b[r], 1e-13) << r;
        }
        const Matrix &M = brick->getMass();
        for (int r = 0; r < 3; r++)
            for (int s2 = 0; s2 < 3; s2++) {
                double sum = 0.0;
                for (int a = 0; a < 8; a++)
                    for (int b = 0; b < 8; b++) sum += M(3 * a + r, 3 * b + s2);
                EXPECT_NEAR(sum, r == s2 ? 2.5 : 0.0, 1e-13) << r << " " << s2;
            }
    }
    ElasticIsotropicMaterial massless(2, 2000.0, 0.3, 0.0);
    Domain domain;
    addCorners(domain, cubeCorners);
    auto *brick = new BbarBrickWithSensitivity(1, brickTags, massless, 0.0, 0.0, -1.0);
    ASSERT_TRUE(domain.addElement(brick));
    const Vector before(brick->getResistingForce());
    Vector wrong(7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(brick->addInertiaLoadToUnbalance(wrong), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const Vector &after = brick->getResistingForce();
    for (int i = 0; i < 24; i++) EXPECT_EQ(after(i), before(i)) << i;
}

// At every point the normal strains sum to one dilatation, the volume average, and their
// deviatoric parts and the shear strains are those of the plain brick at that point.
TEST(BbarBrickSensitivityCases, MeanDilatationAndPointDeviators) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Domain bbarDomain, plainDomain;
    addCorners(bbarDomain, skewCorners);
    addCorners(plainDomain, skewCorners);
    auto *bbar = new BbarBrickWithSensitivity(1, brickTags, m);
    auto *plain = new Brick(1, brickTags, m);
    ASSERT_TRUE(bbarDomain.addElement(bbar));
    ASSERT_TRUE(plainDomain.addElement(plain));
    for (int a = 1; a <= 8; a++) {
        Vector u(3);
        for (int d = 0; d < 3; d++) u(d) = 1e-3 * std::sin(1.0 + 2.0 * a + 0.7 * d);
        bbarDomain.getNode(a)->setTrialDisp(u);
        plainDomain.getNode(a)->setTrialDisp(u);
    }
    bbar->update();
    plain->update();
    bbar->getResistingForce();
    plain->getResistingForce();
    const Vector eb = responseOf(*bbar, "strains"), ep = responseOf(*plain, "strains");
    ASSERT_EQ(eb.Size(), 48);
    ASSERT_EQ(ep.Size(), 48);
    const double dilatation = eb(0) + eb(1) + eb(2);
    for (int p = 0; p < 8; p++) {
        const double tb = eb(6 * p) + eb(6 * p + 1) + eb(6 * p + 2), tp = ep(6 * p) + ep(6 * p + 1) + ep(6 * p + 2);
        EXPECT_NEAR(tb, dilatation, 1e-16) << p;
        for (int i = 0; i < 3; i++) EXPECT_NEAR(eb(6 * p + i) - tb / 3.0, ep(6 * p + i) - tp / 3.0, 1e-16) << p << i;
        for (int i = 3; i < 6; i++) EXPECT_NEAR(eb(6 * p + i), ep(6 * p + i), 1e-18) << p << i;
    }
}

// Responses: "stresses" 48 values, a point outside 1 to 8 no response; a first material that
// refuses the parameter's words is named (index 0) and no other is asked; updateParameter is
// refused with its message for every id.
TEST(BbarBrickSensitivityCases, ResponsesRefusedWordsAndUpdates) {
    ElasticIsotropicMaterial m(1, 2000.0, 0.3, 0.0);
    Domain domain;
    addCorners(domain, skewCorners);
    auto *brick = new BbarBrickWithSensitivity(1, brickTags, m);
    ASSERT_TRUE(domain.addElement(brick));
    EXPECT_EQ(responseOf(*brick, "stresses").Size(), 48);
    DummyStream out;
    for (const char *word : {"material", "integrPoint"})
        for (const char *point : {"0", "9", "x"}) {
            const char *argv[] = {word, point, "stress"};
            EXPECT_EQ(brick->setResponse(argv, 3, out), nullptr) << word << " " << point;
        }
    for (int id : {1, 2, 101, -1}) {
        Information info(1.0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(brick->updateParameter(id, info), -1) << id;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "warnning: BbarBrickWithSensitivity can not updateParameter!\n");
    }

    RefusingWordsLaw refusing;
    Domain other;
    addCorners(other, skewCorners);
    auto *b2 = new BbarBrickWithSensitivity(2, brickTags, refusing);
    ASSERT_TRUE(other.addElement(b2));
    Parameter p(1, nullptr, nullptr, 0);
    const char *words[] = {"material", "E"};
    RefusingWordsLaw::asked = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(b2->setParameter(words, 2, p), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "BbarBrickWithSensitivity::setParameter() can not setParameter for 0th Gauss Point\n");
    EXPECT_EQ(RefusingWordsLaw::asked, 1);
}
