#ifndef LoadPatternIter_h
#define LoadPatternIter_h

class TaggedObjectStorage;
class TaggedObjectIter;
class LoadPattern;

// The load patterns of a storage, in the storage's (ascending tag) order. Uses the storage's own iterator, so
// two walks over one storage cannot run at the same time.
class LoadPatternIter {
  public:
    explicit LoadPatternIter(TaggedObjectStorage &theStorage);
    virtual ~LoadPatternIter();
    virtual void reset();
    virtual LoadPattern *operator()();

  private:
    TaggedObjectIter *iter;
};

#endif
