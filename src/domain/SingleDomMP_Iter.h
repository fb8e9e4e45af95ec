#ifndef SingleDomMP_Iter_h
#define SingleDomMP_Iter_h

#include "domain/MP_ConstraintIter.h"

class TaggedObjectStorage;
class TaggedObjectIter;
class MP_Constraint;

// The multi-point constraints of a storage, in the storage's (ascending tag) order. Uses the storage's own
// iterator, so two walks over one storage cannot run at the same time.
class SingleDomMP_Iter : public MP_ConstraintIter {
  public:
    explicit SingleDomMP_Iter(TaggedObjectStorage &theStorage);
    ~SingleDomMP_Iter() override;
    virtual void reset();
    MP_Constraint *operator()() override;

  private:
    TaggedObjectIter *iter;
};

#endif
