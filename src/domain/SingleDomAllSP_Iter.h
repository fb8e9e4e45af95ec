#ifndef SingleDomAllSP_Iter_h
#define SingleDomAllSP_Iter_h

#include "domain/SP_ConstraintIter.h"

class Domain;
class LoadPattern;
class LoadPatternIter;

// Every single-point constraint of a domain: its own first, then those of each load pattern in
// ascending pattern tag. Occupies the domain's SP and load-pattern iterators while it runs.
class SingleDomAllSP_Iter : public SP_ConstraintIter {
  public:
    explicit SingleDomAllSP_Iter(Domain &theDomain);
    ~SingleDomAllSP_Iter() override;
    virtual void reset();
    SP_Constraint *operator()() override;

  private:
    Domain *theDomain;
    bool doneDomainSPs;
    SP_ConstraintIter *domainSPs;
    LoadPatternIter *theLoadPatterns;
    LoadPattern *currentPattern;
    SP_ConstraintIter *currentPatternSPs;
};

#endif
