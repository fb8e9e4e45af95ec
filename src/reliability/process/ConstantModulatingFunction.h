/*
 * Envelope that does not vary with time, so the value at a given time and the maximum are the same
 * stored number.
 */
#ifndef ConstantModulatingFunction_h
#define ConstantModulatingFunction_h

#include "reliability/process/ModulatingFunction.h"

// q(t) = amplitude at every time.
class ConstantModulatingFunction : public ModulatingFunction {
  public:
    ConstantModulatingFunction(int tag, Filter *filter, double amplitude)
        : ModulatingFunction(tag), theFilter(filter), amplitude(amplitude) {}
    double getAmplitude(double) override { return amplitude; }
    double getMaxAmplitude() override { return amplitude; }
    Filter *getFilter() override { return theFilter; }

  private:
    // Borrowed and not deleted here, so it must outlive the use made of getFilter.
    Filter *theFilter;
    double amplitude;
};

#endif
