#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/socket/NetTestEnvironment.h"
#include "channel/socket/TCP_Socket.h"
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

// A connected pair of sockets on the loopback: the server end and the client end.
struct SocketPair {
    TCP_Socket server{0, false, 0};
    std::unique_ptr<TCP_Socket> client;
    bool connect() {
        int serverResult = -1;
        std::thread serving([&] { serverResult = server.setUpConnection(); });
        testing::internal::CaptureStderr();
        retryFor(promptSeconds, [&] {  // until the server end listens
            client.reset(new TCP_Socket(static_cast<unsigned>(server.getPort()), "127.0.0.1", false, 0));
            if (client->setUpConnection() == 0)
                return true;
            client.reset();
            return false;
        });
        testing::internal::GetCapturedStderr();
        serving.join();
        return client != nullptr && serverResult == 0;
    }
};

// The wrapper goes to another process as its set-up values: sent through one end of a socket
// pair and received at the other into the broker's empty form for class tag 11, it builds at its
// first application the same pattern, whose forces on the mesh are those of the sent wrapper's to
// the last bit (the same files, box and record, the same arithmetic).
TEST(DRMLoadPatternWrapperTest, TravelsOverASocketPairAndBuildsTheSamePattern) {
    auto files = writePlanes({0.0, 2.0, 1.0, 0.0, 0.0});
    Cube sentMesh(4), receivedMesh(4);
    auto *sent = new DRMLoadPatternWrapper(6, 0.5, files, 1.0, 2, grids, 12, 13, box, spacing, 3);
    ASSERT_TRUE(sentMesh.domain.addLoadPattern(sent));
    FEM_ObjectBrokerAllClasses broker;
    LoadPattern *made = broker.getPtrLoadPattern(11);
    auto *received = dynamic_cast<DRMLoadPatternWrapper *>(made);
    ASSERT_NE(received, nullptr);
    SocketPair pair;
    ASSERT_TRUE(pair.connect());
    int sendResult = -1;
    std::thread sending([&] { sendResult = sent->sendSelf(1, *pair.client); });
    const int recvResult = received->recvSelf(1, pair.server, broker);
    sending.join();
    ASSERT_EQ(sendResult, 0);
    ASSERT_EQ(recvResult, 0);
    EXPECT_EQ(received->getTag(), 6);
    EXPECT_EQ(received->getFileNames(), files);
    EXPECT_EQ(received->getFactor(), 0.5);
    ASSERT_TRUE(receivedMesh.domain.addLoadPattern(received));
    EXPECT_FALSE(received->isCreated());
    for (double t : {0.8, 1.6}) {
        for (Cube *c : {&sentMesh, &receivedMesh}) {
            NodeIter &nodes = c->domain.getNodes();
            for (Node *n = nodes(); n != nullptr; n = nodes()) n->clearUnbalancedLoad();
        }
        sent->applyLoad(t);
        received->applyLoad(t);
        ASSERT_TRUE(received->isCreated());
        ASSERT_NE(received->getPattern(), nullptr);
        double worst = 0.0, size = 0.0;
        for (int tag = 1; tag <= 125; ++tag) {
            const Vector &a = sentMesh.domain.getNode(tag)->getunbalLoad();
            const Vector &b = receivedMesh.domain.getNode(tag)->getunbalLoad();
            for (int k = 0; k < 3; ++k) {
                worst = std::fmax(worst, std::fabs(a(k) - b(k)));
                size = std::fmax(size, std::fabs(a(k)));
            }
        }
        EXPECT_GT(size, 0.1) << t;  // the free field moves the layer at both times
        EXPECT_EQ(worst, 0.0) << t;
    }
}

// The record on the wire: an ID of 22 (tag, 15, the grids, 6 files, steps, 5a and 5b points,
// cache), a Vector of 11 (dt, box, spacing, factor), an ID of the six name lengths and their sum
// plus 1, then the names joined and a zero byte.
TEST(DRMLoadPatternWrapperTest, RecordLayout) {
    const std::vector<std::string> names = {"a1", "bb2", "c", "dddd", "e5", "f5b"};
    DRMLoadPatternWrapper wrapper(4, 1.5, names, 0.02, 9, grids, 12, 13, box, spacing, 3);
    ByteChannel bytes;
    ASSERT_EQ(wrapper.sendSelf(1, bytes), 0);
    const std::string &b = bytes.bytes;
    ASSERT_EQ(b.size(), 4u * 22 + 8u * 11 + 4u * 7 + 16u);
    ID head(22), lengths(7);
    std::memcpy(&head(0), b.data(), 88);
    const int expectedHead[22] = {4, 15, 25, 4, 4, 25, 4, 4, 25, 4, 4, 25, 4, 4, 25, 4, 4, 6, 9, 12, 13, 3};
    for (int i = 0; i < 22; ++i) EXPECT_EQ(head(i), expectedHead[i]) << i;
    Vector values(11);
    std::memcpy(&values(0), b.data() + 88, 88);
    const double expectedValues[11] = {0.02, 1.0, 3.0, 1.0, 3.0, 1.0, 4.0, 1.0, 1.0, 1.0, 1.5};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(values(i), expectedValues[i]) << i;
    std::memcpy(&lengths(0), b.data() + 176, 28);
    const int expectedLengths[7] = {2, 3, 1, 4, 2, 3, 16};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lengths(i), expectedLengths[i]) << i;
    EXPECT_EQ(b.substr(204), std::string("a1bb2cdddde5f5b", 16));
}

