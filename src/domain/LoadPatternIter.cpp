/*
 * Walks a storage through an iterator it only borrows, so nothing is deleted here.
 */
#include "domain/LoadPatternIter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/pattern/LoadPattern.h"

LoadPatternIter::LoadPatternIter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

LoadPatternIter::~LoadPatternIter() = default;

void LoadPatternIter::reset() { iter->reset(); }

// The cast is unchecked: the storage must hold only LoadPattern objects.
LoadPattern *LoadPatternIter::operator()() { return static_cast<LoadPattern *>((*iter)()); }
