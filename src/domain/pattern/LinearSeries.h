/*
 * Defines a time series that grows in proportion to time, with the slope as its only data.
 */
#ifndef LinearSeries_h
#define LinearSeries_h

#include "domain/pattern/TimeSeries.h"

// f(t) = c t for every t (no window: a negative time gives a negative factor).
class LinearSeries : public TimeSeries {
  public:
    explicit LinearSeries(int tag = 0, double cFactor = 1.0);

    void Print(TVL_Stream &s, int flag = 0) override;
    TimeSeries *getCopy() override;
    double getFactor(double pseudoTime) override { return cFactor * pseudoTime; }
    // The start time drops out, since c(t + dt) - ct = c dt: a slope of 2 and an increment of 0.5
    // give 1 at any time.
    double getFactorIncrement(double, double increment) override { return cFactor * increment; }
    double getDuration() override { return 0.0; }
    // This is the value at time 1; the function itself has no upper bound.
    double getPeakFactor() override { return cFactor; }
    double getTimeIncrement(double) override { return 1.0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double cFactor;
};

#endif
