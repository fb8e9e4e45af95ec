#ifndef OptimizationDomainComponent_h
#define OptimizationDomainComponent_h

#include "core/TaggedObject.h"

class OptimizationDomain;

// Base of the components of a design-optimization problem, each kept by tag.
class OptimizationDomainComponent : public TaggedObject {
  public:
    OptimizationDomainComponent(int tag, OptimizationDomain *owner) : TaggedObject(tag), theDomain(owner) {}
    void Print(TVL_Stream &, int = 0) override {}
    OptimizationDomain *getOptimizationDomain() const { return theDomain; }

  private:
    OptimizationDomain *theDomain;
};

#endif
