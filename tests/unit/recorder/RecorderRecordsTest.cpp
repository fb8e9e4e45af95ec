// Recorders refuse a datastore: their records travel only to other processes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "../channel/ByteChannel.h"
#include "../core/StreamTestFiles.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/DataFileStream.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "recorder/DriftRecorder.h"
#include "recorder/EnvelopeDriftRecorder.h"
#include "recorder/EnvelopeElementRecorder.h"
#include "recorder/EnvelopeNodeRecorder.h"
#include "recorder/ElementRecorder.h"
#include "recorder/NodeRecorder.h"

namespace {

ID ids(std::initializer_list<int> values) {
    ID result(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values)
        result(i++) = v;
    return result;
}

void nodes(Domain &domain, double u2, double u3) {
    for (int i = 1; i <= 3; i++)
        if (domain.getNode(i) == nullptr)
            domain.addNode(new Node(i, 1, 3.0 * (i - 1), 0.0));
    domain.getNode(2)->setTrialDisp(u2, 0);
    domain.getNode(3)->setTrialDisp(u3, 0);
}

class DatastoreChannel : public ByteChannel {
  public:
    int isDatastore() override { return 1; }
};

class RecorderRecords : public StreamFiles {
  protected:
    void SetUp() override {
        StreamFiles::SetUp();
        ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous), 0);
        StreamFiles::TearDown();
    }
    char previous[4096];
};

}  // namespace

TEST_F(RecorderRecords, BadInputNodeRecorderRefusesADatastore) {
    Domain domain;
    nodes(domain, 0.0, 0.0);
    ID dofs = ids({0}), tags = ids({2});
    NodeRecorder recorder(dofs, &tags, 0, "disp", domain, *new DataFileStream("node.out", 0, 2, 0), 0.0, true);
    DatastoreChannel datastore;
    testing::internal::CaptureStderr();
    EXPECT_EQ(recorder.sendSelf(0, datastore), -1);
    EXPECT_EQ(recorder.recvSelf(0, datastore, FEM_ObjectBrokerAllClasses::instance()), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("NodeRecorder::sendSelf() - does not send data to a datastore\n"), std::string::npos) << err;
    EXPECT_TRUE(datastore.bytes.empty());
}

