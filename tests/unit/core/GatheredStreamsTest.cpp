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

    // Runs the root in this thread and the two remote parts in their own: each part receives
    // its stream, declares its order and writes two records.
    void gather(const std::function<TVL_Stream *()> &make, TVL_Stream &root) {
        TCP_Socket server1(0, false, 1), server2(0, false, 1);
        auto part = [&make](int port, ID order, Vector first, Vector second) {
            // the servers listen from their creation: a part may connect before the root accepts
            std::unique_ptr<TCP_Socket> client(new TCP_Socket(static_cast<unsigned>(port), "127.0.0.1", false, 1));
            ASSERT_EQ(client->setUpConnection(), 0);
            std::unique_ptr<TVL_Stream> stream(make());
            ASSERT_EQ(stream->recvSelf(0, *client, FEM_ObjectBrokerAllClasses::instance()), 0);
            stream->setOrder(order);
            stream->write(first);
            stream->write(second);
        };
        std::thread one(part, server1.getPort(), ids({1, 2}), vec({11.0, 12.0}), vec({21.0, 22.0}));
        std::thread two(part, server2.getPort(), ids({0}), vec({10.0}), vec({20.0}));
        ASSERT_EQ(server1.setUpConnection(), 0);
        ASSERT_EQ(server2.setUpConnection(), 0);
        ASSERT_EQ(root.sendSelf(0, server1), 0);
        ASSERT_EQ(root.sendSelf(0, server2), 0);
        root.setOrder(ids({3}));
        root.write(vec({13.0}));
        root.write(vec({23.0}));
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
