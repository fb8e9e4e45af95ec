/*
 * Walks a storage's nodes by forwarding to its iterator; the unchecked cast requires a storage
 * that holds only Node objects.
 */
#include "domain/SingleDomNodIter.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"
#include "domain/Node.h"

SingleDomNodIter::SingleDomNodIter(TaggedObjectStorage &theStorage) : iter(&theStorage.getComponents()) {}

SingleDomNodIter::~SingleDomNodIter() = default;

void SingleDomNodIter::reset() { iter->reset(); }

Node *SingleDomNodIter::operator()() { return static_cast<Node *>((*iter)()); }
