// The plane continuum elements case by case: which of them keep their initial stiffness, damping
// of a massless element, the triangle's one point, the space quad in its coordinate plane, the
// enhanced quad's local iteration and its parameters, and what their records carry and reuse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../channel/RoundTrip.h"
#include "../../core/RecordingStream.h"
#include "ProbeMaterial.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/solid/ConstantPressureVolumeQuad.h"
#include "element/solid/EnhancedQuad.h"
#include "element/solid/FourNodeQuad.h"
#include "element/solid/FourNodeQuad3d.h"
#include "element/solid/NineNodeMixedQuad.h"
#include "element/solid/Tri31.h"
#include "material/nd/ElasticIsotropicAxiSymm.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/nd/J2Plasticity.h"
#include "recorder/Response.h"

namespace {
using PlaneProbe = ProbeMaterial<ElasticIsotropicPlaneStress2D>;
using AxiProbe = ProbeMaterial<ElasticIsotropicAxiSymm>;

const double square[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0.5}};

// A plane element of `kind` on the unit square (nodes 1-4, the nine-node one also 5-9) in its own
// domain, built with material m.
struct Plane {
    std::unique_ptr<Domain> domain = std::make_unique<Domain>();
    Element *element = nullptr;
};
Plane build(const std::string &kind, NDMaterial &m, double rho = 0.0) {
    Plane p;
    const int nodes = kind == "nineNode" ? 9 : (kind == "Tri31" ? 3 : 4);
    for (int a = 0; a < nodes; a++)
        p.domain->addNode(new Node(a + 1, 2, square[a][0], square[a][1]));
    if (kind == "quad")
        p.element = new FourNodeQuad(1, 1, 2, 3, 4, m, "PlaneStress", 1.0, 0.0, rho);
    else if (kind == "Tri31")
        p.element = new Tri31(1, 1, 2, 3, m, "PlaneStress", 1.0, 0.0, rho);
    else if (kind == "enhancedQuad")
        p.element = new EnhancedQuad(1, 1, 2, 3, 4, m, "PlaneStress");
    else if (kind == "bbarQuad")
        p.element = new ConstantPressureVolumeQuad(1, 1, 2, 3, 4, m);
    else {
        const int tags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        p.element = new NineNodeMixedQuad(1, tags, m);
    }
    EXPECT_TRUE(p.domain->addElement(p.element)) << kind;
    return p;
}

void setNodes(Element &e, double (*u)(double, double, int), int (Node::*set)(const Vector &) = nullptr) {
    Node **nodes = e.getNodes();
    for (int a = 0; a < e.getNodeCount(); a++) {
        const Vector &x = nodes[a]->getCoordinates();
        Vector d(nodes[a]->getDofCount());
        for (int i = 0; i < d.Size(); i++)
            d(i) = u(x(0), x(1), i);
        if (set == nullptr)
            nodes[a]->setTrialDisp(d);
        else
            (nodes[a]->*set)(d);
    }
}
// a linear field (constant strain) and a bending field (u_x = (x - 1/2)(y - 1/2) on the square)
double linearField(double x, double y, int i) { return i == 0 ? 1e-3 * (x + 0.4 * y) : 1e-3 * (-0.3 * x + 0.7 * y); }
double bendingField(double x, double y, int i) { return i == 0 ? 1e-3 * (x - 0.5) * (y - 0.5) : 0.0; }
double motionField(double x, double y, int i) { return 0.3 + 0.2 * x - 0.1 * y + 0.05 * i; }

void expectSame(const Matrix &A, const Matrix &B, double scale, const std::string &what) {
    ASSERT_EQ(A.noRows(), B.noRows()) << what;
    double largest = 0.0;
    for (int i = 0; i < B.noRows(); i++)
        for (int j = 0; j < B.noCols(); j++)
            largest = std::fmax(largest, std::fabs(scale * B(i, j)));
    // the same sums of products, scaled: equal to the rounding of the largest entry
    for (int i = 0; i < A.noRows(); i++)
        for (int j = 0; j < A.noCols(); j++)
            ASSERT_NEAR(A(i, j), scale * B(i, j), 1e-14 * largest)
                << what << " (" << i << ", " << j << ")";
}
}  // namespace

