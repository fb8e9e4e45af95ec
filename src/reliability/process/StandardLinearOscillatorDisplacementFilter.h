#ifndef StandardLinearOscillatorDisplacementFilter_h
#define StandardLinearOscillatorDisplacementFilter_h

#include "reliability/process/Filter.h"

// Displacement impulse response of a damped oscillator, h(t) = sin(wd t) exp(-zeta wn t),
// without the 1/wd factor.
// wn = 2 pi / T (2 pi to 15 digits), wd = wn sqrt(1 - zeta^2); h = 0 for t < 0.
class StandardLinearOscillatorDisplacementFilter : public Filter {
  public:
    StandardLinearOscillatorDisplacementFilter(int tag, double period, double damping);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    double getTimeOfMaxAmplitude() override;

  private:
    double wn, zeta;
};

#endif
