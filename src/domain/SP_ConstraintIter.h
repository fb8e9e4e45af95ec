#ifndef SP_ConstraintIter_h
#define SP_ConstraintIter_h

class SP_Constraint;

// Walk over single-point constraints: each call returns the next one, null at the end.
class SP_ConstraintIter {
  public:
    virtual ~SP_ConstraintIter() = default;
    virtual SP_Constraint *operator()() = 0;
};

#endif
