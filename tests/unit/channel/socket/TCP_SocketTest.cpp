/*
 * Runs TCP_Socket over loopback against raw sockets, and once against another TCP_Socket, and
 * checks the bytes on the wire, the return codes and the text written to stderr. Most tests get a
 * connected pair from connectToRaw, which leaves out the handshake, so the raw end sees nothing
 * but the transfers. Where one thread cannot play both ends, a helper thread writes, echoes or
 * accepts, and it is joined before its results are read. The tests of failures capture stderr
 * around the failing calls and look for the message as well as for -1.
 */
#include "channel/socket/TCP_Socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "channel/Message.h"
#include "channel/socket/NetTestEnvironment.h"
#include "channel/socket/SocketAddress.h"
#include "channel/socket/SocketLibrary.h"
#include "core/AllocationCounter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

namespace {
using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time during a test cannot distort the
// limits checked.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A connected client socket to a raw loopback listener; the accepted raw end in *peer.
std::unique_ptr<TCP_Socket> connectToRaw(int *peer, int *listener = nullptr) {
    int port = 0;
    // The kernel completes a connect to a listening socket before anyone accepts it, so one thread
    // can connect first and accept afterwards.
    int lfd = rawLoopbackSocket(SOCK_STREAM, &port);
    // The false leaves out the four-byte handshake. With it, setUpConnection would wait here for
    // an answer that nobody sends.
    std::unique_ptr<TCP_Socket> client(new TCP_Socket(static_cast<unsigned>(port), "127.0.0.1", false, 1));
    EXPECT_EQ(client->setUpConnection(), 0);
    *peer = accept(lfd, nullptr, nullptr);
    // Closing the listener does not touch the accepted connection; a caller that asks for the
    // listener has to close it.
    if (listener)
        *listener = lfd;
    else
        close(lfd);
    return client;
}
}  // namespace

// Raw host-order storage and nothing else: Vector 3 = 24 bytes, ID 11 = 44, ID 0 = nothing,
// a 2x3 Matrix its six doubles column by column.
TEST(TCP_SocketTest, TransfersAreTheObjectsRawStorage) {
    int peer = -1;
    auto client = connectToRaw(&peer);
    Vector v(3);
    v(0) = 1.5;
    v(1) = -2.25;
    v(2) = 1e300;
    ID id(11);
    for (int i = 0; i < 11; i++)
        id(i) = i * i - 7;
    ID empty(0);
    Matrix m(2, 3);
    // Row i, column j holds 10 * i + j, so each element tells its place: column by column the
    // storage reads 0, 10, 1, 11, 2, 12, while row by row it would begin 0, 1, 2.
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 2; i++)
            m(i, j) = 10 * i + j;
    ASSERT_EQ(client->sendVector(0, 0, v), 0);
    ASSERT_EQ(client->sendID(0, 0, id), 0);
    ASSERT_EQ(client->sendID(0, 0, empty), 0);
    ASSERT_EQ(client->sendMatrix(0, 0, m), 0);
    // Destroying the client closes the connection, which is what lets readAll return; with the
    // client still open it would wait for more.
    client.reset();
    std::string bytes = readAll(peer);
    // The exact total shows that no header or length goes with an object and that the empty ID
    // adds nothing. The matrix therefore starts at byte 24 + 44 = 68.
    ASSERT_EQ(bytes.size(), 24u + 44u + 48u);
    EXPECT_EQ(memcmp(bytes.data(), &v(0), 24), 0);
    EXPECT_EQ(memcmp(bytes.data() + 24, &id(0), 44), 0);
    double columnOrder[6] = {0, 10, 1, 11, 2, 12};
    EXPECT_EQ(memcmp(bytes.data() + 68, columnOrder, 48), 0);
    close(peer);
}

