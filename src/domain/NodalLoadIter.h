#ifndef NodalLoadIter_h
#define NodalLoadIter_h

class TaggedObjectStorage;
class TaggedObjectIter;
class NodalLoad;

// The nodal loads of a load pattern's storage, in the storage's (ascending tag) order. Uses the storage's own
// iterator, so two walks over one storage cannot run at the same time.
class NodalLoadIter {
  public:
    explicit NodalLoadIter(TaggedObjectStorage &theStorage);
    virtual ~NodalLoadIter();
    virtual void reset();
    virtual NodalLoad *operator()();

  private:
    TaggedObjectIter *iter;
};

#endif
