/*
 * Stores the components of the probabilistic model by tag and keeps a parallel order for the kinds
 * that are also reached by index. An add goes into the tag storage first and into the index list
 * only if the storage accepted it; a removal takes the component out of both and parks it in a
 * list that keeps it alive. Random variables have a second list of pointers that must match their
 * tag list position for position. The parameter lookups join this model to the structural domain
 * by comparing variable tags with parameter target tags.
 */
#include "reliability/domain/ReliabilityDomain.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/distribution/RandomVariable.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/Cutset.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/process/Filter.h"
#include "reliability/process/ModulatingFunction.h"
#include "reliability/process/Spectrum.h"

ReliabilityDomain::ReliabilityDomain(Domain *structuralDomain) : theDomain(structuralDomain) {}

// Modulating functions refer to filters, so the filters go last.
ReliabilityDomain::~ReliabilityDomain() {
    randomVariables.clearAll();
    correlations.clearAll();
    limitStates.clearAll();
    cutsets.clearAll();
    modulatingFunctions.clearAll();
    spectra.clearAll();
    filters.clearAll();
}

bool ReliabilityDomain::addIndexed(TaggedObjectStorage &storage, std::vector<int> &index,
                                   ReliabilityDomainComponent *c) {
    // The storage decides first: a refused component never reaches the index, so every tag in the
    // index has a stored component behind it.
    if (c == nullptr || !storage.addComponent(c))
        return false;
    index.push_back(c->getTag());
    return true;
}

int ReliabilityDomain::removeIndexed(TaggedObjectStorage &storage, std::vector<int> &index, int tag) {
    // An unknown tag also ends in 0, so the return value does not tell whether anything was
    // removed.
    TaggedObject *c = storage.removeComponent(tag);
    if (c == nullptr)
        return 0;
    index.erase(std::find(index.begin(), index.end(), tag));
    // Ownership passes from the storage to this list, which keeps pointers held elsewhere usable
    // until the domain is destroyed.
    removed.emplace_back(static_cast<ReliabilityDomainComponent *>(c));
    return 0;
}

ReliabilityDomainComponent *ReliabilityDomain::fromIndex(TaggedObjectStorage &storage,
                                                         std::vector<int> &index, int i,
                                                         const char *who) {
    // The size is cast to int so that the comparison is signed; an empty index reports the range
    // as 0 ... -1.
    if (i < 0 || i >= static_cast<int>(index.size())) {
        errorStream << "ReliabilityDomain::" << who << " -- index " << i << " out of bounds 0 ... "
                    << static_cast<int>(index.size()) - 1 << "\n";
        return nullptr;
    }
    return static_cast<ReliabilityDomainComponent *>(storage.getComponentPtr(index[i]));
}

// Linear search, so the cost grows with the number of components; a caller that needs many indices
// should not call this for each one.
int ReliabilityDomain::indexOf(const std::vector<int> &index, int tag, const char *who,
                               const char *what) {
    auto it = std::find(index.begin(), index.end(), tag);
    if (it == index.end()) {
        errorStream << "ReliabilityDomain::" << who << " -- " << what << " with tag " << tag
                    << " not found\n";
        return -1;
    }
    return static_cast<int>(it - index.begin());
}

bool ReliabilityDomain::addRandomVariable(RandomVariable *rv) {
    if (!addIndexed(randomVariables, rvIndex, rv))
        return false;
    // Appended only after the indexed add succeeded, which keeps this list in step with rvIndex.
    rvByIndex.push_back(rv);
    return true;
}
bool ReliabilityDomain::addCorrelationCoefficient(CorrelationCoefficient *c) {
    return c != nullptr && correlations.addComponent(c);
}
bool ReliabilityDomain::addLimitStateFunction(LimitStateFunction *lsf) {
    return addIndexed(limitStates, lsfIndex, lsf);
}
bool ReliabilityDomain::addCutset(Cutset *c) { return addIndexed(cutsets, cutsetIndex, c); }
bool ReliabilityDomain::addModulatingFunction(ModulatingFunction *m) {
    return m != nullptr && modulatingFunctions.addComponent(m);
}
bool ReliabilityDomain::addFilter(Filter *f) { return f != nullptr && filters.addComponent(f); }
bool ReliabilityDomain::addSpectrum(Spectrum *s) { return s != nullptr && spectra.addComponent(s); }

