#ifndef PerformanceFunctionCoeffIter_h
#define PerformanceFunctionCoeffIter_h

class TaggedObjectStorage;
class TaggedObjectIter;
class PerformanceFunctionCoeff;

// Walks the coefficients kept in a tagged store, in its storage order.
class PerformanceFunctionCoeffIter {
  public:
    explicit PerformanceFunctionCoeffIter(TaggedObjectStorage *store);

    void reset();
    // The next coefficient, or null at the end.
    PerformanceFunctionCoeff *operator()();

  private:
    TaggedObjectIter *iter;
};

#endif