TEST_F(RecorderRecords, BadInputElementRecorderRefusesADatastore) {
    Domain domain;
    ID eles = ids({1});
    const char *words[] = {"force"};
    ElementRecorder recorder(&eles, words, 1, true, domain, *new DataFileStream("ele.out", 0, 2, 0), 0.0);
    DatastoreChannel datastore;
    testing::internal::CaptureStderr();
    EXPECT_EQ(recorder.sendSelf(0, datastore), -1);
    EXPECT_EQ(recorder.recvSelf(0, datastore, FEM_ObjectBrokerAllClasses::instance()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ElementRecorder::sendSelf() - does not send data to a datastore\n"
              "ElementRecorder::recvSelf() - does not recv data to a datastore\n");
    EXPECT_TRUE(datastore.bytes.empty());
}

// The broker has no empty drift recorder: one made by other means takes the record. Nodes
// (0, 0) and (0, 3) in y, so drift = (u2 - u1) / 3.
TEST_F(RecorderRecords, DriftRecorderReceivedIntoOneMadeOtherwiseRecordsTheSameNextRow) {
    // the drift recorder writes the model's time
    auto pair = [](Domain &domain, double u2, double t) {
        if (domain.getNode(1) == nullptr) {
            domain.addNode(new Node(1, 1, 0.0, 0.0));
            domain.addNode(new Node(2, 1, 0.0, 3.0));
        }
        domain.getNode(2)->setTrialDisp(u2, 0);
        domain.setCurrentTime(t);
    };
    Domain first, second;
    pair(first, 0.3, 1.0);
    pair(second, 0.3, 1.0);
    ByteChannel channel;
    {
        DriftRecorder original(ids({1}), ids({2}), 0, 1, first, *new DataFileStream("drift.out", 0, 2, 0), true);
        original.setTag(3);
        ASSERT_EQ(original.record(0, 1.0), 0);
        ASSERT_EQ(original.sendSelf(0, channel), 0);
        DriftRecorder received(ids({5}), ids({6}), 1, 0, second, *new DataFileStream(2), false);
        ASSERT_EQ(received.recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
        EXPECT_EQ(received.getTag(), 3);
        received.setDomain(second);
        pair(first, 0.6, 2.0);
        pair(second, 0.6, 2.0);
        ASSERT_EQ(original.record(1, 2.0), 0);
        size_t before = channel.bytes.size();
        ASSERT_EQ(received.record(1, 2.0), 0);
        ASSERT_EQ(channel.bytes.size() - before, 2u * 8u);
        double row[2];
        std::memcpy(row, channel.bytes.data() + before, sizeof(row));
        EXPECT_EQ(row[0], 2.0);
        EXPECT_DOUBLE_EQ(row[1], 0.2);
    }
    EXPECT_EQ(contents("drift.out"), "1 0.1\n2 0.2\n");
}

TEST_F(RecorderRecords, BadInputDriftRecorderRefusesADatastore) {
    Domain domain;
    DriftRecorder recorder(ids({1}), ids({2}), 0, 1, domain, *new DataFileStream("drift.out", 0, 2, 0), true);
    DatastoreChannel datastore;
    testing::internal::CaptureStderr();
    EXPECT_EQ(recorder.sendSelf(0, datastore), -1);
    EXPECT_EQ(recorder.recvSelf(0, datastore, FEM_ObjectBrokerAllClasses::instance()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "DriftRecorder::sendSelf() - does not send data to a datastore\n"
              "DriftRecorder::recvSelf() - does not recv data from a datastore\n");
    EXPECT_TRUE(datastore.bytes.empty());
}

// The envelope drift recorder has no empty form in the broker either. Drift = (u2 - u1) / 3:
// the original sees 0.1 and 0.2, the copy only 0.2, whose three envelope rows it sends when
// it ends.
TEST_F(RecorderRecords, EnvelopeDriftRecorderReceivedIntoOneMadeOtherwiseSendsItsEnvelope) {
    auto pair = [](Domain &domain, double u2) {
        if (domain.getNode(1) == nullptr) {
            domain.addNode(new Node(1, 1, 0.0, 0.0));
            domain.addNode(new Node(2, 1, 0.0, 3.0));
        }
        domain.getNode(2)->setTrialDisp(u2, 0);
    };
    Domain first, second;
    pair(first, 0.3);
    pair(second, 0.3);
    ByteChannel channel;
    {
        EnvelopeDriftRecorder original(ids({1}), ids({2}), 0, 1, first, *new DataFileStream("drift.out", 0, 2, 0));
        original.setTag(3);
        ASSERT_EQ(original.record(0, 1.0), 0);
        ASSERT_EQ(original.sendSelf(0, channel), 0);
        std::unique_ptr<EnvelopeDriftRecorder> received(
            new EnvelopeDriftRecorder(ids({5}), ids({6}), 1, 0, second, *new DataFileStream(2), true));
        ASSERT_EQ(received->recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
        EXPECT_EQ(received->getTag(), 3);
        received->setDomain(second);
        pair(first, 0.6);
        pair(second, 0.6);
        ASSERT_EQ(original.record(1, 2.0), 0);
        size_t before = channel.bytes.size();
        ASSERT_EQ(received->record(1, 2.0), 0);
        received.reset();
        ASSERT_EQ(channel.bytes.size() - before, 3u * 8u);
        double rows[3];
        std::memcpy(rows, channel.bytes.data() + before, sizeof(rows));
        for (double r : rows)
            EXPECT_DOUBLE_EQ(r, 0.2);
    }
    EXPECT_EQ(contents("drift.out"), "0.1\n0.2\n0.2\n");
}

// Each envelope recorder refuses a datastore both ways, with its own message, and writes nothing.
TEST_F(RecorderRecords, BadInputEnvelopeRecordersRefuseADatastore) {
    Domain domain;
    ID dofs = ids({0}), tags = ids({1});
    const char *words[] = {"force"};
    struct Case {
        std::unique_ptr<Recorder> recorder;
        std::string name;
    };
    Case cases[3];
    cases[0] = {std::unique_ptr<Recorder>(new EnvelopeNodeRecorder(dofs, &tags, "disp", domain,
                                                                     *new DataFileStream("n.out", 0, 2, 0))),
                "EnvelopeNodeRecorder"};
    cases[1] = {std::unique_ptr<Recorder>(
                    new EnvelopeElementRecorder(&tags, words, 1, domain, *new DataFileStream("e.out", 0, 2, 0))),
                "EnvelopeElementRecorder"};
    cases[2] = {std::unique_ptr<Recorder>(new EnvelopeDriftRecorder(ids({1}), ids({2}), 0, 1, domain,
                                                                      *new DataFileStream("d.out", 0, 2, 0))),
                "EnvelopeDriftRecorder"};
    for (Case &c : cases) {
        DatastoreChannel datastore;
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.recorder->sendSelf(0, datastore), -1) << c.name;
        EXPECT_EQ(c.recorder->recvSelf(0, datastore, FEM_ObjectBrokerAllClasses::instance()), -1) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.name + "::sendSelf() - does not send data to a datastore\n" + c.name +
                      "::recvSelf() - does not recv data from a datastore\n");
        EXPECT_TRUE(datastore.bytes.empty());
    }
}
