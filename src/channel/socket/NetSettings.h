#ifndef NetSettings_h
#define NetSettings_h

#include <netinet/in.h>

#include <string>
#include <vector>

// The network settings of the process, read from the environment once (the first time any
// socket or HTTP request asks):
//   TREMVALE_NET_TIMEOUT  seconds a connect, accept or whole transfer may take, however slowly
//                         its bytes arrive (default 300, 0 = wait for ever, for lab tests that
//                         pause); an HTTP request (connect and reply together) at most 30 s.
//   TREMVALE_LISTEN       the IPv4 address server sockets bind (default 127.0.0.1).
//   TREMVALE_PEERS        comma- or blank-separated IPv4 addresses a server accepts
//                         (default 127.0.0.1).
//   TREMVALE_RECORD_HOST  host[:port] of the ground-motion record database (no default).
class NetSettings {
  public:
    static const NetSettings &get();
    // Reads the environment again; for tests that change it.
    static void reload();

    int getTimeout() const { return timeout; }          // seconds, 0 = none
    int getHttpTimeout() const;                          // seconds, never 0
    const in_addr &getListenAddress() const { return listenAddress; }
    bool isPeerAllowed(const in_addr &peer) const;
    // Host and port of the record database; false when no record host is set.
    bool getRecordHost(std::string &host, int &port) const;

  private:
    NetSettings();

    int timeout;
    in_addr listenAddress;
    std::vector<in_addr> peers;
    std::string recordHost;
    int recordPort;
};

#endif
