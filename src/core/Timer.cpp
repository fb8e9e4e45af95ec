/*
 * Reads the real-time clock and prints one labelled line per call. A Timer keeps no state, so
 * start and stop need no pairing or order.
 */
#include "core/Timer.h"

#include <ctime>

#include "core/StandardStream.h"

namespace {

void printNow(const char *label) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    Timer::printClock(errorStream, label, static_cast<long long>(now.tv_sec), now.tv_nsec);
}

}  // namespace

Timer::Timer() = default;

Timer::~Timer() = default;

void Timer::start() { printNow("Timer::start (hr:min:millisec): "); }

void Timer::stop() { printNow("Timer::stop (hr:min:millisec): "); }

void Timer::Print(TVL_Stream &, int) {}

void Timer::printClock(TVL_Stream &s, const char *label, long long epochSeconds, long nanoseconds) {
    time_t t = static_cast<time_t>(epochSeconds);
    tm utc{};
    gmtime_r(&t, &utc);
    // The cast is needed because TVL_Stream deletes insertion of long. 3661 s and 45999999 ns
    // print as 1:1:45, the division cutting off the rest.
    s << label << utc.tm_hour << ":" << utc.tm_min << ":" << static_cast<int>(nanoseconds / 1000000) << "\n";
}

TVL_Stream &operator<<(TVL_Stream &s, Timer &timer) {
    timer.Print(s, 0);
    return s;
}
