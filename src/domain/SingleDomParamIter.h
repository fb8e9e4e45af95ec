#ifndef SingleDomParamIter_h
#define SingleDomParamIter_h

#include "domain/ParameterIter.h"

class TaggedObjectStorage;
class TaggedObjectIter;
class Parameter;

// The parameters of a storage, in the storage's (ascending tag) order. Uses the storage's own iterator, so
// two walks over one storage cannot run at the same time.
class SingleDomParamIter : public ParameterIter {
  public:
    explicit SingleDomParamIter(TaggedObjectStorage &theStorage);
    ~SingleDomParamIter() override;
    virtual void reset();
    Parameter *operator()() override;

  private:
    TaggedObjectIter *iter;
};

#endif
