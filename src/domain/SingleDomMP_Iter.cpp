/*
 * Walks a storage's multi-point constraints by forwarding to its iterator; the unchecked cast
 * requires a storage that holds only MP_Constraint objects.
 */
#include "domain/SingleDomMP_Iter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/MP_Constraint.h"

SingleDomMP_Iter::SingleDomMP_Iter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

SingleDomMP_Iter::~SingleDomMP_Iter() = default;

void SingleDomMP_Iter::reset() { iter->reset(); }

MP_Constraint *SingleDomMP_Iter::operator()() { return static_cast<MP_Constraint *>((*iter)()); }
