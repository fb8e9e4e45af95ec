// Records of one recorder gathered from three processes over loopback: a root with order (3)
// and remote parts with orders (1, 2) and (0) merge each record as [part 2, part 1, part 1,
// root]. The remote parts run in threads on their own client sockets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "../channel/ByteChannel.h"
#include "StreamTestFiles.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/socket/TCP_Socket.h"
#include "core/BinaryFileStream.h"
#include "core/DataFileStream.h"
#include "channel/Message.h"
#include "core/FileStream.h"
#include "core/XmlFileStream.h"
#include "core/ID.h"
#include "core/Vector.h"

namespace {

ID ids(std::initializer_list<int> values) {
    ID id(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values)
        id(i++) = v;
    return id;
}

Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// Relative names: a received stream writes only below the working directory.
class GatheredStreams : public StreamFiles {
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

    // What process p (0 the root, 1 and 2 the remote parts) does with its stream once sent or
    // received. By default it declares its record order and writes two records:
    // root (3) with 13, 23; part 1 (1, 2) with 11 12, 21 22; part 2 (0) with 10, 20.
    using Script = std::function<void(TVL_Stream &, int)>;
    static void twoRecords(TVL_Stream &stream, int p) {
        static const ID orders[3] = {ids({3}), ids({1, 2}), ids({0})};
        static const Vector first[3] = {vec({13.0}), vec({11.0, 12.0}), vec({10.0})};
        static const Vector second[3] = {vec({23.0}), vec({21.0, 22.0}), vec({20.0})};
        stream.setOrder(orders[p]);
        stream.write(first[p]);
        stream.write(second[p]);
    }

    // Runs the root in this thread and the two remote parts in their own, each on its client
    // socket, and ends with the root's end.
    void gather(const std::function<TVL_Stream *()> &make, TVL_Stream &root, const Script &script = twoRecords) {
        TCP_Socket server1(0, false, 1), server2(0, false, 1);
        auto part = [&make, &script](int port, int p) {
            // the servers listen from their creation: a part may connect before the root accepts
            std::unique_ptr<TCP_Socket> client(new TCP_Socket(static_cast<unsigned>(port), "127.0.0.1", false, 1));
            ASSERT_EQ(client->setUpConnection(), 0);
            std::unique_ptr<TVL_Stream> stream(make());
            ASSERT_EQ(stream->recvSelf(0, *client, FEM_ObjectBrokerAllClasses::instance()), 0);
            script(*stream, p);
        };
        std::thread one(part, server1.getPort(), 1);
        std::thread two(part, server2.getPort(), 2);
        ASSERT_EQ(server1.setUpConnection(), 0);
        ASSERT_EQ(server2.setUpConnection(), 0);
        ASSERT_EQ(root.sendSelf(0, server1), 0);
        ASSERT_EQ(root.sendSelf(0, server2), 0);
        script(root, 0);
        // the root's end releases the parts
        delete &root;
        one.join();
        two.join();
    }
};

}  // namespace

TEST_F(GatheredStreams, DataRowsMergeInTheGlobalColumnOrder) {
    gather([] { return new DataFileStream(2); }, *new DataFileStream("rows.out", 0, 2, 0));
    EXPECT_EQ(contents("rows.out"), "10 11 12 13 \n20 21 22 23 \n");
    // each remote part has its own file, which stays empty
    EXPECT_TRUE(exists("rows.out.1"));
    EXPECT_EQ(contents("rows.out.1"), "");
    EXPECT_TRUE(exists("rows.out.2"));
}

TEST_F(GatheredStreams, CommaRowsEndInTheLineEnd) {
    gather([] { return new DataFileStream(2); }, *new DataFileStream("rows.csv", 0, 2, 1));
    EXPECT_EQ(contents("rows.csv"), "10,11,12,13\n20,21,22,23\n");
}

TEST_F(GatheredStreams, BinaryRecordsMergeInTheGlobalColumnOrder) {
    gather([] { return new BinaryFileStream(); }, *new BinaryFileStream("rows.bin", 0));
    std::string bytes = contents("rows.bin");
    ASSERT_EQ(bytes.size(), 2u * (4 * 8 + 1));
    const double expected[2][4] = {{10, 11, 12, 13}, {20, 21, 22, 23}};
    for (int r = 0; r < 2; r++) {
        for (int c = 0; c < 4; c++) {
            double v;
            std::memcpy(&v, bytes.data() + r * 33 + c * 8, 8);
            EXPECT_EQ(v, expected[r][c]) << "row " << r << " column " << c;
        }
        EXPECT_EQ(bytes[static_cast<size_t>(r * 33 + 32)], '\n');
    }
}

