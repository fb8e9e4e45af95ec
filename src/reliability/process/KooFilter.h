#ifndef KooFilter_h
#define KooFilter_h

#include "reliability/process/Filter.h"

// Koo's filter, h(t) = -(2 zeta wn cos(wd t) + wn/sqrt(1 - zeta^2) sin(wd t)) exp(-zeta wn t).
// wn = 2 pi / T (2 pi to 15 digits), wd = wn sqrt(1 - zeta^2); h = 0 for t < 0.
class KooFilter : public Filter {
  public:
    KooFilter(int tag, double period, double damping);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    double getTimeOfMaxAmplitude() override;

  private:
    double wn, zeta;
};

#endif
