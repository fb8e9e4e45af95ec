#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"

namespace {

// A keyed memory channel that logs every transfer as (kind, size, database tag, commit tag):
// records are found by their key, as in the file database, so a receive may read them in an
// order other than the one they were sent in.
class LoggingChannel : public Channel {
  public:
    struct Entry {
        char kind;  // 'I' ID, 'V' Vector, 'M' Matrix
        int size, dbTag, commitTag;
        bool operator==(const Entry &o) const {
            return kind == o.kind && size == o.size && dbTag == o.dbTag && commitTag == o.commitTag;
        }
    };
    std::vector<Entry> sent, received;
    int nextDbTag = 0;
    int failVectorDbTag = -1;  // a receive of this database tag fails

    char *getAddressText() override { return nullptr; }
    int setUpConnection() override { return 0; }
    int setNextAddress(const ChannelAddress &) override { return 0; }
    ChannelAddress *getLastSendersAddress() override { return nullptr; }
    int isDatastore() override { return 1; }
    int getDbTag() override { return ++nextDbTag; }
    int sendObj(int c, MovableObject &o, ChannelAddress *) override { return o.sendSelf(c, *this); }
    int recvObj(int c, MovableObject &o, FEM_ObjectBroker &b, ChannelAddress *) override { return o.recvSelf(c, *this, b); }
    int sendMsg(int, int, const Message &, ChannelAddress *) override { return -1; }
    int recvMsg(int, int, Message &, ChannelAddress *) override { return -1; }
    int recvMsgUnknownSize(int, int, Message &, ChannelAddress *) override { return -1; }
    int sendMatrix(int d, int c, const Matrix &m, ChannelAddress *) override {
        int n = m.noRows() * m.noCols();
        return put('M', n, d, c, n == 0 ? nullptr : &m(0, 0), 8 * n);
    }
    int recvMatrix(int d, int c, Matrix &m, ChannelAddress *) override {
        int n = m.noRows() * m.noCols();
        return take('M', n, d, c, n == 0 ? nullptr : &m(0, 0), 8 * n);
    }
    int sendVector(int d, int c, const Vector &v, ChannelAddress *) override {
        return put('V', v.Size(), d, c, v.Size() == 0 ? nullptr : &v(0), 8 * v.Size());
    }
    int recvVector(int d, int c, Vector &v, ChannelAddress *) override {
        if (d == failVectorDbTag) return -1;
        return take('V', v.Size(), d, c, v.Size() == 0 ? nullptr : &v(0), 8 * v.Size());
    }
    int sendID(int d, int c, const ID &id, ChannelAddress *) override {
        return put('I', id.Size(), d, c, id.Size() == 0 ? nullptr : &id(0), 4 * id.Size());
    }
    int recvID(int d, int c, ID &id, ChannelAddress *) override {
        return take('I', id.Size(), d, c, id.Size() == 0 ? nullptr : &id(0), 4 * id.Size());
    }
    // the transfers logged since the last call
    std::vector<Entry> takeSent() {
        std::vector<Entry> result;
        result.swap(sent);
        return result;
    }
    bool sentList(const std::vector<Entry> &log, int size) const {
        for (const Entry &e : log)
            if (e.kind == 'I' && e.size == size && e.commitTag != 500) return true;
        return false;
    }

