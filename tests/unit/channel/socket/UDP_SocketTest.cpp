/*
 * Runs UDP_Socket against a raw loopback server and checks how transfers are cut into datagrams,
 * which datagrams are taken, and how silence ends. The handshake comes first in each test: the
 * server learns the client's address from it, and its later sends go there. After that the raw end
 * counts the datagrams it gets or sends ones of chosen sizes, and the failing calls are checked by
 * their return value and their stderr text.
 */
#include "channel/socket/UDP_Socket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "channel/Message.h"
#include "channel/socket/NetTestEnvironment.h"
#include "core/Vector.h"

namespace {
// A raw UDP server on loopback: answers the one-byte handshake and records datagram sizes.
struct RawUdpServer {
    int fd;
    int port = 0;
    // All zero until answerHandshake fills it in, so send must not be used before the handshake.
    sockaddr_in client{};
    RawUdpServer() { fd = rawLoopbackSocket(SOCK_DGRAM, &port); }
    ~RawUdpServer() { close(fd); }
    void answerHandshake() {
        char a;
        socklen_t len = sizeof(client);
        recvfrom(fd, &a, 1, 0, reinterpret_cast<sockaddr *>(&client), &len);
        sendto(fd, "z", 1, 0, reinterpret_cast<sockaddr *>(&client), len);
    }
    // One recv takes one datagram, and the buffer is larger than any UDP payload over IPv4, so the
    // count is the datagram's full size and is never cut short.
    int nextDatagramSize() {
        std::vector<char> buffer(70000);
        return static_cast<int>(recv(fd, buffer.data(), buffer.size(), 0));
    }
    void send(const void *data, size_t n) {
        sendto(fd, data, n, 0, reinterpret_cast<sockaddr *>(&client), sizeof(client));
    }
};

void connect(UDP_Socket &socket, RawUdpServer &server) {
    // setUpConnection waits for the answer, so the answer has to come from another thread. After
    // the join, server.client is set for the caller.
    std::thread answering([&] { server.answerHandshake(); });
    EXPECT_EQ(socket.setUpConnection(), 0);
    answering.join();
}
}  // namespace

// 16000 bytes go as 9126 + 6874; 9126 as one datagram; 9127 as 9126 + 1.
TEST(UDP_SocketTest, DatagramsOfAtMost9126Bytes) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    RawUdpServer server;
    UDP_Socket socket(static_cast<unsigned>(server.port), "127.0.0.1", false);
    connect(socket, server);
    Vector v(2000);
    ASSERT_EQ(socket.sendVector(0, 0, v), 0);
    EXPECT_EQ(server.nextDatagramSize(), 9126);
    EXPECT_EQ(server.nextDatagramSize(), 6874);
    std::vector<char> bytes(9127, 'q');
    // Both messages share the same bytes and differ only in length, one at the limit and one a
    // byte above it.
    Message exact(bytes.data(), 9126), over(bytes.data(), 9127);
    ASSERT_EQ(socket.sendMsg(0, 0, exact), 0);
    ASSERT_EQ(socket.sendMsg(0, 0, over), 0);
    EXPECT_EQ(server.nextDatagramSize(), 9126);
    EXPECT_EQ(server.nextDatagramSize(), 9126);
    EXPECT_EQ(server.nextDatagramSize(), 1);

    // and back: two datagrams fill the 2000 doubles
    std::vector<double> values(2000);
    for (int i = 0; i < 2000; i++)
        values[static_cast<size_t>(i)] = i + 0.25;
    // The cut falls inside a double: 9126 = 1140 * 8 + 6, so the value at index 1140 has six bytes
    // in the first datagram and two in the second. The receive has to join them by bytes, not by
    // elements.
    server.send(values.data(), 9126);
    server.send(reinterpret_cast<char *>(values.data()) + 9126, 6874);
    Vector in(2000);
    ASSERT_EQ(socket.recvVector(0, 0, in), 0);
    EXPECT_EQ(in(0), 0.25);
    EXPECT_EQ(in(1999), 1999.25);
}

TEST(UDP_SocketBadInput, ForeignDatagramsWrongSizesAndSilence) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    RawUdpServer server;
    UDP_Socket socket(static_cast<unsigned>(server.port), "127.0.0.1", false);
    connect(socket, server);

    // a datagram from another port is dropped; the peer's one is taken
    int intruderPort = 0;
    int intruder = rawLoopbackSocket(SOCK_DGRAM, &intruderPort);
    sockaddr_in target = server.client;
    double bad = -1.0, good = 42.0;
    // Sent ahead of the peer's datagram, so a receive that did not check the sender would return
    // -1.0 instead of 42.0.
    sendto(intruder, &bad, 8, 0, reinterpret_cast<sockaddr *>(&target), sizeof(target));
    server.send(&good, 8);
    Vector one(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(socket.recvVector(0, 0, one), 0);
    EXPECT_EQ(one(0), 42.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dropped a datagram from 127.0.0.1:"), std::string::npos);
    close(intruder);

    // a datagram of the wrong size, then silence, which the short timeout ends
    NetEnvironment silence({{"TREMVALE_NET_TIMEOUT", "1"}});
    // Half a double. The first receive below fails on its size and uses it up, so the second finds
    // nothing waiting and runs into the 1 s timeout.
    server.send(&good, 4);
    testing::internal::CaptureStderr();
    EXPECT_EQ(socket.recvVector(0, 0, one), -1);
    EXPECT_EQ(socket.recvVector(0, 0, one), -1);
    char buffer[8];
    Message m(buffer, 8);
    EXPECT_EQ(socket.recvMsgUnknownSize(0, 0, m), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("a datagram of 4 bytes where 8 were expected\n"), std::string::npos);
    EXPECT_NE(err.find("UDP_Socket::recvVector() - timed out after 1 s\n"), std::string::npos);
    EXPECT_NE(err.find("UDP_Socket::recvMsgUnknownSize() - not implemented yet."), std::string::npos);
}

TEST(UDP_SocketBadInput, NoAnswerToTheHandshake) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", "1"}});
    // The port is bound, so the client's byte is queued there unread and the system reports no
    // unreachable port; only the timeout can end the wait.
    RawUdpServer server;  // never answers
    UDP_Socket socket(static_cast<unsigned>(server.port), "127.0.0.1", false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(socket.setUpConnection(), -1);
    Vector v(1);
    // Without a completed handshake a send must fail too.
    EXPECT_EQ(socket.sendVector(0, 0, v), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("UDP_Socket::setUpConnection() - timed out after 1 s\n"),
              std::string::npos);
}
