#include "core/TCP_Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channel/socket/NetTestEnvironment.h"
#include "core/LostOutput.h"
#include "core/Vector.h"

namespace {
std::vector<double> doublesOf(const std::string &bytes) {
    std::vector<double> v(bytes.size() / 8);
    memcpy(v.data(), bytes.data(), v.size() * 8);
    return v;
}

Vector record(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values) v(i++) = x;
    return v;
}
}  // namespace

// Size 2 twice, an empty record, then size 3: [2], [2,a,b], [2,c,d], [3,c,d] (the notice in the
// old length), [3,x,y,z], and [-1,x,y,z] when the stream goes.
TEST(TCP_StreamTest, SizeNoticesRecordsAndTheCloseSignal) {
    int port = 0;
    int listener = rawLoopbackSocket(SOCK_STREAM, &port);
    auto stream = std::make_unique<TCP_Stream>(static_cast<unsigned>(port), "127.0.0.1");
    ASSERT_TRUE(stream->isConnected());
    int peer = accept(listener, nullptr, nullptr);
    EXPECT_EQ(stream->write(record({1.0, 2.0})), 0);
    EXPECT_EQ(stream->write(record({3.0, 4.0})), 0);
    Vector empty;
    EXPECT_EQ(stream->write(empty), 0);
    *stream << "ignored text" << 1.5;
    EXPECT_EQ(stream->write(record({5.0, 6.0, 7.0})), 0);
    stream.reset();
    std::vector<double> got = doublesOf(readAll(peer));
    std::vector<double> expected = {2, 2, 1, 2, 2, 3, 4, 3, 3, 4, 3, 5, 6, 7, -1, 5, 6, 7};
    EXPECT_EQ(got, expected);
    close(peer);
    close(listener);
}

TEST(TCP_StreamBadInput, NoConnectionDiscardsEverything) {
    int port = 0;
    int udp = closedTcpPort(&port);  // bound, never listening: a connect is refused
    testing::internal::CaptureStderr();
    {
        TCP_Stream stream(static_cast<unsigned>(port), "127.0.0.1");
        EXPECT_FALSE(stream.isConnected());
        EXPECT_EQ(stream.write(record({1.0})), 0);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("TCP_Stream - Failed to set up connection\n"), std::string::npos);
    EXPECT_EQ(err.find("close signal"), std::string::npos);
    close(udp);
}

// The receiver goes away: the failed send is reported once, naming the destination, which is kept
// as lost output (so the run ends with status 1 and lostOutputFiles names it), and the stream stops.
TEST(TCP_StreamBadInput, FailedSendReportedOnceThenDiscards) {
    int port = 0;
    int listener = rawLoopbackSocket(SOCK_STREAM, &port);
    TCP_Stream stream(static_cast<unsigned>(port), "127.0.0.1");
    int peer = accept(listener, nullptr, nullptr);
    close(peer);
    close(listener);
    Vector big(200000);
    testing::internal::CaptureStderr();
    int failures = 0;
    for (int i = 0; i < 50; i++)
        if (stream.write(big) != 0)
            failures++;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(stream.isConnected());
    const std::string destination = "127.0.0.1:" + std::to_string(port);
    EXPECT_NE(err.find("TCP_Stream - failed to send data to " + destination + ": the stream is incomplete"),
              std::string::npos)
        << err;
    ASSERT_FALSE(LostOutput::files().empty());
    EXPECT_EQ(LostOutput::files().back(), destination);
}
