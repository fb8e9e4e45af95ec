#ifndef SingleDomSP_Iter_h
#define SingleDomSP_Iter_h

#include "domain/SP_ConstraintIter.h"

class TaggedObjectStorage;
class TaggedObjectIter;
class SP_Constraint;

// The single-point constraints of a storage, in the storage's (ascending tag) order. Uses the storage's own
// iterator, so two walks over one storage cannot run at the same time.
class SingleDomSP_Iter : public SP_ConstraintIter {
  public:
    explicit SingleDomSP_Iter(TaggedObjectStorage &theStorage);
    ~SingleDomSP_Iter() override;
    virtual void reset();
    SP_Constraint *operator()() override;

  private:
    TaggedObjectIter *iter;
};

#endif
