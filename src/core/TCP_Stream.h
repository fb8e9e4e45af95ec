#ifndef TCP_Stream_h
#define TCP_Stream_h

#include <string>

#include "core/TVL_Stream.h"
#include "core/Vector.h"

class TCP_Socket;

// Sends a recorder's records, as they are made, to a program listening on a TCP port. Every
// message is 1 + m doubles with m the current record size: [m, values...] for a record, a
// message whose first value differs from m announces a new size (sent in the old length) or,
// with -1, the end of the stream. The first message of a connection is the one double [m].
// Everything that is not a whole record is ignored. A send that fails (the listener is gone) is
// reported once, naming the destination "host:port", which is kept among the lost output
// (LostOutput) as a file whose write failed is; the connection is then dropped and later records
// are discarded.
class TCP_Stream : public TVL_Stream {
  public:
    TCP_Stream(unsigned int port, const char *inetAddress, int checkEndianness = 0);
    ~TCP_Stream() override;
    TCP_Stream(const TCP_Stream &) = delete;
    TCP_Stream &operator=(const TCP_Stream &) = delete;

    bool isConnected() const { return theChannel != nullptr; }

    int tag(const char *, const char *) override { return 0; }
    int tag(const char *) override { return 0; }
    int endTag() override { return 0; }
    int attr(const char *, const char *) override { return 0; }
    int attr(const char *, double) override { return 0; }
    int attr(const char *, int) override { return 0; }
    using TVL_Stream::write;
    int write(const Vector &record) override;

    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    void dropChannel();
    // Reports the failed send `what`, keeps the destination as lost output and drops the channel.
    void sendFailed(const char *what);

    int recordSize;
    Vector message;
    TCP_Socket *theChannel;
    std::string destination;  // "host:port"
};

#endif
