/*
 * An integer array that either owns its storage or is a view of a caller's array. The entries in
 * use are the first sz of arraySize slots, and fromFree is 0 when this object must delete the
 * array and 1 when it must not. Operations that need more room allocate a new array, copy the
 * entries, release the old array if it was owned, and own the new one from then on. A view that
 * outgrows its array thus stops writing to the caller's memory. Running out of memory throws
 * std::bad_alloc.
 */
#include "core/ID.h"

#include <cstdlib>
#include <new>

#include "core/StandardStream.h"

namespace {

// Returns null instead of throwing, so callers can report the size first. The ints are
// uninitialised, and callers fill or zero them.
int *allocInts(int n) { return new (std::nothrow) int[n]; }

// An empty or reversed range does nothing, which makes a null array with size 0 or less
// acceptable.
void fillZero(int *p, int from, int to) {
    for (int i = from; i < to; i++)
        p[i] = 0;
}

}  // namespace

ID::ID() : sz(0), data(nullptr), arraySize(0), fromFree(0) {}

ID::ID(int n) : sz(n), data(nullptr), arraySize(n > 0 ? n : 0), fromFree(0) {
    if (n > 0) {
        data = allocInts(n);
        if (data == nullptr) {
            errorStream << "ID::ID(int): ran out of memory with size " << n << "\n";
            throw std::bad_alloc();
        }
        fillZero(data, 0, n);
    }
}

ID::ID(int n, int capacity) : sz(n), data(nullptr), arraySize(capacity), fromFree(0) {
    if (arraySize < n)
        arraySize = n;
    if (arraySize < 0)
        arraySize = 0;
    // At least one int is allocated, so data is not null even for a capacity of 0. ID(0, 8) has
    // size 0 and eight zeroed slots in reserve.
    data = allocInts(arraySize > 0 ? arraySize : 1);
    if (data == nullptr) {
        errorStream << "ID::ID(int, int): ran out of memory with arraySize: " << capacity << "\n";
        throw std::bad_alloc();
    }
    fillZero(data, 0, arraySize);
}

ID::ID(int *d, int n, bool takeOwnership)
    : sz(n), data(d), arraySize(n), fromFree(takeOwnership ? 0 : 1) {
    // Without an array to wrap, the object allocates n zeros and owns them, whatever takeOwnership
    // says.
    if (d == nullptr) {
        sz = 0;
        fromFree = 0;
        if (n > 0) {
            data = allocInts(n);
            if (data == nullptr) {
                errorStream << "ID::ID(int, int): ran out of memory with arraySize " << n << "\n";
                throw std::bad_alloc();
            }
            fillZero(data, 0, n);
        } else {
            arraySize = 0;
        }
    }
}

// The copy owns its array even when the source is a view. It takes over the capacity too, with the
// slots past the size set to zero rather than copied.
ID::ID(const ID &other) : sz(other.sz), data(nullptr), arraySize(other.arraySize), fromFree(0) {
    if (arraySize > 0) {
        data = allocInts(arraySize);
        if (data == nullptr) {
            errorStream << "ID::ID(ID): ran out of memory with arraySize " << arraySize << "\n";
            throw std::bad_alloc();
        }
        for (int i = 0; i < sz; i++)
            data[i] = other.data[i];
        fillZero(data, sz > 0 ? sz : 0, arraySize);
    }
}

ID::ID(ID &&other) noexcept
    : sz(other.sz), data(other.data), arraySize(other.arraySize), fromFree(other.fromFree) {
    // A moved view stays a view. The source is left empty with a null array, so its destructor has
    // nothing to free.
    other.sz = 0;
    other.data = nullptr;
    other.arraySize = 0;
    other.fromFree = 0;
}

ID::~ID() {
    if (fromFree == 0)
        delete[] data;
}

// Growing access: within the capacity the size moves up; past it the capacity doubles (or
// becomes i + 1 when doubling is not enough), so building an ID entry by entry is amortised O(1).
int &ID::operator[](int i) {
    if (i < sz)
        return data[i];
    if (i < arraySize) {
        // Slots past the size can hold old values after a resize() to fewer entries, so the gap is
        // cleared before it becomes visible. Going from size 2 to index 4 zeroes slots 2, 3 and 4.
        fillZero(data, sz > 0 ? sz : 0, i + 1);
        sz = i + 1;
        return data[i];
    }
    // With capacity 4, index 4 gives 8 slots and index 20 gives 21. References returned earlier
    // become invalid once an owned array is replaced.
    int newCapacity = 2 * arraySize;
    if (newCapacity < i + 1)
        newCapacity = i + 1;
    int *newData = allocInts(newCapacity);
    if (newData == nullptr) {
        // A write into a spare int would be silent data loss: out of memory fails the command that asked.
        errorStream << "ID::[]): ran out of memory with arraySize " << arraySize << "\n";
        throw std::bad_alloc();
    }
    int oldSize = sz > 0 ? sz : 0;
    for (int j = 0; j < oldSize; j++)
        newData[j] = data[j];
    fillZero(newData, oldSize, newCapacity);
    if (fromFree == 0)
        delete[] data;
    data = newData;
    fromFree = 0;
    arraySize = newCapacity;
    sz = i + 1;
    return data[i];
}

