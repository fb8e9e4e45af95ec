#ifndef MP_ConstraintIter_h
#define MP_ConstraintIter_h

class MP_Constraint;

// Walk over multi-point constraints: each call returns the next one, null at the end.
class MP_ConstraintIter {
  public:
    virtual ~MP_ConstraintIter() = default;
    virtual MP_Constraint *operator()() = 0;
};

#endif
