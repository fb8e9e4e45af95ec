#include "material/uniaxial/UniaxialMaterialLibrary.h"

#include <map>

#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace {

// Tag-keyed store of the prototypes. The map itself lives for the whole process; at exit it frees
// its nodes only (the materials are deleted by clearAllUniaxialMaterials, which the model
// builder's destruction calls).
std::map<int, UniaxialMaterial *> &theLibrary() {
    static auto *library = new std::map<int, UniaxialMaterial *>;
    return *library;
}

}  // namespace

bool addUniaxialMaterial(UniaxialMaterial &theMaterial) {
    const int tag = theMaterial.getTag();
    if (ArithmeticRangeCheck::refuseOutOfRange("uniaxialMaterial", theMaterial.classTypeName(), tag))
        return false;
    auto inserted = theLibrary().emplace(tag, &theMaterial);
    if (!inserted.second) {
        errorStream << "MapOfTaggedObjects::addComponent - not adding as one with similar tag exists, tag: "
                    << tag << "\n";
        return false;
    }
    return true;
}

UniaxialMaterial *getUniaxialMaterial(int tag) {
    auto found = theLibrary().find(tag);
    if (found == theLibrary().end()) {
        errorStream << "UniaxialMaterial *getUniaxialMaterial(int tag) - none found with tag: " << tag << "\n";
        return nullptr;
    }
    return found->second;
}

UniaxialMaterial *findUniaxialMaterial(int tag) {
    auto found = theLibrary().find(tag);
    return found == theLibrary().end() ? nullptr : found->second;
}

void clearAllUniaxialMaterials() {
    auto &library = theLibrary();
    for (auto &entry : library)
        delete entry.second;
    library.clear();
}