  private:
    std::map<std::tuple<char, int, int, int>, std::string> store;
    int put(char kind, int n, int d, int c, const void *data, int bytes) {
        sent.push_back({kind, n, d, c});
        store[std::make_tuple(kind, n, d, c)] = std::string(static_cast<const char *>(data), bytes);
        return 0;
    }
    int take(char kind, int n, int d, int c, void *data, int bytes) {
        received.push_back({kind, n, d, c});
        auto it = store.find(std::make_tuple(kind, n, d, c));
        if (it == store.end()) return -1;
        if (bytes > 0) memcpy(data, it->second.data(), bytes);
        return 0;
    }
};

Vector zeros(int n) { return Vector(n); }

// Two nodes, a cantilever beam, a fixed support and a load pattern, at time 1.5.
void buildModel(Domain &domain) {
    domain.addNode(new Node(1, 3, 0.0, 0.0));
    domain.addNode(new Node(2, 3, 120.0, 0.0));
    LinearCrdTransf2d proto(1, zeros(2), zeros(2));
    domain.addElement(new ElasticBeam2d(1, 10.0, 29000.0, 100.0, 1, 2, proto));
    for (int dof = 0; dof < 3; dof++) domain.addSP_Constraint(new SP_Constraint(1, dof, 0.0, true));
    auto *pattern = new LoadPattern(7);
    pattern->setTimeSeries(new LinearSeries(3, 2.0));
    Vector p(3);
    p(1) = -4.0;
    pattern->addNodalLoad(new NodalLoad(11, 2, p, false));
    domain.addLoadPattern(pattern);
    domain.setCommittedTime(1.5);
    domain.setCurrentTime(1.5);
}

class DomainExchangeTest : public ::testing::Test {
  protected:
    FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
};

TEST_F(DomainExchangeTest, UnchangedModelSendsItsListsOncePerChannel) {
    Domain domain;
    buildModel(domain);
    LoggingChannel first, second;

    ASSERT_EQ(domain.sendSelf(500, first), 500);
    auto log1 = first.takeSent();
    // the Domain record and the time, under the Domain's database tag 0 and the commit tag
    ASSERT_GE(log1.size(), 2u);
    EXPECT_TRUE((log1[0] == LoggingChannel::Entry{'I', 13, 0, 500}));
    EXPECT_TRUE((log1[1] == LoggingChannel::Entry{'V', 1, 0, 500}));
    // node, element, SP and pattern lists (2 entries per component), keyed by the change stamp
    EXPECT_TRUE(first.sentList(log1, 4));  // two nodes
    EXPECT_TRUE(first.sentList(log1, 2));  // one element, one pattern
    EXPECT_TRUE(first.sentList(log1, 6));  // three SPs

    ASSERT_EQ(domain.sendSelf(501, first), 501);
    auto log2 = first.takeSent();
    EXPECT_TRUE((log2[0] == LoggingChannel::Entry{'I', 13, 0, 501}));
    EXPECT_TRUE((log2[1] == LoggingChannel::Entry{'V', 1, 0, 501}));
    for (const auto &e : log2) EXPECT_EQ(e.commitTag == 501 || e.commitTag == 0, true) << e.kind << e.size;
    EXPECT_LT(log2.size(), log1.size());  // no lists the second time

    // another channel gets the lists again, although the model did not change
    ASSERT_EQ(domain.sendSelf(500, second), 500);
    EXPECT_EQ(second.takeSent().size(), log1.size());
}

TEST_F(DomainExchangeTest, FreshDomainRebuildsAndTakesTheSendersTime) {
    Domain sender;
    buildModel(sender);
    sender.getNode(2)->setTrialDisp(Vector(3));
    LoggingChannel channel;
    ASSERT_EQ(sender.sendSelf(500, channel), 500);

    Domain receiver;
    ASSERT_EQ(receiver.recvSelf(500, channel, broker), 0);
    EXPECT_EQ(receiver.getNumNodes(), 2);
    EXPECT_EQ(receiver.getNumElements(), 1);
    EXPECT_EQ(receiver.getNumSPs(), 3);
    EXPECT_EQ(receiver.getNumLoadPatterns(), 1);
    EXPECT_EQ(receiver.getCurrentTime(), 1.5);
    ASSERT_NE(receiver.getNode(2), nullptr);
    EXPECT_EQ(receiver.getNode(2)->getCoordinates()(0), 120.0);
    ASSERT_NE(receiver.getLoadPattern(7), nullptr);
    // a rebuilt model is new to the analysis
    EXPECT_TRUE(receiver.getChangedFlag());

    // a second receive of the same records rebuilds again, with the same result
    int received = static_cast<int>(channel.received.size());
    channel.received.clear();
    ASSERT_EQ(receiver.recvSelf(500, channel, broker), 0);
    EXPECT_EQ(static_cast<int>(channel.received.size()), received);
    EXPECT_EQ(receiver.getNumNodes(), 2);

    // a constraint added after the restore takes a tag none of the restored ones has
    auto *extra = new SP_Constraint(2, 0, 0.0, true);
    for (int i = 0; i < 3; i++) EXPECT_NE(extra->getTag(), i) << "tag taken by a restored constraint";
    EXPECT_TRUE(receiver.addSP_Constraint(extra));
}

TEST_F(DomainExchangeTest, SavedAndRestoredThroughOneChannelUpdatesInPlace) {
    Domain domain;
    buildModel(domain);
    LoggingChannel channel;
    ASSERT_EQ(domain.sendSelf(500, channel), 500);
    Node *node = domain.getNode(2);
    Vector moved(3);
    moved(1) = -0.25;
    node->setTrialDisp(moved);
    node->commitState();
    domain.setCommittedTime(2.5);

    ASSERT_EQ(domain.recvSelf(500, channel, broker), 0);
    EXPECT_EQ(domain.getNode(2), node);  // the same objects, their state received
    EXPECT_EQ(node->getDisp()(1), 0.0);
    EXPECT_EQ(domain.getCurrentTime(), 1.5);
}

// Restored list tags are drawn anew: two models restored from one record do not share them.
TEST_F(DomainExchangeTest, ListTagsAreDrawnAnewAfterARebuild) {
    Domain sender;
    buildModel(sender);
    LoggingChannel channel;
    ASSERT_EQ(sender.sendSelf(500, channel), 500);
    auto sentLog = channel.takeSent();
    Domain receiver;
    ASSERT_EQ(receiver.recvSelf(500, channel, broker), 0);
    LoggingChannel out;
    out.nextDbTag = 1000;
    ASSERT_EQ(receiver.sendSelf(600, out), 600);
    auto outLog = out.takeSent();
    // the record's list tags (entries 6 to 10 of the Domain record) are new ones
    std::vector<int> listTags;
    for (const auto &e : outLog)
        if (e.kind == 'I' && e.commitTag != 600 && e.commitTag != 0) listTags.push_back(e.dbTag);
    ASSERT_FALSE(listTags.empty());
    for (int tag : listTags) EXPECT_GT(tag, 1000);
}

TEST_F(DomainExchangeTest, BadInputFailingElementLeavesTheNodesAlreadyAdded) {
    Domain sender;
    buildModel(sender);
    LoggingChannel channel;
    ASSERT_EQ(sender.sendSelf(500, channel), 500);
    channel.failVectorDbTag = sender.getElement(1)->getDbTag();
    Domain receiver;
    testing::internal::CaptureStderr();
    EXPECT_EQ(receiver.recvSelf(500, channel, broker), -2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Domain::recv - Ele with dbTag " + std::to_string(channel.failVectorDbTag) +
                       " failed in recvSelf()\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(receiver.getNumNodes(), 2);
    EXPECT_EQ(receiver.getNumElements(), 0);
}

TEST_F(DomainExchangeTest, BadInputRefusingComponentFailsTheSend) {
    Domain domain;
    buildModel(domain);
    struct Refusing : LoadPattern {
        explicit Refusing(int tag) : LoadPattern(tag) {}
        int sendSelf(int, Channel &) override { return -1; }
    };
    domain.addLoadPattern(new Refusing(9));
    LoggingChannel channel;
    testing::internal::CaptureStderr();
    EXPECT_EQ(domain.sendSelf(500, channel), -11);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Domain::send - LoadPattern with tag 9 failed in sendSelf\n"),
              std::string::npos);
}

}  // namespace
