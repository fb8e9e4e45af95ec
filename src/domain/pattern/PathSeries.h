#ifndef PathSeries_h
#define PathSeries_h

#include "domain/pattern/TimeSeries.h"

class Vector;

// Values v_i at the times i dt (i = 0 .. n-1), linearly interpolated and scaled by c:
//   k = floor(t / dt),  f(t) = c (v_k + (v_{k+1} - v_k) (t/dt - k))   for 0 <= t < (n-1) dt
// and 0 elsewhere: the factor is 0 from (n-1) dt on, the time of the last value included
// (stored results rely on this). One division and a floor per look-up, whatever n.
class PathSeries : public TimeSeries {
  public:
    PathSeries(int tag, const Vector &values, double constTimeIncr = 1.0, double cFactor = 1.0);
    // Values read from a text file: numbers separated by any white space; the first item that
    // is not a number ends the list.
    PathSeries(int tag, const char *fileName, double constTimeIncr = 1.0, double cFactor = 1.0);
    PathSeries();
    ~PathSeries() override;
    PathSeries(const PathSeries &) = delete;
    PathSeries &operator=(const PathSeries &) = delete;

    void Print(TVL_Stream &s, int flag = 0) override;
    TimeSeries *getCopy() override;
    double getFactor(double pseudoTime) override;
    double getDuration() override;
    double getPeakFactor() override;
    double getTimeIncrement(double) override { return constTimeIncr; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // Number of values held (0 when none could be obtained).
    int getNumPoints() const;
    // True when the values could not all be obtained as given (missing or unreadable file,
    // a file or list without values); the series then answers from what it holds.
    bool hasReadProblem() const { return readProblem; }

  private:
    Vector *path;
    double constTimeIncr;
    double cFactor;
    int pathDbTag;
    int storedCommitTag;
    int lastChannel;  // serial number of the channel last sent to; 0 before any send
    bool readProblem;
};

#endif
