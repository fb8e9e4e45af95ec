// A restore that fails part-way, after some of the model was already received, leaves the live
// model as it was: the same node and element objects, at the same state. A restore that succeeds
// gives the saved state.
#include <gtest/gtest.h>

#include <string>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "core/StreamTestFiles.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"

namespace {

Vector threeValues(double a, double b, double c) {
    Vector v(3);
    v(0) = a, v(1) = b, v(2) = c;
    return v;
}

// a portal leg and its girder: nodes 1-3, beams 1 and 2
void buildFrame(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.0, 3.0));
    d.addNode(new Node(3, 3, 4.0, 3.0));
    LinearCrdTransf2d transf(1);
    d.addElement(new ElasticBeam2d(1, 0.02, 2.0e8, 1.0e-4, 1, 2, transf));
    d.addElement(new ElasticBeam2d(2, 0.02, 2.0e8, 1.0e-4, 2, 3, transf));
}

void placeNode3(Domain &d, double ux) {
    Node *n = d.getNode(3);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->setTrialDisp(threeValues(ux, -0.5 * ux, 0.1 * ux)), 0);
    n->commitState();
}

class RestoreTest : public StreamFiles {
  protected:
    std::string base() const { return path("db"); }
    FEM_ObjectBrokerAllClasses broker;
};

}  // namespace

// The element records sit in a file the restore opens after the node records were received, so
// a damaged element file fails the restore half-way. Whether the restore would rebuild the model
// (another datastore) or receive into it in place (the datastore that saved it), the live model
// keeps its objects and its state.
TEST_F(RestoreTest, BadInputDamagedStoreLeavesTheLiveModelUntouched) {
    for (bool sameDatastore : {false, true}) {
        SCOPED_TRACE(sameDatastore ? "in place" : "rebuilt");
        StreamFiles::TearDown();
        StreamFiles::SetUp();
        Domain live;
        buildFrame(live);
        placeNode3(live, 0.02);
        FileDatastore store(base().c_str(), live, broker);
        ASSERT_EQ(store.commitState(1), 1);
        placeNode3(live, 0.05);
        Node *node3 = live.getNode(3);
        Element *beam2 = live.getElement(2);

        const std::string elementFile = base() + ".VECs.15.1";
        std::string bytes = contents(elementFile);
        ASSERT_GT(bytes.size(), 8u);
        bytes[bytes.size() - 1] ^= 0x20;
        put(elementFile, bytes);

        FileDatastore other(base().c_str(), live, broker);
        FileDatastore &reader = sameDatastore ? store : other;
        testing::internal::CaptureStderr();
        EXPECT_LT(reader.restoreState(1), 0);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find("is damaged"), std::string::npos) << messages;
        EXPECT_EQ(live.getNumNodes(), 3);
        EXPECT_EQ(live.getNumElements(), 2);
        EXPECT_EQ(live.getNode(3), node3);
        EXPECT_EQ(live.getElement(2), beam2);
        EXPECT_EQ(node3->getDisp()(0), 0.05);
        EXPECT_EQ(beam2->getOwningDomain(), &live);
    }
}

// A restore in another datastore builds the model anew at the saved state; a later save and
// restore through it work on the rebuilt model.
TEST_F(RestoreTest, RebuiltModelHasTheSavedStateAndSavesAgain) {
    Domain live;
    buildFrame(live);
    placeNode3(live, 0.02);
    {
        FileDatastore store(base().c_str(), live, broker);
        ASSERT_EQ(store.commitState(1), 1);
    }
    placeNode3(live, 0.05);
    Node *old3 = live.getNode(3);
    FileDatastore reader(base().c_str(), live, broker);
    ASSERT_EQ(reader.restoreState(1), 0);
    ASSERT_EQ(live.getNumElements(), 2);
    Node *node3 = live.getNode(3);
    ASSERT_NE(node3, nullptr);
    EXPECT_NE(node3, old3);
    EXPECT_EQ(node3->getDisp()(0), 0.02);
    EXPECT_EQ(live.getElement(2)->getOwningDomain(), &live);
    EXPECT_EQ(live.getElement(2)->getNodes()[1], node3);

    placeNode3(live, -0.03);
    ASSERT_EQ(reader.commitState(2), 2);
    placeNode3(live, 0.07);
    ASSERT_EQ(reader.restoreState(2), 0);
    EXPECT_EQ(live.getNode(3)->getDisp()(0), -0.03);
}