// The downcasts in these lookups hold because each storage is filled only through the add method
// that takes its own component type.
RandomVariable *ReliabilityDomain::getRandomVariablePtr(int tag) {
    return static_cast<RandomVariable *>(randomVariables.getComponentPtr(tag));
}
LimitStateFunction *ReliabilityDomain::getLimitStateFunctionPtr(int tag) {
    return static_cast<LimitStateFunction *>(limitStates.getComponentPtr(tag));
}
Cutset *ReliabilityDomain::getCutsetPtr(int tag) {
    return static_cast<Cutset *>(cutsets.getComponentPtr(tag));
}
ModulatingFunction *ReliabilityDomain::getModulatingFunctionPtr(int tag) {
    return static_cast<ModulatingFunction *>(modulatingFunctions.getComponentPtr(tag));
}
Filter *ReliabilityDomain::getFilterPtr(int tag) {
    return static_cast<Filter *>(filters.getComponentPtr(tag));
}
Spectrum *ReliabilityDomain::getSpectrumPtr(int tag) {
    return static_cast<Spectrum *>(spectra.getComponentPtr(tag));
}

TaggedObjectIter &ReliabilityDomain::getRandomVariables() { return randomVariables.getComponents(); }
TaggedObjectIter &ReliabilityDomain::getCorrelationCoefficients() { return correlations.getComponents(); }
TaggedObjectIter &ReliabilityDomain::getLimitStateFunctions() { return limitStates.getComponents(); }
TaggedObjectIter &ReliabilityDomain::getCutsets() { return cutsets.getComponents(); }

RandomVariable *ReliabilityDomain::getRandomVariablePtrFromIndex(int i) {
    // An index in range is answered from the pointer list; one out of range falls through to
    // fromIndex, which writes the error and returns null.
    if (i >= 0 && i < static_cast<int>(rvByIndex.size()))
        return rvByIndex[i];
    return static_cast<RandomVariable *>(
        fromIndex(randomVariables, rvIndex, i, "getRandomVariablePtrFromIndex"));
}
LimitStateFunction *ReliabilityDomain::getLimitStateFunctionPtrFromIndex(int i) {
    return static_cast<LimitStateFunction *>(
        fromIndex(limitStates, lsfIndex, i, "getLimitStateFunctionPtrFromIndex"));
}
Cutset *ReliabilityDomain::getCutsetPtrFromIndex(int i) {
    return static_cast<Cutset *>(fromIndex(cutsets, cutsetIndex, i, "getCutsetPtrFromIndex"));
}

int ReliabilityDomain::getRandomVariableIndex(int tag) {
    return indexOf(rvIndex, tag, "getRandomVariableIndex", "rv");
}
int ReliabilityDomain::getLimitStateFunctionIndex(int tag) {
    return indexOf(lsfIndex, tag, "getLimitStateFunctionIndex", "lsf");
}
int ReliabilityDomain::getCutsetIndex(int tag) {
    return indexOf(cutsetIndex, tag, "getCutsetIndex", "cutset");
}

int ReliabilityDomain::removeRandomVariable(int tag) {
    auto at = std::find(rvIndex.begin(), rvIndex.end(), tag);
    if (at == rvIndex.end())
        return 0;
    // The position must be taken before removeIndexed erases the tag, since it cannot be found
    // afterwards. With tags 10, 20, 30, removing 20 gives position 1; entry 1 leaves both lists
    // and tag 30 moves from index 2 to 1.
    size_t position = static_cast<size_t>(at - rvIndex.begin());
    size_t before = rvIndex.size();
    int rc = removeIndexed(randomVariables, rvIndex, tag);
    // The pointer is dropped only if the tag really left rvIndex, otherwise the two lists would
    // drift apart.
    if (rvIndex.size() < before)
        rvByIndex.erase(rvByIndex.begin() + static_cast<std::ptrdiff_t>(position));
    // its correlations go with it: a coefficient naming a variable that is gone would leave the
    // correlation matrix of every later transformation without a factor
    std::vector<int> named;
    // Tags are collected during the walk and removed after it, so the storage does not change
    // under its own iterator. The walk is the one getCorrelationCoefficients hands out, so a
    // caller must not be in the middle of it when removing a variable.
    TaggedObjectIter &it = correlations.getComponents();
    while (TaggedObject *o = it()) {
        auto *c = static_cast<CorrelationCoefficient *>(o);
        if (c->getRv1() == tag || c->getRv2() == tag)
            named.push_back(c->getTag());
    }
    for (int t : named)
        if (TaggedObject *c = correlations.removeComponent(t))
            removed.emplace_back(static_cast<ReliabilityDomainComponent *>(c));
    return rc;
}
int ReliabilityDomain::removeLimitStateFunction(int tag) {
    return removeIndexed(limitStates, lsfIndex, tag);
}
int ReliabilityDomain::removeCutset(int tag) { return removeIndexed(cutsets, cutsetIndex, tag); }

