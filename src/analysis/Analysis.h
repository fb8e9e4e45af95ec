#ifndef Analysis_h
#define Analysis_h

class Domain;

// Base of the analysis drivers, which carry the Domain from one committed state to the next.
class Analysis {
  public:
    explicit Analysis(Domain &theDomain);
    virtual ~Analysis();

    virtual int domainChanged() = 0;

    Domain *getDomainPtr() const { return theDomain; }

  private:
    Domain *theDomain;
};

#endif
