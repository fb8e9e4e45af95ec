#include "core/ArrayOfTaggedObjectsIter.h"

#include "core/ArrayOfTaggedObjects.h"

ArrayOfTaggedObjectsIter::ArrayOfTaggedObjectsIter(ArrayOfTaggedObjects &theComponents)
    : myComps(theComponents), currIndex(0), numDone(0) {}

void ArrayOfTaggedObjectsIter::reset() {
    currIndex = 0;
    numDone = 0;
}

// Skips empty slots up to the last used one; components come out in slot order.
TaggedObject *ArrayOfTaggedObjectsIter::operator()() {
    const int last = myComps.positionLastEntry;
    const int size = myComps.sizeComponentArray;
    while (currIndex <= last && currIndex < size && myComps.theComponents[currIndex] == nullptr)
        currIndex++;
    if (currIndex >= size || currIndex > last)
        return nullptr;
    TaggedObject *result = myComps.theComponents[currIndex];
    currIndex++;
    numDone++;
    return result;
}
