#ifndef HybridServerFake_h
#define HybridServerFake_h

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "channel/socket/NetTestEnvironment.h"

// A recording stand-in for a remote element server on loopback (TCP or UDP): it reads the
// 11-int announcement, then data vectors, and records every one. It answers action 10 with
// q = k db (k = 100 on every basic DOF), 12 and 13 with k I, 15 with 2 I, and stops at 99 or a
// close. With closeAfter > 0 it closes the connection after that many data vectors.
class HybridServerFake {
  public:
    explicit HybridServerFake(bool udp = false, int closeAfter = 0) : udp(udp), closeAfter(closeAfter) {
        listener = rawLoopbackSocket(udp ? SOCK_DGRAM : SOCK_STREAM, &port);
        worker = std::thread([this] { serve(); });
    }
    ~HybridServerFake() {
        join();
        close(listener);
    }
    void join() {
        if (worker.joinable())
            worker.join();
    }
    int port = 0;
    int announcement[11] = {0};
    std::vector<std::vector<double>> received;
    std::vector<int> actions() const {
        std::vector<int> a;
        for (const auto &v : received) a.push_back(static_cast<int>(v[0]));
        return a;
    }

  private:
    bool udp;
    int closeAfter;
    int listener;
    int fd = -1;
    sockaddr_in client{};
    std::thread worker;

    bool take(void *p, size_t n) {
        if (udp) {
            socklen_t len = sizeof(client);
            return recvfrom(listener, p, n, 0, reinterpret_cast<sockaddr *>(&client), &len) == static_cast<ssize_t>(n);
        }
        char *c = static_cast<char *>(p);
        while (n > 0) {
            ssize_t got = recv(fd, c, n, 0);
            if (got <= 0) return false;
            c += got;
            n -= static_cast<size_t>(got);
        }
        return true;
    }
    void give(const void *p, size_t n) {
        if (udp)
            sendto(listener, p, n, 0, reinterpret_cast<sockaddr *>(&client), sizeof(client));
        else
            sendAll(fd, p, n);
    }
    void serve() {
        if (udp) {
            char a;
            socklen_t len = sizeof(client);
            recvfrom(listener, &a, 1, 0, reinterpret_cast<sockaddr *>(&client), &len);
            sendto(listener, "b", 1, 0, reinterpret_cast<sockaddr *>(&client), len);
        } else {
            fd = accept(listener, nullptr, nullptr);
        }
        if (!take(announcement, sizeof(announcement))) return finish();
        const int n = announcement[0], size = announcement[10];
        std::vector<double> v(static_cast<size_t>(size)), reply(static_cast<size_t>(size));
        while (take(v.data(), 8 * v.size())) {
            received.push_back(v);
            if (closeAfter > 0 && static_cast<int>(received.size()) >= closeAfter) break;
            int action = static_cast<int>(v[0]);
            std::fill(reply.begin(), reply.end(), 0.0);
            if (action == 10) {
                for (int k = 0; k < n; k++) reply[static_cast<size_t>(k)] = 100.0 * v[static_cast<size_t>(1 + k)];
            } else if (action == 12 || action == 13 || action == 15) {
                for (int k = 0; k < n; k++) reply[static_cast<size_t>(k + k * n)] = action == 15 ? 2.0 : 100.0;
            } else if (action == 99) {
                break;
            } else {
                continue;  // 3 and 5 get no reply
            }
            give(reply.data(), 8 * reply.size());
        }
        finish();
    }
    void finish() {
        if (fd >= 0) close(fd);
    }
};

#endif
