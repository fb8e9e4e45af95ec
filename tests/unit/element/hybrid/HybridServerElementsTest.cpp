#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "channel/socket/NetTestEnvironment.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/hybrid/Actuator.h"
#include "element/hybrid/ActuatorCorot.h"
#include "element/hybrid/Adapter.h"
#include "element/hybrid/GenericClient.h"
#include "element/hybrid/GenericCopy.h"
#include "element/hybrid/HybridServerFake.h"
#include "interpreter/TclModelBuilder.h"

#include <tcl.h>
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "recorder/Response.h"

#include <memory>
#include <string>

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
        int sizes[11] = {n, n, n, 0, 1, n, 0, 0, n, 0, 8};
        connectWith(port, sizes);
        send3(targets);
    }
    // connects and sends the announcement as given
    void connectWith(int port, const int sizes[11]) {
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
        sendAll(fd, sizes, 11 * sizeof(int));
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

namespace {
// Keeps the text of every two-argument tag call ("ResponseType", value).
class ColumnStream : public TVL_Stream {
  public:
    ColumnStream() : TVL_Stream(98) {}
    std::vector<std::string> columns;
    int tag(const char *name, const char *value) override {
        if (std::string(name) == "ResponseType")
            columns.push_back(value);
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
    TVL_Stream &operator<<(double) override { return *this; }
    TVL_Stream &operator<<(int) override { return *this; }
    TVL_Stream &operator<<(const char *) override { return *this; }
};

ID tagsOf(std::initializer_list<int> l) {
    ID id(static_cast<int>(l.size()));
    int i = 0;
    for (int t : l) id(i++) = t;
    return id;
}

// An adapter on nodes 2 and 3 (one dof each, kb = 1000 I) connected to a controller that
// announced the sizes given.
struct AdapterModel {
    Domain domain;
    FakeController controller;
    Adapter *adapter = nullptr;
    std::string said;
    explicit AdapterModel(const int sizes[11], const Matrix *mb = nullptr) {
        domain.addNode(new Node(2, 1, 0.0));
        domain.addNode(new Node(3, 1, 1.0));
        Matrix kb(2, 2);
        kb(0, 0) = kb(1, 1) = 1000.0;
        int port = freeLoopbackPort();
        std::thread connecting([&] { controller.connectWith(port, sizes); });
        adapter = new Adapter(1, tagsOf({2, 3}), {tagsOf({0}), tagsOf({0})}, kb, port, mb);
        testing::internal::CaptureStderr();
        domain.addElement(adapter);
        connecting.join();
        said = testing::internal::GetCapturedStderr();
    }
};
}  // namespace

// Two basic dofs: the announcement (2, 0, 2, 2, 256) in its places is taken; a controller that
// announces 3 targets is refused, naming the 2 the element has.
TEST(AdapterCases, AnnouncedSizesMustFitTheBasicDofs) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    const int fits[11] = {2, 2, 2, 0, 1, 2, 0, 0, 2, 0, 256};
    AdapterModel good(fits);
    EXPECT_TRUE(good.adapter->isRunning()) << good.said;
    EXPECT_NE(good.said.find("Adapter element 1 now running..."), std::string::npos) << good.said;
    const int tooMany[11] = {3, 3, 3, 0, 1, 2, 0, 0, 2, 0, 256};
    AdapterModel refused(tooMany);
    EXPECT_FALSE(refused.adapter->isRunning());
    EXPECT_NE(refused.said.find("Adapter::Adapter() - wrong data sizes != 2 received\n"), std::string::npos)
        << refused.said;
}

// Iterations at one analysis time exchange nothing (a second receive would wait out the short
// timeout and fail the element); without mass terms the mass is zero and a ground acceleration
// adds no load; "daqDisp" answers in columns dbm1, dbm2 the displacements of the last force
// computation, not those of a later update.
TEST(AdapterCases, OneExchangePerTimeNoMassAndMeasuredDisplacements) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", "3"}});
    const int sizes[11] = {2, 2, 2, 0, 1, 2, 0, 0, 2, 0, 8};
    AdapterModel model(sizes);
    Adapter &adapter = *model.adapter;
    ASSERT_TRUE(adapter.isRunning()) << model.said;
    ColumnStream columns;
    const char *words[] = {"daqDisp"};
    std::unique_ptr<Response> measured(adapter.setResponse(words, 1, columns));
    ASSERT_NE(measured, nullptr);
    EXPECT_EQ(columns.columns, (std::vector<std::string>{"dbm1", "dbm2"}));

    model.controller.send3({0.01, 0.0});
    model.domain.getNode(2)->setTrialDisp(vec({0.0099}));
    ASSERT_EQ(adapter.update(), 0);
    model.domain.setCurrentTime(1.0);
    EXPECT_NEAR(adapter.getResistingForce()(0), -0.1, 1e-12);
    EXPECT_NEAR(adapter.getResistingForce()(0), -0.1, 1e-12);  // the same time: no receive
    EXPECT_TRUE(adapter.isRunning());

    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) EXPECT_EQ(adapter.getMass()(i, j), 0.0);
    Vector accel(1);
    accel(0) = 9.81;
    EXPECT_EQ(adapter.addInertiaLoadToUnbalance(accel), 0);
    EXPECT_NEAR(adapter.getResistingForce()(0), -0.1, 1e-12);

    model.domain.getNode(2)->setTrialDisp(vec({0.5}));
    ASSERT_EQ(adapter.update(), 0);  // no force computation after it
    ASSERT_EQ(measured->getResponse(), 0);
    const Vector &dbm = measured->getInformation().getData();
    ASSERT_EQ(dbm.Size(), 2);
    EXPECT_EQ(dbm(0), 0.0099);
    EXPECT_EQ(dbm(1), 0.0);
}

