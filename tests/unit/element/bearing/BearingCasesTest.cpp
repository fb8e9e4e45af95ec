#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/DummyStream.h"
#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "element/bearing/TPB1D.h"
#include "element/bearing/TripleFrictionPendulum.h"
#include "element/bearing/VDependentFriction.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "recorder/Response.h"

// Cases of the bearing elements at the unit level, where the element's own matrices and forces are
// asked directly.

// TPB1D carries no mass and no damping of its own: both matrices are zero whatever its state, and
// the force with inertia is the resisting force even with Rayleigh factors set.
TEST(TPB1DCases, NoMassNoDampingAndTheForceWithInertiaIsTheResistingForce) {
    Domain domain;
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 0.0, 0.0));
    const double mu[3] = {0.02, 0.06, 0.10}, R[3] = {0.5, 2.5, 3.75}, h[3] = {0.1, 0.5, 0.75},
                 D[3] = {0.3, 0.8, 1.0}, d[3] = {0.25, 0.3, 0.3};
    auto *bearing = new TPB1D(1, 1, 2, 0, mu, R, h, D, d, 1000.0);
    ASSERT_TRUE(domain.addElement(bearing));
    bearing->setRayleighDampingFactors(0.5, 0.1, 0.2, 0.0);
    Vector u(3), v(3), a(3);
    u(0) = 0.05;
    v(0) = 2.0;
    a(0) = 7.0;
    Node *top = domain.getNode(2);
    top->setTrialDisp(u);
    top->setTrialVel(v);
    top->setTrialAccel(a);
    ASSERT_EQ(bearing->update(), 0);
    const Matrix &k = bearing->getTangentStiff();
    ASSERT_GT(k(0, 0), 0.0);
    for (const Matrix *m : {&bearing->getMass(), &bearing->getDampMatrix()})
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 6; j++)
                EXPECT_EQ((*m)(i, j), 0.0) << i << "," << j;
    const Vector force = bearing->getResistingForce();
    // F = mu1 W + (W/(L1 + L2)) (u - u*) past u* = 0.032: 60 + 1000/2.4 x 0.018
    EXPECT_NEAR(force(3), 60.0 + 1000.0 / 2.4 * (0.05 - 0.032), 1e-9);
    const Vector &withInertia = bearing->getResistingForceIncInertia();
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(withInertia(i), force(i)) << i;
}

// ---- the simple bearings ----

namespace {

const double eps = 2.220446049250313e-16;

// Text and the "ResponseType" labels written to a stream.
class RecordingStream : public TVL_Stream {
  public:
    RecordingStream() : TVL_Stream(6) {}
    std::string text;
    std::vector<std::string> labels;
    int tag(const char *name, const char *value) override {
        if (std::string(name) == "ResponseType")
            labels.push_back(value);
        return 0;
    }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &) override { return 0; }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }
    using TVL_Stream::operator<<;
    TVL_Stream &operator<<(double v) override {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        text += b;
        return *this;
    }
    TVL_Stream &operator<<(int v) override {
        text += std::to_string(v);
        return *this;
    }
    TVL_Stream &operator<<(const char *s) override {
        text += s;
        return *this;
    }
};

Vector vec3(double a, double b, double c) {
    Vector v(3);
    v(0) = a, v(1) = b, v(2) = c;
    return v;
}

