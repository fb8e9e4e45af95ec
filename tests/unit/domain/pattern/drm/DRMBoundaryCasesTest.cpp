// Boundary cases of the domain-reduction pattern: which plane serves a brick at a box corner,
// where in the grid a node off the grid points reads, the first request at time 0, requests
// within one record interval, the cache window through a whole record, and the applications
// that must add nothing (no layer brick, past the record, a factor of 0, bricks all on the
// boundary or all inside).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/pattern/drm/DRMBoundaryLayerDecorator.h"
#include "domain/pattern/drm/DRMLoadPattern.h"
#include "domain/pattern/drm/DRMLoadPatternWrapper.h"
#include "domain/pattern/drm/Mesh3DSubdomain.h"
#include "domain/pattern/drm/PlaneDRMInputHandler.h"
#include "element/solid/Brick.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {

// n x n x n unit bricks on [offset, n + offset] x [0, n] x [0, n].
struct Mesh {
    Domain domain;
    ElasticIsotropicMaterial material{1, 1000.0, 0.25, 2.0};
    int n;
    explicit Mesh(int size, double offset = 0.0) : n(size) {
        for (int k = 0; k <= n; ++k)
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= n; ++i) domain.addNode(new Node(node(i, j, k), 3, i + offset, j, k));
        int e = 1;
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    int t[8] = {node(i, j, k),         node(i + 1, j, k),         node(i + 1, j + 1, k),
                                node(i, j + 1, k),     node(i, j, k + 1),         node(i + 1, j, k + 1),
                                node(i + 1, j + 1, k + 1), node(i, j + 1, k + 1)};
                    domain.addElement(new Brick(e++, t, material));
                }
    }
    int node(int i, int j, int k) const { return 1 + i + (n + 1) * (j + (n + 1) * k); }
    int brick(int i, int j, int k) const { return 1 + i + n * (j + n * k); }
    double largestLoad() {
        double size = 0.0;
        for (int t = 1; t <= (n + 1) * (n + 1) * (n + 1); ++t)
            for (int c = 0; c < 3; ++c) size = std::fmax(size, std::fabs(domain.getNode(t)->getunbalLoad()(c)));
        return size;
    }
};

const int grids[15] = {25, 4, 4, 25, 4, 4, 25, 4, 4, 25, 4, 4, 25, 4, 4};
const double spacing[3] = {1.0, 1.0, 1.0};

// Plane files on 4 x 4 unit grids of the free field v_y = m_p s (x + 2 y) per record step s, each
// plane p with its own multiplier m_p, so that the plane a brick reads is seen in its motion.
// Files 1 and 2 lie at x = xmax and x = xmin, 3 and 4 at y = ymin and y = ymax.
std::vector<std::string> writePlanes(const std::string &name, const std::vector<double> &steps, const double box[6],
                                     const double m[5]) {
    std::vector<std::string> names;
    for (const char *l : {"1", "2", "3", "4", "5a", "5b"}) names.push_back("drm_edges_" + name + "_" + l + ".txt");
    std::vector<FILE *> f;
    for (auto &n : names) f.push_back(std::fopen(n.c_str(), "w"));
    auto put = [](FILE *out, double v) { std::fprintf(out, "0 %.17g 0\n", v); };
    for (double s : steps)
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                put(f[0], m[0] * s * (box[1] + 2.0 * i));
                put(f[1], m[1] * s * (box[0] + 2.0 * i));
                put(f[2], m[2] * s * ((4 - i) + 2.0 * box[2]));
                put(f[3], m[3] * s * ((4 - i) + 2.0 * box[3]));
                put(f[5 * j + i < 12 ? 4 : 5], m[4] * s * ((4 - i) + 2.0 * (4 - j)));
            }
    for (FILE *out : f) std::fclose(out);
    return names;
}

const double box[6] = {1.0, 3.0, 1.0, 3.0, 1.0, 4.0};
const double ones[5] = {1.0, 1.0, 1.0, 1.0, 1.0};