// The quad, the triangle, the enhanced and the nine-node quads keep the initial stiffness of their
// first request (the nine-node one also after a node moved); the space quad and the constant-
// pressure quad integrate it again at every request, the latter into the matrix getTangentStiff
// returns.
TEST(PlaneElementCases, InitialStiffnessKeptOrFormedAgain) {
    struct Case {
        std::string kind;
        bool kept;
    } cases[] = {{"quad", true}, {"Tri31", true}, {"enhancedQuad", true}, {"bbarQuad", false}, {"nineNode", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        PlaneProbe::initialScale = AxiProbe::initialScale = 1.0;
        PlaneProbe plane(1, 1000.0, 0.25, 0.0);
        AxiProbe axi(1, 1000.0, 0.25, 0.0);
        const bool axisymmetric = c.kind == "bbarQuad" || c.kind == "nineNode";
        Plane p = build(c.kind, axisymmetric ? static_cast<NDMaterial &>(axi) : plane);
        const Matrix first(p.element->getInitialStiff());
        PlaneProbe::initialScale = AxiProbe::initialScale = 3.0;
        if (c.kind == "nineNode") {
            Information moved;
            moved.theDouble = 1.2;  // node 3 to (1.2, 1)
            ASSERT_EQ(p.domain->getNode(3)->updateParameter(4, moved), 0);
        }
        const Matrix &second = p.element->getInitialStiff();
        expectSame(second, first, c.kept ? 1.0 : 3.0, "second request");
        if (c.kind == "bbarQuad") {
            const Matrix &K = p.element->getTangentStiff();
            EXPECT_EQ(&K, &second) << "one shared matrix";
            EXPECT_NE(K(0, 0), 3.0 * first(0, 0)) << "the tangent overwrote the initial stiffness";
        }
    }
    // the space quad in x-y at z = 5
    PlaneProbe::initialScale = 1.0;
    PlaneProbe m(1, 1000.0, 0.25, 0.0);
    Domain d;
    for (int a = 0; a < 4; a++)
        d.addNode(new Node(a + 1, 3, square[a][0], square[a][1], 5.0));
    Element *e = new FourNodeQuad3d(1, 1, 2, 3, 4, m, "PlaneStress", 1.0);
    ASSERT_TRUE(d.addElement(e));
    const Matrix first(e->getInitialStiff());
    PlaneProbe::initialScale = 3.0;
    expectSame(e->getInitialStiff(), first, 3.0, "quad3d second request");
    PlaneProbe::initialScale = 1.0;
}

// Densities all zero and alphaM alone: the mass is zero, and so is the damping force it would give.
TEST(PlaneElementCases, MasslessElementsTakeNoDampingFromAlphaM) {
    for (const std::string kind : {"quad", "Tri31", "enhancedQuad", "bbarQuad", "nineNode"}) {
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial m(1, 1000.0, 0.25, 0.0);
        Plane p = build(kind, m);
        p.element->setRayleighDampingFactors(1.0, 0.0, 0.0, 0.0);
        const Matrix &M = p.element->getMass();
        for (int i = 0; i < M.noRows(); i++)
            for (int j = 0; j < M.noCols(); j++)
                EXPECT_EQ(M(i, j), 0.0) << "no mass";
        setNodes(*p.element, bendingField);
        setNodes(*p.element, motionField, &Node::setTrialVel);
        setNodes(*p.element, motionField, &Node::setTrialAccel);
        p.element->update();
        const Vector P(p.element->getResistingForce());
        const Vector &withInertia = p.element->getResistingForceIncInertia();
        for (int k = 0; k < P.Size(); k++)
            EXPECT_EQ(withInertia(k), P(k)) << "entry " << k;
        Vector ag(2);
        ag(0) = 1.0;
        EXPECT_EQ(p.element->addInertiaLoadToUnbalance(ag), 0);
        const Vector &after = p.element->getResistingForce();
        for (int k = 0; k < P.Size(); k++)
            EXPECT_EQ(after(k), P(k)) << "no inertia load, entry " << k;
    }
}

// The right triangle (0,0), (1,0), (0,1): det J = 1 (the mass is rho t det J / 2 at the point),
// dN/dx = (-1, 1, 0) and dN/dy = (-1, 0, 1) (the strains of nodal motions), and the lumped masses
// N_a m at the point's stored area coordinates 0.333333333333333, node 3 taking the rest.
TEST(PlaneElementCases, RightTriangleTerms) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.0, 3.0);
    Domain d;
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, 1.0, 0.0));
    d.addNode(new Node(3, 2, 0.0, 1.0));
    auto *tri = new Tri31(1, 1, 2, 3, m, "PlaneStress", 2.0);
    ASSERT_TRUE(d.addElement(tri));
    const Matrix &M = tri->getMass();
    const double mass = 1.0 * 3.0 * 2.0 * 0.5, third = 0.333333333333333;
    for (int k = 0; k < 6; k++) {
        const double N = k < 4 ? third : 1.0 - third - third;
        EXPECT_NEAR(M(k, k), N * mass, 1e-15) << k;
        EXPECT_NEAR(M(k, k), 2.0 * 3.0 / 6.0, 1e-14) << k;
        for (int j = 0; j < 6; j++)
            if (j != k)
                EXPECT_EQ(M(k, j), 0.0);
    }
    EXPECT_NE(M(4, 4), M(0, 0)) << "node 3's entries differ in the last digits";
    // u_x = (a1, a2, a3), u_y = (b1, b2, b3): eps = (-a1 + a2, -b1 + b3, -a1 + a3 - b1 + b2)
    const double a[3] = {0.1, 0.4, -0.2}, b[3] = {0.05, -0.3, 0.25};
    for (int n = 0; n < 3; n++) {
        Vector u(2);
        u(0) = 1e-3 * a[n];
        u(1) = 1e-3 * b[n];
        d.getNode(n + 1)->setTrialDisp(u);
    }
    tri->update();
    Information info;
    const char *words[] = {"material", "1", "strain"};
    RecordingStream out;
    std::unique_ptr<Response> r(tri->setResponse(words, 3, out));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getResponse(), 0);
    const Vector &eps = *r->getInformation().theVector;
    EXPECT_NEAR(eps(0), 1e-3 * (-a[0] + a[1]), 1e-18);
    EXPECT_NEAR(eps(1), 1e-3 * (-b[0] + b[2]), 1e-18);
    EXPECT_NEAR(eps(2), 1e-3 * (-a[0] + a[2] - b[0] + b[1]), 1e-18);
}

