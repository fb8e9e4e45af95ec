#ifndef SingleDomNodIter_h
#define SingleDomNodIter_h

#include "domain/NodeIter.h"

class TaggedObjectStorage;
class TaggedObjectIter;
class Node;

// The nodes of a storage, in the storage's (ascending tag) order. Uses the storage's own iterator, so two
// walks over one storage cannot run at the same time.
class SingleDomNodIter : public NodeIter {
  public:
    explicit SingleDomNodIter(TaggedObjectStorage &theStorage);
    ~SingleDomNodIter() override;
    virtual void reset();
    Node *operator()() override;

  private:
    TaggedObjectIter *iter;
};

#endif