// Each process writes the time element (column 0, all three) and one node element: part 2's
// node 2 is column 1, part 1's node 1 (two lines of content) column 2, the root's node 3
// column 3. The merged document has one time element and the nodes in column order; the
// records follow in the Data element.
TEST_F(GatheredStreams, XmlHeadersMergeAndRecordsMergeInTheGlobalColumnOrder) {
    // the second order call merges the headers; the Data element comes after it
    auto script = [](TVL_Stream &s, int p) {
        static const ID headers[3] = {ids({0, 3}), ids({0, 2}), ids({0, 1})};
        static const ID orders[3] = {ids({3}), ids({1, 2}), ids({0})};
        static const Vector first[3] = {vec({13.0}), vec({11.0, 12.0}), vec({10.0})};
        static const Vector second[3] = {vec({23.0}), vec({21.0, 22.0}), vec({20.0})};
        static const int node[3] = {3, 1, 2};
        s.setOrder(headers[p]);
        s.tag("TimeOutput");
        s.tag("ResponseType", "time");
        s.endTag();
        s.tag("NodeOutput");
        s.attr("nodeTag", node[p]);
        s.tag("ResponseType", "UX");
        if (p == 1)
            s.tag("ResponseType", "UY");
        s.endTag();
        s.setOrder(orders[p]);
        s.tag("Data");
        s.write(first[p]);
        s.write(second[p]);
    };
    gather([] { return new XmlFileStream(4); }, *new XmlFileStream("doc.xml", 0, 4), script);
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             " <Tremvale\n"
                             "  xmlns:xsi = \"http://www.w3.org/2001/XMLSchema-instance\"\n"
                             "  xsi:noNamespaceSchemaLocation = \"" + XmlFileStream::schemaLocation() + "\">\n";
    EXPECT_EQ(contents("doc.xml"), head +
                                       "    <TimeOutput>\n"
                                       "        <ResponseType>time</ResponseType>\n"
                                       "    </TimeOutput>\n"
                                       "    <NodeOutput nodeTag=\"2\">\n"
                                       "        <ResponseType>UX</ResponseType>\n"
                                       "    </NodeOutput>\n"
                                       "    <NodeOutput nodeTag=\"1\">\n"
                                       "        <ResponseType>UX</ResponseType>\n"
                                       "        <ResponseType>UY</ResponseType>\n"
                                       "    </NodeOutput>\n"
                                       "    <NodeOutput nodeTag=\"3\">\n"
                                       "        <ResponseType>UX</ResponseType>\n"
                                       "    </NodeOutput>\n"
                                       "    <Data>\n"
                                       "        10 11 12 13 \n"
                                       "        20 21 22 23 \n"
                                       "        </Data>\n"
                                       "</Tremvale>\n");
    // the root's working file is gone; each remote part kept its own elements, without a head
    EXPECT_FALSE(exists("doc.xml.0"));
    EXPECT_EQ(contents("doc.xml.2").rfind("    <TimeOutput>\n", 0), 0u) << contents("doc.xml.2");
}

