/*
 * Steps through a store's components by forwarding each call to the iterator that the store
 * returns.
 */
#include "reliability/randomvibration/PerformanceFunctionCoeffIter.h"

#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "reliability/randomvibration/PerformanceFunctionCoeff.h"

PerformanceFunctionCoeffIter::PerformanceFunctionCoeffIter(TaggedObjectStorage *store)
    : iter(store != nullptr ? &store->getComponents() : nullptr) {}

void PerformanceFunctionCoeffIter::reset() {
    if (iter != nullptr)
        iter->reset();
}

PerformanceFunctionCoeff *PerformanceFunctionCoeffIter::operator()() {
    if (iter == nullptr)
        return nullptr;
    // The cast is unchecked, so the store must hold PerformanceFunctionCoeff objects only.
    return static_cast<PerformanceFunctionCoeff *>((*iter)());
}
