#ifndef TrapezoidalModulatingFunction_h
#define TrapezoidalModulatingFunction_h

#include "reliability/process/ModulatingFunction.h"

// Trapezoid: rises linearly from 0 at t1 to the amplitude at t2, holds it to t3 and falls
// linearly to 0 at t4.
class TrapezoidalModulatingFunction : public ModulatingFunction {
  public:
    TrapezoidalModulatingFunction(int tag, Filter *filter, double t1, double t2, double t3,
                                  double t4, double amplitude);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override { return amplitude; }
    Filter *getFilter() override { return theFilter; }

  private:
    Filter *theFilter;
    double t1, t2, t3, t4, amplitude;
};

#endif
