#ifndef ArrayOfTaggedObjects_h
#define ArrayOfTaggedObjects_h

#include "core/ArrayOfTaggedObjectsIter.h"
#include "core/TaggedObjectStorage.h"

// Tagged objects in an array, each at the slot equal to its tag when it can be, so that the
// usual small consecutive tags make every lookup one array access. While the fit flag holds
// every component sits at its tag; a component that cannot (tag out of range or slot taken)
// goes to the first vacant slot from the cursor and clears the flag, after which lookups of
// other tags scan up to the last used slot. The array doubles when full.
class ArrayOfTaggedObjects : public TaggedObjectStorage {
  public:
    explicit ArrayOfTaggedObjects(int size);
    ~ArrayOfTaggedObjects() override;

    int setSize(int newSize) override;
    bool addComponent(TaggedObject *newComponent) override;
    TaggedObject *removeComponent(int tag) override;
    int getNumComponents() const override { return numComponents; }
    TaggedObject *getComponentPtr(int tag) override;
    TaggedObjectIter &getComponents() override;
    TaggedObjectStorage *getEmptyCopy() override;
    void clearAll(bool deleteComponents = true) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    friend class ArrayOfTaggedObjectsIter;

  private:
    void lastEntryRemoved(int slot);

    int numComponents;
    int sizeComponentArray;
    int positionLastEntry;      // upper bound of the occupied slots, the end of every scan
    int positionLastNoFitEntry; // where the search for a vacant slot starts
    bool fitFlag;               // every component sits in the slot equal to its tag
    TaggedObject **theComponents;
    ArrayOfTaggedObjectsIter myIter;
};

#endif