// Zero-length bearings on nodes 1 and 2 at the origin with local axes = global axes, so that the
// basic axial and shear deformations are node 2's translations.
struct Bearings {
    Domain domain;
    ElasticMaterial axial{1, 1e8}, torsion{2, 1e6}, rocking{3, 2e6};
    UniaxialMaterial *plane[2] = {&axial, &rocking};
    UniaxialMaterial *space[4] = {&axial, &torsion, &rocking, &rocking};
    Vector x = vec3(1.0, 0.0, 0.0), y = vec3(0.0, 1.0, 0.0);
    explicit Bearings(int ndf) {
        for (int n = 1; n <= 4; n++)
            domain.addNode(ndf == 3 ? new Node(n, 3, 0.0, 0.0) : new Node(n, 6, 0.0, 0.0, 0.0));
    }
    Element *add(Element *e) {
        EXPECT_TRUE(domain.addElement(e));
        return e;
    }
    // node 2 displaced by u (and moving at v), then the element updated
    int move(Element *e, const std::vector<double> &u, const std::vector<double> &v = {}) {
        Node *n = domain.getNode(2);
        Vector d(n->getDofCount()), w(n->getDofCount());
        for (size_t i = 0; i < u.size(); i++)
            d(i) = u[i];
        for (size_t i = 0; i < v.size(); i++)
            w(i) = v[i];
        n->setTrialDisp(d);
        n->setTrialVel(w);
        return e->update();
    }
};

Vector response(Element *e, const char *word) {
    DummyStream quiet;
    const char *argv[] = {word};
    std::unique_ptr<Response> r(e->setResponse(argv, 1, quiet));
    EXPECT_TRUE(r) << word;
    if (!r)
        return Vector();
    r->getResponse();
    return *r->getInformation().theVector;
}

}  // namespace

// A 3-D bearing of mass 2 lumps 1.0 on the six translations; the inertia load of an excitation is
// -m/2 times each node's R a on them, which the resisting force gives back; a second bearing of
// mass 4 under the same excitation carries its own load alone.
TEST(SimpleBearingCases, MassAndInertiaLoadOfEachBearing) {
    Bearings b(6);
    for (int n = 1; n <= 4; n++) {
        Node *node = b.domain.getNode(n);
        node->setNumColR(1);
        for (int i = 0; i < 6; i++)
            node->setR(i, 0, i + 1.0);
    }
    Element *light = b.add(new ElastomericBearing3d(1, 1, 2, 100.0, 10.0, 0.1, b.space, b.x, b.y, 0.5, 2.0));
    Element *heavy = b.add(new ElastomericBearing3d(2, 3, 4, 100.0, 10.0, 0.1, b.space, b.x, b.y, 0.5, 4.0));
    const Matrix &m = light->getMass();
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++)
            EXPECT_EQ(m(i, j), (i == j && i % 6 < 3) ? 1.0 : 0.0) << i << "," << j;
    Vector a(1);
    a(0) = 0.5;
    ASSERT_EQ(light->addInertiaLoadToUnbalance(a), 0);
    ASSERT_EQ(heavy->addInertiaLoadToUnbalance(a), 0);
    for (auto [e, half] : {std::make_pair(light, 1.0), std::make_pair(heavy, 2.0)}) {
        const Vector f = e->getResistingForce();
        for (int i = 0; i < 12; i++)
            EXPECT_DOUBLE_EQ(f(i), i % 6 < 3 ? half * 0.5 * (i % 6 + 1) : 0.0) << e->getTag() << " " << i;
        e->clearLoads();
        EXPECT_EQ(e->getResistingForce().Norm(), 0.0) << e->getTag();
    }
}