// The space quad in x-y at z = 5 and in y-z at x = 3: its in-plane entries are those of the plane
// quad on the plane coordinates (to the bit), the out-of-plane DOFs (2, 5, 8, 11 in x-y; 0, 3, 6, 9
// in y-z) take nothing.
TEST(PlaneElementCases, SpaceQuadActsInItsCoordinatePlane) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.25, 2.0);
    const double rect[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    Domain plane;
    for (int a = 0; a < 4; a++)
        plane.addNode(new Node(a + 1, 2, rect[a][0], rect[a][1]));
    auto *flat = new FourNodeQuad(1, 1, 2, 3, 4, m, "PlaneStress", 0.5);
    ASSERT_TRUE(plane.addElement(flat));
    const Matrix K2(flat->getTangentStiff()), M2(flat->getMass());
    for (int axes = 0; axes < 2; axes++) {
        SCOPED_TRACE(axes == 0 ? "x-y" : "y-z");
        const int first = axes == 0 ? 0 : 1, out = axes == 0 ? 2 : 0;
        Domain d;
        for (int a = 0; a < 4; a++) {
            double x[3];
            x[out] = axes == 0 ? 5.0 : 3.0;
            x[first] = rect[a][0];
            x[first + 1] = rect[a][1];
            d.addNode(new Node(a + 1, 3, x[0], x[1], x[2]));
        }
        auto *e = new FourNodeQuad3d(1, 1, 2, 3, 4, m, "PlaneStress", 0.5);
        ASSERT_TRUE(d.addElement(e));
        const Matrix K3(e->getTangentStiff()), M3(e->getMass());
        auto map = [&](int k) { return 3 * (k / 2) + first + k % 2; };
        for (int i = 0; i < 8; i++)
            for (int j = 0; j < 8; j++) {
                EXPECT_EQ(K3(map(i), map(j)), K2(i, j)) << i << " " << j;
                EXPECT_EQ(M3(map(i), map(j)), M2(i, j)) << i << " " << j;
            }
        for (int a = 0; a < 4; a++)
            for (int j = 0; j < 12; j++) {
                EXPECT_EQ(K3(3 * a + out, j), 0.0);
                EXPECT_EQ(K3(j, 3 * a + out), 0.0);
                EXPECT_EQ(M3(3 * a + out, j), 0.0);
            }
    }
}

