#ifndef ArrayOfTaggedObjectsIter_h
#define ArrayOfTaggedObjectsIter_h

#include "core/TaggedObjectIter.h"

class ArrayOfTaggedObjects;

// Walks the occupied slots of an ArrayOfTaggedObjects in slot order (increasing tag order
// while every component sits at its tag).
class ArrayOfTaggedObjectsIter : public TaggedObjectIter {
  public:
    explicit ArrayOfTaggedObjectsIter(ArrayOfTaggedObjects &theComponents);
    ~ArrayOfTaggedObjectsIter() override = default;

    void reset() override;
    TaggedObject *operator()() override;

  private:
    ArrayOfTaggedObjects &myComps;
    int currIndex;
    int numDone;
};

#endif
