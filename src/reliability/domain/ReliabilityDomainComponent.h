#ifndef ReliabilityDomainComponent_h
#define ReliabilityDomainComponent_h

#include "core/TaggedObject.h"

// Base of everything the reliability domain keeps by tag (random variables, correlation
// coefficients, limit-state functions, cutsets, filters, modulating functions, spectra).
class ReliabilityDomainComponent : public TaggedObject {
  public:
    explicit ReliabilityDomainComponent(int tag) : TaggedObject(tag) {}
    ~ReliabilityDomainComponent() override = default;

    virtual void setObjectPointer(void *p) { objectPointer = p; }
    virtual void *getObjectPointer() { return objectPointer; }

  private:
    void *objectPointer = nullptr;
};

#endif
