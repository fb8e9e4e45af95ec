/*
 * Keeps damage-model prototypes by tag in one map that takes ownership of what is added. Callers
 * look them up through getDamageModel or findDamageModel.
 */
#include "material/damage/DamageModelLibrary.h"

#include "core/ArithmeticRangeCheck.h"
#include "core/MapOfTaggedObjects.h"
#include "core/StandardStream.h"
#include "material/damage/DamageModel.h"

namespace {
// The map is built on first use, so it is ready however early a caller asks for it.
MapOfTaggedObjects &theDamageModels() {
    // the registry owns its prototypes, also at the end of the run
    static struct Owner {
        MapOfTaggedObjects map;
        ~Owner() { map.clearAll(true); }
    } models;
    return models.map;
}
}  // namespace

bool addDamageModel(DamageModel &theModel) {
    // A model refused here never reaches the map, so it stays with the caller, as for a taken tag.
    if (ArithmeticRangeCheck::refuseOutOfRange("damageModel", theModel.classTypeName(), theModel.getTag()))
        return false;
    return theDamageModels().addComponent(&theModel);
}

DamageModel *getDamageModel(int tag) {
    TaggedObject *obj = theDamageModels().getComponentPtr(tag);
    if (obj == nullptr) {
        errorStream << "DamageModel *getDamageModel(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    return static_cast<DamageModel *>(obj);
}

DamageModel *findDamageModel(int tag) { return static_cast<DamageModel *>(theDamageModels().getComponentPtr(tag)); }

void clearAllDamageModels() { theDamageModels().clearAll(true); }