struct Model {
    Mesh mesh;
    PlaneDRMInputHandler *handler;
    std::unique_ptr<DRMLoadPattern> pattern;
    Model(const std::vector<std::string> &files, double dt, int numSteps, int cache, const double b[6] = box,
          double offset = 0.0, double factor = 1.0)
        : mesh(4, offset) {
        handler = new PlaneDRMInputHandler(files, dt, numSteps, grids, 12, 13, b, spacing,
                                           new Mesh3DSubdomain(&mesh.domain), cache);
        EXPECT_TRUE(handler->setUp());
        pattern = std::make_unique<DRMLoadPattern>(4, factor, handler, &mesh.domain);
        EXPECT_TRUE(handler->prepareElements(&mesh.domain, pattern->getBoundaryElements()));
    }
};

}  // namespace

// A brick at the corner of the bottom and the x = xmin side reads the bottom plane (node 0 of
// brick (1, 1, 1) at (1, 1, 1): g = 3); above the bottom the y planes outrank the x planes.
TEST(DRMPlaneChoice, CornerBrickReadsTheBottomPlane) {
    const double m[5] = {10.0, 20.0, 30.0, 40.0, 50.0};
    auto files = writePlanes("corner", {0.0, 1.0, 0.0, 0.0, 0.0}, box, m);
    Model model(files, 1.0, 2, 2);
    Vector U(24), V(24), A(24);
    model.handler->getBoundaryMotions(model.mesh.domain.getElement(model.mesh.brick(1, 1, 1)), 1.0, U, V, A);
    EXPECT_NEAR(V(1), 50.0 * 3.0, 1e-12);
    // brick (1, 1, 2), on x = xmin and y = ymin above the bottom: y = ymin outranks x = xmin
    // (node 0 at (1, 1, 2), g = 3)
    model.handler->getBoundaryMotions(model.mesh.domain.getElement(model.mesh.brick(1, 1, 2)), 1.0, U, V, A);
    EXPECT_NEAR(V(1), 30.0 * 3.0, 1e-12);
    model.handler->getBoundaryMotions(model.mesh.domain.getElement(model.mesh.brick(1, 2, 2)), 1.0, U, V, A);
    EXPECT_NEAR(V(1), 40.0 * (1.0 + 2.0 * 3.0), 1e-12);  // y = ymax, node 0 at (1, 2, 2) copies node 3
}

// A node a quarter cell off the grid points mixes the two nearest points 0.75 / 0.25 (a mesh
// shifted by 0.25 in x: node 6 of bottom brick (2, 2, 1) at (3.25, 3, 2) reads x = 3 with 0.75
// and x = 4 with 0.25); a node on a grid point reads that point alone.
TEST(DRMPlaneChoice, QuarterCellMixesTheNearestGridPoints) {
    const double shifted[6] = {1.25, 3.25, 1.0, 3.0, 1.0, 4.0};
    auto files = writePlanes("quarter", {0.0, 1.0, 0.0, 0.0, 0.0}, shifted, ones);
    Model model(files, 1.0, 2, 2, shifted, 0.25);
    Vector U(24), V(24), A(24);
    model.handler->getBoundaryMotions(model.mesh.domain.getElement(model.mesh.brick(2, 2, 1)), 1.0, U, V, A);
    EXPECT_NEAR(V(3 * 6 + 1), 0.75 * (3.0 + 6.0) + 0.25 * (4.0 + 6.0), 1e-12);
    auto onGrid = writePlanes("ongrid", {0.0, 1.0, 0.0, 0.0, 0.0}, box, ones);
    Model grid(onGrid, 1.0, 2, 2);
    grid.handler->getBoundaryMotions(grid.mesh.domain.getElement(grid.mesh.brick(2, 2, 1)), 1.0, U, V, A);
    EXPECT_EQ(V(3 * 6 + 1), 9.0);
}

