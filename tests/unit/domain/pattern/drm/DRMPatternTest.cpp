#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/drm/DRMBoundaryLayerDecorator.h"
#include "domain/pattern/drm/DRMLoadPattern.h"
#include "domain/pattern/drm/DRMLoadPatternWrapper.h"
#include "domain/pattern/drm/GeometricBrickDecorator.h"
#include "domain/pattern/drm/Mesh3DSubdomain.h"
#include "domain/pattern/drm/PlaneDRMInputHandler.h"
#include "element/solid/Brick.h"
#include "material/nd/ElasticIsotropicMaterial.h"

namespace {

// n x n x n unit bricks on [0, n]^3, node (i, j, k) tagged 1 + i + (n+1)(j + (n+1)k).
struct Cube {
    Domain domain;
    ElasticIsotropicMaterial material{1, 1000.0, 0.25, 2.0};
    int n;
    explicit Cube(int size, double offset = 0.0) : n(size) {
        for (int k = 0; k <= n; ++k)
            for (int j = 0; j <= n; ++j)
                for (int i = 0; i <= n; ++i) domain.addNode(new Node(tag(i, j, k), 3, i + offset, j, k));
        int e = 1;
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    int t[8] = {tag(i, j, k),         tag(i + 1, j, k),         tag(i + 1, j + 1, k),
                                tag(i, j + 1, k),     tag(i, j, k + 1),         tag(i + 1, j, k + 1),
                                tag(i + 1, j + 1, k + 1), tag(i, j + 1, k + 1)};
                    domain.addElement(new Brick(e++, t, material));
                }
    }
    int tag(int i, int j, int k) const { return 1 + i + (n + 1) * (j + (n + 1) * k); }
    int brick(int i, int j, int k) const { return 1 + i + n * (j + n * k); }
};

TEST(Mesh3DSubdomainTest, BoundaryNodesAreTheSidesAndBottomWithExactCoordinates) {
    Cube cube(4);
    cube.domain.addNode(new Node(1000, 3, 1.0 + 1e-12, 2.0, 2.0));
    Mesh3DSubdomain mesh(&cube.domain);
    const double box[6] = {1.0, 3.0, 1.0, 3.0, 1.0, 4.0};
    std::set<int> nodes;
    mesh.collectBoundaryNodes(box, nodes);
    EXPECT_TRUE(nodes.count(cube.tag(1, 2, 2)));    // x = xmin, inside in y and z
    EXPECT_FALSE(nodes.count(cube.tag(2, 2, 4)));   // inside the top face
    EXPECT_TRUE(nodes.count(cube.tag(1, 1, 4)));    // corner of the top face
    EXPECT_TRUE(nodes.count(cube.tag(2, 2, 1)));    // bottom
    EXPECT_FALSE(nodes.count(cube.tag(2, 2, 2)));   // interior
    EXPECT_FALSE(nodes.count(cube.tag(0, 2, 2)));   // outside
    EXPECT_FALSE(nodes.count(1000));                // 1e-12 off the plane
    // 3 x 3 x 4 side-and-bottom surface of a 2 x 2 x 3 box: 9 bottom + 8 per level above.
    EXPECT_EQ(nodes.size(), 9u + 8u * 3u);
}

TEST(Mesh3DSubdomainTest, LayerBricksTouchASideOrTheBottomFromInside) {
    Cube cube(4);
    Mesh3DSubdomain mesh(&cube.domain);
    const double box[6] = {0.0, 4.0, 0.0, 4.0, 1.0, 3.0};  // top z = 3 below the mesh top
    std::set<int> bricks;
    mesh.collectBoundaryElements(box, bricks);
    EXPECT_TRUE(bricks.count(cube.brick(1, 1, 1)));   // bottom of the box
    EXPECT_TRUE(bricks.count(cube.brick(0, 2, 2)));   // x-min side
    EXPECT_FALSE(bricks.count(cube.brick(1, 1, 2)));  // top layer, no side face: no top layer
    EXPECT_FALSE(bricks.count(cube.brick(0, 2, 3)));  // on x = xmin but sticking out in z
    EXPECT_FALSE(bricks.count(cube.brick(1, 1, 0)));  // below the box
    EXPECT_EQ(bricks.size(), 16u + 12u);
}

