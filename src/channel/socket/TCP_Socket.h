#ifndef TCP_Socket_h
#define TCP_Socket_h

#include <netinet/in.h>

#include <cstddef>

#include "channel/socket/RawByteChannel.h"

// A channel to one other process over a TCP connection. The bytes on the wire are the objects'
// raw host-order storage with no framing: an ID of n sends 4n bytes, a Vector of n 8n bytes, a
// Matrix its storage column by column, so both ends must agree on the sequence of transfers.
// The server form binds TREMVALE_LISTEN at the given port (0 = a free one), accepts one
// connection from an allowed peer and serves only it; the client form connects to a dotted
// IPv4 address. Every connect, accept and transfer (each message whole, however its bytes
// arrive) is bounded by the network timeout; a closed connection, an error or a timeout fails
// the transfer with -1, after which every transfer fails at once.
class TCP_Socket : public RawByteChannel {
  public:
    TCP_Socket(unsigned int port, bool checkEndianness, int noDelay);                        // server
    TCP_Socket(unsigned int port, const char *inetAddr, bool checkEndianness, int noDelay);  // client
    ~TCP_Socket() override;
    TCP_Socket(const TCP_Socket &) = delete;
    TCP_Socket &operator=(const TCP_Socket &) = delete;

    char *getAddressText() override;
    int setUpConnection() override;
    int setNextAddress(const ChannelAddress &theAddress) override;
    ChannelAddress *getLastSendersAddress() override { return nullptr; }

    int sendObj(int commitTag, MovableObject &theObject, ChannelAddress *theAddress = nullptr) override;
    int recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &theBroker,
                ChannelAddress *theAddress = nullptr) override;
    int sendMsg(int dbTag, int commitTag, const Message &theMessage, ChannelAddress *theAddress = nullptr) override;
    int recvMsg(int dbTag, int commitTag, Message &theMessage, ChannelAddress *theAddress = nullptr) override;
    int recvMsgUnknownSize(int dbTag, int commitTag, Message &theMessage,
                           ChannelAddress *theAddress = nullptr) override;

    int getPort() const { return myPort; }  // the local port, the chosen one after binding port 0

  private:
    int checkAddress(const ChannelAddress *theAddress, const char *op, bool objectForm = false) const;
    int checkTransferAddress(const ChannelAddress *theAddress, const char *op) const override {
        return checkAddress(theAddress, op);
    }
    int sendBytes(const void *data, size_t n, const char *op) override;
    int recvBytes(void *data, size_t n, const char *op) override;
    int transferFailed(const char *op, const char *what);
    int finishConnection();
    void readLocalAddress();

    int sockfd;
    sockaddr_in myAddr;
    sockaddr_in otherAddr;
    int addrLength;
    int myPort;
    int connectType;  // 0 server, 1 client
    bool checkEndianness;
    int noDelay;
    bool bound;
    bool connected;
    bool failed;  // a transfer has failed: the stream is out of step, every later one fails
};

#endif