TEST(TCP_SocketTest, ReceivesInPiecesAndTheUnknownSizeLine) {
    int peer = -1;
    auto client = connectToRaw(&peer);
    double values[3] = {3.0, 4.0, 5.0};
    // The first piece ends inside the second double: 10 bytes are all of 3.0 and two bytes of 4.0.
    // The receive has to keep its position in bytes and go on until all 24 are there.
    std::thread writer([peer, &values] {
        // the doubles in two pieces with a pause, then the line "ab\n"
        sendAll(peer, values, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sendAll(peer, reinterpret_cast<char *>(values) + 10, 14);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sendAll(peer, "ab\n", 3);
    });
    Vector v(3);
    EXPECT_EQ(client->recvVector(0, 0, v), 0);
    EXPECT_EQ(v(0), 3.0);
    EXPECT_EQ(v(2), 5.0);
    char buffer[16];
    // Filled with 'x' so that the text compares equal only if the receive itself puts a NUL after
    // the newline.
    memset(buffer, 'x', sizeof(buffer));
    Message line(buffer, 16);
    EXPECT_EQ(client->recvMsgUnknownSize(0, 0, line), 0);
    EXPECT_EQ(std::string(buffer), "ab\n");
    writer.join();
    close(peer);
}

TEST(TCP_SocketTest, ServerAndClientWithTheEndiannessHandshake) {
    // Port 0 lets the system pick a free port, which getPort then reports.
    TCP_Socket server(0, true, 0);
    ASSERT_GT(server.getPort(), 0);
    // The text belongs to the caller, who frees it with delete[].
    char *text = server.getAddressText();
    EXPECT_EQ(std::string(text).substr(0, 4), " 1  ");
    EXPECT_NE(std::string(text).find(" " + std::to_string(server.getPort()) + " "), std::string::npos);
    delete[] text;
    int serverResult = -1;
    // Both ends send and wait for four bytes during set-up, so the server's half needs its own
    // thread.
    std::thread serving([&] { serverResult = server.setUpConnection(); });
    std::unique_ptr<TCP_Socket> connecting;
    // Keeps the messages of attempts that fail before the server is ready out of the test's
    // output.
    testing::internal::CaptureStderr();
    retryFor(promptSeconds, [&] {  // until the server thread listens
        // Each attempt starts with a new socket, and a failed one is dropped, so a non-null
        // pointer after the loop means a connected client.
        connecting.reset(new TCP_Socket(static_cast<unsigned>(server.getPort()), "127.0.0.1", true, 1));
        if (connecting->setUpConnection() == 0)
            return true;
        connecting.reset();
        return false;
    });
    testing::internal::GetCapturedStderr();
    // Joined before the assertions: serverResult is final only then, and an assertion that left
    // the test with the thread still joinable would end the whole program.
    serving.join();
    ASSERT_TRUE(connecting != nullptr);
    TCP_Socket &client = *connecting;
    ASSERT_EQ(serverResult, 0);

    Vector out(2000), in(2000);
    for (int i = 0; i < 2000; i++)
        out(i) = 0.5 * i;
    // 16000 bytes are sent from a second thread so that the receive runs alongside; the transfer
    // then does not depend on the socket buffers holding all of it.
    std::thread sending([&] { EXPECT_EQ(client.sendVector(0, 0, out), 0); });
    EXPECT_EQ(server.recvVector(0, 0, in), 0);
    sending.join();
    EXPECT_EQ(in(1999), 999.5);

    // setNextAddress accepts only the connected peer
    SocketAddress serverSide("127.0.0.1", static_cast<unsigned>(server.getPort()));
    // Differs from the connected peer in the port alone, so the address by itself must not be
    // enough for a match.
    SocketAddress elsewhere("127.0.0.1", static_cast<unsigned>(server.getPort() + 1));
    EXPECT_EQ(client.setNextAddress(serverSide), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.setNextAddress(elsewhere), -1);
    EXPECT_EQ(client.sendVector(0, 0, out, &elsewhere), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("can only communicate with one other TCP_Socket\n"),
              std::string::npos);
}

// A connected socket moves the objects' own storage: round trips of a Vector, an ID, a Matrix
// and a Message through an echo allocate nothing and bring the same bytes back.
TEST(TCP_SocketTest, TransfersAllocateNothing) {
    int peer = -1;
    auto client = connectToRaw(&peer);
    // One round is 8000 + 40 + 72 + 16 = 8128 bytes. The echo answers only after it has the whole
    // round, so this count must follow any change to the objects sent below.
    const size_t total = 8 * 1000 + 4 * 10 + 8 * 9 + 16;
    std::thread echo([peer, total] {
        std::vector<char> bytes(total);
        for (int round = 0; round < 3; round++) {
            size_t got = 0;
            while (got < total) {
                ssize_t n = recv(peer, bytes.data() + got, total - got, 0);
                if (n <= 0)
                    return;
                got += static_cast<size_t>(n);
            }
            sendAll(peer, bytes.data(), total);
        }
    });
    Vector v(1000), vBack(1000);
    for (int i = 0; i < 1000; i++)
        v(i) = 0.25 * i - 3.0;
    ID id(10), idBack(10);
    for (int i = 0; i < 10; i++)
        id(i) = 7 * i - 20;
    Matrix m(3, 3), mBack(3, 3);
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++)
            m(i, j) = i - 2.0 * j;
    char text[16] = "fifteen letters", textBack[16] = {0};
    Message msg(text, 16), msgBack(textBack, 16);
    // Read after the objects of both directions are built, so that their own storage does not
    // count as an allocation of the transfers.
    long before = allocationCount();
    for (int round = 0; round < 3; round++) {
        ASSERT_EQ(client->sendVector(0, 0, v), 0);
        ASSERT_EQ(client->sendID(0, 0, id), 0);
        ASSERT_EQ(client->sendMatrix(0, 0, m), 0);
        ASSERT_EQ(client->sendMsg(0, 0, msg), 0);
        ASSERT_EQ(client->recvVector(0, 0, vBack), 0);
        ASSERT_EQ(client->recvID(0, 0, idBack), 0);
        ASSERT_EQ(client->recvMatrix(0, 0, mBack), 0);
        ASSERT_EQ(client->recvMsg(0, 0, msgBack), 0);
    }
    EXPECT_EQ(allocationCount() - before, 0);
    echo.join();
    // The last element of each object is compared, since it is the one that a short or shifted
    // transfer would get wrong: 246.75 for the vector, 43 for the ID and -2 for the matrix.
    EXPECT_EQ(vBack(999), v(999));
    EXPECT_EQ(idBack(9), id(9));
    EXPECT_EQ(mBack(2, 2), m(2, 2));
    EXPECT_EQ(std::string(textBack), "fifteen letters");
    close(peer);
}

