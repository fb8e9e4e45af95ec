#ifndef TriangleSeries_h
#define TriangleSeries_h

#include "domain/pattern/TimeSeries.h"

// Triangular wave of amplitude c and period T inside tStart <= t <= tFinish, 0 outside:
// with slope s = c / (T/4), phi = shift - zeroShift / s, x = frac((t + phi - tStart) / T),
//   f = s x T              for x < 1/4
//   f = c - s (x - 1/4) T  for x < 3/4
//   f = -c + s (x - 3/4) T otherwise,
// plus zeroShift. With shift 0 the factor at tStart is 0 for |zeroShift| < |c|.
class TriangleSeries : public TimeSeries {
  public:
    TriangleSeries(int tag, double tStart, double tFinish, double period, double shift = 0.0,
                   double cFactor = 1.0, double zeroShift = 0.0);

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
