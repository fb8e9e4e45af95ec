/*
 * Filter with a response confined to a short window, which it reports so that sums over pulses can
 * skip lags outside it.
 */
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
    // These bounds must stay equal to the window tested in getAmplitude; narrower ones would drop
    // pulses that contribute.
    bool getSupport(double &lower, double &upper) override {
        lower = -1.0e-7;
        upper = 1.0e-5;
        return true;
    }

  private:
    double w, inverse;
};

#endif
