#ifndef TaggedObjectIter_h
#define TaggedObjectIter_h

class TaggedObject;

// Walks the components of a tagged-object storage. Each storage owns one iterator and hands
// out that same object (reset) from getComponents(), so one storage is walked once at a time.
class TaggedObjectIter {
  public:
    TaggedObjectIter() = default;
    virtual ~TaggedObjectIter() = default;

    virtual void reset() = 0;
    // The next component, or null once every component has been returned.
    virtual TaggedObject *operator()() = 0;
};

#endif