// From (0, 0) to (3, 4), EA 100, db 0.01 and target 0: the controller's next 10 reads the
// measured displacement 0.01 and force -0.2. On 3-dof nodes in a plane the element has 6 dofs,
// node 2's forces at 3 and 4 and none on the rotations; 4-dof nodes in 3-D are not taken and the
// element keeps 2 dofs.
TEST(ActuatorCases, MeasuredValuesPlaneFramesAndUnsupportedLayouts) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    {
        Domain domain;
        domain.addNode(new Node(1, 2, 0.0, 0.0));
        domain.addNode(new Node(2, 2, 3.0, 4.0));
        int port = freeLoopbackPort();
        FakeController controller;
        std::thread connecting([&] { controller.connectTo(port, 1, {0.0}); });
        Actuator *a = new Actuator(3, 2, 1, 2, 100.0, port);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(domain.addElement(a));
        connecting.join();
        testing::internal::GetCapturedStderr();
        domain.getNode(2)->setTrialDisp(vec({0.006, 0.008}));
        a->update();
        domain.setCurrentTime(1.0);
        a->getResistingForce();
        std::vector<double> answer;
        std::thread replying([&] {
            answer = controller.reply();
            controller.send3({0.0});
        });
        domain.setCurrentTime(2.0);
        a->getResistingForce();
        replying.join();
        EXPECT_NEAR(answer[0], 0.01, 1e-12);   // daqDisp
        EXPECT_NEAR(answer[1], -0.2, 1e-12);   // daqForce
    }
    {
        Domain domain;
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 3.0, 4.0));
        int port = freeLoopbackPort();
        FakeController controller;
        std::thread connecting([&] { controller.connectTo(port, 1, {0.0}); });
        Actuator *a = new Actuator(4, 2, 1, 2, 100.0, port);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(domain.addElement(a));
        connecting.join();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(a->getDofCount(), 6);
        domain.getNode(2)->setTrialDisp(vec({0.006, 0.008, 0.3}));
        a->update();
        domain.setCurrentTime(1.0);
        const Vector &p = a->getResistingForce();
        const double expected[6] = {-0.12, -0.16, 0.0, 0.12, 0.16, 0.0};
        for (int i = 0; i < 6; i++) EXPECT_NEAR(p(i), expected[i], 1e-12) << i;
        EXPECT_NEAR(a->getTangentStiff()(3, 3), 7.2, 1e-12);
        EXPECT_EQ(a->getTangentStiff()(2, 2), 0.0);
        EXPECT_EQ(a->getTangentStiff()(5, 5), 0.0);
    }
    {
        Domain domain;
        domain.addNode(new Node(1, 4, 0.0, 0.0, 0.0));
        domain.addNode(new Node(2, 4, 0.0, 0.0, 2.0));
        Actuator a(5, 3, 1, 2, 100.0, 1);
        testing::internal::CaptureStderr();
        a.setDomain(&domain);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Actuator::setDomain() - can not handle 3 dofs at nodes in 4 d problem\n");
        EXPECT_TRUE(a.hasDomainProblem());
        EXPECT_EQ(a.getDofCount(), 2);
    }
}

