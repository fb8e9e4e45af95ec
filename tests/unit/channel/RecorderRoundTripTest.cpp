// Round trips of the node recorder and the file streams through the byte channel. A received
// stream writes only below the working directory, so every case runs in a fresh one.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ByteChannel.h"
#include "RoundTrip.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/BinaryFileStream.h"
#include "core/DataFileStream.h"
#include "core/FileStream.h"
#include "core/XmlFileStream.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "recorder/ElementRecorder.h"
#include "recorder/EnvelopeElementRecorder.h"
#include "recorder/EnvelopeNodeRecorder.h"
#include "recorder/NodeRecorder.h"

#include "../domain/TestSpring.h"

namespace {

// Runs body in a fresh working directory, removed afterwards.
void inFreshDirectory(const std::function<void()> &body) {
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    char pattern[] = "/tmp/tremvale-records-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_EQ(chdir(pattern), 0);
    body();
    ASSERT_EQ(chdir(previous), 0);
    std::string cmd = std::string("rm -rf '") + pattern + "'";
    (void)!system(cmd.c_str());
}

std::string contents(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string &file) { return access(file.c_str(), F_OK) == 0; }

ID ids(std::initializer_list<int> values) {
    ID result(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values)
        result(i++) = v;
    return result;
}

void setNodes(Domain &domain, double u2, double u3) {
    for (int i = 1; i <= 3; i++)
        if (domain.getNode(i) == nullptr)
            domain.addNode(new Node(i, 1, 3.0 * (i - 1), 0.0));
    domain.getNode(2)->setTrialDisp(u2, 0);
    domain.getNode(3)->setTrialDisp(u3, 0);
}

// The original records rows at t = 1 and 2 in its file; the copy rebuilt by the broker records
// the same next row, which its received data stream sends back through the channel.
void checkNodeRecorder() {
    inFreshDirectory([] {
        Domain first, second;
        setNodes(first, 1.0, 2.0);
        ID dofs = ids({0}), tags = ids({2, 3});
        {
            // the streams keep the channel they went through: it outlives them
            ByteChannel channel;
            NodeRecorder original(dofs, &tags, 0, "disp", first, *new DataFileStream("node.out", 0, 2, 0), 0.0, true);
            original.setTag(7);
            ASSERT_EQ(original.record(0, 1.0), 0);
            ASSERT_EQ(original.sendSelf(0, channel), 0);
            FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
            std::unique_ptr<Recorder> received(broker.getNewRecordr(2));
            ASSERT_NE(received, nullptr);
            ASSERT_EQ(received->recvSelf(0, channel, broker), 0);
            EXPECT_EQ(received->getTag(), 7);
            ExactTextStream a, b;
            original.Print(a);
            received->Print(b);
            EXPECT_EQ(b.text, a.text);
            received->setDomain(second);

            setNodes(first, 3.0, 4.0);
            setNodes(second, 3.0, 4.0);
            ASSERT_EQ(original.record(1, 2.0), 0);
            size_t before = channel.bytes.size();
            ASSERT_EQ(received->record(1, 2.0), 0);
            // first the column exchanges of its initialisation, a received recorder's: the item
            // order (count 3: the time's 0, then nodes 1 and 2 of the list) and the column order
            // (the same, one dof each); then the row
            ASSERT_EQ(channel.bytes.size() - before, 8u * 4u + 3u * 8u);
            int exchange[8];
            std::memcpy(exchange, channel.bytes.data() + before, sizeof(exchange));
            const int orders[8] = {3, 0, 1, 2, 3, 0, 1, 2};
            for (int i = 0; i < 8; i++)
                EXPECT_EQ(exchange[i], orders[i]) << i;
            double row[3];
            std::memcpy(row, channel.bytes.data() + before + sizeof(exchange), sizeof(row));
            EXPECT_EQ(row[0], 2.0);
            EXPECT_EQ(row[1], 3.0);
            EXPECT_EQ(row[2], 4.0);
            // the copy's own file is the sent name with its part number, and stays empty
            EXPECT_TRUE(exists("node.out.1"));
            EXPECT_EQ(contents("node.out.1"), "");
        }
        EXPECT_EQ(contents("node.out"), "1 1 2\n2 3 4\n");
    });
}

// The element recorder likewise, on the force of a spring k = 10 whose end moves 0.1 then 0.2.
void checkElementRecorder() {
    inFreshDirectory([] {
        auto spring = [](Domain &domain, double u2) {
            if (domain.getNode(1) == nullptr) {
                domain.addNode(new Node(1, 1, 0.0, 0.0));
                domain.addNode(new Node(2, 1, 1.0, 0.0));
                domain.addElement(new domaintest::TestSpring(1, 1, 2, 10.0));
            }
            domain.getNode(2)->setTrialDisp(u2, 0);
            domain.update();
        };
        Domain first, second;
        spring(first, 0.1);
        spring(second, 0.1);
        ID eles = ids({1});
        const char *words[] = {"force"};
        ByteChannel channel;
        {
            ElementRecorder original(&eles, words, 1, true, first, *new DataFileStream("ele.out", 0, 2, 0), 0.0);
            original.setTag(4);
            ASSERT_EQ(original.record(0, 1.0), 0);
            ASSERT_EQ(original.sendSelf(0, channel), 0);
            FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
            std::unique_ptr<Recorder> received(broker.getNewRecordr(1));
            ASSERT_NE(received, nullptr);
            ASSERT_EQ(received->recvSelf(0, channel, broker), 0);
            EXPECT_EQ(received->getTag(), 4);
            ExactTextStream a, b;
            original.Print(a);
            received->Print(b);
            EXPECT_EQ(b.text, a.text);
            received->setDomain(second);
            spring(first, 0.2);
            spring(second, 0.2);
            ASSERT_EQ(original.record(1, 2.0), 0);
            size_t before = channel.bytes.size();
            ASSERT_EQ(received->record(1, 2.0), 0);
            // first the column exchanges of its initialisation, a received recorder's: the item
            // order (count 2: the time's 0, element 1 of the list), then the column order (count 3:
            // the time, element 1 once per value); then the row
            ASSERT_EQ(channel.bytes.size() - before, 7u * 4u + 3u * 8u);
            int exchange[7];
            std::memcpy(exchange, channel.bytes.data() + before, sizeof(exchange));
            const int orders[7] = {2, 0, 1, 3, 0, 1, 1};
            for (int i = 0; i < 7; i++)
                EXPECT_EQ(exchange[i], orders[i]) << i;
            double row[3];
            std::memcpy(row, channel.bytes.data() + before + sizeof(exchange), sizeof(row));
            EXPECT_EQ(row[0], 2.0);
            EXPECT_DOUBLE_EQ(row[1], -2.0);
            EXPECT_DOUBLE_EQ(row[2], 2.0);
        }
        EXPECT_EQ(contents("ele.out"), "1 -1 1\n2 -2 2\n");
    });
}

// The envelope itself does not travel: the copy, fed the step at t = 2 (u2 = 3, u3 = -1), sends
// its column orders when it initialises and its three envelope rows when it ends; the
// original, which saw t = 1 (u2 = 1, u3 = -2) too, writes its own.
void checkEnvelopeNodeRecorder() {
    inFreshDirectory([] {
        Domain first, second;
        setNodes(first, 1.0, -2.0);
        ID dofs = ids({0}), tags = ids({2, 3});
        ByteChannel channel;
        {
            EnvelopeNodeRecorder original(dofs, &tags, "disp", first, *new DataFileStream("env.out", 0, 2, 0));
            original.setTag(6);
            ASSERT_EQ(original.record(0, 1.0), 0);
            ASSERT_EQ(original.sendSelf(0, channel), 0);
            FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
            std::unique_ptr<Recorder> received(broker.getNewRecordr(3));
            ASSERT_NE(received, nullptr);
            ASSERT_EQ(received->recvSelf(0, channel, broker), 0);
            EXPECT_EQ(received->getTag(), 6);
            ExactTextStream a, b;
            original.Print(a);
            received->Print(b);
            EXPECT_EQ(b.text, a.text);
            received->setDomain(second);
            setNodes(first, 3.0, -1.0);
            setNodes(second, 3.0, -1.0);
            ASSERT_EQ(original.record(1, 2.0), 0);
            size_t before = channel.bytes.size();
            ASSERT_EQ(received->record(1, 2.0), 0);
            received.reset();
            // node order: count 2, (1, 2); column order: count 2, (1, 2); then min, max, max |.|
            ASSERT_EQ(channel.bytes.size() - before, 6u * 4u + 6u * 8u);
            int exchange[6];
            std::memcpy(exchange, channel.bytes.data() + before, sizeof(exchange));
            const int orders[6] = {2, 1, 2, 2, 1, 2};
            for (int i = 0; i < 6; i++)
                EXPECT_EQ(exchange[i], orders[i]) << i;
            double rows[6];
            std::memcpy(rows, channel.bytes.data() + before + sizeof(exchange), sizeof(rows));
            const double envelope[6] = {3.0, -1.0, 3.0, -1.0, 3.0, 1.0};
            for (int i = 0; i < 6; i++)
                EXPECT_EQ(rows[i], envelope[i]) << i;
        }
        EXPECT_EQ(contents("env.out"), "1 -2\n3 -1\n3 2\n");
    });
}

// Spring k = 10 on node 2: force (-k u2, k u2). The original sees u2 = 0.1 and 0.2, the copy
// the broker rebuilds only 0.2: after its element order (count 1, order 1) and its column order
// (count 2, element 1 for both values) it sends min, max and max |.| of (-2, 2) when it ends.
void checkEnvelopeElementRecorder() {
    inFreshDirectory([] {
        auto spring = [](Domain &domain, double u2) {
            if (domain.getNode(1) == nullptr) {
                domain.addNode(new Node(1, 1, 0.0, 0.0));
                domain.addNode(new Node(2, 1, 1.0, 0.0));
                domain.addElement(new domaintest::TestSpring(1, 1, 2, 10.0));
            }
            domain.getNode(2)->setTrialDisp(u2, 0);
            domain.update();
        };
        Domain first, second;
        spring(first, 0.1);
        spring(second, 0.1);
        ID eles = ids({1});
        const char *words[] = {"force"};
        ByteChannel channel;
        {
            EnvelopeElementRecorder original(&eles, words, 1, first, *new DataFileStream("env.out", 0, 2, 0));
            original.setTag(7);
            ASSERT_EQ(original.record(0, 1.0), 0);
            ASSERT_EQ(original.sendSelf(0, channel), 0);
            FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
            std::unique_ptr<Recorder> received(broker.getNewRecordr(4));
            ASSERT_NE(received, nullptr);
            ASSERT_EQ(received->recvSelf(0, channel, broker), 0);
            EXPECT_EQ(received->getTag(), 7);
            ExactTextStream a, b;
            original.Print(a);
            received->Print(b);
            EXPECT_EQ(b.text, a.text);
            received->setDomain(second);
            spring(first, 0.2);
            spring(second, 0.2);
            ASSERT_EQ(original.record(1, 2.0), 0);
            size_t before = channel.bytes.size();
            ASSERT_EQ(received->record(1, 2.0), 0);
            received.reset();
            ASSERT_EQ(channel.bytes.size() - before, 5u * 4u + 6u * 8u);
            int exchange[5];
            std::memcpy(exchange, channel.bytes.data() + before, sizeof(exchange));
            const int orders[5] = {1, 1, 2, 1, 1};
            for (int i = 0; i < 5; i++)
                EXPECT_EQ(exchange[i], orders[i]) << i;
            double rows[6];
            std::memcpy(rows, channel.bytes.data() + before + sizeof(exchange), sizeof(rows));
            const double envelope[6] = {-2.0, 2.0, -2.0, 2.0, 2.0, 2.0};
            for (int i = 0; i < 6; i++)
                EXPECT_DOUBLE_EQ(rows[i], envelope[i]) << i;
        }
        EXPECT_EQ(contents("env.out"), "-2 1\n-1 2\n2 2\n");
    });
}

// A sent file stream writes to its name with ".1"; one received with commit tag 5 to ".5".
void checkFileStream() {
    inFreshDirectory([] {
        ByteChannel channel;
        {
            FileStream sent("print.out", 0);
            ASSERT_EQ(sent.sendSelf(5, channel), 0);
            sent << "sender\n";
        }
        {
            std::unique_ptr<TVL_Stream> received(FEM_ObjectBrokerAllClasses::instance().getPtrNewStream(1));
            ASSERT_NE(received, nullptr);
            ASSERT_EQ(received->recvSelf(5, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
            *received << "receiver\n";
        }
        EXPECT_EQ(contents("print.out.1"), "sender\n");
        EXPECT_EQ(contents("print.out.5"), "receiver\n");
        EXPECT_FALSE(exists("print.out"));
    });
}

// A gathering stream received by the broker's empty form takes the sent name with its part
// number and sends its records to the root; the root, with no column orders, writes its own.
void checkGatheringStream(TVL_Stream *root, int classTag, const char *name, const std::string &rootRow) {
    inFreshDirectory([=] {
        ByteChannel channel;
        std::unique_ptr<TVL_Stream> sent(root);
        ASSERT_EQ(sent->sendSelf(0, channel), 0);
        std::unique_ptr<TVL_Stream> received(FEM_ObjectBrokerAllClasses::instance().getPtrNewStream(classTag));
        ASSERT_NE(received, nullptr);
        ASSERT_EQ(received->recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
        Vector record(2);
        record(0) = 1.5;
        record(1) = -0.25;
        size_t before = channel.bytes.size();
        received->write(record);
        ASSERT_EQ(channel.bytes.size() - before, 16u);
        EXPECT_EQ(std::memcmp(channel.bytes.data() + before, &record(0), 16), 0);
        sent->write(record);
        sent.reset();
        EXPECT_EQ(contents(name), rootRow);
        EXPECT_TRUE(exists(std::string(name) + ".1"));
    });
}

std::string binaryRow(double a, double b) {
    std::string row(17, '\n');
    std::memcpy(&row[0], &a, 8);
    std::memcpy(&row[8], &b, 8);
    return row;
}

RoundTripEntry recorderCases[] = {
    RoundTripEntry(RoundTripCase{"recorder", 1, "ElementRecorder", [] { return new ElementRecorder(); },
                                 checkElementRecorder}),
    RoundTripEntry(RoundTripCase{"recorder", 2, "NodeRecorder", [] { return new NodeRecorder(); }, checkNodeRecorder}),
    RoundTripEntry(RoundTripCase{"recorder", 3, "EnvelopeNodeRecorder", [] { return new EnvelopeNodeRecorder(); },
                                 checkEnvelopeNodeRecorder}),
    RoundTripEntry(RoundTripCase{"recorder", 4, "EnvelopeElementRecorder",
                                 [] { return new EnvelopeElementRecorder(); }, checkEnvelopeElementRecorder}),
    RoundTripEntry(RoundTripCase{"stream", 1, "FileStream", [] { return new FileStream(2); }, checkFileStream}),
    RoundTripEntry(RoundTripCase{"stream", 4, "DataFileStream", [] { return new DataFileStream(2); },
                                 [] {
                                     checkGatheringStream(new DataFileStream("rows.out", 0, 2, 0), 4, "rows.out",
                                                          "1.5 -0.25\n");
                                 }}),
    RoundTripEntry(RoundTripCase{"stream", 7, "BinaryFileStream", [] { return new BinaryFileStream(); },
                                 [] {
                                     checkGatheringStream(new BinaryFileStream("rows.bin", 0), 7, "rows.bin",
                                                          binaryRow(1.5, -0.25));
                                 }}),
    RoundTripEntry(RoundTripCase{"stream", 3, "XmlFileStream", [] { return new XmlFileStream(4); },
                                 [] {
                                     checkGatheringStream(new XmlFileStream("rows.xml", 0, 4), 3, "rows.xml",
                                                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n <Tremvale\n"
                                                          "  xmlns:xsi = \"http://www.w3.org/2001/XMLSchema-instance\"\n"
                                                          "  xsi:noNamespaceSchemaLocation = \"" +
                                                              XmlFileStream::schemaLocation() +
                                                              "\">\n1.5 -0.25 \n</Tremvale>\n");
                                 }}),
};

}  // namespace
