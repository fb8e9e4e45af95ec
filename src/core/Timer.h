#ifndef Timer_h
#define Timer_h

class TVL_Stream;

// Marks points of a run on the error stream with the UTC time of day. It measures nothing:
// start and stop each print hour, minute and the milliseconds within the second (no seconds,
// no leading zeros), and the reader compares the two lines.
class Timer {
  public:
    Timer();
    virtual ~Timer();

    void start();
    void stop();
    virtual void Print(TVL_Stream &s, int flag = 0);

    // Writes label, then "hr:min:millisec" of the UTC clock reading (seconds since the epoch and
    // nanoseconds within the second), then "\n".
    static void printClock(TVL_Stream &s, const char *label, long long epochSeconds, long nanoseconds);
};

TVL_Stream &operator<<(TVL_Stream &s, Timer &timer);

#endif
