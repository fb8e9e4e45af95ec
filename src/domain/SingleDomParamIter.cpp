/*
 * Walks a storage's parameters by forwarding to its iterator; the unchecked cast requires a
 * storage that holds only Parameter objects.
 */
#include "domain/SingleDomParamIter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/Parameter.h"

SingleDomParamIter::SingleDomParamIter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

SingleDomParamIter::~SingleDomParamIter() = default;

void SingleDomParamIter::reset() { iter->reset(); }

Parameter *SingleDomParamIter::operator()() { return static_cast<Parameter *>((*iter)()); }
