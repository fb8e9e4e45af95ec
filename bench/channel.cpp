// Socket channels: round trips of 10^2, 10^4 and 10^6 doubles through TCP_Socket to a loopback
// echo thread, against raw send/recv of the same bytes to the same kind of echo in the same run;
// a UDP_Socket round trip of 10^4 doubles; and a genericClient's Newton-iteration exchange with
// the no-delay option off and on. Bytes/s counts both directions.
//
// The separate raw and TCP_Socket benchmarks run one after the other with the threads wherever
// the scheduler puts them, so on a shared machine their ratio drifts by +-15 % from run to run.
// BM_TcpPairedRoundTrip is the comparison to read: batches of both interleaved on two pinned
// CPUs (TREMVALE_BENCH_CPUS="client,echo" to choose them), the ratio taken batch by batch.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "channel/socket/TCP_Socket.h"
#include "channel/socket/UDP_Socket.h"
#include "core/Vector.h"

namespace {
int listenLoopback(int type, int *port) {
    int fd = socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    *port = ntohs(a.sin_port);
    if (type == SOCK_STREAM)
        listen(fd, 1);
    return fd;
}

bool recvAll(int fd, char *p, size_t n) {
    while (n > 0) {
        ssize_t got = recv(fd, p, n, 0);
        if (got <= 0)
            return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

bool sendAll(int fd, const char *p, size_t n) {
    while (n > 0) {
        ssize_t sent = send(fd, p, n, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        p += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

// Pins the calling thread to cpu (when cpu >= 0).
void pinTo(int cpu) {
    if (cpu < 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}

// Accepts one connection and echoes messages of n bytes until the client closes, on the given
// processor when one is given (cpu >= 0).
std::thread tcpEcho(int listener, size_t n, int cpu = -1) {
    return std::thread([listener, n, cpu] {
        pinTo(cpu);
        int fd = accept(listener, nullptr, nullptr);
        close(listener);
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        std::vector<char> buffer(n);
        while (recvAll(fd, buffer.data(), n) && sendAll(fd, buffer.data(), n)) {
        }
        close(fd);
    });
}

void BM_RawTcpRoundTrip(benchmark::State &state) {
    size_t n = 8 * static_cast<size_t>(state.range(0));
    int port = 0;
    std::thread echo = tcpEcho(listenLoopback(SOCK_STREAM, &port), n);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    std::vector<char> out(n, 1), in(n);
    for (auto _ : state) {
        if (!sendAll(fd, out.data(), n) || !recvAll(fd, in.data(), n))
            state.SkipWithError("raw transfer failed");
    }
    close(fd);
    echo.join();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(2 * n));
}

void BM_TCP_SocketRoundTrip(benchmark::State &state) {
    int size = static_cast<int>(state.range(0));
    size_t n = 8 * static_cast<size_t>(size);
    int port = 0;
    std::thread echo = tcpEcho(listenLoopback(SOCK_STREAM, &port), n);
    {
        TCP_Socket client(static_cast<unsigned>(port), "127.0.0.1", false, 1);
        client.setUpConnection();
        Vector out(size), in(size);
        out.Zero();
        for (auto _ : state) {
            if (client.sendVector(0, 0, out) != 0 || client.recvVector(0, 0, in) != 0)
                state.SkipWithError("socket transfer failed");
        }
    }
    echo.join();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(2 * n));
}

// The two CPUs of the paired measurement: TREMVALE_BENCH_CPUS="client,echo", or else the last
// two this process may run on (the client and both echo threads then keep one layout).
// The process's own CPU set, read once before any thread is pinned.
const cpu_set_t &processCpus() {
    static cpu_set_t set = [] {
        cpu_set_t s;
        CPU_ZERO(&s);
        sched_getaffinity(0, sizeof(s), &s);
        return s;
    }();
    return set;
}

void benchCpus(int *client, int *echo) {
    *client = *echo = -1;
    if (const char *env = std::getenv("TREMVALE_BENCH_CPUS")) {
        if (std::sscanf(env, "%d,%d", client, echo) != 2)
            *client = *echo = -1;
        return;
    }
    const cpu_set_t &set = processCpus();
    for (int c = CPU_SETSIZE - 1; c >= 0 && *client < 0; c--)
        if (CPU_ISSET(c, &set)) {
            if (*echo < 0)
                *echo = c;
            else
                *client = c;
        }
    if (*client < 0)
        *echo = -1;
}

// Gives the calling thread the process's CPU set back.
void unpin() { pthread_setaffinity_np(pthread_self(), sizeof(cpu_set_t), &processCpus()); }

// TCP_Socket against raw send/recv in one run, interleaved: each benchmark iteration is a batch
// of round trips over a raw connection and a batch over a TCP_Socket, in alternating order, each
// to its own echo thread; the client and the echo threads are pinned to the same two CPUs for
// both. Reported: the fastest batch of each (µs per round trip, MB/s both ways), the ratio of
// the two, and the median of the batch-by-batch ratios.
void BM_TcpPairedRoundTrip(benchmark::State &state) {
    int size = static_cast<int>(state.range(0));
    size_t n = 8 * static_cast<size_t>(size);
    const int batch = size <= 100 ? 64 : size <= 10000 ? 16 : 1;
    int clientCpu = -1, echoCpu = -1;
    benchCpus(&clientCpu, &echoCpu);
    processCpus();
    pinTo(clientCpu);
    int rawPort = 0, socketPort = 0;
    std::thread rawEcho = tcpEcho(listenLoopback(SOCK_STREAM, &rawPort), n, echoCpu);
    std::thread socketEcho = tcpEcho(listenLoopback(SOCK_STREAM, &socketPort), n, echoCpu);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(rawPort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    std::vector<char> rawOut(n, 0), rawIn(n, 0);
    std::vector<double> rawTimes, socketTimes, ratios;
    {
        TCP_Socket client(static_cast<unsigned>(socketPort), "127.0.0.1", false, 1);
        client.setUpConnection();
        Vector out(size), in(size);
        out.Zero();
        in.Zero();
        using Clock = std::chrono::steady_clock;
        auto rawBatch = [&] {
            Clock::time_point t0 = Clock::now();
            for (int k = 0; k < batch; k++)
                if (!sendAll(fd, rawOut.data(), n) || !recvAll(fd, rawIn.data(), n))
                    return -1.0;
            return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / batch;
        };
        auto socketBatch = [&] {
            Clock::time_point t0 = Clock::now();
            for (int k = 0; k < batch; k++)
                if (client.sendVector(0, 0, out) != 0 || client.recvVector(0, 0, in) != 0)
                    return -1.0;
            return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / batch;
        };
        bool socketFirst = false;
        for (auto _ : state) {
            double s = socketFirst ? socketBatch() : 0.0;
            double r = rawBatch();
            if (!socketFirst)
                s = socketBatch();
            socketFirst = !socketFirst;
            if (r < 0.0 || s < 0.0) {
                state.SkipWithError("transfer failed");
                break;
            }
            rawTimes.push_back(r);
            socketTimes.push_back(s);
            ratios.push_back(s / r);
        }
    }
    close(fd);
    rawEcho.join();
    socketEcho.join();
    unpin();
    if (ratios.empty())
        return;
    double raw = *std::min_element(rawTimes.begin(), rawTimes.end());
    double sock = *std::min_element(socketTimes.begin(), socketTimes.end());
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    state.counters["raw_us"] = raw;
    state.counters["socket_us"] = sock;
    state.counters["raw_MBps"] = 2.0 * static_cast<double>(n) / raw;
    state.counters["socket_MBps"] = 2.0 * static_cast<double>(n) / sock;
    state.counters["ratio_of_min"] = sock / raw;
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["client_cpu"] = clientCpu;
    state.counters["echo_cpu"] = echoCpu;
}

void BM_UDP_SocketRoundTrip(benchmark::State &state) {
    int size = static_cast<int>(state.range(0));
    int port = 0;
    int fd = listenLoopback(SOCK_DGRAM, &port);
    int big = 1 << 22;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &big, sizeof(big));
    std::atomic<bool> stop(false);
    std::thread echo([fd, &stop] {
        timeval tv{0, 200000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        std::vector<char> buffer(65536);
        while (!stop) {
            sockaddr_in from{};
            socklen_t len = sizeof(from);
            ssize_t got = recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr *>(&from), &len);
            if (got > 0)
                sendto(fd, buffer.data(), static_cast<size_t>(got), 0, reinterpret_cast<sockaddr *>(&from), len);
        }
    });
    {
        UDP_Socket client(static_cast<unsigned>(port), "127.0.0.1", false);
        client.setUpConnection();
        Vector out(size), in(size);
        out.Zero();
        for (auto _ : state) {
            if (client.sendVector(0, 0, out) != 0 || client.recvVector(0, 0, in) != 0) {
                state.SkipWithError("datagram transfer failed");
                break;
            }
        }
    }
    stop = true;
    echo.join();
    close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 16 * size);
}
// One Newton iteration of a genericClient's exchange: action 3 (no reply), then 10 and 13
// (one reply each), vectors of dataSize = max(256, 3n+2, n^2) doubles, with the TCP no-delay
// option off and on at both ends. With it off the 10 can wait for the delayed ACK of the 3.
void BM_ClientNewtonIteration(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    int noDelay = static_cast<int>(state.range(1));
    int dataSize = std::max(256, std::max(3 * n + 2, n * n));
    TCP_Socket server(0, false, noDelay);
    int port = server.getPort();
    std::atomic<bool> stop(false);
    std::thread serving([&] {
        if (server.setUpConnection() != 0) return;
        Vector in(dataSize), reply(dataSize);
        reply.Zero();
        while (server.recvVector(0, 0, in) == 0) {
            int action = static_cast<int>(in(0));
            if (action == 99) break;
            if (action == 10 || action == 13) server.sendVector(0, 0, reply);
        }
    });
    std::unique_ptr<TCP_Socket> client;
    for (int attempt = 0; attempt < 200; attempt++) {
        client.reset(new TCP_Socket(static_cast<unsigned>(port), "127.0.0.1", false, noDelay));
        if (client->setUpConnection() == 0) break;
        client.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!client) {
        state.SkipWithError("no connection");
        serving.join();
        return;
    }
    Vector out(dataSize), in(dataSize);
    out.Zero();
    for (auto _ : state) {
        out(0) = 3;
        client->sendVector(0, 0, out);
        out(0) = 10;
        client->sendVector(0, 0, out);
        client->recvVector(0, 0, in);
        out(0) = 13;
        client->sendVector(0, 0, out);
        client->recvVector(0, 0, in);
    }
    out(0) = 99;
    client->sendVector(0, 0, out);
    serving.join();
    state.counters["dataSize"] = dataSize;
}
}  // namespace

BENCHMARK(BM_ClientNewtonIteration)->Args({6, 0})->Args({6, 1})->Args({90, 0})->Args({90, 1})
    ->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawTcpRoundTrip)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TCP_SocketRoundTrip)->Arg(100)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TcpPairedRoundTrip)->Arg(100)->Iterations(400)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TcpPairedRoundTrip)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TcpPairedRoundTrip)->Arg(1000000)->Iterations(60)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UDP_SocketRoundTrip)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
