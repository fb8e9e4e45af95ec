/*
 * Turns a time limit into a fixed end on the steady clock when the object is built, so each wait
 * spends what earlier waits on the same object left over.
 */
#include "channel/socket/TransferDeadline.h"

#include <poll.h>

#include <cerrno>
#include <limits>

TransferDeadline::TransferDeadline(int seconds)
    : bounded(seconds > 0), end(std::chrono::steady_clock::now() + std::chrono::seconds(seconds > 0 ? seconds : 0)) {}

int TransferDeadline::millisecondsLeft() const {
    if (!bounded)
        return -1;
    // The cast drops fractions, so a remainder under 1 ms counts as passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return 0;
    // a wait of more than 24 days is taken in turns
    return left.count() < std::numeric_limits<int>::max() ? static_cast<int>(left.count())
                                                          : std::numeric_limits<int>::max();
}

bool TransferDeadline::waitFor(int fd, short events) const {
    while (true) {
        const int wait = millisecondsLeft();
        pollfd pfd{fd, events, 0};
        const int ready = poll(&pfd, 1, wait);
        if (ready > 0)
            return true;
        if (ready == 0 && millisecondsLeft() == 0)
            return false;
        // A signal only restarts the wait, with the time left computed afresh.
        if (ready < 0 && errno != EINTR)
            return true;
    }
}
