#ifndef NewWhitenoiseFilter_h
#define NewWhitenoiseFilter_h

#include "reliability/process/Filter.h"

// Discrete white noise: h(t) = 1/w for -1e-7 <= t < 1e-5, 0 otherwise.
class NewWhitenoiseFilter : public Filter {
  public:
    NewWhitenoiseFilter(int tag, double w);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    double getTimeOfMaxAmplitude() override;

  private:
    double w, inverse;
};

#endif
