#ifndef ID_h
#define ID_h

class TVL_Stream;

// Growable array of ints: equation numbers, node tags of an element, DOF lists, connectivity,
// sorted adjacency lists. Keeps a capacity apart from its size so that it grows entry by entry
// in amortised constant time (the capacity doubles). operator() makes no bounds test.
// Storage that cannot be had is reported with the operation's message and thrown as
// std::bad_alloc, so the command that asked fails instead of going on with an empty value.
class ID {
  public:
    ID();
    explicit ID(int n);
    ID(int n, int capacity);
    // data given: view on the caller's n ints, released here (delete[]) only with takeOwnership.
    // data null: an empty ID with room for n ints.
    ID(int *data, int n, bool takeOwnership = false);
    ID(const ID &other);
    ID(ID &&other) noexcept;
    ~ID();

    int Size() const { return sz; }
    int &operator()(int i) { return data[i]; }
    const int &operator()(int i) const { return data[i]; }
    // Entry i; an index at or past the end grows the ID, new entries 0.
    int &operator[](int i);
    const int &operator[](int i) const { return data[i]; }

    int setData(int *newData, int n, bool takeOwnership = false);
    void Zero();
    // Position of the first entry equal to value, -1 when none.
    int getLocation(int value) const;
    int resize(int n);

    ID &operator=(const ID &other);
    ID &operator=(ID &&other) noexcept;

    // Inserts value into an ascending ID: 0 inserted, 1 already present (std::bad_alloc when the
    // ID cannot grow, as every allocation of these value types that fails).
    int insertSorted(int value);

    friend TVL_Stream &operator<<(TVL_Stream &s, const ID &V);

  private:
    int sz;
    int *data;
    int arraySize;  // capacity
    int fromFree;   // 0: owned and released here; 1: the caller's storage
};

// Every entry followed by " ", then "\n".
TVL_Stream &operator<<(TVL_Stream &s, const ID &V);

#endif
