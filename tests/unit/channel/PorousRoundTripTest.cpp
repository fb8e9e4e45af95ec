// Round-trip cases of the porous-media (u-p) elements, each on a model of its own nodes with one
// corner moved (displacements and pore pressure) through a plastic history.
#include "channel/RoundTrip.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/up/BBarBrickUP.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/BrickUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

namespace {

// a 2 x 1.5 rectangle of u-p nodes, node 3 the moving corner
void quadNodes(Domain &d) {
    const double xy[4][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.5}, {0.0, 1.5}};
    for (int a = 0; a < 4; a++)
        d.addNode(new Node(a + 1, 3, xy[a][0], xy[a][1]));
}

// the rectangle's u-p corners, then the displacement-only mid-sides of 1-2, 2-3, 3-4, 4-1 and the
// centre
void nineNodes(Domain &d) {
    const double xy[9][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.5}, {0.0, 1.5}, {1.0, 0.0},
                             {2.0, 0.75}, {1.0, 1.5}, {0.0, 0.75}, {1.0, 0.75}};
    for (int a = 0; a < 9; a++)
        d.addNode(new Node(a + 1, a < 4 ? 3 : 2, xy[a][0], xy[a][1]));
}
const int nineTags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// a 2 x 1.5 x 1 box of u-p nodes, bottom face 1-4 and top face 5-8 counterclockwise; node 7 the
// moving corner
const double corner[8][3] = {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 1.5, 0.0}, {0.0, 1.5, 0.0},
                             {0.0, 0.0, 1.0}, {2.0, 0.0, 1.0}, {2.0, 1.5, 1.0}, {0.0, 1.5, 1.0}};
void brickNodes(Domain &d) {
    for (int a = 0; a < 8; a++)
        d.addNode(new Node(a + 1, 4, corner[a][0], corner[a][1], corner[a][2]));
}
const int brickTags[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// the box with its twelve displacement-only mid-edge nodes (edges 1-2, 2-3, 3-4, 4-1, then 5-6 ...
// 8-5, then the verticals 1-5 ... 4-8)
void twentyNodes(Domain &d) {
    const int edge[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                             {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    brickNodes(d);
    for (int e = 0; e < 12; e++) {
        const double *p = corner[edge[e][0]], *q = corner[edge[e][1]];
        d.addNode(new Node(9 + e, 3, 0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1]), 0.5 * (p[2] + q[2])));
    }
}
const int twentyTags[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// steel-like J2 plasticity: yield strain near 0.0012, so the corner paths below flow both ways
J2Plasticity steel(int tag) { return J2Plasticity(tag, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9); }

// each path ends on an elastic unloading, with the corner's pore pressure moving too
const std::vector<std::vector<double>> quadPath = {{0.001, 0.0005, 0.2},  {0.006, 0.003, 0.5},
                                                   {0.002, 0.001, -0.1},  {-0.004, -0.002, -0.4},
                                                   {-0.008, -0.005, 0.3}, {-0.0075, -0.0047, 0.25}};
const std::vector<std::vector<double>> brickPath = {
    {0.001, 0.0005, 0.0008, 0.2},   {0.006, 0.003, 0.004, 0.5},     {0.002, 0.001, 0.0015, -0.1},
    {-0.004, -0.002, -0.003, -0.4}, {-0.008, -0.005, -0.006, 0.3}, {-0.0075, -0.0047, -0.0056, 0.25}};

Element *damped(Element *e) {
    e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
    return e;
}

// fluid bulk modulus 2.2e6, fluid density 1, permeabilities of different sizes so that a swap shows
Element *makeQuadUP(NDMaterial &m) {
    return damped(new FourNodeQuadUP(31, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 1.5, -9.81,
                                     3.0));
}
Element *makeBBarQuadUP(NDMaterial &m) {
    return damped(new BBarFourNodeQuadUP(32, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 1.5,
                                         -9.81, 3.0));
}
Element *makeNineFourUP(NDMaterial &m) {
    return damped(new NineFourNodeQuadUP(33, nineTags, m, "PlaneStrain", 0.25, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 1.5, -9.81));
}
Element *makeBrickUP(NDMaterial &m) {
    return damped(new BrickUP(34, brickTags, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.5, -2.0, -9.81));
}
Element *makeBBarBrickUP(NDMaterial &m) {
    return damped(new BBarBrickUP(35, brickTags, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.5, -2.0, -9.81));
}
Element *makeTwentyEightUP(NDMaterial &m) {
    return damped(new TwentyEightNodeBrickUP(36, twentyTags, m, 2.2e6, 1.0, 1.0e-4, 2.0e-4, 3.0e-4, 0.5, -2.0, -9.81));
}

// the element made on the plastic steel
template <Element *(*make)(NDMaterial &)> Element *onSteel() {
    J2Plasticity m = steel(1);
    return make(m);
}

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(7005, "FourNodeQuadUP", quadNodes, 3, onSteel<makeQuadUP>, quadPath, {0.011, 0.007, 0.6})),
    RoundTripEntry(
        elementCase(7015, "BBarFourNodeQuadUP", quadNodes, 3, onSteel<makeBBarQuadUP>, quadPath, {0.011, 0.007, 0.6})),
    RoundTripEntry(
        elementCase(7012, "NineFourNodeQuadUP", nineNodes, 3, onSteel<makeNineFourUP>, quadPath, {0.011, 0.007, 0.6})),
    RoundTripEntry(elementCase(7011, "BrickUP", brickNodes, 7, onSteel<makeBrickUP>, brickPath,
                               {0.011, 0.007, 0.009, 0.6})),
    RoundTripEntry(elementCase(7016, "BBarBrickUP", brickNodes, 7, onSteel<makeBBarBrickUP>, brickPath,
                               {0.011, 0.007, 0.009, 0.6})),
    RoundTripEntry(elementCase(7013, "TwentyEightNodeBrickUP", twentyNodes, 7, onSteel<makeTwentyEightUP>, brickPath,
                               {0.011, 0.007, 0.009, 0.6})),
};

