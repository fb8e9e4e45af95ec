#ifndef PathTimeSeries_h
#define PathTimeSeries_h

#include "domain/pattern/TimeSeries.h"

class Vector;

// Values v_i at listed times t_i (ascending), linearly interpolated and scaled by c:
//   f(t) = c (v_i + (v_{i+1} - v_i) (t - t_i) / (t_{i+1} - t_i))   for t_i <= t <= t_{i+1}
// and 0 before the first and after the last time (the last time itself gives the last value).
// The search walks from the interval of the previous look-up, so the increasing times of an
// analysis cost one step per look-up; a jump of more than a few intervals in ascending times
// finishes by bisection (the same interval the walk would reach).
class PathTimeSeries : public TimeSeries {
  public:
    PathTimeSeries(int tag, const Vector &values, const Vector &times, double cFactor = 1.0);
    // Values from one file, times from another.
    PathTimeSeries(int tag, const char *valuesFileName, const char *timesFileName, double cFactor = 1.0);
    // (time, value) pairs from one file.
    PathTimeSeries(int tag, const char *fileName, double cFactor = 1.0);
    PathTimeSeries();
    ~PathTimeSeries() override;
    PathTimeSeries(const PathTimeSeries &) = delete;
    PathTimeSeries &operator=(const PathTimeSeries &) = delete;

    void Print(TVL_Stream &s, int flag = 0) override;
    TimeSeries *getCopy() override;
    double getFactor(double pseudoTime) override;
    double getDuration() override;
    double getPeakFactor() override;
    double getTimeIncrement(double) override { return 1.0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    int getNumPoints() const;
    // True when the data could not be obtained as given (missing file, unequal counts, an odd
    // number of entries in a pair file, no values).
    bool hasReadProblem() const { return readProblem; }

  private:
    static const int walkLimit = 16;
    void checkAscending();

    Vector *path;
    Vector *time;
    int currentIndex;
    double cFactor;
    int pathDbTag, timeDbTag;
    int storedCommitTag;
    int lastSendChannel;  // serial number of the channel last sent to; 0 before any send
    bool readProblem;
    bool ascending;  // times non-decreasing: far jumps may bisect
};

#endif
