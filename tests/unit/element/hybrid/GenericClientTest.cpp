/*
 * Checks an element that gets its forces and matrices from a server over a socket, and the copy
 * element that reuses such a source. Adding the client to a Domain connects it and sends the first
 * update; later calls go to a fake server, which records each message it receives. In the tests
 * that compare the recorded actions, the model lives in an inner block: leaving it destroys the
 * element and sends 99, after which the server is joined and its record compared with the calls
 * made. The last test covers a server that hangs up and a port where nobody listens.
 */
#include "element/hybrid/GenericClient.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/AllocationCounter.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/hybrid/GenericCopy.h"
#include "element/hybrid/HybridServerFake.h"

namespace {
// Gives one ID per node, holding that node's dofs counted from 0, so {{0, 1}, {0, 1}} selects the
// first two dofs of both nodes.
std::vector<ID> lists(std::initializer_list<std::initializer_list<int>> l) {
    std::vector<ID> out;
    for (auto &one : l) {
        ID id(static_cast<int>(one.size()));
        int i = 0;
        for (int d : one) id(i++) = d;
        out.push_back(id);
    }
    return out;
}

ID tags(std::initializer_list<int> l) {
    ID id(static_cast<int>(l.size()));
    int i = 0;
    for (int t : l) id(i++) = t;
    return id;
}

// Two 3-dof nodes, the remote side seeing dofs 1 and 2 of each.
struct TwoNodeModel {
    Domain domain;
    TwoNodeModel() {
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 1.0, 0.0));
    }
};
}  // namespace

// DOF lists {1,2},{1,2} on 3-dof nodes: basic map (0, 1, 3, 4), announcement
// (4, 4, 4, 0, 1, 0, 0, 0, 4, 0, 256); the first update (time 0) carries action 3.
TEST(GenericClientTest, AnnouncementMapAndTheExchanges) {
    // Declared outside the block below so that it outlives the element and is still there to
    // receive the closing 99.
    HybridServerFake server;
    std::vector<int> actions;
    {
        TwoNodeModel model;
        auto *client = new GenericClient(5, tags({1, 2}), lists({{0, 1}, {0, 1}}), server.port, "127.0.0.1", 0, 0, 256);
        ASSERT_TRUE(model.domain.addElement(client));
        ASSERT_TRUE(client->isConnected());
        // Node 2's dofs start at element position 3, after the three of node 1, so its local dofs
        // 0 and 1 become 3 and 4.
        const ID &map = client->getBasicDofMap();
        ASSERT_EQ(map.Size(), 4);
        EXPECT_EQ(std::vector<int>(&map(0), &map(0) + 4), (std::vector<int>{0, 1, 3, 4}));

        // update at time 0.5: [3, db, vb, ab, 0.5, 0 ...]
        Vector u(3), v(3), a(3);
        // The 9.0 sits on the dof left out of the lists, so it must not turn up anywhere in the
        // message checked at the end.
        u(0) = 0.1; u(1) = 0.2; u(2) = 9.0;
        v(0) = 1.0; v(1) = 2.0;
        a(0) = -1.0; a(1) = -2.0;
        Node *n2 = model.domain.getNode(2);
        n2->setTrialDisp(u);
        n2->setTrialVel(v);
        n2->setTrialAccel(a);
        model.domain.setCurrentTime(0.5);
        ASSERT_EQ(client->update(), 0);

        // the force at the basic positions, q = 100 db
        const Vector &p = client->getResistingForce();
        // Basic values are scattered through the map: basic entry 2 lands at position 3 and basic
        // entry 3 at position 4. Position 5 is not in the map and stays zero.
        EXPECT_EQ(p(3), 100.0 * 0.1);
        EXPECT_EQ(p(4), 100.0 * 0.2);
        EXPECT_EQ(p(5), 0.0);
        EXPECT_EQ(client->getTangentStiff()(4, 4), 100.0);
        EXPECT_EQ(client->getTangentStiff()(2, 2), 0.0);  // dof 3 is not a basic dof
        const Matrix &m1 = client->getMass();
        const Matrix &m2 = client->getMass();  // kept: no second exchange
        EXPECT_EQ(&m1, &m2);
        EXPECT_EQ(m2(3, 3), 2.0);
        EXPECT_EQ(client->getInitialStiff()(0, 0), 100.0);
        client->getInitialStiff();
        EXPECT_EQ(client->commitState(), 0);
        // Reverting is refused and sends nothing: no action stands between the commit's 5 and the
        // closing 99 in the list below.
        EXPECT_EQ(client->revertToLastCommit(), -1);
    }  // the Domain deletes the element, which ends the session with 99
    server.join();
    EXPECT_EQ(std::vector<int>(server.announcement, server.announcement + 11),
              (std::vector<int>{4, 4, 4, 0, 1, 0, 0, 0, 4, 0, 256}));
    // In call order: 3 on being added, 3 for the update, 10 for the force, 13 for each of the two
    // tangent calls, 15 for mass and 12 for initial stiffness once each although both were asked
    // for twice, 5 for the commit, 99 at the end.
    EXPECT_EQ(server.actions(), (std::vector<int>{3, 3, 10, 13, 13, 15, 12, 5, 99}));
    // Entry 0 is the update sent on connecting, so entry 1 is the one at time 0.5. It holds the
    // action, four displacements, four velocities, four accelerations and the time, 1 + 3 * 4 + 1
    // = 14 values, and the rest of the vector must be zero.
    const std::vector<double> &sent = server.received[1];
    std::vector<double> expected = {3, 0, 0, 0.1, 0.2, 0, 0, 1.0, 2.0, 0, 0, -1.0, -2.0, 0.5};
    EXPECT_EQ(std::vector<double>(sent.begin(), sent.begin() + 14), expected);
    for (size_t i = 14; i < sent.size(); i++) EXPECT_EQ(sent[i], 0.0) << i;
}

