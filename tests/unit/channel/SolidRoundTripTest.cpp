// Round-trip cases of the solid elements: each on a model of its own nodes, one corner moved.
#include "channel/RoundTrip.h"

#include <cstring>
#include <functional>
#include <string>
#include <memory>

#include <gtest/gtest.h>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Matrix.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/solid/BbarBrick.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/Brick.h"
#include "element/solid/ConstantPressureVolumeQuad.h"
#include "element/solid/EnhancedQuad.h"
#include "element/solid/FourNodeQuad.h"
#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "element/solid/NineNodeMixedQuad.h"
#include "element/solid/Tri31.h"
#include "element/solid/Twenty_Node_Brick.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"

namespace {

// a 2 x 1.5 rectangle, node 3 the moving corner
void quadNodes(Domain &d) {
    // Tags run counterclockwise from the origin, the order in which the quads below name their
    // corners. Node 3 sits at (2, 1.5), away from both axes, so moving it strains the two sides
    // that meet there.
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, 2.0, 0.0));
    d.addNode(new Node(3, 2, 2.0, 1.5));
    d.addNode(new Node(4, 2, 0.0, 1.5));
}

// steel-like J2 plasticity: yield strain near 0.0012, so the corner path below flows both ways
J2Plasticity steel(int tag) { return J2Plasticity(tag, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9); }

// ends on an elastic unloading, where a state recomputed from the committed plastic strain is exact
const std::vector<std::vector<double>> quadPath = {{0.001, 0.0005},  {0.006, 0.003},   {0.002, 0.001},
                                                   {-0.004, -0.002}, {-0.008, -0.005}, {-0.0075, -0.0047}};

// a 2 x 1.5 x 1 box, bottom face 1-4 and top face 5-8 counterclockwise; node 7 the moving corner
void brickNodes(Domain &d) {
    // Row a holds the corner that becomes node a + 1, so the row order has to agree with the order
    // of brickTags. Row 6, (2.0, 1.5, 1.0), is node 7, the one the brick entries move.
    const double xyz[8][3] = {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 1.5, 0.0}, {0.0, 1.5, 0.0},
                              {0.0, 0.0, 1.0}, {2.0, 0.0, 1.0}, {2.0, 1.5, 1.0}, {0.0, 1.5, 1.0}};
    for (int a = 0; a < 8; a++)
        d.addNode(new Node(a + 1, 3, xyz[a][0], xyz[a][1], xyz[a][2]));
}
// A namespace-level array, because the makers in the table capture nothing and can name it only if
// it outlives them.
const int brickTags[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// quadPath with a third direction added. In x the corner goes out to 0.006, back through zero to
// -0.008, then eases to -0.0075. Over the 2-long edge that is a strain of 0.003, then -0.004, well
// past the 0.0012 yield each way. The first step, 0.001 / 2 = 0.0005, stays below it.
const std::vector<std::vector<double>> brickPath = {
    {0.001, 0.0005, 0.0008},   {0.006, 0.003, 0.004},    {0.002, 0.001, 0.0015},
    {-0.004, -0.002, -0.003}, {-0.008, -0.005, -0.006}, {-0.0075, -0.0047, -0.0056}};

// the quad's corners, then the mid-sides of 1-2, 2-3, 3-4, 4-1 and the centre
void nineNodes(Domain &d) {
    // Corners come first, so tags 1 to 4 are the same points as in quadNodes and moving node 3
    // means the same thing in both models. Node 5 at (1.0, 0.0) is halfway between nodes 1 and 2.
    const double xy[9][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.5}, {0.0, 1.5}, {1.0, 0.0},
                             {2.0, 0.75}, {1.0, 1.5}, {0.0, 0.75}, {1.0, 0.75}};
    for (int a = 0; a < 9; a++)
        d.addNode(new Node(a + 1, 2, xy[a][0], xy[a][1]));
}
// The tags in the order nineNodes creates them. Changing one without the other would connect the
// element to the wrong points.
const int nineTags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// a triangle of the quad's first three corners
void triNodes(Domain &d) {
    // The points keep their quad tags and places, so the triangle can share quadPath and the
    // moving node 3 with the quads.
    d.addNode(new Node(1, 2, 0.0, 0.0));
    d.addNode(new Node(2, 2, 2.0, 0.0));
    d.addNode(new Node(3, 2, 2.0, 1.5));
}