// Print writes only for flag 0; the response words write their labels; "material" reaches a
// material by its number from 1.
TEST(SimpleBearingCases, PrintResponseLabelsAndMaterials) {
    Bearings space(6), plane(3);
    CoulombFriction coulomb(1, 0.05);
    Element *e3 = space.add(new ElastomericBearing3d(5, 1, 2, 100.0, 10.0, 0.1, space.space, space.x, space.y, 0.5, 0.0));
    Element *e2 = plane.add(new ElastomericBearing2d(6, 1, 2, 100.0, 10.0, 0.1, plane.plane, plane.x, plane.y, 0.5, 0.0));
    Element *f3 = space.add(new FlatSliderSimple3d(7, 3, 4, coulomb, 0.001, space.space, space.x, space.y, 0.0, 0, 0.0, 20, 1e-12));
    Element *s3 = space.add(new SingleFPSimple3d(8, 3, 4, coulomb, 2.2, 0.2, 0.001, space.space, space.x, space.y, 0.0, 0, 0.0, 20, 1e-12));
    for (Element *e : {e3, e2, f3, s3}) {
        RecordingStream quiet;
        e->Print(quiet, 1);
        EXPECT_EQ(quiet.text, "") << e->classTypeName();
        RecordingStream out;
        e->Print(out, 0);
        std::string head = "Element: " + std::to_string(e->getTag()) + "  type: " + e->classTypeName() + "  iNode: ";
        EXPECT_EQ(out.text.substr(0, head.size()), head) << out.text;
        EXPECT_NE(out.text.find("  resisting force: "), std::string::npos) << out.text;
        if (e == f3)
            EXPECT_EQ(out.text.find("  R: "), std::string::npos) << "a flat slider has no radius: " << out.text;
        if (e == s3)
            EXPECT_NE(out.text.find("  R: 2.2  h: 0.2  uy: 0.001\n"), std::string::npos) << out.text;
        if (e == e3)
            EXPECT_NE(out.text.find("  k0: 90  qYield: 9  k2: 10\n"), std::string::npos) << out.text;
    }
    struct Labels {
        Element *e;
        const char *word;
        std::vector<std::string> labels;
    } cases[] = {
        {e2, "globalForces", {"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"}},
        {e2, "localForce", {"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"}},
        {e2, "basicForces", {"qb1", "qb2", "qb3"}},
        {e2, "localDisplacements", {"ux_1", "uy_1", "rz_1", "ux_2", "uy_2", "rz_2"}},
        {e2, "basicDisplacement", {"ub1", "ub2", "ub3"}},
        {e3, "force", {"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2", "Pz_2", "Mx_2", "My_2", "Mz_2"}},
        {e3, "localForces", {"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1", "N_2", "Py_2", "Pz_2", "T_2", "My_2", "Mz_2"}},
        {e3, "basicForce", {"qb1", "qb2", "qb3", "qb4", "qb5", "qb6"}},
        {e3, "localDisplacement", {"ux_1", "uy_1", "uz_1", "rx_1", "ry_1", "rz_1", "ux_2", "uy_2", "uz_2", "rx_2", "ry_2", "rz_2"}},
        {e3, "deformations", {"ub1", "ub2", "ub3", "ub4", "ub5", "ub6"}},
    };
    for (const Labels &c : cases) {
        RecordingStream out;
        const char *argv[] = {c.word};
        std::unique_ptr<Response> r(c.e->setResponse(argv, 1, out));
        EXPECT_TRUE(r) << c.word;
        EXPECT_EQ(out.labels, c.labels) << c.e->classTypeName() << " " << c.word;
    }
    // "material n": 0 and 5 give nothing in 3-D, 2 the torsion material's own "stress"
    DummyStream quiet;
    for (const char *n : {"0", "5"}) {
        const char *argv[] = {"material", n, "stress"};
        EXPECT_EQ(e3->setResponse(argv, 3, quiet), nullptr) << n;
    }
    ASSERT_EQ(space.move(e3, {0.0, 0.0, 0.0, 0.003}), 0);
    const char *second[] = {"material", "2", "stress"};
    std::unique_ptr<Response> torsion(e3->setResponse(second, 3, quiet));
    ASSERT_TRUE(torsion);
    torsion->getResponse();
    EXPECT_DOUBLE_EQ(torsion->getInformation().theDouble, 1e6 * 0.003);
}

