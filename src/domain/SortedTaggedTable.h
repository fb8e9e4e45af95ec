#ifndef SortedTaggedTable_h
#define SortedTaggedTable_h

#include <cstddef>
#include <utility>
#include <vector>
#include "core/TaggedObjectIter.h"
#include "core/TaggedObjectStorage.h"

class TaggedObject;
class SortedTaggedTable;

// Walks a SortedTaggedTable in ascending tag order. The walk is tag-stable: when the table
// changes under it (the component just returned removed, others added or removed) the next
// call continues with the smallest tag above the last one returned. Any number of walkers may
// run over one table at the same time; none of them allocates.
class SortedTaggedTableIter final : public TaggedObjectIter {
  public:
    explicit SortedTaggedTableIter(const SortedTaggedTable &table);
    void reset() override;
    TaggedObject *operator()() override;

  private:
    const SortedTaggedTable *table;
    int position;
    int lastTag;
    unsigned long version;
    bool started;
};

// Storage of tagged model components kept as one contiguous array sorted by tag.
// Lookup is one array access while the tags are consecutive, a binary search otherwise;
// appending in increasing tag order (the usual case) is amortised constant time, and a walk
// is a scan of one array. Components are never owned unless clearAll(true) deletes them.
class SortedTaggedTable final : public TaggedObjectStorage {
  public:
    SortedTaggedTable();
    ~SortedTaggedTable() override;
    SortedTaggedTable(const SortedTaggedTable &) = delete;
    SortedTaggedTable &operator=(const SortedTaggedTable &) = delete;

    int setSize(int newSize) override;
    bool addComponent(TaggedObject *component) override;  // false when the tag is already held
    TaggedObject *removeComponent(int tag) override;      // null when absent; never deletes
    int getNumComponents() const override { return static_cast<int>(items.size()); }
    TaggedObject *getComponentPtr(int tag) override { return find(tag); }
    TaggedObjectIter &getComponents() override;  // resets and returns the own walker
    TaggedObjectStorage *getEmptyCopy() override;
    void clearAll(bool deleteComponents = true) override;
    // exchanges the components of the two tables (nothing is deleted); walkers of both start over
    void swapContents(SortedTaggedTable &other);
    void Print(TVL_Stream &s, int flag = 0) override;

    TaggedObject *find(int tag) const;
    // Direct access in tag order for tight loops (index 0 .. getNumComponents()-1).
    TaggedObject *at(int index) const { return items[index]; }
    // The components in tag order (getNumComponents() of them), valid while getVersion() stays.
    TaggedObject *const *components() const { return items.data(); }
    unsigned long getVersion() const { return version; }
    int firstPositionAbove(int tag) const;  // position of the first component with tag > tag
    // Takes out the components whose tags `sortedTags` (ascending) holds, in one pass over the
    // table and without allocating, and hands each to `removed` (which may delete it) in no
    // particular order; the others keep their order. Returns how many went.
    template <class Removed> int removeTags(const std::vector<int> &sortedTags, Removed removed) {
        std::size_t kept = 0, t = 0;
        for (std::size_t r = 0; r < items.size(); r++) {
            while (t < sortedTags.size() && sortedTags[t] < tags[r]) t++;
            if (t < sortedTags.size() && sortedTags[t] == tags[r]) continue;
            // the slot at `kept` holds a component already passed over (one that goes)
            std::swap(items[kept], items[r]);
            std::swap(tags[kept], tags[r]);
            kept++;
        }
        const int gone = static_cast<int>(items.size() - kept);
        for (std::size_t i = kept; i < items.size(); i++) removed(items[i]);
        items.resize(kept);
        tags.resize(kept);
        version++;
        return gone;
    }
    int positionOf(int tag) const;          // position of the component with that tag, or -1

  private:
    int lowerBound(int tag) const;
    std::vector<TaggedObject *> items;
    std::vector<int> tags;  // tags[i] = items[i]->getTag(): searched without touching the components
    unsigned long version;
    SortedTaggedTableIter ownIter;
};

#endif
