/*
 * Builds a four-node quad from its tag, four nodes and a material, for models with two dimensions
 * and two unknowns per node. The model is checked first, then the words in order, and each failure
 * returns before the element is allocated. addCheckedSolid takes over the new element: it ends up
 * in the Domain or is deleted, so the pointer is not used again here.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "element/solid/ConstantPressureVolumeQuad.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element bbarQuad eleTag iNode jNode kNode lNode matTag
int TclModelBuilder_addConstantPressureVolumeQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                                  Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (theBuilder->getNDM() != 2 || theBuilder->getNDF() != 2) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n";
        return TCL_ERROR;
    }
    // Eight words put the material tag at argv[7], the highest index read below.
    if (argc < 8) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element ConstantPressureVolumeQuad eleTag? iNode? jNode? kNode? lNode? matTag?\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid ConstantPressureVolumeQuad eleTag" << "\n";
        return TCL_ERROR;
    }
    // Shared by the node and material words, with the tag already known; the tag's own failure
    // needs a separate message.
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "ConstantPressureVolumeQuad element: " << tag << "\n";
        return TCL_ERROR;
    };
    int nodes[4];
    static const char *const nodeNames[4] = {"iNode", "jNode", "kNode", "lNode"};
    for (int a = 0; a < 4; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail(nodeNames[a]);
    int matTag;
    if (Tcl_GetInt(interp, argv[7], &matTag) != TCL_OK)
        return fail("matID");
    // The lookup must come before the construction, which dereferences the pointer.
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    ConstantPressureVolumeQuad *element =
        new ConstantPressureVolumeQuad(tag, nodes[0], nodes[1], nodes[2], nodes[3], *material);
    // This command has no optional values, so anything from word 8 on is left over.
    return SkippedWords::added(addCheckedSolid(element, theDomain, "ConstantPressureVolumeQuad element: "), argc, argv,
                               8);
}
