#ifndef TrigSeries_h
#define TrigSeries_h

#include "domain/pattern/TimeSeries.h"

// Inside the window tStart <= t <= tFinish:
//   f(t) = c sin(2 pi (t - tStart) / T + phi) + zeroShift,  phi = shift - (T / 2 pi) asin(zeroShift / c)
// and 0 outside. (The phase term mixes a time with an angle; stored results rely on it as it is.)
class TrigSeries : public TimeSeries {
  public:
    TrigSeries(int tag, double tStart, double tFinish, double period, double shift = 0.0, double cFactor = 1.0,
               double zeroShift = 0.0);
    TrigSeries();

    void Print(TVL_Stream &s, int flag = 0) override;
    TimeSeries *getCopy() override;
    double getFactor(double pseudoTime) override;
    double getDuration() override { return tFinish - tStart; }
    double getPeakFactor() override { return cFactor; }
    double getTimeIncrement(double) override { return tFinish - tStart; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double tStart, tFinish, period, shift, cFactor, zeroShift;
};

#endif
