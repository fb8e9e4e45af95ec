#include "domain/pattern/TimeSeries.h"

#include <map>

#include "core/StandardStream.h"

TimeSeries::TimeSeries(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

TimeSeries::TimeSeries(int classTag) : TaggedObject(0), MovableObject(classTag) {}

TimeSeries::~TimeSeries() = default;

double TimeSeries::getFactorSensitivity(double) { return 0.0; }

double TimeSeries::getFactorIncrement(double pseudoTime, double increment) {
    return getFactor(pseudoTime + increment) - getFactor(pseudoTime);
}

// The registry: prototypes by tag, visited in ascending tag order. A function-local object so
// that it exists before the first use whatever the order of static initialisation; it deletes
// what it still holds when the process ends.
namespace {
struct SeriesRegistry {
    std::map<int, TimeSeries *> series;
    ~SeriesRegistry() {
        for (auto &entry : series) delete entry.second;
    }
};
}  // namespace

static std::map<int, TimeSeries *> &registry() {
    static SeriesRegistry theRegistry;
    return theRegistry.series;
}

bool addTimeSeries(TimeSeries *series) {
    if (series == nullptr) return false;
    int tag = series->getTag();
    auto &reg = registry();
    if (reg.find(tag) != reg.end()) {
        errorStream << "MapOfTaggedObjects::addComponent - not adding as one with similar tag exists, tag: " << tag
                    << "\n";
        return false;
    }
    reg[tag] = series;
    return true;
}

bool removeTimeSeries(int tag) {
    auto &reg = registry();
    auto it = reg.find(tag);
    if (it == reg.end()) return false;
    delete it->second;
    reg.erase(it);
    return true;
}

TimeSeries *getTimeSeries(int tag) {
    auto &reg = registry();
    auto it = reg.find(tag);
    if (it == reg.end()) {
        errorStream << "TimeSeries *getTimeSeries(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    return it->second->getCopy();
}

bool hasTimeSeries(int tag) { return registry().count(tag) != 0; }

void clearAllTimeSeries() {
    auto &reg = registry();
    for (auto &entry : reg) delete entry.second;
    reg.clear();
}
