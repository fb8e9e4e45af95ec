// GenericClient at the points a user meets it: the velocities its "ctrlVel" response reports, and
// the transport the command words -ssl and -udp choose, through a real interpreter.
#include <gtest/gtest.h>

#include <tcl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/hybrid/GenericClient.h"
#include "element/hybrid/HybridServerFake.h"
#include "interpreter/TclModelBuilder.h"
#include "recorder/Response.h"

namespace {
// Keeps the text of every two-argument tag call ("ResponseType", value).
class TagStream : public TVL_Stream {
  public:
    TagStream() : TVL_Stream(98) {}
    std::vector<std::string> responseTypes;
    int tag(const char *name, const char *value) override {
        if (std::string(name) == "ResponseType")
            responseTypes.push_back(value);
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

ID ids(std::initializer_list<int> l) {
    ID id(static_cast<int>(l.size()));
    int i = 0;
    for (int t : l) id(i++) = t;
    return id;
}
}  // namespace

// Four basic dofs: four columns vb1 ... vb4; the response holds the velocities of the update
// before the last force fetch, not those of a later update.
TEST(GenericClientCases, ControlVelocitiesOfTheLastForceFetch) {
    HybridServerFake server;
    {
        Domain domain;
        domain.addNode(new Node(1, 3, 0.0, 0.0));
        domain.addNode(new Node(2, 3, 1.0, 0.0));
        auto *client = new GenericClient(5, ids({1, 2}), {ids({0, 1}), ids({0, 1})}, server.port, "127.0.0.1", 0, 0, 256);
        ASSERT_TRUE(domain.addElement(client));
        ASSERT_TRUE(client->isConnected());
        TagStream columns;
        const char *words[] = {"ctrlVel"};
        std::unique_ptr<Response> response(client->setResponse(words, 1, columns));
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(columns.responseTypes, (std::vector<std::string>{"vb1", "vb2", "vb3", "vb4"}));

        Vector v(3);
        v(0) = 1.5, v(1) = -2.5, v(2) = 9.0;
        domain.getNode(2)->setTrialVel(v);
        ASSERT_EQ(client->update(), 0);
        client->getResistingForce();
        v(0) = 7.0, v(1) = 8.0;  // a later update, without a force fetch
        domain.getNode(2)->setTrialVel(v);
        ASSERT_EQ(client->update(), 0);
        ASSERT_EQ(response->getResponse(), 0);
        const Vector &reported = response->getInformation().getData();
        ASSERT_EQ(reported.Size(), 4);
        EXPECT_EQ(reported(0), 0.0);
        EXPECT_EQ(reported(1), 0.0);
        EXPECT_EQ(reported(2), 1.5);
        EXPECT_EQ(reported(3), -2.5);
    }
    server.join();
    EXPECT_EQ(server.actions(), (std::vector<int>{3, 3, 10, 3, 99}));
}

// -ssl connects over TCP as without it; the later of -ssl and -udp decides.
TEST(GenericClientCases, SslAndUdpWordsChooseTheTransport) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    struct Case {
        const char *words;
        bool udp;
    } cases[] = {{"", false}, {"-ssl", false}, {"-ssl -udp", true}, {"-udp -ssl", false}, {"-udp", true}};
    for (const Case &c : cases) {
        HybridServerFake server(c.udp);
        {
            Tcl_Interp *interp = Tcl_CreateInterp();
            Domain domain;
            {
                TclModelBuilder builder(domain, interp, 1, 1);
                ASSERT_EQ(Tcl_Eval(interp, "node 1 0.0; node 2 1.0"), TCL_OK);
                const std::string command = "element genericClient 5 -node 1 2 -dof 1 -dof 1 -server " +
                                            std::to_string(server.port) + " " + c.words;
                ErrorStreamCapture said;
                EXPECT_EQ(Tcl_Eval(interp, command.c_str()), TCL_OK) << c.words << ": " << said.text();
                auto *client = dynamic_cast<GenericClient *>(domain.getElement(5));
                ASSERT_NE(client, nullptr) << c.words;
                EXPECT_TRUE(client->isConnected()) << c.words;
                domain.clearAll();  // the element ends its session (99)
            }
            Tcl_DeleteInterp(interp);
        }
        server.join();
        EXPECT_EQ(server.announcement[0], 2) << c.words;
        EXPECT_EQ(server.actions(), (std::vector<int>{3, 99})) << c.words;
    }
}
