/*
 * Stores pointers in a map under the tag each object has when added, and hands out one shared
 * iterator over it. Removal returns the object to the caller undeleted, clearAll deletes the
 * objects unless told otherwise, and the destructor deletes none.
 */
#include "core/MapOfTaggedObjects.h"

#include <new>

#include "core/StandardStream.h"
#include "core/TaggedObject.h"

// myIter keeps a reference to theMap and reads its begin here, so theMap must stay declared before
// it.
MapOfTaggedObjects::MapOfTaggedObjects() : myIter(theMap) {}

MapOfTaggedObjects::~MapOfTaggedObjects() = default;

int MapOfTaggedObjects::setSize(int) { return 0; }

bool MapOfTaggedObjects::addComponent(TaggedObject *newComponent) {
    const int tag = newComponent->getTag();
    if (theMap.find(tag) != theMap.end()) {
        errorStream << "MapOfTaggedObjects::addComponent - not adding as one with similar tag exists, tag: " << tag
                    << "\n";
        return false;
    }
    theMap.insert(std::make_pair(tag, newComponent));
    if (theMap.find(tag) == theMap.end()) {
        errorStream << "MapOfTaggedObjects::addComponent - map STL failed to add object with tag : " << tag << "\n";
        return false;
    }
    return true;
}

TaggedObject *MapOfTaggedObjects::removeComponent(int tag) {
    auto it = theMap.find(tag);
    if (it == theMap.end())
        return nullptr;
    TaggedObject *result = it->second;
    myIter.stepOver(it);  // an iteration under way keeps a valid position
    // Comes after stepOver, because erase invalidates an iterator that still points at this entry.
    theMap.erase(it);
    return result;
}

int MapOfTaggedObjects::getNumComponents() const { return static_cast<int>(theMap.size()); }

TaggedObject *MapOfTaggedObjects::getComponentPtr(int tag) {
    auto it = theMap.find(tag);
    return it == theMap.end() ? nullptr : it->second;
}

TaggedObjectIter &MapOfTaggedObjects::getComponents() {
    // Each call rewinds the same iterator, so a nested call restarts the walk already under way.
    myIter.reset();
    return myIter;
}

TaggedObjectStorage *MapOfTaggedObjects::getEmptyCopy() {
    MapOfTaggedObjects *copy = new (std::nothrow) MapOfTaggedObjects();
    if (copy == nullptr)
        errorStream << "MapOfTaggedObjects::getEmptyCopy-out of memory\n";
    return copy;
}

void MapOfTaggedObjects::clearAll(bool deleteComponents) {
    if (deleteComponents)
        for (auto &entry : theMap)
            delete entry.second;
    theMap.clear();
    // The iterator may still point at an entry that clear has destroyed.
    myIter.reset();
}

void MapOfTaggedObjects::Print(TVL_Stream &s, int flag) {
    for (auto &entry : theMap)
        entry.second->Print(s, flag);
}
