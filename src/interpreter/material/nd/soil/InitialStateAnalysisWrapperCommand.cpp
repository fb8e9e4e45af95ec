// nDMaterial InitialStateAnalysisWrapper tag nDMatTag numDim
#include <memory>
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"

// Wraps a material that already exists in the model. The three integers are read first, then the
// material is looked up, so an unknown nDMatTag is reported before a wrong numDim.
NDMaterial *TVL_InitialStateAnalysisWrapper() {
    if (TVL_GetRemainingInputCount() < 3) {
        errorStream << "Want: nDMaterial InitialStateAnalysisWrapper tag? nDMatTag? numDim?" << "\n";
        return nullptr;
    }
    int one = 1, tag = 0, matTag = 0, numDim = 0;
    // Remembers whether the tag itself was read, so the shared error message prints it only when
    // it holds a value from the command. If this read fails, the short-circuit below leaves the
    // other two words unread.
    bool tagRead = TVL_GetIntInput(&one, &tag) == 0;
    if (!tagRead || TVL_GetIntInput(&one, &matTag) != 0 || TVL_GetIntInput(&one, &numDim) != 0) {
        errorStream << "WARNING invalid integer data: nDMaterial InitialStateAnalysisWrapper with tag: ";
        if (tagRead)
            errorStream << tag;
        errorStream << "\n";
        return nullptr;
    }
    NDMaterial *material = TVL_GetNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", matTag);
        return nullptr;
    }
    if (numDim != 2 && numDim != 3) {
        errorStream << "Incompatible number of dimensions for InitialStateAnalysisWrapper - want 2 or 3" << "\n";
        return nullptr;
    }
    const char *type = numDim == 2 ? "PlaneStrain" : "ThreeDimensional";
    // Trial copy to find out whether the material offers the required form; the unique_ptr frees
    // it on return, and the wrapper receives the original material.
    std::unique_ptr<NDMaterial> probe(material->getCopy(type));
    if (!probe) {
        errorStream << "WARNING: For InitialStateAnalysisWrapper " << tag << "\n"
                    << "Material: " << matTag << " has no " << type << " form\n";
        return nullptr;
    }
    return new InitialStateAnalysisWrapper(tag, *material, numDim);
}
