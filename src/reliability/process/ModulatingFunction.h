#ifndef ModulatingFunction_h
#define ModulatingFunction_h

#include "reliability/domain/ReliabilityDomainComponent.h"

class Filter;

// Time envelope q(t) of a random process, bound to the filter (not owned) it modulates.
class ModulatingFunction : public ReliabilityDomainComponent {
  public:
    explicit ModulatingFunction(int tag) : ReliabilityDomainComponent(tag) {}
    void Print(TVL_Stream &, int = 0) override {}
    virtual double getAmplitude(double time) = 0;
    virtual double getMaxAmplitude() = 0;
    virtual Filter *getFilter() = 0;
};

#endif