// Once connected, the exchanges of Newton iterations (update, force, tangent, commit) allocate
// nothing: every message goes from and into the element's own vectors of dataSize doubles.
TEST(GenericClientTest, ExchangesAllocateNothing) {
    HybridServerFake server;
    {
        TwoNodeModel model;
        auto *client = new GenericClient(5, tags({1, 2}), lists({{0, 1}, {0, 1}}), server.port, "127.0.0.1", 0, 0, 256);
        ASSERT_TRUE(model.domain.addElement(client));
        ASSERT_TRUE(client->isConnected());
        Node *n2 = model.domain.getNode(2);
        // Read after connecting and looking up the node, so that allocations made during setup are
        // not counted.
        long before = allocationCount();
        for (int iteration = 1; iteration <= 3; iteration++) {
            // Sets a single dof by value, so the counted loop needs no Vector of its own.
            n2->setTrialDisp(0.01 * iteration, 0);
            ASSERT_EQ(client->update(), 0);
            EXPECT_EQ(client->getResistingForce()(3), 100.0 * 0.01 * iteration);
            EXPECT_EQ(client->getTangentStiff()(3, 3), 100.0);
            ASSERT_EQ(client->commitState(), 0);
        }
        EXPECT_EQ(allocationCount() - before, 0);
    }
    server.join();
    // One 3 from connecting, three rounds of 3, 10, 13, 5, and the closing 99.
    EXPECT_EQ(server.actions(), (std::vector<int>{3, 3, 10, 13, 5, 3, 10, 13, 5, 3, 10, 13, 5, 99}));
}

// n = 20 and the default 256: every vector is 400 doubles. Over UDP.
TEST(GenericClientTest, DataSizeIsRaisedToNSquaredOverUdp) {
    // Declared first, so the setting is in place before the server and the element are made and
    // lasts until both are gone.
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    HybridServerFake server(true);
    {
        Domain domain;
        std::vector<int> all;
        for (int i = 0; i < 20; i++) all.push_back(i);
        domain.addNode(new Node(1, 20, 0.0));
        ID list(20);
        for (int i = 0; i < 20; i++) list(i) = i;
        // The null address still reaches the server on this machine. The size asked for, 256, is
        // too small for a 20 by 20 matrix sent as one vector, so 400 is used.
        auto *client = new GenericClient(1, tags({1}), {list}, server.port, nullptr, 0, 1, 256);
        ASSERT_TRUE(domain.addElement(client));
        ASSERT_TRUE(client->isConnected());
        EXPECT_EQ(client->getDataSize(), 400);
        // The last entry of the matrix, number 400 of the vector, arrives only if the whole
        // enlarged message does.
        EXPECT_EQ(client->getTangentStiff()(19, 19), 100.0);
    }
    server.join();
    EXPECT_EQ(server.announcement[10], 400);
    EXPECT_EQ(server.received[0].size(), 400u);
    EXPECT_EQ(server.actions(), (std::vector<int>{3, 13, 99}));
}

