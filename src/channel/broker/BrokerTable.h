#ifndef BrokerTable_h
#define BrokerTable_h

#include <map>
#include <vector>

// One family of the object broker: class tag -> a function that makes a new, empty object of
// that class. A class tag names one class of its family in every file and on every wire, so a
// tag can be entered only once. A class may be named by its tag where it gives no name of its own,
// so that a refusal to make it (one whose record cannot rebuild it) or a refusal to save it says
// which class is meant.
template <class T> class BrokerTable {
  public:
    typedef T *(*Creator)();

    explicit BrokerTable(const char *familyName) : family(familyName) {}

    // false (and nothing entered) when the tag is taken or no creator is given
    bool add(int classTag, Creator creator) {
        if (creator == nullptr)
            return false;
        return entries.emplace(classTag, creator).second;
    }
    bool knows(int classTag) const { return entries.count(classTag) != 0; }
    // null for a tag the family does not know
    T *create(int classTag) const {
        auto it = entries.find(classTag);
        return it == entries.end() ? nullptr : it->second();
    }
    std::vector<int> tags() const {
        std::vector<int> result;
        for (const auto &kv : entries)
            result.push_back(kv.first);
        return result;
    }
    const char *familyName() const { return family; }

    // The class (or classes) of a tag; null for a tag not named.
    void nameClass(int classTag, const char *className) { names[classTag] = className; }
    const char *className(int classTag) const {
        auto it = names.find(classTag);
        return it == names.end() ? nullptr : it->second;
    }

  private:
    const char *family;
    std::map<int, Creator> entries;
    std::map<int, const char *> names;
};

#endif
