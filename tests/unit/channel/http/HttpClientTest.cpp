/*
 * Runs the HTTP client against a scripted peer: a thread on loopback that takes one connection,
 * reads the request and sends back given pieces of text. The tests check the exact request, then
 * replies that must be taken with their bodies, then replies and requests that must be refused
 * with a message on stderr. As the peer answers once, each case builds a server of its own. From
 * httpRequest, 0 means a reply was taken, -1 that no connection or no reply came, and -2 that a
 * reply or request was refused.
 */
#include "channel/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "channel/socket/NetTestEnvironment.h"
#include "core/AllocationCounter.h"

namespace {
// A one-shot HTTP server thread on loopback: reads the request, sends the pieces (with a
// short pause between them), then closes or holds the connection until the client closes it.
class FixtureServer {
  public:
    // The socket is opened before the thread starts, so port can be read as soon as the
    // constructor returns. The thread captures pieces by value because it runs on after the
    // parameters are gone.
    FixtureServer(std::vector<std::string> pieces, bool keepAlive = false) {
        listener = rawLoopbackSocket(SOCK_STREAM, &port);
        worker = std::thread([this, pieces, keepAlive] {
            int fd = accept(listener, nullptr, nullptr);
            char buffer[8192];
            // The request ends its lines with a bare newline, so an empty line shows up as two in
            // a row. It may arrive over several reads, which is why the whole text gathered so far
            // is searched.
            while (request.find("\n\n") == std::string::npos) {
                ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            for (const std::string &piece : pieces) {
                sendAll(fd, piece.data(), piece.size());
                // Gives the client time to read one piece before the next is sent, so that it has
                // to join them itself.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // With the connection held open the client cannot take its closing as the end of the
            // body. It has to find the end from the length, the last chunk or the closing html
            // tag.
            if (keepAlive)
                readAll(fd);  // until the client closes
            close(fd);
        });
    }
    ~FixtureServer() {
        // The thread must finish before its listener is closed. It waits in accept first, so a
        // server that no client ever connects to would block here.
        worker.join();
        close(listener);
    }
    int port = 0;
    std::string request;

  private:
    int listener;
    std::thread worker;
};

struct Reply {
    int result;
    int status;
    std::string body;
};

// One request, with its result turned into values. The client hands over an array that the caller
// frees with delete[]; if it gives none, the pointer stays null and Reply keeps an empty body.
Reply get(int port, const char *page = "/a/b.txt") {
    char *body = nullptr;
    Reply r{};
    r.result = httpRequest("127.0.0.1", page, port, &body, &r.status);
    if (body != nullptr)
        r.body = body;
    delete[] body;
    return r;
}
}  // namespace

TEST(HttpClientTest, RequestIsTheEightLinesOfTheTable) {
    char buffer[4096];
    // n counts characters without the closing NUL, so these 150 characters need a buffer of at
    // least 151 bytes.
    int n = formatHttpRequest("h", "/a/b.txt", buffer, sizeof(buffer));
    EXPECT_EQ(n, 150);  // 141 + 8 + 1
    EXPECT_EQ(std::string(buffer),
              "GET /a/b.txt HTTP/1.1\nHost:h\nAccept:text/xml,text/html\nAccept-Language:en-us,en\n"
              "Accept-Charset:ISO-8859-1,utf-8\nKeep-Alive:300\nConnection:keep-alive\n\n");
    EXPECT_EQ(formatHttpRequest("h", "/a/b.txt", buffer, 150), -1);  // no room for the NUL

    FixtureServer server({"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nbody"});
    Reply r = get(server.port);
    EXPECT_EQ(r.result, 0);
    // The same sum for the request really sent: 141 + 8 + 9 = 158. The server finishes reading
    // before it replies, so the text is whole once get returns.
    EXPECT_EQ(server.request.size(), 141u + strlen("/a/b.txt") + strlen("127.0.0.1"));
}

// Each reply form and the body it must give.
TEST(HttpClientTest, RepliesAndTheirBodies) {
    std::string big(10000, 'x');
    // Line breaks at every 97th byte, so a client that treats the body as lines would be caught
    // out.
    for (size_t i = 0; i < big.size(); i += 97)
        big[i] = '\n';
    std::vector<std::string> bigPieces;
    std::string bigReply = "HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n" + big;
    // The 42 header bytes and 10000 body bytes make pieces of 4095, 4095 and 1852 bytes, so the
    // body runs across all three.
    for (size_t i = 0; i < bigReply.size(); i += 4095)
        bigPieces.push_back(bigReply.substr(i, 4095));
    // body is what must remain once the framing is removed. In the chunked case 5 and 7 bytes join
    // to the 12 of "hello, world", while the sizes, the ";x=1" extension and the last chunk of
    // size 0 vanish.
    struct Case {
        const char *name;
        std::vector<std::string> pieces;
        bool keepAlive;
        std::string body;
        int status;
    } cases[] = {
        {"CRLF headers", {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nNPTS= 5"}, false, "NPTS= 5", 200},
        {"lower-case content-type first",
         {"HTTP/1.1 200 OK\ncontent-type: text/html\nServer: x\n\n<html>a</html>"}, false, "<html>a</html>", 200},
        {"no Content-Type", {"HTTP/1.0 200 OK\r\nServer: x\r\n\r\nplain"}, false, "plain", 200},
        {"10000 bytes, kept alive", bigPieces, true, big, 200},
        {"chunked, kept alive",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", "7;x=1\r\n, world\r\n0\r\n\r\n"},
         true, "hello, world", 200},
        {"404 with its page", {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here!"}, false, "not here!",
         404},
        {"</html> split between pieces, kept alive",
         {"HTTP/1.1 200 OK\r\n\r\n<html>body</ht", "ml>"}, true, "<html>body</html>", 200},
    };
    for (const Case &c : cases) {
        FixtureServer server(c.pieces, c.keepAlive);
        Reply r = get(server.port);
        EXPECT_EQ(r.result, 0) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
    }

    // httpGet refuses a status outside 2xx and keeps no body
    FixtureServer server({"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno"});
    // Starts as a non-null value that is never followed, so the null check below proves that
    // httpGet itself resets the pointer.
    char *body = reinterpret_cast<char *>(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(httpGet("127.0.0.1", "/x", server.port, &body), -2);
    EXPECT_EQ(body, nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("httpGet - 127.0.0.1/x answered 404\n"), std::string::npos);
}

// Only the silent server is given the short timeout: every other reply comes whole, however
// slowly a loaded machine runs the server thread.
TEST(HttpClientBadInput, RefusedRepliesAndNoReply) {
    struct Case {
        const char *name;
        std::vector<std::string> pieces;
        bool keepAlive;
        int result;
        const char *message;
        // Default for the rows that leave it out; the "silence" row alone overrides it, with "1",
        // to match the "after 1 s" in its message.
        const char *timeout = answeringPeerTimeout;
    } cases[] = {
        {"close without data", {}, false, -1, ""},
        {"silence", {}, true, -1, "no reply after 1 s", "1"},
        {"unterminated headers", {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"}, false, -2,
         "headers not ended by an empty line"},
        {"no status line", {"hello\r\n\r\nbody"}, false, -2, "no status line"},
        {"Content-Length 2^40", {"HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\n\r\nabc"}, true, -2,
         "a reply of 1099511627776 bytes (over 64 MiB)"},
        {"Content-Length not a number", {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nabc"}, false, -2,
         "a Content-Length of -5"},
        {"shorter than Content-Length", {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nabc"}, false, -2,
         "shorter than its Content-Length"},
        {"bad chunk size", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n"}, false,
         -2, "a bad chunk size"},
        {"chunk longer than its size",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n"}, false, -2,
         "a chunk longer than its size"},
        {"chunks cut off", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n"}, false, -2,
         "without its last chunk"},
    };
    for (const Case &c : cases) {
        // Set before the request is made, so that this case's timeout is the one in force.
        NetEnvironment env({{"TREMVALE_NET_TIMEOUT", c.timeout}});
        FixtureServer server(c.pieces, c.keepAlive);
        testing::internal::CaptureStderr();
        // Read after the server and the capture are set up, which keeps their setup on this thread
        // out of the difference.
        long before = allocationCount();
        Reply r = get(server.port);
        long allocations = allocationCount() - before;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.result, c.result) << c.name;
        EXPECT_EQ(r.body, "") << c.name;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
        // a buffer sized by the announced 2^40 would throw; the reply text stays a few pieces
        EXPECT_LT(allocations, 40) << c.name;
    }
}

TEST(HttpClientBadInput, NoConnectionAndOverlongRequests) {
    int port = 0;
    // The descriptor stays open until the request has failed, so nobody else can take the port and
    // answer on it.
    int fd = closedTcpPort(&port);  // bound, never listening: a connect is refused
    testing::internal::CaptureStderr();
    Reply r = get(port);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.result, -1);
    EXPECT_NE(err.find("establishHTTPConnection - could not connect\n"), std::string::npos);
    close(fd);

    // 5001 characters of page plus 141 and 9 come to 5151, over the 4096 allowed. The result is -2
    // although nothing listens on the port, so the length is checked before a connection is tried.
    std::string page = "/" + std::string(5000, 'p');
    testing::internal::CaptureStderr();
    r = get(port, page.c_str());
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.result, -2);
    EXPECT_NE(err.find("does not fit in 4096 bytes"), std::string::npos);
    EXPECT_EQ(establishHTTPConnection(nullptr, 80), -1);
    EXPECT_EQ(establishHTTPConnection("", 80), -1);
}
