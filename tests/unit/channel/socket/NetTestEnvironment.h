#ifndef NetTestEnvironment_h
#define NetTestEnvironment_h

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <thread>
#include <map>
#include <utility>
#include <string>

#include "channel/socket/NetSettings.h"

// Sets network variables for one test and puts the old values back afterwards, re-reading the
// settings both times.
class NetEnvironment {
  public:
    NetEnvironment(std::initializer_list<std::pair<const char *, const char *>> values) {
        for (const auto &kv : values) {
            const char *old = getenv(kv.first);
            saved[kv.first] = old ? std::make_pair(true, std::string(old)) : std::make_pair(false, std::string());
            setenv(kv.first, kv.second, 1);
        }
        NetSettings::reload();
    }
    NetEnvironment(const NetEnvironment &) = delete;
    ~NetEnvironment() {
        for (const auto &kv : saved) {
            if (kv.second.first)
                setenv(kv.first.c_str(), kv.second.second.c_str(), 1);
            else
                unsetenv(kv.first.c_str());
        }
        NetSettings::reload();
    }

  private:
    std::map<std::string, std::pair<bool, std::string>> saved;
};

// The network timeout of a test whose loopback peer does answer, in seconds: so far above what
// even a heavily loaded machine needs that only a peer that never answers reaches it. A test of
// the timeout itself (a silent peer) sets a short one around that part alone.
constexpr const char *answeringPeerTimeout = "120";

// Seconds within which a test expects what takes a moment on any machine (a refused connect
// failing, a timeout of 1 s ending, a listener being reached): generous for a loaded machine,
// and still far below the 300 s a fault (a wait for the default timeout) would take.
constexpr double promptSeconds = 60.0;

// Calls attempt() every 10 ms until it returns true or the seconds have passed; whether it did.
template <class Attempt>
bool retryFor(double seconds, Attempt attempt) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!attempt()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A raw loopback socket of the given type bound to a free port; the port through *port.
inline int rawLoopbackSocket(int type, int *port) {
    int fd = socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    *port = ntohs(a.sin_port);
    if (type == SOCK_STREAM)
        listen(fd, 4);
    return fd;
}

// A TCP port on loopback where nobody listens, held for the caller: the socket is bound but never
// listens, so a connect to the port is refused at once, and no other process (a test running
// beside this one) can take the port for a listener while the socket is open. Close the socket
// when done. A port found free and let go, or a port held by a UDP socket, may meanwhile get a
// TCP listener of someone else's.
inline int closedTcpPort(int *port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    *port = ntohs(a.sin_port);
    return fd;
}

// Reads until the other end closes; everything received.
inline std::string readAll(int fd) {
    std::string all;
    char buffer[4096];
    ssize_t n;
    while ((n = recv(fd, buffer, sizeof(buffer), 0)) > 0)
        all.append(buffer, static_cast<size_t>(n));
    return all;
}

inline void sendAll(int fd, const void *data, size_t n) {
    const char *p = static_cast<const char *>(data);
    while (n > 0) {
        ssize_t s = send(fd, p, n, MSG_NOSIGNAL);
        if (s <= 0)
            return;
        p += s;
        n -= static_cast<size_t>(s);
    }
}

#endif