// Velocities 2, 1, 3, 0, 0 at the steps (dt 0.5), node 6 of brick (2, 2, 1) at (3, 3, 2): g = 9.
// At time 0 the first request gives V = v0 g, A = (v1 - 0) g / (2 dt) and U = dt / 2 (0 + v0) g
// (the record starts from rest one step before). Two requests in one interval [0.5, 1) share the
// integral to 0.5 and differ by the partial step: U(0.7) - U(0.55) = 0.15 / dt * dt / 2 (v1 + v2) g.
TEST(DRMTimeInterpolation, FirstRequestAndRequestsWithinOneInterval) {
    auto files = writePlanes("time", {2.0, 1.0, 3.0, 0.0, 0.0}, box, ones);
    Model model(files, 0.5, 2, 2);
    Element *e = model.mesh.domain.getElement(model.mesh.brick(2, 2, 1));
    Vector U(24), V(24), A(24);
    model.handler->getBoundaryMotions(e, 0.0, U, V, A);
    EXPECT_NEAR(V(19), 2.0 * 9.0, 1e-12);
    EXPECT_NEAR(A(19), (1.0 - 0.0) / 1.0 * 9.0, 1e-12);
    EXPECT_NEAR(U(19), 0.25 * 2.0 * 9.0, 1e-12);
    model.handler->getBoundaryMotions(e, 0.55, U, V, A);
    double early = U(19);
    model.handler->getBoundaryMotions(e, 0.7, U, V, A);
    EXPECT_NEAR(U(19) - early, 0.15 / 0.5 * 0.25 * (1.0 + 3.0) * 9.0, 1e-12);
    // the integral to 0.5: 0.25 (0 + 2) + 0.25 (2 + 1), then x (dt / 2)(v1 + v2) with x = 0.4
    EXPECT_NEAR(U(19), (0.25 * 2.0 + 0.25 * 3.0 + 0.4 * 0.25 * 4.0) * 9.0, 1e-12);
}

// A cache of 0 steps is raised to 1 with the message; a record of 10 steps with a cache of 4 is
// read in three windows (steps 0-6, 7-11, then step 12 and zeros): 13 steps in all, and the
// motion at every record step is the record's.
TEST(DRMCacheWindow, ZeroIsRaisedAndAWholeRecordIsReadInThreeWindows) {
    std::vector<double> steps;
    for (int k = 0; k < 13; ++k) steps.push_back(std::sin(0.7 * k) + 0.1 * k);
    auto files = writePlanes("window", steps, box, ones);
    testing::internal::CaptureStderr();
    PlaneDRMInputHandler raised(files, 1.0, 10, grids, 12, 13, box, spacing, nullptr, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(" need steps_to_cache at least >=1 "), std::string::npos);
    EXPECT_EQ(raised.getStepsToCache(), 1);
    Model model(files, 1.0, 10, 4);
    Element *e = model.mesh.domain.getElement(model.mesh.brick(2, 2, 1));
    Vector U(24), V(24), A(24);
    for (int k = 0; k <= 10; ++k) {
        model.handler->getBoundaryMotions(e, k, U, V, A);
        EXPECT_NEAR(V(19), steps[k] * 9.0, 1e-12) << k;
        EXPECT_NEAR(A(19), (steps[k + 1] - (k > 0 ? steps[k - 1] : 0.0)) / 2.0 * 9.0, 1e-12) << k;
    }
    EXPECT_EQ(model.handler->getWindowMoves(), 2);
    // a file one step short is refused
    auto shortFiles = writePlanes("short", std::vector<double>(steps.begin(), steps.end() - 1), box, ones);
    PlaneDRMInputHandler refused(shortFiles, 1.0, 10, grids, 12, 13, box, spacing, nullptr, 4);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(refused.setUp());
    testing::internal::GetCapturedStderr();
}