int ID::setData(int *newData, int n, bool takeOwnership) {
    // The old array is released before the new one is taken, so newData must not point into an
    // array this object owns.
    if (fromFree == 0)
        delete[] data;
    data = newData;
    fromFree = takeOwnership ? 0 : 1;
    if (n <= 0) {
        errorStream << "ID::ID(int *, size) - size " << n << " specified <= 0\n";
        sz = 0;
        arraySize = 0;
        return -1;
    }
    sz = n;
    arraySize = n;
    return 0;
}

void ID::Zero() { fillZero(data, 0, sz); }

int ID::getLocation(int value) const {
    for (int i = 0; i < sz; i++)
        if (data[i] == value)
            return i;
    return -1;
}

int ID::resize(int n) {
    if (n <= 0) {
        errorStream << "ID::resize() - size specified " << n << " <= 0\n";
        return -1;
    }
    int oldSize = sz > 0 ? sz : 0;
    // Only growth past the capacity reallocates. Shrinking just lowers the size and keeps the
    // array and its capacity.
    if (n > sz && n > arraySize) {
        int *newData = allocInts(n);
        if (newData == nullptr) {
            errorStream << "ID::resize() - out of memory creating ID of size " << n << "\n";
            throw std::bad_alloc();
        }
        for (int i = 0; i < oldSize; i++)
            newData[i] = data[i];
        fillZero(newData, oldSize, n);
        if (fromFree == 0)
            delete[] data;
        data = newData;
        fromFree = 0;
        arraySize = n;
    } else if (n > sz) {
        fillZero(data, oldSize, n);
    }
    sz = n;
    return 0;
}

ID &ID::operator=(const ID &other) {
    if (this == &other)
        return *this;
    // An array that is large enough is reused, so assigning to a view writes into the caller's
    // array.
    if (sz != other.sz && arraySize < other.sz) {
        if (fromFree == 0)
            delete[] data;
        // The object is made empty before the allocation, so that a throw leaves no pointer to the
        // deleted array.
        data = nullptr;
        fromFree = 0;
        arraySize = 0;
        sz = 0;
        data = allocInts(other.sz);
        if (data == nullptr) {
            errorStream << "WARNING ID::=(ID) - ran out of memory " << "for new array of size" << other.sz
                        << "\n";
            throw std::bad_alloc();
        }
        arraySize = other.sz;
    }
    sz = other.sz;
    for (int i = 0; i < sz; i++)
        data[i] = other.data[i];
    return *this;
}

ID &ID::operator=(ID &&other) noexcept {
    if (this == &other)
        return *this;
    // A view keeps writing into its caller's array, and equal sizes copy, as plain assignment.
    if (fromFree != 0 || other.fromFree != 0 || sz == other.sz)
        return *this = static_cast<const ID &>(other);
    // Both arrays are owned at this point, so the other one can be taken over without copying its
    // entries.
    delete[] data;
    sz = other.sz;
    data = other.data;
    arraySize = other.arraySize;
    fromFree = 0;
    other.sz = 0;
    other.data = nullptr;
    other.arraySize = 0;
    return *this;
}

// Binary search for the insertion point; shifts within the capacity, else regrows to 2 sz + 2.
int ID::insertSorted(int value) {
    // The entries must already be in ascending order. A value found in the array is not added
    // again and returns 1; an insertion returns 0. For 7 in {2, 5, 9}, the search passes 5, then
    // 9, and ends with lo = 2, the slot where 7 belongs.
    int lo = 0;
    int hi = sz - 1;
    while (hi >= lo) {
        int mid = (lo + hi) / 2;
        if (data[mid] == value)
            return 1;
        if (value > data[mid])
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    if (sz < arraySize) {
        // Shifting runs from the end downwards so that no entry is overwritten before it has
        // moved.
        for (int i = sz; i > lo; i--)
            data[i] = data[i - 1];
        data[lo] = value;
        sz++;
        return 0;
    }
    // The added 2 gives an empty array room as well: size 0 grows to 2 slots, and size 3 to 8.
    int newCapacity = 2 * sz + 2;
    int *newData = allocInts(newCapacity);
    if (newData == nullptr)
        throw std::bad_alloc();
    for (int i = 0; i < lo; i++)
        newData[i] = data[i];
    newData[lo] = value;
    for (int i = lo; i < sz; i++)
        newData[i + 1] = data[i];
    fillZero(newData, sz + 1, newCapacity);
    if (fromFree == 0)
        delete[] data;
    data = newData;
    fromFree = 0;
    arraySize = newCapacity;
    sz++;
    return 0;
}

TVL_Stream &operator<<(TVL_Stream &s, const ID &V) {
    // Each value is followed by a blank, including the last; an empty ID prints only the line end.
    for (int i = 0; i < V.Size(); i++)
        s << V(i) << " ";
    s << "\n";
    return s;
}
