/*
 * Walks the nodal loads of one storage by passing reset and each step on to the storage's own
 * iterator.
 */
#include "domain/NodalLoadIter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/NodalLoad.h"

NodalLoadIter::NodalLoadIter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

NodalLoadIter::~NodalLoadIter() = default;

void NodalLoadIter::reset() { iter->reset(); }

NodalLoad *NodalLoadIter::operator()() { return static_cast<NodalLoad *>((*iter)()); }
