#ifndef RawByteChannel_h
#define RawByteChannel_h

#include <cstddef>

#include "channel/Channel.h"

// A channel whose ID, Vector and Matrix transfers are the objects' raw host-order storage with no
// framing (an ID of n is 4n bytes, a Vector of n 8n bytes, a Matrix its storage column by column;
// nothing travels for an empty object). The socket classes give the address check and the byte
// transfer; the typed transfers are the same for all of them.
class RawByteChannel : public Channel {
  public:
    int sendMatrix(int dbTag, int commitTag, const Matrix &theMatrix, ChannelAddress *theAddress = nullptr) override;
    int recvMatrix(int dbTag, int commitTag, Matrix &theMatrix, ChannelAddress *theAddress = nullptr) override;
    int sendVector(int dbTag, int commitTag, const Vector &theVector, ChannelAddress *theAddress = nullptr) override;
    int recvVector(int dbTag, int commitTag, Vector &theVector, ChannelAddress *theAddress = nullptr) override;
    int sendID(int dbTag, int commitTag, const ID &theID, ChannelAddress *theAddress = nullptr) override;
    int recvID(int dbTag, int commitTag, ID &theID, ChannelAddress *theAddress = nullptr) override;

  protected:
    // 0 when the transfer may go to (or come from) theAddress; otherwise the message is written
    // and the result is negative. op names the transfer in messages.
    virtual int checkTransferAddress(const ChannelAddress *theAddress, const char *op) const = 0;
    virtual int sendBytes(const void *data, size_t n, const char *op) = 0;
    virtual int recvBytes(void *data, size_t n, const char *op) = 0;
};

#endif