TEST(TCP_SocketTest, UseCountFollowsTheLiveSockets) {
    // Only differences from this starting count are checked, so sockets that live elsewhere in the
    // process do not matter.
    int before = getSocketLibraryUseCount();
    auto a = std::make_unique<TCP_Socket>(0, false, 0);
    // Never connected: a socket counts from its construction to its destruction, whether or not it
    // is set up.
    auto b = std::make_unique<TCP_Socket>(9, "127.0.0.1", false, 0);
    EXPECT_EQ(getSocketLibraryUseCount(), before + 2);
    a.reset();
    EXPECT_EQ(getSocketLibraryUseCount(), before + 1);
    b.reset();
    EXPECT_EQ(getSocketLibraryUseCount(), before);
}

// Under the default timeout of 300 s: a connect that waited for it, or retried until it ran
// out, would take far longer than promptSeconds.
TEST(TCP_SocketBadInput, RefusedConnectFailsAtOnce) {
    int port = 0;
    int fd = closedTcpPort(&port);  // bound, never listening: a connect is refused
    TCP_Socket client(static_cast<unsigned>(port), "127.0.0.1", false, 0);
    testing::internal::CaptureStderr();
    auto start = Clock::now();
    EXPECT_EQ(client.setUpConnection(), -1);
    EXPECT_LT(secondsSince(start), promptSeconds);
    // A socket whose set-up failed must refuse a transfer with -1 as well.
    Vector v(3);
    EXPECT_EQ(client.sendVector(0, 0, v), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("TCP_Socket::setUpConnection() - could not connect\n"), std::string::npos);
    close(fd);

    // The capture starts before the constructor, so the message is caught whether construction or
    // set-up writes it.
    testing::internal::CaptureStderr();
    TCP_Socket notAnAddress(8090, "localhost", false, 0);
    EXPECT_EQ(notAnAddress.setUpConnection(), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is not a dotted IPv4 address"), std::string::npos);
}

TEST(TCP_SocketBadInput, CloseMidTransferAndSilenceGiveMinusOne) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    {
        // the peer sends 8 of the 24 bytes and closes
        int peer = -1;
        auto client = connectToRaw(&peer);
        double one = 1.0;
        // The end of the stream comes after 8 bytes, with 16 still owed, so the vector cannot be
        // completed.
        sendAll(peer, &one, 8);
        close(peer);
        Vector v(3);
        testing::internal::CaptureStderr();
        EXPECT_EQ(client->recvVector(0, 0, v), -1);
        EXPECT_EQ(client->recvVector(0, 0, v), -1);  // out of step: fails at once
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("TCP_Socket::recvVector() - the other end closed the connection\n"), std::string::npos);
    }
    {
        // the peer closes; sending on must fail, not raise SIGPIPE
        int peer = -1;
        auto client = connectToRaw(&peer);
        close(peer);
        Vector big(100000);
        testing::internal::CaptureStderr();
        int result = 0;
        // The first sends may still succeed, because the kernel accepts bytes until it learns that
        // the peer is gone. Up to 20 sends of 800000 bytes give the failure time to show.
        for (int i = 0; i < 20 && result == 0; i++)
            result = client->sendVector(0, 0, big);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, -1);
    }
    {
        // the peer stays silent: the receive gives up after the timeout
        int peer = -1;
        auto client = connectToRaw(&peer);
        // Set after the client is connected: the receive must go by the timeout in force when it
        // runs, not by the one at construction.
        NetEnvironment silence({{"TREMVALE_NET_TIMEOUT", "1"}});
        Vector v(3);
        testing::internal::CaptureStderr();
        auto start = Clock::now();
        EXPECT_EQ(client->recvVector(0, 0, v), -1);
        double waited = secondsSince(start);
        // The lower limit shows that the receive really waited and did not fail at once for
        // another reason.
        EXPECT_GT(waited, 0.8);
        EXPECT_LT(waited, promptSeconds);  // not the default 300 s
        EXPECT_NE(testing::internal::GetCapturedStderr().find("TCP_Socket::recvVector() - timed out after 1 s\n"),
                  std::string::npos);
        close(peer);
    }
}