// One thread, byte channels: the root's parts announce (1, 2) and (0); a remote part sends (4, 5).
TEST_F(GatheredStreams, BinaryStreamsReportEachStepOfTheColumnExchange) {
    const std::string lead = "BinaryFileStream::setOrder(const ID &orderData) - ";
    ByteChannel part1, part2;
    {
        BinaryFileStream root("rows.bin", 0);
        ASSERT_EQ(root.sendSelf(0, part1), 0);
        ASSERT_EQ(root.sendSelf(0, part2), 0);
        for (ByteChannel *c : {&part1, &part2})
            c->readPosition = c->bytes.size();  // past the descriptions the root sent
        part1.sendID(0, 0, ids({2}));
        part1.sendID(0, 0, ids({1, 2}));
        part2.sendID(0, 0, ids({1}));
        part2.sendID(0, 0, ids({0}));
        testing::internal::CaptureStderr();
        EXPECT_EQ(root.setOrder(ids({3})), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  lead + "START\n" + lead + "RECEIVING\n" + lead + "NumColumns: 2\n" + lead + "RECEIVING\n" + lead +
                      "NumColumns: 1\n" + lead + "STARTING MAPPING;\n" +
                      "\n2 1 1 0 \n0 0 1 0 \n1 1 1 1 \n\n");
    }
    ByteChannel root;
    root.sendID(0, 0, ids({0, 0, 1}));
    BinaryFileStream remote;
    ASSERT_EQ(remote.recvSelf(0, root, FEM_ObjectBrokerAllClasses::instance()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(remote.setOrder(ids({4, 5})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              lead + "START\n" + lead + "SENT numColumnData : 2 \n" + lead + "SENT\n");
    // what went to the root: the count, then the order
    ByteChannel expected;
    expected.sendID(0, 0, ids({0, 0, 1}));
    expected.sendID(0, 0, ids({2}));
    expected.sendID(0, 0, ids({4, 5}));
    EXPECT_EQ(root.bytes, expected.bytes);
}

// A remote part that supplies no column sends its count 0 and nothing else: no order, no record;
// the root, told so, receives nothing more from it and writes its own columns alone.
TEST_F(GatheredStreams, PartWithoutColumnsSendsItsCountAlone) {
    ByteChannel toRoot;
    toRoot.sendID(0, 0, ids({0, 0, 1}));  // the root's description: no name, part 1
    DataFileStream remote(2);
    ASSERT_EQ(remote.recvSelf(0, toRoot, FEM_ObjectBrokerAllClasses::instance()), 0);
    const size_t before = toRoot.bytes.size();
    EXPECT_EQ(remote.setOrder(ID()), 0);
    EXPECT_EQ(remote.write(Vector()), 0);
    ByteChannel count;
    count.sendID(0, 0, ids({0}));
    EXPECT_EQ(toRoot.bytes.substr(before), count.bytes);

    ByteChannel part;
    {
        DataFileStream root("alone.out", 0, 2, 0);
        ASSERT_EQ(root.sendSelf(0, part), 0);
        part.readPosition = part.bytes.size();
        part.sendID(0, 0, ids({0}));
        EXPECT_EQ(root.setOrder(ids({0, 1})), 0);
        EXPECT_EQ(root.write(vec({5.0, 6.0})), 0);
        EXPECT_EQ(part.readPosition, part.bytes.size()) << "nothing more read from the part";
    }
    EXPECT_EQ(contents("alone.out"), "5 6 \n");
}

// A stream that was never sent or received takes setOrder as nothing and writes its rows itself.
TEST_F(GatheredStreams, StreamNeverSentIgnoresTheOrder) {
    {
        DataFileStream s("own.out", 0, 2, 0);
        EXPECT_EQ(s.setOrder(ids({4, 2})), 0);
        EXPECT_EQ(s.write(vec({1.0, 2.0})), 0);
    }
    EXPECT_EQ(contents("own.out"), "1 2\n");
}

// A received stream writes below the working directory only.
TEST_F(GatheredStreams, BadInputReceivedNamesThatLeaveTheDirectoryAreRefused) {
    for (const char *name : {"/tmp/x.out", "../x.out", "a/../../x.out", ".."}) {
        for (int kind = 0; kind < 3; kind++) {
            ByteChannel channel;
            int length = static_cast<int>(std::strlen(name));
            if (kind == 0) {
                channel.sendID(0, 0, ids({length, 0}));
            } else {
                channel.sendID(0, 0, ids({length, 0, 1}));
            }
            std::string copy(name);
            channel.sendMsg(0, 0, Message(&copy[0], length));
            std::unique_ptr<TVL_Stream> stream;
            if (kind == 0)
                stream.reset(new FileStream(2));
            else if (kind == 1)
                stream.reset(new DataFileStream(2));
            else
                stream.reset(new BinaryFileStream());
            testing::internal::CaptureStderr();
            EXPECT_EQ(stream->recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), -1) << name;
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_NE(err.find(std::string("file name ") + name + " refused"), std::string::npos) << err;
        }
    }
    // a name inside the directory is taken
    ByteChannel channel;
    channel.sendID(0, 0, ids({9, 0, 2}));
    std::string name = "sub/x.out";
    channel.sendMsg(0, 0, Message(&name[0], 9));
    DataFileStream stream(2);
    EXPECT_EQ(stream.recvSelf(0, channel, FEM_ObjectBrokerAllClasses::instance()), 0);
}

// A part's header text with an impossible length fails the merge with the message; the root's
// own elements are kept and nothing is allocated for the announced length.
TEST_F(GatheredStreams, BadInputXmlHeaderTextOfImpossibleLength) {
    for (int length : {-5, 0, 1 << 30}) {
        ByteChannel part;
        XmlFileStream root("doc.xml", 0, 4);
        ASSERT_EQ(root.sendSelf(0, part), 0);
        part.readPosition = part.bytes.size();
        part.sendID(0, 0, ids({1}));
        part.sendID(0, 0, ids({0}));
        part.sendID(0, 0, ids({length}));
        EXPECT_EQ(root.setOrder(ids({1})), 0);
        root.tag("TimeOutput");
        root.endTag();
        testing::internal::CaptureStderr();
        EXPECT_EQ(root.setOrder(ids({0})), -1) << length;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("XmlFileStream::setOrder - failed to recv the header of process: 1\n"), std::string::npos)
            << err;
        root.close();
        EXPECT_NE(contents("doc.xml").find("    <TimeOutput/>\n</Tremvale>\n"), std::string::npos) << contents("doc.xml");
    }
}