// A record the pattern command could not have made is refused, naming what is wrong, and the
// wrapper keeps what it held: grids other than 15, other than six files, no step, a time step or
// a spacing not positive or not finite, a box out of order, name lengths that do not add up or
// run past any path, an empty name.
TEST(DRMLoadPatternWrapperBadInputTest, ForgedRecordsAreRefusedAndTheWrapperKept) {
    const std::vector<std::string> names = {"a1", "bb2", "c", "dddd", "e5", "f5b"};
    DRMLoadPatternWrapper good(4, 1.5, names, 0.02, 9, grids, 12, 13, box, spacing, 3);
    ByteChannel original;
    ASSERT_EQ(good.sendSelf(1, original), 0);
    const double NaN = std::nan("");
    const double inf = HUGE_VAL;
    struct Forge {
        const char *what;
        size_t offset;  // byte of the forged value
        bool isInt;
        double value;
        const char *message;
    };
    const Forge forges[] = {
        {"14 grids", 4, true, 14, "does not hold 15 grid integers"},
        {"5 files", 4 * 17, true, 5, "does not name six plane files"},
        {"no step", 4 * 18, true, 0, "numSteps is below 1"},
        {"dt 0", 88, false, 0.0, "stored dt 0 is not in (0, inf)"},
        {"dt NaN", 88, false, NaN, "stored dt nan is not finite"},
        {"dy -1", 88 + 8 * 8, false, -1.0, "stored dy -1 is not in (0, inf)"},
        {"factor inf", 88 + 8 * 10, false, inf, "stored factor inf is not finite"},
        {"xmax below xmin", 88 + 8 * 2, false, 0.5, "does not have xmin < xmax"},
        {"zmin NaN", 88 + 8 * 5, false, NaN, "stored box(5) nan is not finite"},
        {"a negative length", 176, true, -2, "file-name length is out of range"},
        {"a length past any path", 176, true, 5000, "file-name length is out of range"},
        {"lengths against their sum", 176 + 24, true, 15, "do not add up"},
        {"an empty name", 176 + 8, true, 0, "do not add up"},
    };
    for (const Forge &f : forges) {
        SCOPED_TRACE(f.what);
        ByteChannel bytes;
        bytes.bytes = original.bytes;
        if (f.isInt) {
            const int v = static_cast<int>(f.value);
            std::memcpy(&bytes.bytes[f.offset], &v, 4);
        } else {
            std::memcpy(&bytes.bytes[f.offset], &f.value, 8);
        }
        DRMLoadPatternWrapper kept(3, 2.0, {"k1", "k2", "k3", "k4", "k5", "k6"}, 0.5, 2, grids, 12, 13, box, spacing,
                                   2);
        FEM_ObjectBrokerAllClasses broker;
        testing::internal::CaptureStderr();
        EXPECT_EQ(kept.recvSelf(1, bytes, broker), -1);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find(f.message), std::string::npos) << messages;
        EXPECT_EQ(kept.getTag(), 3);
        EXPECT_EQ(kept.getFactor(), 2.0);
        EXPECT_EQ(kept.getFileNames()[0], "k1");
    }
    // an empty name whose length the sum agrees with
    ByteChannel bytes;
    DRMLoadPatternWrapper empty(4, 1.5, {"a1", "", "c", "dddd", "e5", "f5b"}, 0.02, 9, grids, 12, 13, box, spacing,
                                3);
    ASSERT_EQ(empty.sendSelf(1, bytes), 0);
    DRMLoadPatternWrapper kept(3, 2.0, names, 0.5, 2, grids, 12, 13, box, spacing, 2);
    FEM_ObjectBrokerAllClasses broker;
    testing::internal::CaptureStderr();
    EXPECT_EQ(kept.recvSelf(1, bytes, broker), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("file name is empty"), std::string::npos);
    // a record cut short
    ByteChannel cut;
    cut.bytes = original.bytes.substr(0, 100);
    testing::internal::CaptureStderr();
    EXPECT_EQ(kept.recvSelf(1, cut, broker), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DRMLoadPatternWrapper::recvSelf L.200 failed to recvVector \n");
    EXPECT_EQ(kept.getTag(), 3);
}

// The pattern names its boundary bricks by tag: one removed from the model (and deleted) is
// passed over at the next application, and the others take their forces as before.
TEST(DRMLoadPatternBadInputTest, ABrickRemovedFromTheModelIsPassedOver) {
    auto files = writePlanes({0.0, 2.0, 0.0, 0.0, 0.0});
    Cube cube(4);
    auto *handler = new PlaneDRMInputHandler(files, 1.0, 2, grids, 12, 13, box, spacing,
                                             new Mesh3DSubdomain(&cube.domain), 3);
    ASSERT_TRUE(handler->setUp());
    auto *pattern = new DRMLoadPattern(5, 1.0, handler, &cube.domain);
    ASSERT_TRUE(handler->prepareElements(&cube.domain, pattern->getBoundaryElements()));
    ASSERT_TRUE(cube.domain.addLoadPattern(pattern));
    const int gone = *pattern->getBoundaryElements().begin();
    Element *brick = cube.domain.removeElement(gone);
    ASSERT_NE(brick, nullptr);
    delete brick;
    pattern->applyLoad(0.8);
    double size = 0.0;
    for (int t = 1; t <= 125; ++t)
        for (int c = 0; c < 3; ++c) size = std::fmax(size, std::fabs(cube.domain.getNode(t)->getunbalLoad()(c)));
    EXPECT_GT(size, 1.0);  // the other bricks of the layer carry the free field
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
