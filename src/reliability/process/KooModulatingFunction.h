#ifndef KooModulatingFunction_h
#define KooModulatingFunction_h

#include "reliability/process/ModulatingFunction.h"

// Koo's envelope: q = t^2/25 up to t1, 1 up to t2, exp(-(t - 10)/2) after; 0 for t < 0.
// The constants 25 and 10 are Koo's and do not follow t1 and t2.
class KooModulatingFunction : public ModulatingFunction {
  public:
    KooModulatingFunction(int tag, Filter *filter, double t1, double t2);
    double getAmplitude(double time) override;
    double getMaxAmplitude() override { return 1.0; }
    Filter *getFilter() override { return theFilter; }

  private:
    Filter *theFilter;
    double t1, t2;
};

#endif
