/*
 * Keeps component pointers and their tags in two parallel arrays sorted by tag, and lets walks
 * continue while the table changes. Code that alters the contents must change both arrays alike
 * and raise version. A walker compares that number with its own and, when they differ, finds its
 * place again from the last tag it returned.
 */
#include "domain/SortedTaggedTable.h"

#include "core/TaggedObject.h"

SortedTaggedTableIter::SortedTaggedTableIter(const SortedTaggedTable &theTable)
    : table(&theTable), position(0), lastTag(0), version(0), started(false) {}

void SortedTaggedTableIter::reset() {
    position = 0;
    started = false;
    version = table->getVersion();
}

TaggedObject *SortedTaggedTableIter::operator()() {
    // Without this a removal would skip a component: after 5 is returned from {2, 5, 9}, position
    // is 2; removing 5 leaves {2, 9}, where 2 is already the end, but firstPositionAbove(5) gives
    // 1, so 9 comes next. Before the first component lastTag means nothing, hence the test of
    // started.
    if (started && version != table->getVersion()) {
        // the table changed under the walk: continue after the last tag handed out
        position = table->firstPositionAbove(lastTag);
        version = table->getVersion();
    }
    if (position >= table->getNumComponents()) return nullptr;
    TaggedObject *next = table->at(position++);
    lastTag = next->getTag();
    started = true;
    version = table->getVersion();
    return next;
}

SortedTaggedTable::SortedTaggedTable() : version(0), ownIter(*this) {}

SortedTaggedTable::~SortedTaggedTable() = default;

int SortedTaggedTable::setSize(int newSize) {
    if (newSize > 0) items.reserve(newSize);
    return 0;
}

// First position whose tag is not below `tag`, or the size if there is none; also the place to
// insert. In {10, 20, 30}, 20 gives 1, 25 gives 2 and 31 gives 3.
int SortedTaggedTable::lowerBound(int tag) const {
    int lo = 0, hi = static_cast<int>(items.size());
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (tags[mid] < tag)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int SortedTaggedTable::firstPositionAbove(int tag) const {
    int pos = lowerBound(tag);
    if (pos < static_cast<int>(tags.size()) && tags[pos] == tag) pos++;
    return pos;
}

int SortedTaggedTable::positionOf(int tag) const {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    // consecutive tags (the usual numbering): the position is the offset from the first tag
    long offset = static_cast<long>(tag) - tags[0];
    // In {1, 2, 3, 4}, tag 3 has offset 2 and is found at once. In {1, 2, 4, 8}, tag 4 has offset
    // 3, where 8 stands, so the binary search below finds it at 2.
    if (offset >= 0 && offset < n && tags[offset] == tag) return static_cast<int>(offset);
    if (offset < 0 || tag > tags[n - 1]) return -1;
    int pos = lowerBound(tag);
    if (pos < n && tags[pos] == tag) return pos;
    return -1;
}

TaggedObject *SortedTaggedTable::find(int tag) const {
    int pos = positionOf(tag);
    return pos >= 0 ? items[pos] : nullptr;
}

bool SortedTaggedTable::addComponent(TaggedObject *component) {
    if (component == nullptr) return false;
    int tag = component->getTag();
    if (items.empty() || tags.back() < tag) {
        items.push_back(component);
        tags.push_back(tag);
    } else {
        // The last tag is not below this one, so lowerBound returns an index inside the array and
        // tags[pos] can be read.
        int pos = lowerBound(tag);
        if (tags[pos] == tag) return false;
        items.insert(items.begin() + pos, component);
        tags.insert(tags.begin() + pos, tag);
    }
    version++;
    return true;
}

TaggedObject *SortedTaggedTable::removeComponent(int tag) {
    int pos = lowerBound(tag);
    if (pos >= static_cast<int>(items.size()) || tags[pos] != tag) return nullptr;
    TaggedObject *removed = items[pos];
    items.erase(items.begin() + pos);
    tags.erase(tags.begin() + pos);
    version++;
    return removed;
}

// Each call restarts the one built-in walker, also for whoever still holds it from an earlier
// call; nested walks need their own SortedTaggedTableIter.
TaggedObjectIter &SortedTaggedTable::getComponents() {
    ownIter.reset();
    return ownIter;
}

TaggedObjectStorage *SortedTaggedTable::getEmptyCopy() { return new SortedTaggedTable(); }

void SortedTaggedTable::swapContents(SortedTaggedTable &other) {
    items.swap(other.items);
    tags.swap(other.tags);
    // Both versions rise, so a started walk over either table goes on above its last tag among the
    // exchanged components.
    version++;
    other.version++;
}

void SortedTaggedTable::clearAll(bool deleteComponents) {
    if (deleteComponents) {
        // take the components out first so that a destructor looking into the table sees none
        std::vector<TaggedObject *> doomed;
        doomed.swap(items);
        tags.clear();
        // Raised before the deletions, so that a walker used by a destructor notices the emptied
        // table.
        version++;
        for (TaggedObject *c : doomed) delete c;
    } else {
        items.clear();
        tags.clear();
    }
    version++;
}

void SortedTaggedTable::Print(TVL_Stream &s, int flag) {
    for (TaggedObject *c : items) c->Print(s, flag);
}
