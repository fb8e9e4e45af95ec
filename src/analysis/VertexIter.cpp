/*
 * Hands out a store's components as Vertex pointers, fetching the store's iterator at construction
 * and again on reset.
 */
#include "analysis/VertexIter.h"

#include "analysis/Vertex.h"
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"

VertexIter::VertexIter(TaggedObjectStorage *theStorage) : myStorage(theStorage), myIter(nullptr)
{
    myIter = &myStorage->getComponents();
}

VertexIter::~VertexIter() = default;

void VertexIter::reset()
{
    myIter = &myStorage->getComponents();
}

Vertex *VertexIter::operator()()
{
    TaggedObject *theComponent = (*myIter)();
    // The cast is unchecked, so the store must hold only Vertex objects.
    return static_cast<Vertex *>(theComponent);
}