// The enhanced quad's local iteration with an elastic law: every request makes exactly two passes
// (four points each); a constant strain leaves the parameters at zero and gives the plain quad's
// force; on the unit square (det J = 1/4, J0^-1 = 2 I) the enhanced strain at point 1 is
// -8 g (alpha0, alpha3, alpha1 + alpha2), g = 1/sqrt(3).
TEST(PlaneElementCases, EnhancedQuadLocalIteration) {
    PlaneProbe m(1, 1000.0, 0.25, 0.0);
    Domain d;
    for (int a = 0; a < 4; a++)
        d.addNode(new Node(a + 1, 2, square[a][0], square[a][1]));
    auto *e = new EnhancedQuad(1, 1, 2, 3, 4, m, "PlaneStress");
    ASSERT_TRUE(d.addElement(e));
    for (auto u : {linearField, bendingField}) {
        setNodes(*e, u);
        for (int request = 0; request < 3; request++) {
            const long before = PlaneProbe::trialStrains;
            if (request == 1)
                e->getTangentStiff();
            else
                e->getResistingForce();
            EXPECT_EQ(PlaneProbe::trialStrains - before, 8) << "request " << request;
        }
    }
    e->revertToStart();
    setNodes(*e, linearField);
    const Vector P(e->getResistingForce());
    // zero but for the rounding of sum_i xi_i = 0 (the strains are 1e-3, alpha of a unit mode 1e-3)
    for (int k = 0; k < 4; k++)
        EXPECT_LT(std::fabs(e->getEnhancedParameters()(k)), 1e-18) << "constant strain: alpha " << k;
    Domain plain;
    for (int a = 0; a < 4; a++)
        plain.addNode(new Node(a + 1, 2, square[a][0], square[a][1]));
    auto *quad = new FourNodeQuad(1, 1, 2, 3, 4, m, "PlaneStress", 1.0);
    ASSERT_TRUE(plain.addElement(quad));
    setNodes(*quad, linearField);
    quad->update();
    const Vector &Pq = quad->getResistingForce();
    for (int k = 0; k < 8; k++)
        EXPECT_NEAR(P(k), Pq(k), 1e-15) << "the plain quad's force, entry " << k;

    setNodes(*e, bendingField);
    e->getResistingForce();
    const Vector &alpha = e->getEnhancedParameters();
    EXPECT_GT(std::fabs(alpha(0)) + std::fabs(alpha(3)), 1e-6) << "bending moves the parameters";
    const char *words[] = {"material", "1", "strain"};
    RecordingStream out;
    std::unique_ptr<Response> r(e->setResponse(words, 3, out));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getResponse(), 0);
    const Vector &eps = *r->getInformation().theVector;
    const double g = 1.0 / std::sqrt(3.0);
    // the compatible part at point 1, x = y = (1 - g)/2: eps11 = 1e-3 (y - 1/2), gamma = 1e-3 (x - 1/2)
    const double compatible = 1e-3 * (-g / 2);
    EXPECT_NEAR(eps(0) - compatible, -8 * g * alpha(0), 1e-15);
    EXPECT_NEAR(eps(1), -8 * g * alpha(3), 1e-15);
    EXPECT_NEAR(eps(2) - compatible, -8 * g * (alpha(1) + alpha(2)), 1e-15);
}