// ke 100, fy 10, alpha 0.1: k0 90, qYield 9, k2 10, an initial shear stiffness of 100. From rest a
// basic shear of 0.05 is elastic (q 4.5): 5.0 and 100; 0.1 gives f = 0 exactly, which is elastic
// (10 and 100); 0.2 yields (q 18, f 9): slip 0.1, force 9 + 2 = 11, tangent 10; from that slip a
// trial at 0.1 is elastic with the force k2 0.1 = 1.0.
TEST(ElastomericCases, PlaneReturnMap) {
    Bearings b(3);
    Element *e = b.add(new ElastomericBearing2d(1, 1, 2, 100.0, 10.0, 0.1, b.plane, b.x, b.y, 0.5, 0.0));
    EXPECT_DOUBLE_EQ(e->getInitialStiff()(4, 4), 100.0);
    struct Step {
        double u, force, tangent;
        bool commit;
    } steps[] = {{0.05, 5.0, 100.0, false}, {0.1, 10.0, 100.0, false}, {0.2, 11.0, 10.0, true}, {0.1, 1.0, 100.0, false}};
    for (const Step &s : steps) {
        ASSERT_EQ(b.move(e, {0.0, s.u, 0.0}), 0);
        EXPECT_NEAR(response(e, "basicForce")(1), s.force, 1e-12) << s.u;
        EXPECT_NEAR(e->getTangentStiff()(4, 4), s.tangent, 1e-12) << s.u;
        if (s.commit)
            e->commitState();
    }
}

// The circular yield surface in 3-D: (0.2, 0) gives the plane values along y, 11 and 10, and
// qYield k0/|q| + k2 = 55 across; (0.1, 0.1), |q| = 9 sqrt 2, slips along (1, 1)/sqrt 2 by
// (|q| - 9)/k0 and couples the directions by -qYield k0 q0 q1/|q|^3 = -31.8198: after its commit a
// trial at the slip itself carries k2 times it alone.
TEST(ElastomericCases, SpatialReturnMap) {
    Bearings b(6);
    Element *e = b.add(new ElastomericBearing3d(1, 1, 2, 100.0, 10.0, 0.1, b.space, b.x, b.y, 0.5, 0.0));
    ASSERT_EQ(b.move(e, {0.0, 0.2, 0.0}), 0);
    EXPECT_NEAR(response(e, "basicForce")(1), 11.0, 1e-12);
    EXPECT_NEAR(response(e, "basicForce")(2), 0.0, 1e-15);
    const Matrix &k = e->getTangentStiff();
    EXPECT_NEAR(k(7, 7), 10.0, 1e-12);
    EXPECT_NEAR(k(8, 8), 55.0, 1e-12);
    EXPECT_EQ(k(7, 8), 0.0);
    ASSERT_EQ(b.move(e, {0.0, 0.1, 0.1}), 0);
    const double q = 9.0 * std::sqrt(2.0);
    EXPECT_NEAR(e->getTangentStiff()(7, 8), -9.0 * 90.0 * 81.0 / (q * q * q), 1e-10);
    EXPECT_LT(e->getTangentStiff()(7, 8), 0.0);
    e->commitState();
    const double slip = (q - 9.0) / 90.0 / std::sqrt(2.0);
    ASSERT_EQ(b.move(e, {0.0, slip, slip}), 0);
    EXPECT_NEAR(response(e, "basicForce")(1), 10.0 * slip, 1e-12);
    EXPECT_NEAR(response(e, "basicForce")(2), 10.0 * slip, 1e-12);
}