// Applications that add nothing: a box no brick lies in, a time past the record, a factor of 0
// (the record is still read as for any factor).
TEST(DRMApplication, NothingAddedWithoutLayerPastTheRecordOrAtFactorZero) {
    auto files = writePlanes("nothing", {0.0, 2.0, 1.0, 0.0, 0.0}, box, ones);
    {
        Mesh mesh(4);
        const double away[6] = {10.0, 12.0, 10.0, 12.0, 10.0, 14.0};
        auto *handler =
            new PlaneDRMInputHandler(files, 1.0, 2, grids, 12, 13, away, spacing, new Mesh3DSubdomain(&mesh.domain), 2);
        ASSERT_TRUE(handler->setUp());
        auto *pattern = new DRMLoadPattern(4, 1.0, handler, &mesh.domain);
        EXPECT_TRUE(pattern->getBoundaryElements().empty());
        ASSERT_TRUE(mesh.domain.addLoadPattern(pattern));
        pattern->applyLoad(1.0);
        EXPECT_EQ(mesh.largestLoad(), 0.0);
    }
    Model past(files, 1.0, 2, 2);
    ASSERT_TRUE(past.mesh.domain.addLoadPattern(past.pattern.release()));
    past.mesh.domain.getLoadPattern(4)->applyLoad(2.0 + 1e-6);
    EXPECT_EQ(past.mesh.largestLoad(), 0.0);
    past.mesh.domain.getLoadPattern(4)->applyLoad(1.0);
    EXPECT_GT(past.mesh.largestLoad(), 0.1);

    Model zero(files, 1.0, 2, 1, box, 0.0, 0.0), one(files, 1.0, 2, 1);
    ASSERT_TRUE(zero.mesh.domain.addLoadPattern(zero.pattern.release()));
    ASSERT_TRUE(one.mesh.domain.addLoadPattern(one.pattern.release()));
    for (double t : {0.5, 1.5, 2.0}) {
        zero.mesh.domain.getLoadPattern(4)->applyLoad(t);
        one.mesh.domain.getLoadPattern(4)->applyLoad(t);
    }
    EXPECT_EQ(zero.mesh.largestLoad(), 0.0);
    EXPECT_GT(one.mesh.largestLoad(), 0.1);
    EXPECT_EQ(zero.handler->getWindowMoves(), one.handler->getWindowMoves());
    EXPECT_GT(zero.handler->getWindowMoves(), 0);
}

// A brick whose nodes are all inside (none on the boundary) couples nothing, and a factor of 0
// adds zero vectors to its nodes.
TEST(DRMApplication, BrickAllInsideOrFactorZeroAddsZero) {
    Mesh mesh(1);
    Element *e = mesh.domain.getElement(1);
    Vector U(24), V(24), A(24), F(24);
    for (int r = 0; r < 24; ++r) {
        U(r) = 0.01 * std::sin(1.0 + r);
        V(r) = 0.02 * std::cos(2.0 + r);
        A(r) = 0.03 * std::sin(3.0 + r);
    }
    std::set<int> none;
    DRMBoundaryLayerDecorator layer;
    layer.setBoundaryNodes(&none);
    layer.setElement(e);
    layer.applyEffectiveForces(1.0, F, U, V, A);
    EXPECT_EQ(F.Norm(), 0.0);
    std::set<int> some = {mesh.node(0, 0, 0), mesh.node(1, 0, 0)};
    layer.setBoundaryNodes(&some);
    layer.applyEffectiveForces(0.0, F, U, V, A);
    EXPECT_GT(F.Norm(), 0.0);
    EXPECT_EQ(mesh.largestLoad(), 0.0);
}

// A wrapper received (never applied) holds no pattern; its first application builds one of tag 1.
TEST(DRMApplication, ReceivedWrapperBuildsTagOneAtItsFirstApplication) {
    auto files = writePlanes("wrapper", {0.0, 2.0, 0.0, 0.0, 0.0}, box, ones);
    DRMLoadPatternWrapper sent(6, 1.0, files, 1.0, 2, grids, 12, 13, box, spacing, 2);
    ByteChannel bytes;
    ASSERT_EQ(sent.sendSelf(1, bytes), 0);
    FEM_ObjectBrokerAllClasses broker;
    auto *received = dynamic_cast<DRMLoadPatternWrapper *>(broker.getPtrLoadPattern(11));
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->recvSelf(1, bytes, broker), 0);
    EXPECT_FALSE(received->isCreated());
    EXPECT_EQ(received->getPattern(), nullptr);
    Mesh mesh(4);
    ASSERT_TRUE(mesh.domain.addLoadPattern(received));
    received->applyLoad(1.0);
    ASSERT_NE(received->getPattern(), nullptr);
    EXPECT_EQ(received->getPattern()->getTag(), 1);
    EXPECT_GT(mesh.largestLoad(), 0.1);
}