struct Fixture {
    const char *name;
    int classTag;
    void (*addNodes)(Domain &);
    Element *(*make)(NDMaterial &);
};
const Fixture fixtures[] = {
    {"FourNodeQuadUP", 7005, quadNodes, makeQuadUP},
    {"BBarFourNodeQuadUP", 7015, quadNodes, makeBBarQuadUP},
    {"NineFourNodeQuadUP", 7012, nineNodes, makeNineFourUP},
    {"BrickUP", 7011, brickNodes, makeBrickUP},
    {"BBarBrickUP", 7016, brickNodes, makeBBarBrickUP},
    {"TwentyEightNodeBrickUP", 7013, twentyNodes, makeTwentyEightUP},
};

bool sameMatrixBits(const Matrix &a, const Matrix &b) {
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++) {
            const double x = a(i, j), y = b(i, j);
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return false;
        }
    return true;
}

bool hasNonZero(const Matrix &a) {
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++)
            if (a(i, j) != 0.0)
                return true;
    return false;
}

}  // namespace

// What the forces and the tangent do not show travels too: the Rayleigh factors, the fluid's
// density and compressibility and the permeabilities reach the damping and mass matrices, and the
// body force and the edge pressure the force at rest; all must be the sent element's bit for bit.
TEST(PorousRoundTripTest, DampingMassAndLoadsTravel) {
    FEM_ObjectBrokerAllClasses broker;
    for (const Fixture &f : fixtures) {
        SCOPED_TRACE(f.name);
        Domain sentModel, model;
        f.addNodes(sentModel);
        J2Plasticity plastic = steel(1);
        Element *sent = f.make(plastic);
        ASSERT_TRUE(sentModel.addElement(sent));
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(4, bytes), 0);
        std::unique_ptr<Element> received(broker.getNewElement(f.classTag));
        ASSERT_NE(received, nullptr);
        ASSERT_GE(received->recvSelf(4, bytes, broker), 0);
        EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
        f.addNodes(model);
        Element *e = received.release();
        ASSERT_TRUE(model.addElement(e));
        const Matrix c = sent->getDampMatrix();
        const Matrix m = sent->getMass();
        EXPECT_TRUE(hasNonZero(c));
        EXPECT_TRUE(hasNonZero(m));
        EXPECT_TRUE(sameMatrixBits(e->getDampMatrix(), c));
        EXPECT_TRUE(sameMatrixBits(e->getMass(), m));
        EXPECT_TRUE(sameMatrixBits(e->getInitialStiff(), sent->getInitialStiff()));
        const Vector p = sent->getResistingForce();
        const Vector q = e->getResistingForce();
        ASSERT_EQ(q.Size(), p.Size());
        bool loaded = false;
        for (int i = 0; i < p.Size(); i++) {
            EXPECT_EQ(q(i), p(i)) << i;
            loaded = loaded || p(i) != 0.0;
        }
        EXPECT_TRUE(loaded);  // at rest only the body force and the pressure resist
    }
}

// A record naming a material the broker cannot make fails the receive with the element's message
// (for the broker's empty form and for an element holding materials of another class); the element
// is then left without materials and refuses to send rather than crash.
TEST(PorousRoundTripTest, BadInputUnknownMaterialFailsTheReceive) {
    FEM_ObjectBrokerAllClasses broker;
    FEM_ObjectBroker makesNothing;
    J2Plasticity plastic = steel(1);
    ElasticIsotropicMaterial elastic(2, 200000.0, 0.3, 0.0);
    for (const Fixture &f : fixtures) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Element> sent(f.make(plastic));
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(1, bytes), 0);
        const std::string expected = std::string(f.name) + "::recvSelf() - Broker could not create NDMaterial of class type ";
        for (bool fresh : {true, false}) {
            SCOPED_TRACE(fresh ? "empty form" : "holding elastic materials");
            std::unique_ptr<Element> received(fresh ? broker.getNewElement(f.classTag) : f.make(elastic));
            ASSERT_NE(received, nullptr);
            bytes.readPosition = 0;
            testing::internal::CaptureStderr();
            EXPECT_LT(received->recvSelf(1, bytes, makesNothing), 0);
            const std::string messages = testing::internal::GetCapturedStderr();
            EXPECT_EQ(messages.rfind(expected, 0), 0u) << messages;
            EXPECT_EQ(messages.find('\n'), messages.size() - 1) << messages;
            ByteChannel again;
            testing::internal::CaptureStderr();
            EXPECT_LT(received->sendSelf(1, again), 0);
            EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to send its Material"), std::string::npos);
            EXPECT_TRUE(again.bytes.empty());
            ExactTextStream text;
            received->Print(text);  // an element without materials still prints
            EXPECT_NE(text.text.find(std::to_string(sent->getTag())), std::string::npos);
        }
    }
}
