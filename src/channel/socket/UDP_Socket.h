#ifndef UDP_Socket_h
#define UDP_Socket_h

#include <netinet/in.h>

#include <cstddef>

#include "channel/socket/RawByteChannel.h"

class TransferDeadline;

// A channel to one other process over UDP (client form). The set-up sends one byte "a" to the
// server and takes the sender of the one-byte answer as the peer; from then on datagrams from
// anyone else are dropped. Transfers carry the objects' raw host-order storage cut into
// datagrams of at most 9126 bytes: 16000 bytes go as 9126 + 6874, nothing goes for 0 bytes.
// Each datagram received must have the size the receiver expects; a wrong size, an error or a
// transfer not done within the network timeout (all its datagrams together) fails it with -1.
class UDP_Socket : public RawByteChannel {
  public:
    static const int maxDatagram = 9126;

    UDP_Socket(unsigned int port, const char *inetAddr, bool checkEndianness);
    ~UDP_Socket() override;
    UDP_Socket(const UDP_Socket &) = delete;
    UDP_Socket &operator=(const UDP_Socket &) = delete;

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

    int getPort() const { return myPort; }

  private:
    int checkAddress(const ChannelAddress *theAddress, const char *op) const;
    int checkTransferAddress(const ChannelAddress *theAddress, const char *op) const override {
        return checkAddress(theAddress, op);
    }
    int sendBytes(const void *data, size_t n, const char *op) override;
    int recvBytes(void *data, size_t n, const char *op) override;
    int recvDatagram(void *data, size_t n, const char *op, const TransferDeadline &deadline);

    int sockfd;
    sockaddr_in myAddr;
    sockaddr_in otherAddr;
    int addrLength;
    int myPort;
    int connectType;
    bool checkEndianness;
    bool bound;
    bool connected;
};

#endif
