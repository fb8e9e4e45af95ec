#ifndef TransferDeadline_h
#define TransferDeadline_h

#include <chrono>

// The end of the time one whole transfer may take (a message, a reply, a handshake), however its
// bytes arrive: a peer that trickles a byte now and then is cut off at the deadline, where a
// timeout on each receive would wait on as long as every byte comes in time. A limit of 0
// seconds is no deadline (wait for ever).
class TransferDeadline {
  public:
    explicit TransferDeadline(int seconds);

    // Waits until fd is ready for `events` (POLLIN, POLLOUT) or the deadline passes; true when
    // ready (or in error, which the following receive or send reports), false at the deadline.
    bool waitFor(int fd, short events) const;
    // Milliseconds left (0 when passed), -1 without a deadline.
    int millisecondsLeft() const;

  private:
    bool bounded;
    std::chrono::steady_clock::time_point end;
};

#endif
