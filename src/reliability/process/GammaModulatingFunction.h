#ifndef GammaModulatingFunction_h
#define GammaModulatingFunction_h

#include "reliability/process/ModulatingFunction.h"

// q(t) = a t^b exp(-c t), largest at t = b/c: a (b/c)^b exp(-b).
class GammaModulatingFunction : public ModulatingFunction {
  public:
    GammaModulatingFunction(int tag, Filter *filter, double a, double b, double c)
        : ModulatingFunction(tag), theFilter(filter), a(a), b(b), c(c) {}
    double getAmplitude(double time) override;
    double getMaxAmplitude() override;
    Filter *getFilter() override { return theFilter; }

  private:
    Filter *theFilter;
    double a, b, c;
};

#endif
