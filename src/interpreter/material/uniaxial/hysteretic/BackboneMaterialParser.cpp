// uniaxialMaterial Backbone tag bbTag

#include "core/StandardStream.h"
#include "interpreter/ModelTags.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/uniaxial/hysteretic/HystereticParsers.h"
#include "material/backbone/HystereticBackbone.h"
#include "material/uniaxial/hysteretic/BackboneMaterial.h"

// Wraps an already defined hysteretic backbone as a uniaxial material. Words 0 and 1 are the
// command and the type, so the tag is word 2 and the backbone's tag word 3.
UniaxialMaterial *TclCommand_Backbone(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial Backbone tag? bbTag?" << "\n";
        return nullptr;
    }
    int tag = 0, backboneTag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag\n" << "Backbone material: " << tag << "\n";
        return nullptr;
    }
    if (Tcl_GetInt(interp, argv[3], &backboneTag) != TCL_OK) {
        errorStream << "WARNING invalid bTag\n" << "Backbone material: " << tag << "\n";
        return nullptr;
    }
    // The lookup happens now, so the script has to define the backbone before this command.
    HystereticBackbone *backbone = findHystereticBackbone(backboneTag);
    if (backbone == nullptr) {
        ModelTags::reportMissing("hysteretic backbone", backboneTag);
        return nullptr;
    }
    // The 4 is the index of the first word not read here; anything from there on is handed over as
    // skipped.
    return SkippedWords::built(new BackboneMaterial(tag, *backbone), argc, argv, 4);
}
