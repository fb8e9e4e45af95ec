#ifndef TrapezoidalTimeSeriesIntegrator_h
#define TrapezoidalTimeSeriesIntegrator_h

#include "domain/pattern/TimeSeriesIntegrator.h"

// Trapezoidal rule at step dt over n = int(duration/dt + 1) samples:
//   v_0 = f(0) dt / 2                       (a trapezoid rising from 0 to f(0) over one step)
//   v_i = v_{i-1} + dt (f(t_i) + f(t_{i-1})) / 2,   t_i = t_{i-1} + dt
// returned as a PathSeries of step dt and factor 1 (so it answers 0 from (n-1) dt on).
class TrapezoidalTimeSeriesIntegrator : public TimeSeriesIntegrator {
  public:
    TrapezoidalTimeSeriesIntegrator();

    TimeSeries *integrate(TimeSeries *theSeries, double delta) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
};

#endif