// The corotational frame of the undeformed chord: along z, rows (0, 0, 1), (0, -1, 0), (1, 0, 0);
// along (3, 4) in a plane, (0.6, 0.8, 0), (-0.8, 0.6, 0), (0, 0, 1). With rho 0 the mass is zero
// and the ground acceleration is not looked at; with rho 2 each node has rho L / 2 and the
// nodes' shares are asked for.
TEST(ActuatorCases, CorotationalFrameAndMasslessInertia) {
    struct Case {
        int ndm;
        double to[3];
        double rows[3][3];
        double length;
    } cases[] = {{3, {0.0, 0.0, 2.0}, {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}}, 2.0},
                 {2, {3.0, 4.0, 0.0}, {{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}}, 5.0}};
    for (const Case &c : cases) {
        Domain domain;
        if (c.ndm == 3) {
            domain.addNode(new Node(1, 3, 0.0, 0.0, 0.0));
            domain.addNode(new Node(2, 3, c.to[0], c.to[1], c.to[2]));
        } else {
            domain.addNode(new Node(1, 2, 0.0, 0.0));
            domain.addNode(new Node(2, 2, c.to[0], c.to[1]));
        }
        for (int tag : {1, 2}) {  // one excitation along x
            domain.getNode(tag)->setNumColR(1);
            domain.getNode(tag)->setR(0, 0, 1.0);
        }
        ActuatorCorot a(6, c.ndm, 1, 2, 100.0, 1);
        a.setDomain(&domain);
        ASSERT_FALSE(a.hasDomainProblem());
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3; k++) EXPECT_NEAR(a.frame(r, k), c.rows[r][k], 1e-15) << c.ndm << " " << r << k;

        // an acceleration of 7 entries, which nodes of one excitation cannot take: only an
        // element that looks at the nodes' shares meets the refusal
        Vector accel(7);
        for (int i = 0; i < a.getDofCount(); i++) EXPECT_EQ(a.getMass()(i, i), 0.0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(a.addInertiaLoadToUnbalance(accel), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ActuatorCorot heavy(7, c.ndm, 1, 2, 100.0, 1, 2.0);
        heavy.setDomain(&domain);
        EXPECT_EQ(heavy.getMass()(0, 0), 2.0 * c.length / 2.0);
        testing::internal::CaptureStderr();
        heavy.addInertiaLoadToUnbalance(accel);
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
}

// A copy on 3-dof nodes of a source on 6-dof nodes is refused for its dofs; a copy on the
// source's own nodes adds the source's stiffness and force there a second time.
TEST(GenericCopyCases, DofCountsMustAgreeAndACopyOnTheSourceNodesDoubles) {
    Domain domain;
    domain.addNode(new Node(1, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(2, 6, 0.0, 0.0, 0.0));
    domain.addNode(new Node(3, 3, 0.0, 0.0));
    domain.addNode(new Node(4, 3, 0.0, 0.0));
    ElasticMaterial spring(1, 100.0);
    UniaxialMaterial *springs[1] = {&spring};
    ID dirs(1);
    dirs(0) = 0;
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    ASSERT_TRUE(domain.addElement(new ZeroLength(1, 3, 1, 2, x, y, 1, springs, dirs)));
    testing::internal::CaptureStderr();
    auto *wrong = new GenericCopy(2, tagsOf({3, 4}), 1);
    domain.addElement(wrong);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("GenericCopy::setDomain() - number of DOFs of copy do not agree with source\n"),
              std::string::npos);
    EXPECT_TRUE(wrong->getDomain() == nullptr);

    auto *twice = new GenericCopy(3, tagsOf({1, 2}), 1);
    ASSERT_TRUE(domain.addElement(twice));
    ASSERT_FALSE(twice->hasDomainProblem());
    Vector u(6);
    u(0) = 0.02;
    domain.getNode(2)->setTrialDisp(u);
    domain.update();
    Element *source = domain.getElement(1);
    EXPECT_NEAR(twice->getResistingForce()(6), source->getResistingForce()(6), 1e-15);
    EXPECT_NEAR(twice->getResistingForce()(6), 2.0, 1e-12);
    EXPECT_EQ(twice->getTangentStiff()(0, 6), source->getTangentStiff()(0, 6));
    EXPECT_EQ(twice->getTangentStiff()(0, 6), -100.0);
}

namespace {
// A plane model of three 3-dof nodes in an interpreter with its model builder.
struct CommandModel {
    Tcl_Interp *interp = Tcl_CreateInterp();
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
    CommandModel() {
        builder.reset(new TclModelBuilder(domain, interp, 2, 3));
        Tcl_Eval(interp, "node 1 0.0 0.0; node 2 1.0 0.0; node 3 2.0 0.0");
    }
    ~CommandModel() {
        domain.clearAll();
        builder.reset();
        Tcl_DeleteInterp(interp);
    }
    // the command with the port put in for %P, run while a controller connects to that port
    int runWithController(const std::string &command, int port, int n) {
        FakeController controller;
        std::thread connecting([&] { controller.connectTo(port, n, std::vector<double>(static_cast<size_t>(n), 0.0)); });
        std::string text = command;
        text.replace(text.find("%P"), 2, std::to_string(port));
        testing::internal::CaptureStderr();
        int result = Tcl_Eval(interp, text.c_str());
        connecting.join();
        said = testing::internal::GetCapturedStderr();
        return result;
    }
    std::string said;
};
}  // namespace

// The stiffness terms row by row, the mass terms, the port the element listens on; an actuator
// whose -rho is its last word has no mass.
TEST(HybridElementCommandCases, AdapterTermsAndTheActuatorMass) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    struct Case {
        const char *command;
        double k[4], m[4];
    } cases[] = {
        {"element adapter 1 -node 2 3 -dof 1 -dof 1 -stif 1000 0 0 1000 %P", {1000, 0, 0, 1000}, {0, 0, 0, 0}},
        {"element adapter 1 -node 2 3 -dof 1 -dof 1 -stif 1000 0 0 1000 %P -mass 1 0 0 1", {1000, 0, 0, 1000}, {1, 0, 0, 1}},
        {"element adapter 1 -node 2 3 -dof 1 -dof 1 -stif 1 2 3 4 %P", {1, 2, 3, 4}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        CommandModel model;
        const int port = freeLoopbackPort();
        ASSERT_EQ(model.runWithController(c.command, port, 2), TCL_OK) << c.command << ": " << model.said;
        auto *adapter = dynamic_cast<Adapter *>(model.domain.getElement(1));
        ASSERT_NE(adapter, nullptr);
        EXPECT_TRUE(adapter->isRunning());
        EXPECT_NE(model.said.find(" " + std::to_string(port) + " "), std::string::npos) << model.said;
        // node 2's dof 1 is element dof 0, node 3's is element dof 3
        const int at[2] = {0, 3};
        for (int r = 0; r < 2; r++)
            for (int col = 0; col < 2; col++) {
                EXPECT_EQ(adapter->getTangentStiff()(at[r], at[col]), c.k[2 * r + col]) << c.command;
                EXPECT_EQ(adapter->getMass()(at[r], at[col]), c.m[2 * r + col]) << c.command;
            }
    }
    for (const char *command : {"element actuator 3 1 2 100.0 %P -rho", "element actuator 3 1 2 100.0 %P -rho 2.0"}) {
        CommandModel model;
        ASSERT_EQ(model.runWithController(command, freeLoopbackPort(), 1), TCL_OK) << command << ": " << model.said;
        Element *actuator = model.domain.getElement(3);
        ASSERT_NE(actuator, nullptr);
        const bool heavy = std::string(command).find("2.0") != std::string::npos;
        EXPECT_EQ(actuator->getMass()(0, 0), heavy ? 1.0 : 0.0) << command;  // rho L / 2, L = 1
    }
}

// -udp with -dataSize 512 to the default address; an address word after the port is the server's.
TEST(HybridElementCommandCases, ClientTransportSizeAndAddress) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    struct Case {
        const char *tail;
        bool udp;
        int dataSize;
    } cases[] = {{"-udp -dataSize 512", true, 512}, {"127.0.0.1", false, 256}, {"127.0.0.1 -dataSize 300", false, 300}};
    for (const Case &c : cases) {
        HybridServerFake server(c.udp);
        {
            CommandModel model;
            const std::string command = "element genericClient 5 -node 1 2 -dof 1 2 -dof 1 2 -server " +
                                        std::to_string(server.port) + " " + c.tail;
            ASSERT_EQ(Tcl_Eval(model.interp, command.c_str()), TCL_OK) << c.tail;
            auto *client = dynamic_cast<GenericClient *>(model.domain.getElement(5));
            ASSERT_NE(client, nullptr);
            EXPECT_EQ(client->getDataSize(), c.dataSize);
        }
        server.join();
        EXPECT_EQ(server.announcement[10], c.dataSize) << c.tail;
        ASSERT_FALSE(server.received.empty());
        EXPECT_EQ(server.received[0].size(), static_cast<size_t>(c.dataSize)) << c.tail;
    }
    // the address word is the one connected to: the server listens on 127.0.0.1 only, so
    // 127.0.0.2 finds nobody
    int port = 0;
    int listener = rawLoopbackSocket(SOCK_STREAM, &port);
    CommandModel model;
    const std::string elsewhere =
        "element genericClient 5 -node 1 -dof 1 -server " + std::to_string(port) + " 127.0.0.2";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Tcl_Eval(model.interp, elsewhere.c_str()), TCL_ERROR);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to setup connection"), std::string::npos);
    close(listener);
}