TEST(GeometricBrickDecoratorTest, FacesAndExtents) {
    Cube cube(2);
    GeometricBrickDecorator brick;
    brick.setDomain(&cube.domain);
    brick.setBrick(cube.domain.getElement(cube.brick(1, 0, 1)));
    ID tags(4), locals(4);
    brick.getFace(3, tags, locals);
    EXPECT_EQ(locals(0), 3);
    EXPECT_EQ(tags(0), cube.tag(1, 1, 1));
    EXPECT_DOUBLE_EQ(brick.getExtent(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(brick.getExtent(3, -1), 1.0);
    EXPECT_DOUBLE_EQ(brick.getExtent(4, 1), 0.0);
    brick.getFace(7, tags, locals);
    EXPECT_EQ(tags(2), -1);
}

// The effective forces couple only a brick's boundary nodes with its inner nodes:
// P_b = K_be u_e, P_e = -K_eb u_b (static, massless terms alike).
TEST(DRMBoundaryLayerDecoratorTest, ForcesAreTheCouplingBlocksWithTheirSigns) {
    Cube cube(1);
    Element *e = cube.domain.getElement(1);
    Matrix K = e->getTangentStiff();
    Vector U(24), V(24), A(24), F(24);
    for (int r = 0; r < 24; ++r) U(r) = 0.01 * std::sin(1.0 + r);
    std::set<int> boundary = {cube.tag(0, 0, 0), cube.tag(1, 0, 0), cube.tag(0, 0, 1), cube.tag(1, 0, 1)};
    DRMBoundaryLayerDecorator layer;
    layer.setBoundaryNodes(&boundary);
    layer.setElement(e);
    layer.applyEffectiveForces(0.5, F, U, V, A);
    const ID &tags = e->getNodeTags();
    for (int a = 0; a < 8; ++a) {
        bool ba = boundary.count(tags(a)) > 0;
        for (int i = 0; i < 3; ++i) {
            double f = 0.0;
            for (int b = 0; b < 8; ++b) {
                if (ba == (boundary.count(tags(b)) > 0)) continue;
                for (int j = 0; j < 3; ++j) f += K(3 * a + i, 3 * b + j) * U(3 * b + j);
            }
            double want = ba ? f : -f;
            EXPECT_NEAR(F(3 * a + i), want, 1e-12 * (1.0 + std::fabs(want)));
            EXPECT_NEAR(cube.domain.getNode(tags(a))->getunbalLoad()(i), 0.5 * want, 1e-12);
        }
    }
    // All nodes on the boundary: nothing couples, no force.
    std::set<int> all(&tags(0), &tags(0) + 8);
    layer.setBoundaryNodes(&all);
    layer.computeEffectiveForces(F, U, V, A);
    EXPECT_EQ(F.Norm(), 0.0);
}

// Plane files of a free field v_y = s * (x + 2 y) per record step s, unit grids on [0, 4]^3. The
// names carry the test's name: ctest runs the tests of this file at once in one directory.
std::vector<std::string> writePlanes(const std::vector<double> &steps) {
    std::vector<std::string> names;
    const std::string prefix =
        std::string("drm_unit_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_";
    for (const char *l : {"1", "2", "3", "4", "5a", "5b"}) names.push_back(prefix + l + ".txt");
    std::vector<FILE *> f;
    for (auto &n : names) f.push_back(std::fopen(n.c_str(), "w"));
    auto put = [](FILE *out, double v) { std::fprintf(out, "0 %.17g 0\n", v); };
    for (double s : steps)
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                put(f[0], s * (3.0 + 2.0 * i));  // x = 3, y = i
                put(f[1], s * (1.0 + 2.0 * i));  // x = 1
                put(f[2], s * ((4 - i) + 2.0));  // y = 1, x = 4 - i
                put(f[3], s * ((4 - i) + 6.0));  // y = 3
                int p = 5 * j + i;
                put(f[p < 12 ? 4 : 5], s * ((4 - i) + 2.0 * (4 - j)));
            }
    for (FILE *out : f) std::fclose(out);
    return names;
}

const int grids[15] = {25, 4, 4, 25, 4, 4, 25, 4, 4, 25, 4, 4, 25, 4, 4};
const double box[6] = {1.0, 3.0, 1.0, 3.0, 1.0, 4.0};
const double spacing[3] = {1.0, 1.0, 1.0};

// Velocities 0, 1, 3, 0, 0 at steps 0..4 (dt 0.5): the handler's motion of a node at time
// t in step k: V linear between steps, A central differences, U the trapezoidal integral.
TEST(PlaneDRMInputHandlerTest, MotionsFollowTheRecordWhateverTheWindow) {
    auto files = writePlanes({0.0, 1.0, 3.0, 0.0, 0.0});
    for (int S : {1, 2, 5}) {
        Cube cube(4);
        auto *handler = new PlaneDRMInputHandler(files, 0.5, 2, grids, 12, 13, box, spacing,
                                                 new Mesh3DSubdomain(&cube.domain), S);
        ASSERT_TRUE(handler->setUp());
        DRMLoadPattern pattern(4, 1.0, handler, &cube.domain);
        ASSERT_TRUE(handler->prepareElements(&cube.domain, pattern.getBoundaryElements()));
        // Brick (1, 1, 1) takes the bottom plane; its node 6 is at (3, 3, 2): g = x + 2y = 9.
        Element *e = cube.domain.getElement(cube.brick(2, 2, 1));
        Vector U(24), V(24), A(24);
        struct Case { double t, v, a, u; };
        // v(0) = 0, v(0.5) = 1, v(1) = 3; D(0) = 0, D(0.5) = 0.25, D(1) = 1.25 (times g).
        const Case cases[] = {{0.5, 1.0, 3.0, 0.25}, {0.75, 2.0, 0.5 * 3.0 + 0.5 * -1.0, 0.25 + 0.5 * 0.25 * 4.0},
                              {1.0, 3.0, -1.0, 1.25}};
        for (const Case &c : cases) {
            handler->getBoundaryMotions(e, c.t, U, V, A);
            EXPECT_NEAR(V(3 * 6 + 1), 9.0 * c.v, 1e-12) << "S " << S << " t " << c.t;
            EXPECT_NEAR(A(3 * 6 + 1), 9.0 * c.a, 1e-12) << "S " << S << " t " << c.t;
            EXPECT_NEAR(U(3 * 6 + 1), 9.0 * c.u, 1e-12) << "S " << S << " t " << c.t;
            EXPECT_EQ(V(3 * 6), 0.0);
        }
        // Past the record the motions are left untouched.
        U.Zero();
        handler->getBoundaryMotions(e, 1.0 + 1e-6, U, V, A);
        EXPECT_EQ(U.Norm(), 0.0);
    }
}

TEST(DRMLoadPatternWrapperTest, BuildsAtTheFirstApplicationAndMatchesThePattern) {
    auto files = writePlanes({0.0, 2.0, 0.0, 0.0, 0.0});
    Cube direct(4), wrapped(4);
    auto *handler = new PlaneDRMInputHandler(files, 1.0, 2, grids, 12, 13, box, spacing,
                                             new Mesh3DSubdomain(&direct.domain), 3);
    ASSERT_TRUE(handler->setUp());
    auto *pattern = new DRMLoadPattern(5, 1.0, handler, &direct.domain);
    ASSERT_TRUE(handler->prepareElements(&direct.domain, pattern->getBoundaryElements()));
    ASSERT_TRUE(direct.domain.addLoadPattern(pattern));
    auto *wrapper = new DRMLoadPatternWrapper(6, 1.0, files, 1.0, 2, grids, 12, 13, box, spacing, 3);
    ASSERT_TRUE(wrapped.domain.addLoadPattern(wrapper));
    EXPECT_FALSE(wrapper->isCreated());
    pattern->applyLoad(0.8);
    wrapper->applyLoad(0.8);
    ASSERT_TRUE(wrapper->isCreated());
    ASSERT_NE(wrapper->getPattern(), nullptr);
    EXPECT_EQ(wrapper->getPattern()->getTag(), 1);
    double worst = 0.0, size = 0.0;
    for (int t = 1; t <= 125; ++t) {
        const Vector &a = direct.domain.getNode(t)->getunbalLoad();
        const Vector &b = wrapped.domain.getNode(t)->getunbalLoad();
        for (int c = 0; c < 3; ++c) {
            worst = std::fmax(worst, std::fabs(a(c) - b(c)));
            size = std::fmax(size, std::fabs(a(c)));
        }
    }
    EXPECT_GT(size, 1.0);
    EXPECT_EQ(worst, 0.0);
    LoadPattern *copy = wrapper->getCopy();
    EXPECT_EQ(copy->getTag(), 6);
    EXPECT_EQ(copy->getClassTag(), 11);
    delete copy;
}

TEST(PlaneDRMInputHandlerBadInputTest, RefusedFilesAndGrids) {
    auto files = writePlanes({0.0, 1.0, 0.0, 0.0, 0.0});
    Cube cube(4);
    PlaneDRMInputHandler split(files, 1.0, 2, grids, 12, 12, box, spacing, nullptr, 2);
    EXPECT_FALSE(split.setUp());  // 12 + 12 points against a bottom grid of 25
    PlaneDRMInputHandler longRecord(files, 1.0, 3, grids, 12, 13, box, spacing, nullptr, 2);
    EXPECT_FALSE(longRecord.setUp());  // files hold 5 steps, 6 wanted
    // A box out to the far edges of the grids is served from their last cells.
    const double wide[6] = {1.0, 3.0, 0.0, 4.0, 1.0, 4.0};
    auto *handler = new PlaneDRMInputHandler(files, 1.0, 2, grids, 12, 13, wide, spacing,
                                             new Mesh3DSubdomain(&cube.domain), 2);
    ASSERT_TRUE(handler->setUp());
    DRMLoadPattern pattern(4, 1.0, handler, &cube.domain);
    EXPECT_TRUE(handler->prepareElements(&cube.domain, pattern.getBoundaryElements()));
    Cube shifted(4, -0.5);  // nodes at x = -0.5 lie before the y-plane grids' x = 0
    const double box2[6] = {-0.5, 2.5, 1.0, 3.0, 1.0, 4.0};
    auto *h2 = new PlaneDRMInputHandler(files, 1.0, 2, grids, 12, 13, box2, spacing,
                                        new Mesh3DSubdomain(&shifted.domain), 2);
    ASSERT_TRUE(h2->setUp());
    DRMLoadPattern p2(4, 1.0, h2, &shifted.domain);
    EXPECT_FALSE(h2->prepareElements(&shifted.domain, p2.getBoundaryElements()));
}

}  // namespace
