#ifndef RoutineCache_h
#define RoutineCache_h

#include <string>
#include <vector>

#include "interpreter/PluginServices.h"

// Routines found by name in extension libraries, kept for the rest of the run: a name is loaded
// once (the function of that name in the library of that name) and every later request for it
// takes the kept routine. Entries stay in loading order, are searched newest first and are
// never removed.
template <typename Routine>
class RoutineCache {
  public:
    // The routine of that name, loaded now when it is not kept yet; nullptr when loading fails.
    Routine get(const char *name) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->name == name)
                return it->routine;
        void *library = nullptr;
        void *function = nullptr;
        if (loadExtensionFunction(name, name, &library, &function) != 0)
            return nullptr;
        Routine routine = reinterpret_cast<Routine>(function);
        entries.push_back({name, routine});
        return routine;
    }

  private:
    struct Entry {
        std::string name;
        Routine routine;
    };
    std::vector<Entry> entries;
};

#endif
