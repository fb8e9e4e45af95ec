#ifndef ModelBuilder_h
#define ModelBuilder_h

class Domain;

// Base of the model builders: a builder fills one Domain with the finite-element model.
// The `build` command asks the current builder for buildModel once.
class ModelBuilder {
  public:
    explicit ModelBuilder(Domain &theDomain);
    virtual ~ModelBuilder();

    virtual int buildModel() = 0;

  protected:
    Domain *getDomainPtr() const { return theDomain; }

  private:
    Domain *theDomain;
};

#endif