// The enhanced parameters are no committed state: a revert to the last commit keeps those of the
// last request, a revert to the start zeroes them. Without density the inertia load adds nothing and
// the force with inertia is the resisting force.
TEST(PlaneElementCases, EnhancedParametersAndInertia) {
    J2Plasticity proto(1, 0, 1000.0, 800.0, 1.0, 1.0, 0.0, 10.0);
    Domain d;
    for (int a = 0; a < 4; a++)
        d.addNode(new Node(a + 1, 2, square[a][0], square[a][1]));
    auto *e = new EnhancedQuad(1, 1, 2, 3, 4, proto, "PlaneStrain");
    ASSERT_TRUE(d.addElement(e));
    setNodes(*e, bendingField);
    e->getResistingForce();
    e->commitState();
    const Vector committed(e->getEnhancedParameters());
    setNodes(*e, [](double x, double y, int i) { return 2.0 * bendingField(x, y, i) + 1e-4 * i * x; });
    e->getResistingForce();
    const Vector trial(e->getEnhancedParameters());
    e->revertToLastCommit();
    double moved = 0.0;
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(e->getEnhancedParameters()(k), trial(k)) << "kept over the revert, " << k;
        moved += std::fabs(trial(k) - committed(k));
    }
    EXPECT_GT(moved, 1e-8) << "the trial parameters differ from the committed ones";
    e->revertToStart();
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(e->getEnhancedParameters()(k), 0.0) << "zero after revertToStart, " << k;

    setNodes(*e, bendingField);
    setNodes(*e, motionField, &Node::setTrialAccel);
    Vector ag(2);
    ag(1) = 9.81;
    EXPECT_EQ(e->addInertiaLoadToUnbalance(ag), 0);
    const Vector P(e->getResistingForce());
    const Vector &withInertia = e->getResistingForceIncInertia();
    for (int k = 0; k < 8; k++)
        EXPECT_NEAR(withInertia(k), P(k), 1e-15) << "no inertia without density, entry " << k;
}

// With all four Rayleigh factors zero the enhanced quad sends no damping vector (five doubles) and
// the constant-pressure quad none (four): the records are that much shorter, and an element that
// receives one keeps its own factors.
TEST(PlaneElementCases, RecordsWithoutRayleighFactors) {
    for (const std::string kind : {"enhancedQuad", "bbarQuad"}) {
        SCOPED_TRACE(kind);
        ElasticIsotropicMaterial m(1, 1000.0, 0.25, 0.0);
        Plane bare = build(kind, m), damped = build(kind, m);
        damped.element->setRayleighDampingFactors(0.1, 0.2, 0.3, 0.4);
        ByteChannel bareRecord, dampedRecord;
        ASSERT_GE(bare.element->sendSelf(0, bareRecord), 0);
        ASSERT_GE(damped.element->sendSelf(0, dampedRecord), 0);
        const size_t vector = (kind == "enhancedQuad" ? 5 : 4) * sizeof(double);
        EXPECT_EQ(dampedRecord.bytes.size() - bareRecord.bytes.size(), vector);
        FEM_ObjectBrokerAllClasses broker;
        ASSERT_GE(damped.element->recvSelf(0, bareRecord, broker), 0);
        EXPECT_EQ(damped.element->getAlphaM(), 0.1);
        EXPECT_EQ(damped.element->getBetaK(), 0.2);
    }
}

