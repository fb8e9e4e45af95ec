#ifndef ReliabilityDomain_h
#define ReliabilityDomain_h

#include <memory>
#include <vector>

#include "core/ArrayOfTaggedObjects.h"

class Domain;
class TVL_Stream;
class TaggedObjectIter;
class RandomVariable;
class CorrelationCoefficient;
class LimitStateFunction;
class Cutset;
class ModulatingFunction;
class Filter;
class Spectrum;
class ReliabilityDomainComponent;

// The probabilistic model: random variables, correlations, limit-state functions, cutsets,
// modulating functions, filters and spectra, each by tag. Random variables, limit-state
// functions and cutsets also have a 0-based index, the order in which they were added; a
// removal shifts the later indices down by one. The domain owns every component added to it;
// a removed component is kept until the domain goes, since analyses built earlier may still
// hold it.
class ReliabilityDomain {
  public:
    explicit ReliabilityDomain(Domain *structuralDomain);
    virtual ~ReliabilityDomain();
    ReliabilityDomain(const ReliabilityDomain &) = delete;
    ReliabilityDomain &operator=(const ReliabilityDomain &) = delete;

    // False (and nothing changed) when a component of that kind already has the tag.
    virtual bool addRandomVariable(RandomVariable *rv);
    virtual bool addCorrelationCoefficient(CorrelationCoefficient *c);
    virtual bool addLimitStateFunction(LimitStateFunction *lsf);
    virtual bool addCutset(Cutset *c);
    virtual bool addModulatingFunction(ModulatingFunction *m);
    virtual bool addFilter(Filter *f);
    virtual bool addSpectrum(Spectrum *s);
    virtual void Print(TVL_Stream &s, int flag = 0);

    RandomVariable *getRandomVariablePtr(int tag);
    LimitStateFunction *getLimitStateFunctionPtr(int tag);
    Cutset *getCutsetPtr(int tag);
    ModulatingFunction *getModulatingFunctionPtr(int tag);
    Filter *getFilterPtr(int tag);
    Spectrum *getSpectrumPtr(int tag);

    int getNumberOfRandomVariables() const { return randomVariables.getNumComponents(); }
    int getNumberOfCorrelationCoefficients() const { return correlations.getNumComponents(); }
    int getNumberOfLimitStateFunctions() const { return limitStates.getNumComponents(); }
    int getNumberOfCutsets() const { return cutsets.getNumComponents(); }
    int getNumberOfModulatingFunctions() const { return modulatingFunctions.getNumComponents(); }
    int getNumberOfFilters() const { return filters.getNumComponents(); }
    int getNumberOfSpectra() const { return spectra.getNumComponents(); }

    // Walks of each kind in storage order (one walk of a kind at a time).
    TaggedObjectIter &getRandomVariables();
    TaggedObjectIter &getCorrelationCoefficients();
    TaggedObjectIter &getLimitStateFunctions();
    TaggedObjectIter &getCutsets();

    RandomVariable *getRandomVariablePtrFromIndex(int index);
    LimitStateFunction *getLimitStateFunctionPtrFromIndex(int index);
    Cutset *getCutsetPtrFromIndex(int index);
    int getRandomVariableIndex(int tag);
    int getLimitStateFunctionIndex(int tag);
    int getCutsetIndex(int tag);

    int removeRandomVariable(int tag);
    int removeLimitStateFunction(int tag);
    int removeCutset(int tag);

    void setTagOfActiveLimitStateFunction(int tag) { activeLimitState = tag; }
    int getTagOfActiveLimitStateFunction() const { return activeLimitState; }

    // 0-based index of the structural domain's "RandomVariable" parameter that targets the
    // variable at rvIndex, or -1 (out of range, or no such parameter).
    int getParameterIndexFromRandomVariableIndex(int rvIndex);
    // The same for every variable at once, in variable order (one pass over the parameters).
    std::vector<int> getParameterIndexesOfRandomVariables();

    Domain *getStructuralDomain() { return theDomain; }

  private:
    bool addIndexed(TaggedObjectStorage &storage, std::vector<int> &index,
                    ReliabilityDomainComponent *c);
    int removeIndexed(TaggedObjectStorage &storage, std::vector<int> &index, int tag);
    ReliabilityDomainComponent *fromIndex(TaggedObjectStorage &storage, std::vector<int> &index,
                                          int i, const char *who);
    int indexOf(const std::vector<int> &index, int tag, const char *who, const char *what);

    ArrayOfTaggedObjects randomVariables{256};
    ArrayOfTaggedObjects correlations{256};
    ArrayOfTaggedObjects limitStates{256};
    ArrayOfTaggedObjects cutsets{256};
    ArrayOfTaggedObjects modulatingFunctions{256};
    ArrayOfTaggedObjects filters{256};
    ArrayOfTaggedObjects spectra{256};
    int activeLimitState = 1;
    Domain *theDomain;
    std::vector<int> rvIndex, lsfIndex, cutsetIndex;
    // the random variables in the order of rvIndex, for lookups by index without the storage
    std::vector<RandomVariable *> rvByIndex;
    std::vector<std::unique_ptr<ReliabilityDomainComponent>> removed;
};

#endif
