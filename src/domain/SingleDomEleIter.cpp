/*
 * Walks a storage's elements through the iterator fetched at construction; the cast is unchecked,
 * so the storage must hold only Element objects.
 */
#include "domain/SingleDomEleIter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/Element.h"

SingleDomEleIter::SingleDomEleIter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

SingleDomEleIter::~SingleDomEleIter() = default;

void SingleDomEleIter::reset() { iter->reset(); }

Element *SingleDomEleIter::operator()() { return static_cast<Element *>((*iter)()); }
