#ifndef StandardLinearOscillatorVelocityFilter_h
#define StandardLinearOscillatorVelocityFilter_h

#include "reliability/process/Filter.h"

// Velocity impulse response of a damped oscillator,
// h(t) = (wd cos(wd t) - zeta wn sin(wd t)) exp(-zeta wn t).
// wn = 2 pi / T (2 pi to 15 digits), wd = wn sqrt(1 - zeta^2); h = 0 for t < 0.
class StandardLinearOscillatorVelocityFilter : public Filter {
  public:
    StandardLinearOscillatorVelocityFilter(int tag, double period, double damping);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    double getTimeOfMaxAmplitude() override;

  private:
    double wn, zeta;
};

#endif
