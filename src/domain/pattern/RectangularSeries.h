/*
 * Describes a constant load factor over a time window, held as three plain numbers that getCopy
 * passes on to a new object.
 */
#ifndef RectangularSeries_h
#define RectangularSeries_h

#include "domain/pattern/TimeSeries.h"

// f(t) = c for tStart <= t <= tFinish (both ends included), 0 elsewhere.
class RectangularSeries : public TimeSeries {
  public:
    RectangularSeries(int tag, double tStart, double tFinish, double cFactor = 1.0);

    void Print(TVL_Stream &s, int flag = 0) override;
    TimeSeries *getCopy() override;
    double getFactor(double pseudoTime) override;
    // The length of the window, not its end time: 2 to 5 gives 3.
    double getDuration() override { return tFinish - tStart; }
    double getPeakFactor() override { return cFactor; }
    double getTimeIncrement(double) override { return tFinish - tStart; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double tStart, tFinish, cFactor;
};

#endif
