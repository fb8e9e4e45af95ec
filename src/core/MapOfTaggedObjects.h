#ifndef MapOfTaggedObjects_h
#define MapOfTaggedObjects_h

#include <map>

#include "core/MapOfTaggedObjectsIter.h"
#include "core/TaggedObjectStorage.h"

// Tagged objects in an ordered map from tag to object: any tags, O(log n) lookup, visited in
// increasing tag order.
class MapOfTaggedObjects : public TaggedObjectStorage {
  public:
    MapOfTaggedObjects();
    ~MapOfTaggedObjects() override;

    int setSize(int newSize) override;
    bool addComponent(TaggedObject *newComponent) override;
    TaggedObject *removeComponent(int tag) override;
    int getNumComponents() const override;
    TaggedObject *getComponentPtr(int tag) override;
    TaggedObjectIter &getComponents() override;
    TaggedObjectStorage *getEmptyCopy() override;
    void clearAll(bool deleteComponents = true) override;
    void Print(TVL_Stream &s, int flag = 0) override;

  private:
    std::map<int, TaggedObject *> theMap;
    MapOfTaggedObjectsIter myIter;
};

#endif
