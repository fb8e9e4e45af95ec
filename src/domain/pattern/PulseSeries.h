#ifndef PulseSeries_h
#define PulseSeries_h

#include "domain/pattern/TimeSeries.h"

// Rectangular pulse train inside tStart <= t <= tFinish, 0 outside:
//   f = c when frac((t + shift - tStart) / T) < pulseWidth, else 0
// (pulseWidth is a fraction of the period T).
class PulseSeries : public TimeSeries {
  public:
    PulseSeries(int tag, double tStart, double tFinish, double period, double pulseWidth = 0.5,
                double shift = 0.0, double cFactor = 1.0);

    void Print(TVL_Stream &s, int flag = 0) override;
    TimeSeries *getCopy() override;
    double getFactor(double pseudoTime) override;
    double getDuration() override { return tFinish - tStart; }
    double getPeakFactor() override { return cFactor; }
    double getTimeIncrement(double) override { return tFinish - tStart; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    double tStart, tFinish, period, pulseWidth, shift, cFactor;
};

#endif
