// The TCP socket against a raw peer that does only what the other end of the exchange must: the
// four-byte handshake in both roles, whatever the peer answers, and a line of unknown length that
// arrives in pieces.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/Vector.h"

#include "channel/Message.h"
#include "channel/socket/NetTestEnvironment.h"
#include "channel/socket/TCP_Socket.h"

namespace {
// Exactly n bytes from fd (fewer only when the peer closes).
std::string readBytes(int fd, size_t n) {
    std::string got;
    char buffer[64];
    while (got.size() < n) {
        ssize_t k = recv(fd, buffer, std::min(sizeof(buffer), n - got.size()), 0);
        if (k <= 0)
            break;
        got.append(buffer, static_cast<size_t>(k));
    }
    return got;
}

std::string intBytes(int v) { return std::string(reinterpret_cast<const char *>(&v), 4); }
}  // namespace

// The client sends the int 1 and then reads four bytes; the server reads four and then sends 1;
// neither looks at what it read.
TEST(TcpHandshakeCases, ClientAndServerSendOneAndTakeAnyAnswer) {
    NetEnvironment net({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    {
        int port = 0;
        int listener = rawLoopbackSocket(SOCK_STREAM, &port);
        TCP_Socket client(static_cast<unsigned>(port), "127.0.0.1", true, 0);
        std::string fromClient;
        std::thread peer([&] {
            int fd = accept(listener, nullptr, nullptr);
            fromClient = readBytes(fd, 4);
            sendAll(fd, "\x7f\x00\x00\x5a", 4);  // no 1 in any byte order
            fromClient += readBytes(fd, 8);       // what follows the handshake
            close(fd);
        });
        EXPECT_EQ(client.setUpConnection(), 0);
        Vector after(1);
        after(0) = 2.5;
        EXPECT_EQ(client.sendVector(0, 0, after), 0);
        peer.join();
        close(listener);
        ASSERT_EQ(fromClient.size(), 12u);
        EXPECT_EQ(fromClient.substr(0, 4), intBytes(1));
        double value;
        memcpy(&value, fromClient.data() + 4, 8);
        EXPECT_EQ(value, 2.5);
    }
    {
        TCP_Socket server(0, true, 0);
        const int port = server.getPort();
        ASSERT_GT(port, 0);
        int result = -1;
        std::thread serving([&] { result = server.setUpConnection(); });
        int fd = -1;
        ASSERT_TRUE(retryFor(promptSeconds, [&] {  // until the server listens
            fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(port));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0)
                return true;
            close(fd);
            return false;
        }));
        sendAll(fd, "zzzz", 4);  // the server reads first, and any four bytes will do
        EXPECT_EQ(readBytes(fd, 4), intBytes(1));
        serving.join();
        EXPECT_EQ(result, 0);
        close(fd);
    }
}

// Bytes that end in another character are taken and the socket asks again until a newline (a NUL
// is put after it) or a NUL ends the text.
TEST(TcpUnknownSizeLineCases, PiecesUntilANewlineOrANul) {
    NetEnvironment net({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    int port = 0;
    int listener = rawLoopbackSocket(SOCK_STREAM, &port);
    TCP_Socket client(static_cast<unsigned>(port), "127.0.0.1", false, 0);
    ASSERT_EQ(client.setUpConnection(), 0);
    int peer = accept(listener, nullptr, nullptr);
    struct Case {
        const char *name;
        std::vector<std::string> pieces;
        std::string text;
    } cases[] = {
        {"a b newline at once", {"ab\n"}, "ab\n"},
        {"newline in a later piece", {"ab", "c", "d\n"}, "abcd\n"},
        {"ended by a NUL", {"xy", std::string("z\0", 2)}, "xyz"},
    };
    for (const Case &c : cases) {
        std::thread writer([&] {
            for (const std::string &piece : c.pieces) {
                sendAll(peer, piece.data(), piece.size());
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        });
        char buffer[32];
        memset(buffer, 'q', sizeof(buffer));
        Message line(buffer, 32);
        EXPECT_EQ(client.recvMsgUnknownSize(0, 0, line), 0) << c.name;
        writer.join();
        EXPECT_EQ(std::string(buffer), c.text) << c.name;  // a NUL right after the text
    }
    close(peer);
    close(listener);
}
