#ifndef PerformanceFunction_h
#define PerformanceFunction_h

#include "reliability/domain/ReliabilityDomainComponent.h"

// A function of the random variables given as an expression text.
class PerformanceFunction : public ReliabilityDomainComponent {
  public:
    explicit PerformanceFunction(int tag) : ReliabilityDomainComponent(tag) {}
    virtual const char *getExpression() = 0;
};

#endif
