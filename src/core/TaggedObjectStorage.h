#ifndef TaggedObjectStorage_h
#define TaggedObjectStorage_h

class TaggedObject;
class TaggedObjectIter;
class TVL_Stream;

// A container that finds tagged objects by tag. It never owns its components: removing one
// hands the pointer back, and only clearAll(true) deletes them.
class TaggedObjectStorage {
  public:
    TaggedObjectStorage() = default;
    virtual ~TaggedObjectStorage() = default;

    // Prepares room for newSize components: 0, or negative on failure.
    virtual int setSize(int newSize) = 0;
    // false (with a message) when a component with that tag is already held or there is no room.
    virtual bool addComponent(TaggedObject *newComponent) = 0;
    // Takes the component out and returns it (never deletes it); null when there is none.
    virtual TaggedObject *removeComponent(int tag) = 0;
    virtual int getNumComponents() const = 0;
    virtual TaggedObject *getComponentPtr(int tag) = 0;
    // Resets the storage's one iterator and returns it.
    virtual TaggedObjectIter &getComponents() = 0;
    // A new, empty storage of the same kind; null when it cannot be made.
    virtual TaggedObjectStorage *getEmptyCopy() = 0;
    // Empties the storage; with deleteComponents the components are deleted first.
    virtual void clearAll(bool deleteComponents = true) = 0;
    // Print(s, flag) of every component, in iteration order.
    virtual void Print(TVL_Stream &s, int flag = 0) = 0;
};

#endif
