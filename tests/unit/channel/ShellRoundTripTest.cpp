// Round-trip cases of the shell elements and of the plate sections they carry: each element on a
// skewed square of its own nodes, node 3 moved in all six directions.
#include "channel/RoundTrip.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/shell/ShellMITC4.h"
#include "element/shell/ShellNL.h"
#include "material/section/shell/ElasticMembranePlateSection.h"
#include "material/section/shell/ElasticPlateSection.h"

namespace {

// corners of a tilted 2 x 1.5 quadrilateral, then the mid-sides of 1-2, 2-3, 3-4, 4-1 and the centre
void shellNodes(Domain &d, int count) {
    // The corners come first, so the leading four rows serve a four-node element and all nine a
    // nine-node one. A count above 9 would read past the table.
    const double xy[9][2] = {{0.0, 0.0}, {2.0, 0.1}, {2.1, 1.5}, {0.0, 1.4}, {1.0, 0.05},
                             {2.05, 0.8}, {1.05, 1.45}, {0.0, 0.7}, {1.02, 0.74}};
    // Row a becomes node a + 1 with six DOFs. The height is 0.2 times x, so the nodes lie in one
    // inclined plane; node 3 sits at z = 0.42.
    for (int a = 0; a < count; a++)
        d.addNode(new Node(a + 1, 6, xy[a][0], xy[a][1], 0.2 * xy[a][0]));
}
void fourNodes(Domain &d) { shellNodes(d, 4); }
void nineNodes(Domain &d) { shellNodes(d, 9); }
// Follows the row order of the table in shellNodes(): corners, mid-sides, centre.
const int nineTags[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// Each row holds one value for each of the six DOFs of the moved node.
const std::vector<std::vector<double>> shellPath = {{0.001, 0.0005, 0.002, 0.001, -0.002, 0.0005},
                                                    {-0.002, 0.001, -0.003, 0.0015, 0.001, -0.001}};

// Five components suit the plate section; the membrane-plate section below takes eight, and its
// rows begin with the same five numbers.
const std::vector<std::vector<double>> platePath = {{0.001, -0.002, 0.0005, 0.003, 0.001},
                                                    {-0.002, 0.001, 0.002, -0.001, 0.004}};
const std::vector<std::vector<double>> membranePlatePath = {
    {0.001, -0.002, 0.0005, 0.003, 0.001, -0.002, 0.0004, 0.0002},
    {-0.002, 0.001, 0.002, -0.001, 0.004, 0.001, -0.0003, 0.0006}};

// The last argument of each case needs as many values as a row of its path: five, eight, and six
// for the elements.
RoundTripEntry entries[] = {
    RoundTripEntry(sectionCase(13, "ElasticPlateSection", [] { return new ElasticPlateSection(3, 30000.0, 0.2, 0.15); },
                               platePath, {0.002, 0.001, -0.001, 0.0005, 0.0002})),
    RoundTripEntry(sectionCase(14, "ElasticMembranePlateSection",
                               [] { return new ElasticMembranePlateSection(4, 30000.0, 0.2, 0.15, 2.4e-3); },
                               membranePlatePath, {0.002, 0.001, -0.001, 0.0005, 0.0002, 0.001, 0.0001, -0.0002})),
    RoundTripEntry(elementCase(2024, "ShellMITC4", fourNodes, 3,
                               [] {
                                   // The section is a local of the maker, gone once the element is
                                   // returned.
                                   ElasticMembranePlateSection s(4, 30000.0, 0.2, 0.15, 2.4e-3);
                                   auto *e = new ShellMITC4(21, 1, 2, 3, 4, s);
                                   // Three of the four factors are nonzero, so the element carries
                                   // damping data besides its nodes and sections.
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               shellPath, {0.003, -0.001, 0.004, -0.002, 0.001, 0.002})),
    RoundTripEntry(elementCase(2025, "ShellNL", nineNodes, 3,
                               [] {
                                   ElasticMembranePlateSection s(4, 30000.0, 0.2, 0.15, 2.4e-3);
                                   auto *e = new ShellNL(22, nineTags, s);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               shellPath, {0.003, -0.001, 0.004, -0.002, 0.001, 0.002})),
};

}  // namespace

// A received shell carries its sections' density: its mass matrix is the sent one.
TEST(ShellRoundTripTest, ReceivedShellKeepsItsMass) {
    FEM_ObjectBrokerAllClasses broker;
    ElasticMembranePlateSection s(4, 30000.0, 0.2, 0.15, 2.4e-3);
    // Two models are needed because both shells have tag 22 and node tags 1 to 9.
    Domain sentModel, model;
    nineNodes(sentModel);
    auto *shell = new ShellNL(22, nineTags, s);
    ASSERT_TRUE(sentModel.addElement(shell));
    ByteChannel bytes;
    ASSERT_GE(shell->sendSelf(2, bytes), 0);
    // The broker's empty form knows neither nodes nor sections; recvSelf() has to fill them in
    // from the record.
    std::unique_ptr<Element> received(broker.getNewElement(2025));
    ASSERT_NE(received, nullptr);
    ASSERT_GE(received->recvSelf(2, bytes, broker), 0);
    // The nodes must be in the model before the element, which finds them by tag when it is added.
    nineNodes(model);
    // The model takes over the element, so the unique_ptr has to let go or it would be deleted
    // twice.
    Element *e = received.release();
    ASSERT_TRUE(model.addElement(e));
    // Held by value, so the later getMass() call on the received shell cannot change it.
    const Matrix expected = shell->getMass();
    // Two all-zero matrices would also compare equal, so a real mass is required first.
    EXPECT_GT(expected(0, 0), 0.0);
    const Matrix m = e->getMass();
    // Nine nodes with six DOFs each give 54 rows. The comparison is exact, with no tolerance.
    for (int i = 0; i < 54; i++)
        for (int j = 0; j < 54; j++)
            ASSERT_EQ(m(i, j), expected(i, j)) << i << " " << j;
}

// A record naming a section the broker cannot make fails the receive with the element's message
// (for an element from the broker and for one holding sections of another class), and the
// element, left without sections, refuses to send.
TEST(ShellRoundTripTest, BadInputUnknownSectionFailsTheReceive) {
    FEM_ObjectBrokerAllClasses broker;
    // Two brokers with separate roles: the first makes the empty elements, this one is handed to
    // recvSelf() so that creating a section fails.
    FEM_ObjectBroker makesNothing;
    ElasticMembranePlateSection membrane(4, 30000.0, 0.2, 0.15, 2.4e-3);
    // Its class tag, 13, differs from the 14 in the record, so an element holding it cannot just
    // reuse its sections and has to ask the broker.
    ElasticPlateSection plate(5, 30000.0, 0.2, 0.15);
    for (int classTag : {2024, 2025}) {
        SCOPED_TRACE(classTag);
        const std::string name = classTag == 2024 ? "ShellMITC4" : "ShellNL";
        // The return type is spelled out because the two branches return different pointer types.
        auto make = [classTag](SectionForceDeformation &s) -> Element * {
            if (classTag == 2024)
                return new ShellMITC4(21, 1, 2, 3, 4, s);
            return new ShellNL(22, nineTags, s);
        };
        std::unique_ptr<Element> sent(make(membrane));
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(1, bytes), 0);
        for (bool fresh : {true, false}) {
            SCOPED_TRACE(fresh ? "empty form" : "holding plate sections");
            // Both forms must end the same way: the empty one has no sections to begin with, the
            // other loses its plate sections in the failed receive.
            std::unique_ptr<Element> received(fresh ? broker.getNewElement(classTag) : make(plate));
            ASSERT_NE(received, nullptr);
            // Both passes read the same record; without the rewind the second would start where
            // the first stopped.
            bytes.readPosition = 0;
            testing::internal::CaptureStderr();
            EXPECT_LT(received->recvSelf(1, bytes, makesNothing), 0);
            // The whole text is compared, so the message must appear exactly once and not once per
            // section. 14 is the class tag of the membrane-plate section that was sent.
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      name + "::recvSelf() - Broker could not create NDMaterial of class type 14\n");
            // A separate channel keeps the original record intact for the next pass.
            ByteChannel again;
            testing::internal::CaptureStderr();
            EXPECT_LT(received->sendSelf(1, again), 0);
            // The empty form can name 21 or 22 only if it took its tag from the record before the
            // sections failed.
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "WARNING " + name + "::sendSelf() - " + std::to_string(classTag == 2024 ? 21 : 22) +
                          " failed to send its Material\n");
        }
    }
}