// The server listens from its construction on, so the connection waits in the backlog before the
// accept starts: the refusal comes first whatever the load, then the 1 s timeout.
TEST(TCP_SocketBadInput, ServerRefusesPeersNotAllowedAndTimesOut) {
    NetEnvironment env({{"TREMVALE_NET_TIMEOUT", "1"}, {"TREMVALE_PEERS", "10.11.12.13"}});
    TCP_Socket server(0, false, 0);
    testing::internal::CaptureStderr();
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(server.getPort()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)), 0);
    int serverResult = 0;
    std::thread serving([&] { serverResult = server.setUpConnection(); });
    // Returns once the server closes the connection, so an empty result means that the refused
    // peer was sent nothing.
    std::string seen = readAll(fd);  // the server closes this connection without a byte
    serving.join();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen, "");
    // A refusal does not end set-up: the server goes on waiting for an allowed peer, and the -1
    // comes from the timeout.
    EXPECT_EQ(serverResult, -1);
    EXPECT_NE(err.find("TCP_Socket - peer 127.0.0.1:"), std::string::npos);
    EXPECT_NE(err.find(" is not allowed\n"), std::string::npos);
    EXPECT_NE(err.find("TCP_Socket::setUpConnection() - timed out after 1 s\n"), std::string::npos);
    close(fd);
}

TEST(TCP_SocketBadInput, UnknownSizeLineNeverOverrunsTheBuffer) {
    int peer = -1;
    auto client = connectToRaw(&peer);
    sendAll(peer, "abcdefgh", 8);
    // Nine chars, of which the Message covers the first eight; the last is the literal's NUL and
    // must stay as it is.
    char buffer[9] = "........";
    Message line(buffer, 8);
    testing::internal::CaptureStderr();
    // None of the eight bytes is a newline or a NUL, and the peer stays open, so it is the full
    // buffer that ends the receive.
    EXPECT_EQ(client->recvMsgUnknownSize(0, 0, line), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the buffer filled"), std::string::npos);
    EXPECT_EQ(buffer[8], '\0');
    close(peer);
}
