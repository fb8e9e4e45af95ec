/*
 * Walks a storage through the storage's own iterator, which is therefore not deleted here; the
 * unchecked cast requires every component to be an ElementalLoad.
 */
#include "domain/ElementalLoadIter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/ElementalLoad.h"

ElementalLoadIter::ElementalLoadIter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

ElementalLoadIter::~ElementalLoadIter() = default;

void ElementalLoadIter::reset() { iter->reset(); }

ElementalLoad *ElementalLoadIter::operator()() { return static_cast<ElementalLoad *>((*iter)()); }
