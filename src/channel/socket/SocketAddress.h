#ifndef SocketAddress_h
#define SocketAddress_h

#include <netinet/in.h>

#include "channel/ChannelAddress.h"

// An IPv4 socket address (kind 1): host address and port, both kept in network byte order.
class SocketAddress : public ChannelAddress {
  public:
    SocketAddress();
    SocketAddress(const char *inetAddr, unsigned int port);  // dotted IPv4; invalid gives 0.0.0.0
    explicit SocketAddress(const sockaddr_in &address);

    int getType() const override { return 1; }
    const sockaddr_in &getAddress() const { return address; }
    bool sameAs(const sockaddr_in &other) const;
    // "a.b.c.d:port" into a buffer of at least 24 bytes
    static void format(const sockaddr_in &address, char *text, int size);

  private:
    sockaddr_in address;
};

#endif
