#ifndef ChannelAddress_h
#define ChannelAddress_h

// Where a channel operation should go or where a received datum came from. Kind 1 is a socket
// address; every caller in the program passes none and talks to the channel's one far end.
class ChannelAddress {
  public:
    virtual ~ChannelAddress() = default;
    virtual int getType() const = 0;
};

#endif