// the box of brickNodes with its twelve mid-edge nodes (edges 1-2, 2-3, 3-4, 4-1, then 5-6 ... 8-5,
// then the verticals 1-5 ... 4-8)
void twentyNodes(Domain &d) {
    // The same eight rows as in brickNodes. They are kept in a local array because the mid-edge
    // nodes are computed from them below.
    const double corner[8][3] = {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 1.5, 0.0}, {0.0, 1.5, 0.0},
                                 {0.0, 0.0, 1.0}, {2.0, 0.0, 1.0}, {2.0, 1.5, 1.0}, {0.0, 1.5, 1.0}};
    // Pairs of zero-based rows of corner, not node tags. Row e gives node 9 + e, so {0, 4} at e =
    // 8 is node 17 on the vertical between nodes 1 and 5.
    const int edge[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                             {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int a = 0; a < 8; a++)
        d.addNode(new Node(a + 1, 3, corner[a][0], corner[a][1], corner[a][2]));
    // Each mid-edge node is the mean of its two corners. For e = 1 the pair {1, 2} gives (2, 0, 0)
    // and (2, 1.5, 0), hence node 10 at (2, 0.75, 0). An edge node off the middle would distort
    // the element's mapping.
    for (int e = 0; e < 12; e++) {
        const double *p = corner[edge[e][0]], *q = corner[edge[e][1]];
        d.addNode(new Node(9 + e, 3, 0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1]), 0.5 * (p[2] + q[2])));
    }
}
const int twentyTags[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Each entry gives a class tag and name, a function that adds the nodes, the tag of the node to
// move, a maker for the element, the displacement path and one more displacement. That last one
// lies beyond the path, 0.011 against a peak of 0.008 in x. The path needs one value per direction
// of the element, two for the plane ones and three for the bricks. As namespace-level objects the
// entries are built before main runs.
RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(1012, "Tri31", triNodes, 3,
                               [] {
                                   // The material is a local that dies when the maker returns, so
                                   // the element must hold its own copies. The same holds for
                                   // every maker in this table.
                                   J2Plasticity m = steel(5);
                                   // The five trailing numbers are all non-zero and all different,
                                   // so a value lost or swapped in the record can show up as a
                                   // difference instead of matching a default.
                                   auto *e = new Tri31(11, 1, 2, 3, m, "PlaneStrain", 0.25, 3.0, 2.0e-9, 1.5, -9.81);
                                   // Three factors are non-zero and differ from each other, which
                                   // makes the damping part of the record carry distinct values.
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   // The cast makes the lambda return Element * and not Tri31 *,
                                   // so the makers of all entries have one return type.
                                   return static_cast<Element *>(e);
                               },
                               quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(3459, "EnhancedQuad", quadNodes, 3,
                               [] {
                                   J2Plasticity m = steel(6);
                                   // Given only nodes, material and plane type, with no further
                                   // numbers. The damping factors set next are the only element
                                   // values here that differ from its defaults.
                                   auto *e = new EnhancedQuad(12, 1, 2, 3, 4, m, "PlaneStrain");
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(3456, "ConstantPressureVolumeQuad", quadNodes, 3,
                               [] {
                                   J2Plasticity m = steel(7);
                                   // This constructor takes no plane type, unlike those of
                                   // EnhancedQuad and FourNodeQuad.
                                   auto *e = new ConstantPressureVolumeQuad(13, 1, 2, 3, 4, m);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(3359, "NineNodeMixedQuad", nineNodes, 3,
                               [] {
                                   J2Plasticity m = steel(8);
                                   // The one entry that sets no damping factors, so it sends an
                                   // element whose factors are as the constructor left them.
                                   return static_cast<Element *>(new NineNodeMixedQuad(14, nineTags, m));
                               },
                               quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(7014, "Twenty_Node_Brick", twentyNodes, 7,
                               [] {
                                   J2Plasticity m = steel(9);
                                   // The moving node is still corner 7. The twelve mid-edge nodes
                                   // are not the ones moved, so the edges at that corner bend
                                   // instead of staying straight.
                                   auto *e = new Twenty_Node_Brick(15, twentyTags, m, 0.5, -2.0, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               brickPath, {0.011, 0.007, 0.009})),
    RoundTripEntry(elementCase(1010, "FourNodeQuad", quadNodes, 3,
                               [] {
                                   J2Plasticity m = steel(1);
                                   // Same geometry, loads and path as the sensitivity quad's entry
                                   // below, so a failure in just one of the two points at what
                                   // that class does differently.
                                   auto *e = new FourNodeQuad(7, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 3.0, 2.0e-9,
                                                              1.5, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(3458, "Brick", brickNodes, 7,
                               [] {
                                   J2Plasticity m = steel(2);
                                   // The three numbers after the material are the body force, one
                                   // per direction. With them and the damping factors set, the
                                   // longer form of the brick's record is the one sent.
                                   auto *e = new Brick(8, brickTags, m, 0.5, -2.0, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               brickPath, {0.011, 0.007, 0.009})),
    RoundTripEntry(elementCase(3457, "BbarBrick", brickNodes, 7,
                               [] {
                                   J2Plasticity m = steel(4);
                                   auto *e = new BbarBrick(10, brickTags, m, 0.5, -2.0, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               brickPath, {0.011, 0.007, 0.009})),
    // the sensitivity quad (its rho adds to the materials' densities) and brick
    RoundTripEntry(elementCase(100000011, "FourNodeQuadWithSensitivity", quadNodes, 3,
                               [] {
                                   J2Plasticity m = steel(11);
                                   // The arguments equal those of the FourNodeQuad entry except
                                   // for the tags of element and material.
                                   auto *e = new FourNodeQuadWithSensitivity(16, 1, 2, 3, 4, m, "PlaneStrain", 0.25,
                                                                             3.0, 2.0e-9, 1.5, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               quadPath, {0.011, 0.007})),
    RoundTripEntry(elementCase(1984587234, "BbarBrickWithSensitivity", brickNodes, 7,
                               [] {
                                   J2Plasticity m = steel(12);
                                   auto *e = new BbarBrickWithSensitivity(17, brickTags, m, 0.5, -2.0, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               brickPath, {0.011, 0.007, 0.009})),
};

}  // namespace

namespace {

// Compares bit patterns because == is both too loose and too strict here: it takes 0.0 and -0.0 as
// equal, and a NaN as different from itself.
bool sameMatrixBits(const Matrix &a, const Matrix &b) {
    // Sizes must agree before the loops, whose limits come from a alone and would otherwise index
    // outside b.
    if (a.noRows() != b.noRows() || a.noCols() != b.noCols())
        return false;
    for (int i = 0; i < a.noRows(); i++)
        for (int j = 0; j < a.noCols(); j++) {
            // Copied into locals because memcmp needs addresses, which the values returned by a(i,
            // j) need not have.
            const double x = a(i, j), y = b(i, j);
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return false;
        }
    return true;
}

// The element sent through the byte channel into the broker's empty form, on a model of its own.
void receiveInto(Element &sent, int classTag, void (*addNodes)(Domain &), Domain &model, ByteChannel &bytes) {
    // An ASSERT in this helper returns from the helper only, not from the test that called it.
    // Callers therefore look the element up in model afterwards and check it for null.
    FEM_ObjectBrokerAllClasses broker;
    ASSERT_GE(sent.sendSelf(3, bytes), 0);
    // Held by a unique_ptr until the domain takes it, so a failed assertion on the way still frees
    // it.
    std::unique_ptr<Element> received(broker.getNewElement(classTag));
    ASSERT_NE(received, nullptr);
    // The broker goes along so that the element, which starts out empty, can have its materials
    // made by class.
    ASSERT_GE(received->recvSelf(3, bytes, broker), 0);
    // The receiver must consume exactly what was sent. Bytes left over mean that the two sides
    // disagree on the length of the record.
    EXPECT_EQ(bytes.readPosition, bytes.bytes.size());
    // Nodes do not travel in the record, so the model gets its own from the caller's function, and
    // before the element that refers to them by tag.
    addNodes(model);
    ASSERT_TRUE(model.addElement(received.release()));
}

}  // namespace

// The quad's own density travels with it: the received mass matrix is the sent one, not one from
// the materials' densities (the plain quad appends it to its record, the sensitivity quad holds it
// in its third field).
TEST(SolidRoundTripTest, QuadKeepsItsDensity) {
    J2Plasticity m = steel(1);
    // Both makers capture m by reference, so it has to outlive them. They pass the same arguments,
    // and the sensitivity quad converts to FourNodeQuad *, so one loop body serves both.
    const std::function<FourNodeQuad *()> makes[2] = {
        [&] { return new FourNodeQuad(7, 1, 2, 3, 4, m, "PlaneStress", 0.25, 0.0, 2.5e-3); },
        [&] { return new FourNodeQuadWithSensitivity(7, 1, 2, 3, 4, m, "PlaneStress", 0.25, 0.0, 2.5e-3); }};
    for (const auto &make : makes) {
        // Two domains, because the sent and the received quad share tag 7 and node tags 1 to 4.
        // Declared inside the loop, they start empty for each maker.
        Domain sentModel, model;
        quadNodes(sentModel);
        FourNodeQuad *quad = make();
        SCOPED_TRACE(quad->classTypeName());
        ASSERT_TRUE(sentModel.addElement(quad));
        ByteChannel bytes;
        // The class tag is asked of the element itself, so the broker is told to make the class
        // that was sent and the type name check below can confirm it.
        receiveInto(*quad, quad->getClassTag(), quadNodes, model, bytes);
        Element *received = model.getElement(7);
        ASSERT_NE(received, nullptr);
        EXPECT_STREQ(received->classTypeName(), quad->classTypeName());
        // A copy, not a reference, so the expected values survive the later getMass() call on the
        // other quad even if the elements share a result buffer.
        const Matrix expected = quad->getMass();
        // Guards the comparison below from passing on two equally wrong matrices. On an area of 2
        // x 1.5 = 3, a density of 7.85e-9 gives less than 3e-8 for a thickness up to 1, far under
        // the limit.
        EXPECT_GT(expected(0, 0), 1.0e-4);  // the element's rho, far above the steel's 7.85e-9
        EXPECT_TRUE(sameMatrixBits(received->getMass(), expected));
    }
}

// A brick with no Rayleigh factor and no body force sends its ID and its materials only, and is
// received with a zero body force; one with a body force carries it.
TEST(SolidRoundTripTest, BrickSendsItsFactorsOnlyWhenAnyIsSet) {
    J2Plasticity m = steel(2);
    // Filled in by the first pass and read by the second, so 0.0 has to come first in the loop.
    size_t plainSize = 0;
    for (double b3 : {0.0, -9.81}) {
        SCOPED_TRACE(b3);
        Domain sentModel, model;
        brickNodes(sentModel);
        auto *brick = new Brick(8, brickTags, m, 0.0, 0.0, b3);
        ASSERT_TRUE(sentModel.addElement(brick));
        ByteChannel bytes;
        receiveInto(*brick, 3458, brickNodes, model, bytes);
        // The longer record has seven more doubles, 56 bytes: as many as the four damping factors
        // and three body force components together. The factors go along even though only b3 is
        // set.
        if (b3 == 0.0)
            plainSize = bytes.bytes.size();
        else
            EXPECT_EQ(bytes.bytes.size(), plainSize + 7 * sizeof(double));
        Element *received = model.getElement(8);
        ASSERT_NE(received, nullptr);
        const Vector p = brick->getResistingForce();
        // Index 2 is the third direction of node 1, the one b3 acts in. The two conditions must
        // agree: zero force without b3, some force with it.
        EXPECT_EQ(p(2) != 0.0, b3 != 0.0);  // at rest only the body force resists
        const Vector q = received->getResistingForce();
        // 8 nodes with 3 directions each give 24 entries. They are compared exactly, since the
        // same inputs through the same arithmetic leave no rounding difference.
        for (int i = 0; i < 24; i++)
            EXPECT_EQ(q(i), p(i)) << i;
    }
}


// A record naming a material the broker cannot make fails the receive with the element's message,
// both for an element from the broker and for one that holds materials of another class; the
// element is left without materials (never with a hole in its array) and refuses to send.
TEST(SolidRoundTripTest, BadInputUnknownMaterialFailsTheReceive) {
    // name doubles as the start of the expected error message, so it must be the class name as the
    // element prints it. make takes the material as a parameter because the same maker builds the
    // sender with one class and the receiver with another.
    struct Case {
        const char *name;
        int classTag;
        std::function<Element *(NDMaterial &)> make;
    };
    const Case cases[] = {
        {"Tri31", 1012, [](NDMaterial &m) -> Element * { return new Tri31(11, 1, 2, 3, m, "PlaneStrain", 0.25); }},
        {"EnhancedQuad", 3459, [](NDMaterial &m) -> Element * { return new EnhancedQuad(12, 1, 2, 3, 4, m, "PlaneStrain"); }},
        {"ConstantPressureVolumeQuad", 3456,
         [](NDMaterial &m) -> Element * { return new ConstantPressureVolumeQuad(13, 1, 2, 3, 4, m); }},
        {"NineNodeMixedQuad", 3359, [](NDMaterial &m) -> Element * { return new NineNodeMixedQuad(14, nineTags, m); }},
        {"Twenty_Node_Brick", 7014, [](NDMaterial &m) -> Element * { return new Twenty_Node_Brick(15, twentyTags, m); }},
    };
    FEM_ObjectBrokerAllClasses broker;
    // The base broker stands in for one that knows no material class, while the full broker above
    // still makes the empty elements.
    FEM_ObjectBroker makesNothing;
    J2Plasticity plastic = steel(3);
    // Must be of another class than the sender's J2Plasticity. A receiver holding the same class
    // might reuse its materials and never ask the broker.
    ElasticIsotropicMaterial elastic(4, 200000.0, 0.3, 0.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Element> sent(c.make(plastic));
        ByteChannel bytes;
        // Sent once per class; both passes of the inner loop read this same record.
        ASSERT_GE(sent->sendSelf(1, bytes), 0);
        const std::string expected =
            std::string(c.name) + "::recvSelf() - Broker could not create NDMaterial of class type ";
        for (bool fresh : {true, false}) {
            SCOPED_TRACE(fresh ? "empty form" : "holding elastic materials");
            std::unique_ptr<Element> received(fresh ? broker.getNewElement(c.classTag) : c.make(elastic));
            ASSERT_NE(received, nullptr);
            // Rewinds the channel, since the first pass has already moved the read position.
            bytes.readPosition = 0;
            testing::internal::CaptureStderr();
            EXPECT_LT(received->recvSelf(1, bytes, makesNothing), 0);
            const std::string messages = testing::internal::GetCapturedStderr();
            // rfind with position 0 tests for a prefix: the message has to begin with the expected
            // text, and the class number may follow.
            EXPECT_EQ(messages.rfind(expected, 0), 0u) << messages;
            // The first newline must be the last character, so exactly one line was printed. An
            // empty capture would satisfy this, npos being 0 - 1 in unsigned arithmetic, and is
            // caught by the prefix check.
            EXPECT_EQ(messages.find('\n'), messages.size() - 1) << messages;
            // A separate channel, so that whatever the refused send writes cannot alter the record
            // the next pass reads.
            ByteChannel again;
            testing::internal::CaptureStderr();
            EXPECT_LT(received->sendSelf(1, again), 0);
            EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to send its Material"), std::string::npos);
        }
    }
}
