/*
 * Keeps everything sent in one string and hands it back from a read position that each successful
 * receive moves forward. Typed transfers end in put and take, while object transfers pass the
 * channel to the object's own sendSelf or recvSelf, which call back into the typed ones. Commit
 * and database tags are ignored, so a receiver has to ask for the same kinds and sizes in the
 * order they were sent. Reading removes nothing, so a test can still copy, alter or compare the
 * bytes.
 */
#ifndef ByteChannel_h
#define ByteChannel_h

#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/Vector.h"

// A channel to memory in the byte layout of a socket: raw host-order values, no tags, no
// sizes, no framing. Receives take the next bytes in order and fail when too few remain.
class ByteChannel : public Channel {
  public:
    std::string bytes;
    size_t readPosition = 0;

    char *getAddressText() override { return nullptr; }
    int setUpConnection() override { return 0; }
    int setNextAddress(const ChannelAddress &) override { return 0; }
    ChannelAddress *getLastSendersAddress() override { return nullptr; }

    int sendObj(int commitTag, MovableObject &theObject, ChannelAddress * = nullptr) override {
        return theObject.sendSelf(commitTag, *this);
    }
    int recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &theBroker, ChannelAddress * = nullptr) override {
        return theObject.recvSelf(commitTag, *this, theBroker);
    }
    int sendMsg(int, int, const Message &m, ChannelAddress * = nullptr) override { return put(m.getData(), m.getSize()); }
    int recvMsg(int, int, Message &m, ChannelAddress * = nullptr) override {
        // The bytes go into the message's existing buffer, so its size must be set before the
        // call.
        return take(const_cast<char *>(m.getData()), m.getSize());
    }
    // Without framing there is no length to read, so this form fails at once.
    int recvMsgUnknownSize(int, int, Message &, ChannelAddress * = nullptr) override { return -1; }
    // a Matrix travels as its storage, column by column
    int sendMatrix(int, int, const Matrix &m, ChannelAddress * = nullptr) override {
        int n = m.noRows() * m.noCols();
        // An empty matrix has no element (0, 0) to take the address of, so it returns before that.
        return n == 0 ? 0 : put(reinterpret_cast<const char *>(&m(0, 0)), 8 * n);
    }
    int recvMatrix(int, int, Matrix &m, ChannelAddress * = nullptr) override {
        int n = m.noRows() * m.noCols();
        return n == 0 ? 0 : take(reinterpret_cast<char *>(&m(0, 0)), 8 * n);
    }
    int sendVector(int, int, const Vector &v, ChannelAddress * = nullptr) override {
        return v.Size() == 0 ? 0 : put(reinterpret_cast<const char *>(&v(0)), 8 * v.Size());
    }
    int recvVector(int, int, Vector &v, ChannelAddress * = nullptr) override {
        return v.Size() == 0 ? 0 : take(reinterpret_cast<char *>(&v(0)), 8 * v.Size());
    }
    int sendID(int, int, const ID &id, ChannelAddress * = nullptr) override {
        return id.Size() == 0 ? 0 : put(reinterpret_cast<const char *>(&id(0)), 4 * id.Size());
    }
    int recvID(int, int, ID &id, ChannelAddress * = nullptr) override {
        return id.Size() == 0 ? 0 : take(reinterpret_cast<char *>(&id(0)), 4 * id.Size());
    }

  private:
    int put(const char *data, int n) {
        bytes.append(data, static_cast<size_t>(n));
        return 0;
    }
    int take(char *data, int n) {
        // All or nothing: on a shortfall neither the target nor the position changes. The unsigned
        // subtraction needs readPosition to stay within the string, which holds as long as only
        // this method moves it.
        if (n < 0 || bytes.size() - readPosition < static_cast<size_t>(n))
            return -1;
        memcpy(data, bytes.data() + readPosition, static_cast<size_t>(n));
        readPosition += static_cast<size_t>(n);
        return 0;
    }
};

#endif