// Single friction pendulum (R 2.2, h 0.2: Reff 2; uy 0.001; Coulomb 0.05) at the edges of its
// axial response: an axial force of exactly 0 leaves kb = kbInitial and the slip where it was; in
// tension the bearing carries nothing and every stiffness is eps times its initial value (the shear
// eps times the axial one). A shear of 0.05 committed at zero axial force and then compressed by
// 1000 slides (75.1409 = 0.075 N, N = 1000/(1 - 0.001875)); the same shear committed in uplift
// moves the slip with it, so the compressed bearing sticks there with N u/Reff alone (25.0156).
TEST(SliderCases, ZeroAxialForceAndUplift) {
    CoulombFriction coulomb(1, 0.05);
    for (bool uplift : {false, true}) {
        Bearings b(6);
        Element *e = b.add(new SingleFPSimple3d(1, 1, 2, coulomb, 2.2, 0.2, 0.001, b.space, b.x, b.y, 0.0, 0, 0.0, 20, 1e-12));
        ASSERT_EQ(b.move(e, {uplift ? 1e-5 : 0.0, 0.05, 0.0, 0.001}), 0);
        EXPECT_EQ(response(e, "basicForce").Norm(), 0.0);
        EXPECT_EQ(e->getResistingForce().Norm(), 0.0);
        if (uplift) {
            const double axial = 1e8 * eps;
            const double diagonal[6] = {axial, axial, axial, 1e6 * eps, 2e6 * eps, 2e6 * eps};
            for (int i = 0; i < 6; i++)
                EXPECT_DOUBLE_EQ(e->getTangentStiff()(6 + i, 6 + i), diagonal[i]) << i;
        } else {
            Matrix initial = e->getInitialStiff();
            const Matrix &tangent = e->getTangentStiff();
            for (int i = 0; i < 12; i++)
                for (int j = 0; j < 12; j++)
                    EXPECT_EQ(tangent(i, j), initial(i, j)) << i << "," << j;
        }
        e->commitState();
        ASSERT_EQ(b.move(e, {-1e-5, 0.05, 0.0, 0.0}), 0);
        EXPECT_NEAR(response(e, "basicForce")(1), uplift ? 25.0 / (1.0 - 0.000625) : 75.0 / (1.0 - 0.001875), 1e-8)
            << (uplift ? "after uplift" : "after zero axial force");
    }
}

// One pass of the shear iteration with maxIter 1 (and 0, which still runs one pass): a pass that
// moves the shear force (0 -> 75) fails with the count and the norm; one that leaves it (no shear)
// succeeds.
TEST(SliderCases, IterationLimitOfOnePass) {
    CoulombFriction coulomb(1, 0.05);
    for (int maxIter : {1, 0}) {
        for (double shear : {0.05, 0.0}) {
            Bearings b(6);
            Element *e = b.add(new SingleFPSimple3d(1, 1, 2, coulomb, 2.2, 0.2, 0.001, b.space, b.x, b.y, 0.0, 0, 0.0,
                                                    maxIter, 1e-12));
            testing::internal::CaptureStderr();
            const int result = b.move(e, {-1e-5, shear, 0.0});
            const std::string said = testing::internal::GetCapturedStderr();
            if (shear > 0.0) {
                EXPECT_EQ(result, -1) << maxIter;
                EXPECT_EQ(said, "WARNING: SingleFPSimple3d::update() - did not find the shear force after 1 iterations and "
                                "norm: 75\n") << maxIter;
            } else {
                EXPECT_EQ(result, 0) << maxIter;
                EXPECT_EQ(said, "") << maxIter;
            }
        }
    }
}

// A friction force of 0 (mu 0) leaves k0 = 0 and the stick branch: the shear stiffness is N/s
// alone, 1000/2 along both directions of a pendulum under 1000.
TEST(SliderCases, NoFrictionIsTheSurfaceAlone) {
    CoulombFriction none(1, 0.0);
    Bearings b(6);
    Element *e = b.add(new SingleFPSimple3d(1, 1, 2, none, 2.2, 0.2, 0.001, b.space, b.x, b.y, 0.0, 0, 0.0, 20, 1e-12));
    ASSERT_EQ(b.move(e, {-1e-5, 0.0, 0.0}), 0);
    const Matrix &k = e->getTangentStiff();
    EXPECT_NEAR(k(7, 7), 500.0, 1e-9);
    EXPECT_NEAR(k(8, 8), 500.0, 1e-9);
    EXPECT_EQ(k(7, 8), 0.0);
}