// A received record of the elastic plane law: an element whose materials are of that class keeps
// its own copies (none is deleted or made), one whose materials are of another class (J2) takes
// new ones of the received class.
TEST(PlaneElementCases, ReceivedMaterialsReusedOrReplaced) {
    for (const std::string kind : {"quad", "Tri31", "enhancedQuad", "bbarQuad", "nineNode"}) {
        SCOPED_TRACE(kind);
        const bool axisymmetric = kind == "bbarQuad" || kind == "nineNode";
        ElasticIsotropicMaterial elastic(1, 1000.0, 0.25, 0.0);
        Plane sender = build(kind, elastic);
        ByteChannel record;
        ASSERT_GE(sender.element->sendSelf(0, record), 0);
        const int points = kind == "nineNode" ? 9 : (kind == "Tri31" ? 1 : 4);
        {
            PlaneProbe plane(1, 1000.0, 0.25, 0.0);
            AxiProbe axi(1, 1000.0, 0.25, 0.0);
            const int liveBefore = PlaneProbe::live + AxiProbe::live;
            Plane same = build(kind, axisymmetric ? static_cast<NDMaterial &>(axi) : plane);
            EXPECT_EQ(PlaneProbe::live + AxiProbe::live, liveBefore + points);
            FEM_ObjectBrokerAllClasses broker;
            ByteChannel copy = record;
            ASSERT_GE(same.element->recvSelf(0, copy, broker), 0);
            EXPECT_EQ(PlaneProbe::live + AxiProbe::live, liveBefore + points) << "the copies are reused";
        }
        J2Plasticity j2(1, 0, 1000.0, 800.0, 1.0, 1.0, 0.0, 10.0);
        Plane other = build(kind, j2);
        ExactTextStream before, after;
        other.element->Print(before);
        FEM_ObjectBrokerAllClasses broker;
        ByteChannel copy = record;
        ASSERT_GE(other.element->recvSelf(0, copy, broker), 0);
        other.element->Print(after);
        EXPECT_NE(before.text.find("J2"), std::string::npos) << before.text;
        EXPECT_EQ(after.text.find("J2"), std::string::npos) << after.text;
        EXPECT_NE(after.text.find("Elastic Isotropic Material Model"), std::string::npos) << after.text;
    }
}

