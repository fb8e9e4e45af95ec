#ifndef SingleDomEleIter_h
#define SingleDomEleIter_h

#include "domain/ElementIter.h"

class TaggedObjectStorage;
class TaggedObjectIter;
class Element;

// The elements of a storage, in the storage's (ascending tag) order. Uses the storage's own iterator, so two
// walks over one storage cannot run at the same time.
class SingleDomEleIter : public ElementIter {
  public:
    explicit SingleDomEleIter(TaggedObjectStorage &theStorage);
    ~SingleDomEleIter() override;
    virtual void reset();
    Element *operator()() override;

  private:
    TaggedObjectIter *iter;
};

#endif
