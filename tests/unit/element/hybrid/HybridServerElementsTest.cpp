#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "channel/socket/NetTestEnvironment.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/hybrid/Actuator.h"
#include "element/hybrid/ActuatorCorot.h"
#include "element/hybrid/Adapter.h"

namespace {
int freeLoopbackPort() {
    int port = 0;
    int fd = rawLoopbackSocket(SOCK_STREAM, &port);
    close(fd);
    return port;
}

// A controller on loopback: connects (retrying until the element listens), announces n
// targets, n measured displacements and n measured forces in vectors of 8, and sends the
// targets with action 3. reply() sends 10 and reads the element's answer.
struct FakeController {
    int fd = -1;
    void connectTo(int port, int n, std::vector<double> targets) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        retryFor(promptSeconds, [&] {
            fd = socket(AF_INET, SOCK_STREAM, 0);
            if (connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0) return true;
            close(fd);
            fd = -1;
            return false;
        });
        int sizes[11] = {n, n, n, 0, 1, n, 0, 0, n, 0, 8};
        sendAll(fd, sizes, sizeof(sizes));
        send3(targets);
    }
    void send3(std::vector<double> targets) {
        std::vector<double> v(8, 0.0);
        v[0] = 3;
        for (size_t i = 0; i < targets.size(); i++) v[1 + i] = targets[i];
        sendAll(fd, v.data(), 64);
    }
    std::vector<double> reply() {
        std::vector<double> v(8, 0.0);
        v[0] = 10;
        sendAll(fd, v.data(), 64);
        std::vector<double> r(8);
        recv(fd, r.data(), 64, MSG_WAITALL);
        return r;
    }
    ~FakeController() {
        if (fd >= 0) close(fd);
    }
};

Vector vec(std::initializer_list<double> l) {
    Vector v(static_cast<int>(l.size()));
    int i = 0;
    for (double x : l) v(i++) = x;
    return v;
}
}  // namespace

// From (0, 0) to (3, 4), EA 100: L = 5, K(0,0) = 0.36 EA/L = 7.2. With db = 0.01 and target 0:
// q = 0.2, forces (-0.12, -0.16, 0.12, 0.16). Node 2 moved rigidly to (-4, 3), du = (-7, -1):
// the linear actuator sees db = (-7, -1).(0.6, 0.8) = -5, the corotational one none and no force.
TEST(HybridServerElementsTest, ActuatorGeometryAndRigidRotation) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    for (bool corot : {false, true}) {
        Domain domain;
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 3.0, 4.0));
        int port = freeLoopbackPort();
        FakeController controller;
        std::thread connecting([&] { controller.connectTo(port, 1, {0.0}); });
        Actuator *a = corot ? new ActuatorCorot(3, 2, 1, 2, 100.0, port) : new Actuator(3, 2, 1, 2, 100.0, port);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(domain.addElement(a));
        connecting.join();
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(a->isRunning()) << err;
        EXPECT_NE(err.find("element 3 now running..."), std::string::npos);
        EXPECT_EQ(a->getLength(), 5.0);
        EXPECT_NEAR(a->getInitialStiff()(0, 0), 7.2, 1e-14);
        EXPECT_NEAR(a->getInitialStiff()(0, 2), -7.2, 1e-14);

        domain.getNode(2)->setTrialDisp(vec({0.006, 0.008}));
        a->update();
        domain.setCurrentTime(1.0);
        const Vector &p = a->getResistingForce();
        EXPECT_NEAR(a->getDeformation(), 0.01, 1e-12);
        EXPECT_NEAR(a->getBasicForce(), 0.2, 1e-12);
        EXPECT_NEAR(p(0), -0.12, 1e-12);
        EXPECT_NEAR(p(1), -0.16, 1e-12);
        EXPECT_NEAR(p(2), 0.12, 1e-12);
        EXPECT_NEAR(p(3), 0.16, 1e-12);

        domain.getNode(2)->setTrialDisp(vec({-7.0, -1.0}));
        a->update();
        const Vector &r = a->getResistingForce();  // same time: no exchange
        if (corot) {
            EXPECT_NEAR(a->getDeformation(), 0.0, 1e-14);
            for (int i = 0; i < 4; i++) EXPECT_NEAR(r(i), 0.0, 1e-12) << i;
        } else {
            EXPECT_NEAR(a->getDeformation(), -5.0, 1e-14);
        }
    }
}

// kb = 1000 I, targets (0.01, 0), model displacements (0.0099, 0): q = (-0.1, 0); the
// controller's next 10 reads daqDisp (0.0099, 0) and daqForce (0.1, 0).
TEST(HybridServerElementsTest, AdapterCouplingAndReply) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    Domain domain;
    domain.addNode(new Node(2, 1, 0.0));
    domain.addNode(new Node(3, 1, 1.0));
    ID nodes(2);
    nodes(0) = 2;
    nodes(1) = 3;
    ID one(1);
    one(0) = 0;
    Matrix kb(2, 2);
    kb(0, 0) = kb(1, 1) = 1000.0;
    int port = freeLoopbackPort();
    FakeController controller;
    std::thread connecting([&] { controller.connectTo(port, 2, {0.01, 0.0}); });
    Adapter *adapter = new Adapter(1, nodes, {one, one}, kb, port, nullptr);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(domain.addElement(adapter));
    connecting.join();
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(adapter->isRunning());
    EXPECT_EQ(adapter->getTangentStiff()(1, 1), 1000.0);
    EXPECT_EQ(adapter->getMass()(0, 0), 0.0);

    domain.getNode(2)->setTrialDisp(vec({0.0099}));
    adapter->update();
    domain.setCurrentTime(1.0);
    const Vector &p = adapter->getResistingForce();
    EXPECT_NEAR(p(0), -0.1, 1e-12);
    EXPECT_NEAR(p(1), 0.0, 1e-15);

    std::vector<double> answer;
    std::thread replying([&] {
        answer = controller.reply();
        controller.send3({0.02, 0.0});
    });
    domain.setCurrentTime(2.0);
    adapter->getResistingForce();
    replying.join();
    EXPECT_NEAR(answer[0], 0.0099, 1e-15);
    EXPECT_NEAR(answer[1], 0.0, 1e-15);
    EXPECT_NEAR(answer[2], 0.1, 1e-12);
    EXPECT_NEAR(answer[3], 0.0, 1e-15);
}
