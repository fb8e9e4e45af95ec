#ifndef ElementalLoadIter_h
#define ElementalLoadIter_h

class TaggedObjectStorage;
class TaggedObjectIter;
class ElementalLoad;

// The elemental loads of a load pattern's storage, in the storage's (ascending tag) order. Uses the storage's
// own iterator, so two walks over one storage cannot run at the same time.
class ElementalLoadIter {
  public:
    explicit ElementalLoadIter(TaggedObjectStorage &theStorage);
    virtual ~ElementalLoadIter();
    virtual void reset();
    virtual ElementalLoad *operator()();

  private:
    TaggedObjectIter *iter;
};

#endif