// Goes from variable index to tag, then scans the structural parameters for that tag. A bad index
// is reported on the error stream, while a missing domain or parameter gives -1 silently.
int ReliabilityDomain::getParameterIndexFromRandomVariableIndex(int index) {
    int count = static_cast<int>(rvIndex.size());
    if (index < 0 || index >= count) {
        errorStream << "ReliabilityDomain::getParameterIndexFromRandomVariableIndex -- index "
                    << index << " out of bounds 0 ... " << count - 1 << "\n";
        return -1;
    }
    if (theDomain == nullptr)
        return -1;
    // random-variable tags are unique, so the parameter is the first one on this variable's tag
    int tag = rvIndex[index];
    int n = theDomain->getNumParameters();
    for (int p = 0; p < n; p++) {
        Parameter *param = theDomain->getParameterFromIndex(p);
        if (param == nullptr)
            continue;
        const char *type = param->getType();
        // Both tests are needed: the type restricts the match to random-variable parameters, since
        // another kind of parameter may target something else with an equal tag.
        if (type != nullptr && std::strcmp(type, "RandomVariable") == 0 && param->getTargetTag() == tag)
            return p;
    }
    return -1;
}

// Builds a map from tag to variable index, then walks the parameters once, instead of scanning
// them again for each variable. Entries start at -1 and stay so for variables that no parameter
// targets.
std::vector<int> ReliabilityDomain::getParameterIndexesOfRandomVariables() {
    std::vector<int> result(rvIndex.size(), -1);
    if (theDomain == nullptr)
        return result;
    std::unordered_map<int, int> indexOfTag;
    for (size_t i = 0; i < rvIndex.size(); i++)
        indexOfTag.emplace(rvIndex[i], static_cast<int>(i));
    int n = theDomain->getNumParameters();
    for (int p = 0; p < n; p++) {
        Parameter *param = theDomain->getParameterFromIndex(p);
        if (param == nullptr)
            continue;
        const char *type = param->getType();
        if (type == nullptr || std::strcmp(type, "RandomVariable") != 0)
            continue;
        auto it = indexOfTag.find(param->getTargetTag());
        // The test for a negative entry keeps the first matching parameter, in agreement with the
        // single lookup. If parameters 2 and 5 both target the variable at index 0, result[0]
        // stays 2.
        if (it != indexOfTag.end() && result[it->second] < 0)
            result[it->second] = p;
    }
    return result;
}

// Only flag 1 lists the components. Variables and limit states then come in index order,
// correlations in storage order.
void ReliabilityDomain::Print(TVL_Stream &s, int flag) {
    s << "Current Reliability Domain Information\n";
    s << getNumberOfRandomVariables() << " random variables\n";
    if (flag == 1)
        for (int tag : rvIndex)
            randomVariables.getComponentPtr(tag)->Print(s, 1);
    s << getNumberOfCorrelationCoefficients() << " correlation coefficients\n";
    if (flag == 1) {
        TaggedObjectIter &it = correlations.getComponents();
        for (TaggedObject *c = it(); c != nullptr; c = it())
            c->Print(s, 1);
    }
    s << getNumberOfLimitStateFunctions() << " limit state functions\n";
    if (flag == 1)
        for (int tag : lsfIndex)
            limitStates.getComponentPtr(tag)->Print(s, 1);
}