// The constant-pressure quad on the parallelogram (0,0), (2,0), (2.5,1), (0.5,1) of area 2: two
// elastic laws of one shear modulus and bulk moduli K1, K2 give stiffnesses that differ by the
// rank-one mean-dilatation term (K2 - K1) V b_a b_b^T, where b_a, the volume average of grad N_a,
// is grad N_a at the centre (the Jacobian is constant); a rigid translation strains nothing, a
// uniform strain reaches every point as it is, and a response id it does not know answers -1.
TEST(PlaneElementCases, MeanDilatationOfTheConstantPressureQuad) {
    const double corner[4][2] = {{0, 0}, {2, 0}, {2.5, 1}, {0.5, 1}};
    const double G = 400.0, K1 = 1000.0, K2 = 50000.0, V = 2.0;
    auto onParallelogram = [&](double K, Domain &d) {
        for (int a = 0; a < 4; a++)
            d.addNode(new Node(a + 1, 2, corner[a][0], corner[a][1]));
        ElasticIsotropicMaterial m(1, 9 * K * G / (3 * K + G), (3 * K - 2 * G) / (2 * (3 * K + G)), 0.0);
        auto *e = new ConstantPressureVolumeQuad(1, 1, 2, 3, 4, m);
        EXPECT_TRUE(d.addElement(e));
        return e;
    };
    Domain d1, d2;
    ConstantPressureVolumeQuad *soft = onParallelogram(K1, d1), *stiff = onParallelogram(K2, d2);
    const Matrix A(soft->getTangentStiff());
    const Matrix &B = stiff->getTangentStiff();
    // grad N at the centre: J = [[dx/ds, dx/dt], [dy/ds, dy/dt]] = [[1, 0.25], [0, 0.5]]
    const double dNds[4] = {-0.25, 0.25, 0.25, -0.25}, dNdt[4] = {-0.25, -0.25, 0.25, 0.25};
    const double j11 = 1.0, j12 = 0.25, j21 = 0.0, j22 = 0.5, det = j11 * j22 - j12 * j21;
    double b[4][2];
    for (int a = 0; a < 4; a++) {
        b[a][0] = (j22 * dNds[a] - j21 * dNdt[a]) / det;
        b[a][1] = (-j12 * dNds[a] + j11 * dNdt[a]) / det;
    }
    for (int a = 0; a < 4; a++)
        for (int i = 0; i < 2; i++)
            for (int c = 0; c < 4; c++)
                for (int j = 0; j < 2; j++)
                    EXPECT_NEAR(B(2 * a + i, 2 * c + j) - A(2 * a + i, 2 * c + j), (K2 - K1) * V * b[a][i] * b[c][j],
                                1e-10 * K2)
                        << a << i << " " << c << j;
    Information info;
    EXPECT_EQ(stiff->getResponse(2, info), -1);

    auto pointStrains = [&](Element *e, int points) {
        std::vector<Vector> strains;
        for (int k = 0; k < points; k++) {
            RecordingStream out;
            const std::string n = std::to_string(k + 1);
            const char *w[3] = {"material", n.c_str(), "strain"};
            std::unique_ptr<Response> r(e->setResponse(w, 3, out));
            EXPECT_NE(r, nullptr);
            if (r == nullptr)
                return strains;
            r->getResponse();
            strains.push_back(*r->getInformation().theVector);
        }
        return strains;
    };
    // a translation strains nothing and gives no force
    setNodes(*stiff, [](double, double, int i) { return i == 0 ? 0.3 : -0.2; });
    stiff->update();
    // zero to the rounding of the gradient sums (the translation is 0.3, the derivatives of order 1)
    for (const Vector &eps : pointStrains(stiff, 4))
        for (int c = 0; c < 4; c++)
            EXPECT_NEAR(eps(c), 0.0, 1e-15);
    const Vector &P = stiff->getResistingForce();
    for (int k = 0; k < 8; k++)
        EXPECT_NEAR(P(k), 0.0, 1e-9) << k;
    // a uniform strain (e11, e22, 0, g12) at every point, of this quad and of the nine-node one
    AxiProbe m(1, 1000.0, 0.3, 0.0);
    for (const std::string kind : {"bbarQuad", "nineNode"}) {
        SCOPED_TRACE(kind);
        Plane p = build(kind, m);
        setNodes(*p.element, linearField);
        p.element->update();
        if (kind == "nineNode")
            p.element->getResistingForce();  // its points take the strains with the force
        const std::vector<Vector> strains = pointStrains(p.element, kind == "nineNode" ? 9 : 4);
        for (const Vector &eps : strains) {
            EXPECT_NEAR(eps(0), 1e-3, 1e-17);
            EXPECT_NEAR(eps(1), 0.7e-3, 1e-17);
            EXPECT_NEAR(eps(2), 0.0, 1e-17);
            EXPECT_NEAR(eps(3), 1e-3 * (0.4 - 0.3), 1e-17);
        }
    }
}

