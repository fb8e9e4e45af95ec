#ifndef StandardLinearOscillatorAccelerationFilter_h
#define StandardLinearOscillatorAccelerationFilter_h

#include "reliability/process/Filter.h"

// Acceleration impulse response of a damped oscillator,
// h(t) = (zeta^2 wn^2 sin(wd t) - 2 zeta wn wd cos(wd t) - wd^2 sin(wd t)) exp(-zeta wn t).
// wn = 2 pi / T (2 pi to 15 digits), wd = wn sqrt(1 - zeta^2); h = 0 for t < 0.
class StandardLinearOscillatorAccelerationFilter : public Filter {
  public:
    StandardLinearOscillatorAccelerationFilter(int tag, double period, double damping);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    double getTimeOfMaxAmplitude() override;

  private:
    double wn, zeta;
};

#endif
