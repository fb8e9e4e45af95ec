/*
 * Stores tagged objects in a growable pointer array, using the tag as the index when possible.
 * addComponent checks for a duplicate through getComponentPtr, grows a full array through setSize
 * and then picks the slot; setSize can in turn call addComponent to place everything again.
 * fitFlag decides whether a lookup may trust the index or has to compare tags. Scans stop at
 * positionLastEntry and also at the array size, because that position is 0 even when there is no
 * array. A stored component must keep its tag, since the direct lookup does not compare it.
 */
#include "core/ArrayOfTaggedObjects.h"

#include <new>

#include "core/StandardStream.h"
#include "core/TaggedObject.h"

ArrayOfTaggedObjects::ArrayOfTaggedObjects(int size)
    : numComponents(0), sizeComponentArray(0), positionLastEntry(0), positionLastNoFitEntry(0), fitFlag(true),
      theComponents(nullptr), myIter(*this) {
    if (size > 0) {
        theComponents = new (std::nothrow) TaggedObject *[size];
        // A failed allocation leaves size 0 and a null array, which is still a usable empty state:
        // the first addComponent then calls setSize.
        if (theComponents == nullptr) {
            errorStream << "ArrayOfTaggedObjects::ArrayOfTaggedObjects - failed to allocate an array of size "
                        << size << "\n";
            return;
        }
        sizeComponentArray = size;
        for (int i = 0; i < size; i++)
            theComponents[i] = nullptr;
    }
}

// Frees only the slots. The components outlive the container unless clearAll(true) deleted them
// before.
ArrayOfTaggedObjects::~ArrayOfTaggedObjects() { delete[] theComponents; }

// New slot array of newSize (at least 2). While every component sits at its tag and fits,
// the slots are copied across; otherwise every component is added again from scratch.
int ArrayOfTaggedObjects::setSize(int newSize) {
    if (newSize < 2)
        newSize = 2;
    TaggedObject **newArray = new (std::nothrow) TaggedObject *[newSize];
    // No member has changed yet, so on -2 the old array and its components stay in use.
    if (newArray == nullptr) {
        errorStream << "ArrayOfTaggedObjects::setSize - failed to allocate an array of size " << newSize << "\n";
        return -2;
    }
    for (int i = 0; i < newSize; i++)
        newArray[i] = nullptr;

    TaggedObject **oldArray = theComponents;
    const int oldLast = positionLastEntry;
    const int oldSize = sizeComponentArray;
    // The new array is installed before the refill because addComponent works on the members.
    // oldArray stays readable until the end, even if the refill replaces the new array once more.
    theComponents = newArray;
    sizeComponentArray = newSize;

    int result = 0;
    if (fitFlag && oldLast < newSize) {
        for (int i = 0; i <= oldLast && i < oldSize; i++)
            newArray[i] = oldArray[i];
    } else {
        numComponents = 0;
        positionLastEntry = 0;
        positionLastNoFitEntry = 0;
        fitFlag = true;
        // If newSize is below the component count, addComponent finds the array full and enlarges
        // it, so the final size can exceed newSize. A component with tag 5 that sat in slot 0 of 4
        // moves to slot 5 of 8 if that is free.
        for (int i = 0; i <= oldLast && i < oldSize; i++) {
            TaggedObject *c = oldArray[i];
            if (c != nullptr && !addComponent(c)) {
                errorStream << "SERIOUS ERROR: ArrayOfTaggedObjects::setSize() - we have lost a component with tag: "
                            << c->getTag() << "\n";
                result = -3;
            }
        }
    }
    delete[] oldArray;
    return result;
}

bool ArrayOfTaggedObjects::addComponent(TaggedObject *newComponent) {
    const int tag = newComponent->getTag();
    if (getComponentPtr(tag) != nullptr) {
        errorStream << "WARNING ArrayOfTaggedObjects::addComponent() - component"
                    << " with tag already exists, not adding component with tag: " << tag << "\n";
        return false;
    }
    // Also true for size 0, where setSize(0) gives 2 slots; 4 full slots become 8.
    if (numComponents == sizeComponentArray) {
        if (setSize(2 * numComponents) < 0) {
            errorStream << "ArrayOfTaggedObjects::addComponent()- failed to enlarge the array with size"
                        << 2 * numComponents << "\n";
            return false;
        }
    }
    if (tag >= 0 && tag < sizeComponentArray && theComponents[tag] == nullptr) {
        theComponents[tag] = newComponent;
        numComponents++;
        if (tag > positionLastEntry)
            positionLastEntry = tag;
        return true;
    }
    // Every slot below the cursor is occupied, so the search resumes there. With slots 0 and 1 of
    // 4 taken, tag 100 goes to slot 2 and the cursor stays at 2.
    while (positionLastNoFitEntry < sizeComponentArray && theComponents[positionLastNoFitEntry] != nullptr)
        positionLastNoFitEntry++;
    if (positionLastNoFitEntry == sizeComponentArray) {
        errorStream << "ArrayOfTaggedObjects::addComponent() - could not - find a vacant spot after enlarging!!\n";
        return false;
    }
    theComponents[positionLastNoFitEntry] = newComponent;
    numComponents++;
    if (positionLastNoFitEntry > positionLastEntry)
        positionLastEntry = positionLastNoFitEntry;
    fitFlag = false;
    return true;
}

