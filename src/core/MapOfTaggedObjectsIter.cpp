/*
 * Holds the position of the next entry due, not of the one last returned, so erasing the object
 * just handed out leaves the walk valid.
 */
#include "core/MapOfTaggedObjectsIter.h"

MapOfTaggedObjectsIter::MapOfTaggedObjectsIter(std::map<int, TaggedObject *> &map)
    : theMap(map), currentComponent(map.begin()) {}

void MapOfTaggedObjectsIter::reset() { currentComponent = theMap.begin(); }

TaggedObject *MapOfTaggedObjectsIter::operator()() {
    if (currentComponent == theMap.end())
        return nullptr;
    TaggedObject *result = currentComponent->second;
    ++currentComponent;
    return result;
}

void MapOfTaggedObjectsIter::stepOver(std::map<int, TaggedObject *>::iterator entry) {
    if (entry == currentComponent)
        ++currentComponent;
}
