#ifndef NewStandardLinearOscillatorAccelerationFilter_h
#define NewStandardLinearOscillatorAccelerationFilter_h

#include "reliability/process/Filter.h"

// Acceleration response of a damped oscillator to a rectangular pulse of duration delta:
// with k = zeta wn / wd and B(t) = (k sin(wd t) - cos(wd t)) exp(-zeta wn t),
// h(t) = (B(t + delta) - B(t)) / delta; t in [-1e-7, 0) is taken as 0.
class NewStandardLinearOscillatorAccelerationFilter : public Filter {
  public:
    NewStandardLinearOscillatorAccelerationFilter(int tag, double period, double damping,
                                                  double pulseDuration);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    double getTimeOfMaxAmplitude() override;

  private:
    double wn = 0.0, zeta = 0.0, wd = 0.0, delta;
};

#endif