// The last used slot moves down to the highest occupied slot below it (stays when none is left).
void ArrayOfTaggedObjects::lastEntryRemoved(int slot) {
    if (slot != positionLastEntry)
        return;
    for (int i = slot - 1; i >= 0; i--)
        if (theComponents[i] != nullptr) {
            positionLastEntry = i;
            return;
        }
}

TaggedObject *ArrayOfTaggedObjects::removeComponent(int tag) {
    // While the flag holds, a null slot proves the tag absent. The component is handed back to the
    // caller, not deleted.
    if (tag >= 0 && tag < sizeComponentArray && fitFlag) {
        TaggedObject *result = theComponents[tag];
        if (result == nullptr)
            return nullptr;
        theComponents[tag] = nullptr;
        numComponents--;
        lastEntryRemoved(tag);
        return result;
    }
    int slot = -1;
    if (tag >= 0 && tag < sizeComponentArray && theComponents[tag] != nullptr &&
        theComponents[tag]->getTag() == tag) {
        slot = tag;
    } else {
        for (int i = 0; i <= positionLastEntry && i < sizeComponentArray; i++)
            if (theComponents[i] != nullptr && theComponents[i]->getTag() == tag) {
                slot = i;
                break;
            }
        if (slot < 0)
            return nullptr;
    }
    TaggedObject *result = theComponents[slot];
    theComponents[slot] = nullptr;
    lastEntryRemoved(slot);
    numComponents--;
    // The freed slot may lie below the cursor, so the next search starts from 0. fitFlag stays
    // false even if the misplaced component was the one removed; only a refill in setSize or
    // clearAll sets it again.
    positionLastNoFitEntry = 0;
    return result;
}

TaggedObject *ArrayOfTaggedObjects::getComponentPtr(int tag) {
    if (tag >= 0 && tag < sizeComponentArray) {
        if (fitFlag)
            return theComponents[tag];
        // Another tag's component may have been put in this slot, hence the comparison before the
        // scan.
        TaggedObject *c = theComponents[tag];
        if (c != nullptr && c->getTag() == tag)
            return c;
    }
    for (int i = 0; i <= positionLastEntry && i < sizeComponentArray; i++) {
        TaggedObject *c = theComponents[i];
        if (c != nullptr && c->getTag() == tag)
            return c;
    }
    return nullptr;
}

TaggedObjectIter &ArrayOfTaggedObjects::getComponents() {
    // The iterator is shared by all callers, so a second call restarts a walk still in progress.
    myIter.reset();
    return myIter;
}

TaggedObjectStorage *ArrayOfTaggedObjects::getEmptyCopy() {
    ArrayOfTaggedObjects *copy = new (std::nothrow) ArrayOfTaggedObjects(sizeComponentArray);
    if (copy == nullptr)
        errorStream << "ArrayOfTaggedObjects::getEmptyCopy - out of memory\n";
    return copy;
}

// Keeps the array at its size for reuse. Passing false only detaches the components, for when
// something else still holds them.
void ArrayOfTaggedObjects::clearAll(bool deleteComponents) {
    for (int i = 0; i <= positionLastEntry && i < sizeComponentArray; i++) {
        if (theComponents[i] != nullptr) {
            if (deleteComponents)
                delete theComponents[i];
            theComponents[i] = nullptr;
        }
    }
    numComponents = 0;
    positionLastEntry = 0;
    positionLastNoFitEntry = 0;
    fitFlag = true;
}

void ArrayOfTaggedObjects::Print(TVL_Stream &s, int flag) {
    for (int i = 0; i <= positionLastEntry && i < sizeComponentArray; i++)
        if (theComponents[i] != nullptr)
            theComponents[i]->Print(s, flag);
}
