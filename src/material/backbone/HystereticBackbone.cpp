#include "material/backbone/HystereticBackbone.h"

#include "core/MapOfTaggedObjects.h"
#include "core/StandardStream.h"

namespace {
MapOfTaggedObjects &theBackbones() {
    static MapOfTaggedObjects backbones;
    return backbones;
}
}  // namespace

bool storeHystereticBackbone(HystereticBackbone &backbone) { return theBackbones().addComponent(&backbone); }

HystereticBackbone *getHystereticBackbone(int tag) {
    TaggedObject *obj = theBackbones().getComponentPtr(tag);
    if (obj == nullptr) {
        errorStream << "HystereticBackbone *getHystereticBackbone(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    return static_cast<HystereticBackbone *>(obj);
}

void clearHystereticBackbones() { theBackbones().clearAll(true); }