// A copy repeats its source at other nodes; each of its calls is one exchange of the source.
TEST(GenericClientTest, CopyForwardsToTheSource) {
    HybridServerFake server;
    {
        Domain domain;
        for (int t = 1; t <= 4; t++) domain.addNode(new Node(t, 1, static_cast<double>(t)));
        auto *client = new GenericClient(5, tags({1, 2}), lists({{0}, {0}}), server.port, "127.0.0.1", 0, 0, 16);
        ASSERT_TRUE(domain.addElement(client));
        Vector u(1);
        u(0) = 0.25;
        domain.getNode(2)->setTrialDisp(u);
        client->update();
        auto *copy = new GenericCopy(6, tags({3, 4}), 5);
        // The source must already be in the domain, because the copy looks it up by tag when it is
        // added.
        ASSERT_TRUE(domain.addElement(copy));
        ASSERT_FALSE(copy->hasDomainProblem());
        // The copy's nodes 3 and 4 never move. The force is the source's at its second node, 100 *
        // 0.25 = 25.
        EXPECT_EQ(copy->getResistingForce()(1), 25.0);
        EXPECT_EQ(copy->getTangentStiff()(0, 0), 100.0);
        copy->getMass();
        copy->getMass();

        testing::internal::CaptureStderr();
        auto *wrong = new GenericCopy(7, tags({3}), 5);
        // addElement accepts an element whose setup failed, so the failure has to be read from
        // hasDomainProblem.
        EXPECT_TRUE(domain.addElement(wrong));
        EXPECT_TRUE(wrong->hasDomainProblem());
        auto *noSource = new GenericCopy(8, tags({3, 4}), 77);
        EXPECT_TRUE(domain.addElement(noSource));
        EXPECT_TRUE(noSource->hasDomainProblem());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("- number of external nodes of copy do not agree with source\n"), std::string::npos);
        EXPECT_NE(err.find("- failed to get a pointer to the source element with tag 77\n"), std::string::npos);
    }
    server.join();
    // Being added makes the copy send nothing, its second getMass call adds no second 15, and only
    // the source ends the session, hence a single 99.
    EXPECT_EQ(server.actions(), (std::vector<int>{3, 3, 10, 13, 15, 99}));
}

// Both failures are seen at once (a closed connection, a refused connect), not by a timeout.
TEST(GenericClientBadInput, ServerGoneAndNoServer) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    {
        // the server closes after the first vector: later exchanges fail and stay failed
        HybridServerFake server(false, 1);
        Domain domain;
        domain.addNode(new Node(1, 1, 0.0));
        auto *client = new GenericClient(1, tags({1}), lists({{0}}), server.port, "127.0.0.1", 0, 0, 8);
        ASSERT_TRUE(domain.addElement(client));
        // Waits until the server has finished, so the next exchange is certain to meet a closed
        // connection.
        server.join();
        testing::internal::CaptureStderr();
        // This call meets the failure first, which is why the message names action 10. The update
        // and commit after it return -1.
        client->getResistingForce();
        EXPECT_EQ(client->update(), -1);
        EXPECT_EQ(client->commitState(), -1);
        EXPECT_FALSE(client->isConnected());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("the exchange of action 10 with the server failed"),
                  std::string::npos);
    }
    {
        int port = 0;
        // The descriptor is held until the end of the block so that nothing else can take the port
        // and start listening on it.
        int udp = closedTcpPort(&port);  // bound, never listening: a connect is refused
        Domain domain;
        domain.addNode(new Node(1, 1, 0.0));
        auto *client = new GenericClient(1, tags({1}), lists({{0}}), port, "127.0.0.1", 0, 0, 8);
        testing::internal::CaptureStderr();
        // A failed connection does not keep the element out of the domain; isConnected and the
        // result of update show it.
        ASSERT_TRUE(domain.addElement(client));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(client->isConnected());
        EXPECT_NE(err.find("GenericClient::setupConnection() - failed to setup connection\n"), std::string::npos);
        EXPECT_EQ(client->update(), -1);
        close(udp);
    }
}
