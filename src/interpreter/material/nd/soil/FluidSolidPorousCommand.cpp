// nDMaterial FluidSolidPorous tag nd soilMatTag combinedBulkModul <pAtm 101>
#include <memory>
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "interpreter/WordRanges.h"

using namespace SoilCommandWords;

// Wraps an existing soil material, found by tag in the builder, after proving that it can supply
// the form the chosen dimension needs. The soil must therefore be defined before this command
// runs.
NDMaterial *TclCommand_FluidSolidPorous(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder) {
    if (argc < 6) {
        insufficient(argc, argv, "Want: nDMaterial FluidSolidPorous tag? nd? soilMatTag? combinedBulkModul? <pAtm?>\n");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid FluidSolidPorous tag" << "\n";
        return nullptr;
    }
    const char *command = "nDMaterial FluidSolidPorous: ";
    // The dimension and soil tag are integers in meaning but are read as doubles and truncated
    // later, so a word such as 3.0 is accepted for nd.
    double nd, soilTag, Kf, atm = 101.0;
    if (!readNumber(interp, argv[3], nd, "nd", command, tag) ||
        !readNumber(interp, argv[4], soilTag, "soilMatTag", command, tag) ||
        !readNumber(interp, argv[5], Kf, "combinedBulkModul", command, tag))
        return nullptr;
    if (argc == 7 && !readNumber(interp, argv[6], atm, "pAtm", command, tag))
        return nullptr;
    int dimension = truncateToInt(nd);
    if (dimension != 2 && dimension != 3) {
        errorStream << "WARNING invalid nd\n" << command << tag << " - nd has to be 2 or 3, you give nd= " << nd << "\n";
        return nullptr;
    }
    NDMaterial *soil = builder->getNDMaterial(truncateToInt(soilTag));
    if (soil == nullptr) {
        ModelTags::reportMissing("nDMaterial", truncateToInt(soilTag));
        return nullptr;
    }
    const char *type = dimension == 2 ? "PlaneStrain" : "ThreeDimensional";
    // A trial copy made only for this check and freed by the unique_ptr on every path. The order
    // must match as well as the name: 3 stress components in plane strain, 6 in three dimensions.
    // The constructor below is given the original soil, not this copy.
    std::unique_ptr<NDMaterial> probe(soil->getCopy(type));
    if (!probe || probe->getOrder() != (dimension == 2 ? 3 : 6)) {
        errorStream << "WARNING FluidSolidPorous: soil material " << truncateToInt(soilTag) << " has no " << type
                    << " form\n" << command << tag << "\n";
        return nullptr;
    }
    // pAtm is read only when it is the last word: with more words all after Kf are passed over
    return SkippedWords::built(new FluidSolidPorousMaterial(tag, dimension, *soil, Kf, atm), argc, argv,
                               argc == 7 ? 7 : 6);
}
