/*
 * Walks a storage's single-point constraints by forwarding to its iterator; the unchecked cast
 * requires a storage that holds only SP_Constraint objects.
 */
#include "domain/SingleDomSP_Iter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/SP_Constraint.h"

SingleDomSP_Iter::SingleDomSP_Iter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

SingleDomSP_Iter::~SingleDomSP_Iter() = default;

void SingleDomSP_Iter::reset() { iter->reset(); }

SP_Constraint *SingleDomSP_Iter::operator()() { return static_cast<SP_Constraint *>((*iter)()); }
