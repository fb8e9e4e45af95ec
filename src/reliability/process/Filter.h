#ifndef Filter_h
#define Filter_h

#include "reliability/domain/ReliabilityDomainComponent.h"

// Impulse response h(t) of a linear system, the kernel of a filtered random process.
class Filter : public ReliabilityDomainComponent {
  public:
    explicit Filter(int tag) : ReliabilityDomainComponent(tag) {}
    void Print(TVL_Stream &, int = 0) override {}
    virtual double getAmplitude(double time) = 0;
    virtual double getMaxAmplitude() = 0;
    virtual double getTimeOfMaxAmplitude() = 0;
};

#endif
