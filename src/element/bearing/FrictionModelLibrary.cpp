/*
 * Keeps friction models by tag in one map that deletes them when cleared or at exit.
 */
#include "element/bearing/FrictionModelLibrary.h"

#include "core/MapOfTaggedObjects.h"
#include "core/StandardStream.h"
#include "element/bearing/FrictionModel.h"

namespace {
MapOfTaggedObjects &theFrictionModels() {
    // the registry owns its prototypes, also at the end of the run
    static struct Owner {
        MapOfTaggedObjects map;
        ~Owner() { map.clearAll(true); }
    } models;
    return models.map;
}
}  // namespace

// Stores the address, not a copy: the model must come from new, because clearAll(true) deletes it.
bool addFrictionModel(FrictionModel &theModel) { return theFrictionModels().addComponent(&theModel); }

FrictionModel *getFrictionModel(int tag) {
    TaggedObject *obj = theFrictionModels().getComponentPtr(tag);
    if (obj == nullptr) {
        errorStream << "FrictionModel *getFrictionModel(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    // The cast relies on addFrictionModel, which accepts only a FrictionModel, being the way into
    // this map.
    return static_cast<FrictionModel *>(obj);
}

FrictionModel *findFrictionModel(int tag) {
    return static_cast<FrictionModel *>(theFrictionModels().getComponentPtr(tag));
}

void clearAllFrictionModels() { theFrictionModels().clearAll(true); }
