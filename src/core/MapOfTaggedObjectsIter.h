#ifndef MapOfTaggedObjectsIter_h
#define MapOfTaggedObjectsIter_h

#include <map>

#include "core/TaggedObjectIter.h"

// Walks a MapOfTaggedObjects in increasing tag order.
class MapOfTaggedObjectsIter : public TaggedObjectIter {
  public:
    explicit MapOfTaggedObjectsIter(std::map<int, TaggedObject *> &theMap);
    ~MapOfTaggedObjectsIter() override = default;

    void reset() override;
    TaggedObject *operator()() override;

    // Moves past the entry with this tag when it is the next one due (its erase is coming).
    void stepOver(std::map<int, TaggedObject *>::iterator entry);

  private:
    std::map<int, TaggedObject *> &theMap;
    std::map<int, TaggedObject *>::iterator currentComponent;
};

#endif