// The nine-node quad's consistent mass carries rho A in each direction (the nine functions sum to 1,
// det J = A / 4 on the straight-sided square) and couples no two directions.
TEST(PlaneElementCases, NineNodeMassOnTheSquare) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 2.5);
    Plane p = build("nineNode", m);
    const Matrix &M = p.element->getMass();
    double total[2] = {0.0, 0.0};
    for (int i = 0; i < 18; i++)
        for (int j = 0; j < 18; j++) {
            if (i % 2 == j % 2)
                total[i % 2] += M(i, j);
            else
                EXPECT_EQ(M(i, j), 0.0);
        }
    EXPECT_NEAR(total[0], 2.5, 1e-14);
    EXPECT_NEAR(total[1], 2.5, 1e-14);
}

// The triangle the broker makes has three nodes and one point; received, it takes the sender's
// density with the rest of its record.
TEST(PlaneElementCases, BrokerMadeTriangle) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Element> made(broker.getNewElement(1012));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getNodeCount(), 3);
    EXPECT_EQ(made->getDofCount(), 6);
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 0.0);
    Plane sender = build("Tri31", m, 4.0);
    const Matrix sent(sender.element->getMass());
    ByteChannel record;
    ASSERT_GE(sender.element->sendSelf(0, record), 0);
    ASSERT_GE(made->recvSelf(0, record, broker), 0);
    Domain d;
    for (int a = 0; a < 3; a++)
        d.addNode(new Node(a + 1, 2, square[a][0], square[a][1]));
    Element *e = made.release();
    ASSERT_TRUE(d.addElement(e));
    const Matrix &M = e->getMass();
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(M(k, k), sent(k, k)) << "the density rides in the record, entry " << k;
    const char *words[] = {"material", "2", "stress"};
    RecordingStream out;
    EXPECT_EQ(std::unique_ptr<Response>(e->setResponse(words, 3, out)), nullptr) << "one point only";
}

// The quad's parameter words: "materialState" registers the element under 5 and "pressure" under 2;
// a word that contains "material" otherwise ("materials") asks point k's material, and a point
// outside 1 to 4 answers -1; the triangle has one point.
TEST(PlaneElementCases, ParameterWords) {
    ElasticIsotropicMaterial m(1, 1000.0, 0.3, 0.0);
    for (const std::string kind : {"quad", "Tri31"}) {
        SCOPED_TRACE(kind);
        Plane p = build(kind, m);
        auto offer = [&](std::vector<const char *> words, int &id, const MovableObject *&target) {
            Parameter param(1, nullptr, nullptr, 0);
            const int result = p.element->setParameter(words.data(), static_cast<int>(words.size()), param);
            id = param.getNumTargets() == 1 ? param.getTargetID(0) : -99;
            target = param.getNumTargets() == 1 ? param.getTarget(0) : nullptr;
            return result;
        };
        int id;
        const MovableObject *target;
        const MovableObject *self = p.element;
        if (kind == "quad") {
            EXPECT_EQ(offer({"materialState"}, id, target), 0);
            EXPECT_EQ(id, 5);
            EXPECT_EQ(target, self);
        }
        EXPECT_EQ(offer({"pressure"}, id, target), 0);
        EXPECT_EQ(id, 2);
        EXPECT_EQ(target, self);
        const int last = kind == "quad" ? 2 : 1;
        EXPECT_GE(offer({"materials", last == 2 ? "2" : "1", "E"}, id, target), 0);
        EXPECT_NE(target, nullptr);
        EXPECT_NE(target, self) << "the point's material answers";
        if (kind == "quad")
            EXPECT_EQ(target, static_cast<const MovableObject *>(static_cast<FourNodeQuad *>(p.element)->getMaterial(1)));
        EXPECT_EQ(offer({"materials", kind == "quad" ? "5" : "2", "E"}, id, target), -1);
        EXPECT_EQ(offer({"material", "1"}, id, target), -1) << "a point without words";
    }
}
