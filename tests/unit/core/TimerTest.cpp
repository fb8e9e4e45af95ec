/*
 * Checks that a clock line prints hour, minute and milliseconds without zero padding, and that
 * starting and stopping a timer each write such a line to stderr.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

#include "RecordingStream.h"
#include "core/Timer.h"

TEST(Timer, PrintsHourMinuteAndMillisecondsWithoutLeadingZeros) {
    tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    // timegm reads the fields as UTC, so hour 14 is expected back whatever the local time zone is.
    long long epoch = static_cast<long long>(timegm(&t));
    RecordingStream s;
    Timer::printClock(s, "Timer::start (hr:min:millisec): ", epoch, 42000000L);
    EXPECT_EQ(s.text, "Timer::start (hr:min:millisec): 14:5:42\n");
    RecordingStream midnight;
    // Taking off 14:05:09 gives 00:00:00 UTC. The nanoseconds are cut, not rounded: 999999999
    // gives 999, never 1000.
    Timer::printClock(midnight, "x ", epoch - 14 * 3600 - 5 * 60 - 9, 999999999L);
    EXPECT_EQ(midnight.text, "x 0:0:999\n");
}

TEST(Timer, StartAndStopWriteTheirLinesToTheErrorStream) {
    Timer timer;
    testing::internal::CaptureStderr();
    timer.stop();  // without a start: written all the same
    timer.start();
    std::string out = testing::internal::GetCapturedStderr();
    std::regex line("Timer::stop \\(hr:min:millisec\\): ([0-9]|1[0-9]|2[0-3]):[0-5]?[0-9]:[0-9]{1,3}\n"
                    "Timer::start \\(hr:min:millisec\\): ([0-9]|1[0-9]|2[0-3]):[0-5]?[0-9]:[0-9]{1,3}\n");
    EXPECT_TRUE(std::regex_match(out, line)) << out;
    RecordingStream s;
    s << timer;  // Print writes nothing
    EXPECT_EQ(s.text, "");
}
