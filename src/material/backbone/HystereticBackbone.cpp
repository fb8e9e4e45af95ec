/*
 * Keeps the backbones of the process in one map, keyed by tag, that all the functions here reach
 * through theBackbones. Clearing the map deletes the curves, so a pointer obtained from a lookup
 * is invalid afterwards.
 */
#include "material/backbone/HystereticBackbone.h"

#include "core/ArithmeticRangeCheck.h"
#include "core/MapOfTaggedObjects.h"
#include "core/StandardStream.h"

namespace {
MapOfTaggedObjects &theBackbones() {
    // the registry owns its prototypes, also at the end of the run
    static struct Owner {
        MapOfTaggedObjects map;
        ~Owner() { map.clearAll(true); }
    } backbones;
    return backbones.map;
}
}  // namespace

bool storeHystereticBackbone(HystereticBackbone &backbone) {
    // A curve refused here never enters the map, so it still belongs to the caller.
    if (ArithmeticRangeCheck::refuseOutOfRange("hystereticBackbone", backbone.classTypeName(), backbone.getTag()))
        return false;
    return theBackbones().addComponent(&backbone);
}

HystereticBackbone *getHystereticBackbone(int tag) {
    TaggedObject *obj = theBackbones().getComponentPtr(tag);
    if (obj == nullptr) {
        errorStream << "HystereticBackbone *getHystereticBackbone(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    // The downcast holds because storeHystereticBackbone is the only way into this map.
    return static_cast<HystereticBackbone *>(obj);
}

HystereticBackbone *findHystereticBackbone(int tag) {
    return static_cast<HystereticBackbone *>(theBackbones().getComponentPtr(tag));
}

void clearHystereticBackbones() { theBackbones().clearAll(true); }