// A flat slider under 1000 (Coulomb 0.05, uy 0.001: k0 = 50000): sticking, the shear stiffness is
// k0 alone without coupling; sliding along y alone, kb(1,1) = 0 and kb(2,2) = k0 Fy/n = 1000.
TEST(SliderCases, FlatSliderStickAndOneWaySliding) {
    CoulombFriction coulomb(1, 0.05);
    Bearings b(6);
    Element *e = b.add(new FlatSliderSimple3d(1, 1, 2, coulomb, 0.001, b.space, b.x, b.y, 0.0, 0, 0.0, 20, 1e-12));
    ASSERT_EQ(b.move(e, {-1e-5, 1e-5, 0.0}), 0);
    EXPECT_NEAR(e->getTangentStiff()(7, 7), 50000.0, 1e-8);
    EXPECT_NEAR(e->getTangentStiff()(8, 8), 50000.0, 1e-8);
    EXPECT_EQ(e->getTangentStiff()(7, 8), 0.0);
    ASSERT_EQ(b.move(e, {-1e-5, 0.05, 0.0}), 0);
    EXPECT_NEAR(response(e, "basicForce")(1), 50.0, 1e-9);
    EXPECT_EQ(e->getTangentStiff()(7, 7), 0.0);
    EXPECT_NEAR(e->getTangentStiff()(8, 8), 50000.0 * 50.0 / 2500.0, 1e-9);
    EXPECT_EQ(e->getTangentStiff()(7, 8), 0.0);
}

// A plane flat slider with a velocity-dependent law slides with the same force whether its shear
// velocity is +0.2 or -0.2: mu = 0.10 - 0.06 e^-5 = 0.0995957 of 1000.
TEST(SliderCases, PlaneFlatSliderFrictionTakesTheSpeed) {
    VDependentFriction law(1, 0.04, 0.10, 25.0);
    std::vector<double> forces;
    for (double v : {0.2, -0.2}) {
        Bearings b(3);
        Element *e = b.add(new FlatSliderSimple2d(1, 1, 2, law, 0.001, b.plane, b.x, b.y, 0.0, 0, 0.0, 20, 1e-12));
        ASSERT_EQ(b.move(e, {-1e-5, 0.05, 0.0}, {0.0, v, 0.0}), 0);
        forces.push_back(response(e, "basicForce")(1));
    }
    EXPECT_EQ(forces[0], forces[1]);
    EXPECT_NEAR(forces[0], 1000.0 * (0.10 - 0.06 * std::exp(-5.0)), 1e-9);
}

// ---- the triple friction pendulum ----

namespace {
const double tfpR[4] = {2.5, 2.5, 0.5, 0.5}, tfpOut[4] = {0.2, 0.2, 1.0, 1.0}, tfpIn[4] = {0, 0, 0, 0};
const double tfpMu[4] = {0.06, 0.10, 0.02, 0.02}, tfpH[4] = {0.5, 0.5, 0.1, 0.1};
}  // namespace

// A slider beyond its capacity and a zero increment: the step is sub-stepped with n = 0 sub-steps,
// so the trial surface displacements and forces are the committed ones.
TEST(TFPCases, ZeroIncrementBeyondTheCapacity) {
    TripleFrictionPendulum b(tfpR, tfpOut, tfpIn, tfpMu, tfpH, 0.0, 1000.0, 1e-3, 1e8, true);
    const double push[4] = {0.0, 0.0, 0.002, 0.0};
    for (int i = 0; i < 150; i++) {
        ASSERT_EQ(b.update(push), 0);
        b.commitState();
    }
    ASSERT_GT(std::fabs(b.getSurfaceDisp()[0]), 0.1);  // surface 1 beyond its capacity 0.1
    double F[4], U[8];
    std::copy(b.getForce(), b.getForce() + 4, F);
    std::copy(b.getSurfaceDisp(), b.getSurfaceDisp() + 8, U);
    const double zero[4] = {0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(b.update(zero), 0);
    EXPECT_EQ(b.getSubStepCount(), 0);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(b.getForce()[i], F[i]) << i;
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(b.getSurfaceDisp()[i], U[i]) << i;
}

// A vertical displacement difference of exactly 0 is compression: stiffness kv, no force, and the
// trial axial force 0.
TEST(TFPCases, VerticalSpringAtZero) {
    TripleFrictionPendulum b(tfpR, tfpOut, tfpIn, tfpMu, tfpH, 0.0, 1000.0, 1e-3, 1e8, false);
    double k = 0.0, f = 1.0;
    b.updateVertical(0.0, k, f);
    EXPECT_EQ(k, 1e8);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(b.getAxialForce(), 0.0);
}
