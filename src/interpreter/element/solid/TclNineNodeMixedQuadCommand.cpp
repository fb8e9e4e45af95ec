/*
 * Builds a nine-node quad from its tag, nine nodes and a material, for models with two dimensions
 * and two unknowns per node. Checks run from the builder to the model, the word count and then the
 * single words, and the first failure ends the command with nothing allocated. The finished
 * element goes through addCheckedSolid, which adds it to the Domain or deletes it.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "element/solid/NineNodeMixedQuad.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element nineNodeMixedQuad eleTag iNode jNode kNode lNode mNode nNode pNode qNode centerNode matTag
int TclModelBuilder_addNineNodeMixedQuad(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (theBuilder->getNDM() != 2 || theBuilder->getNDF() != 2) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n";
        return TCL_ERROR;
    }
    // Thirteen words put the nodes at argv[3] to argv[11] and the material tag at argv[12].
    if (argc < 13) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element NineNodeMixedQuad  eleTag?"
                    << " iNode? jNode? kNode? lNode? mNode, nNode, pNode, qNode, centerNode " << " matTag?\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid NineNodeMixedQuad eleTag" << "\n";
        return TCL_ERROR;
    }
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "NineNodeMixedQuad element: " << tag << "\n";
        return TCL_ERROR;
    };
    int nodes[9];
    static const char *const nodeNames[9] = {"iNode", "jNode", "kNode", "lNode", "mNode",
                                             "nNode", "pNode", "qNode", "centerNode"};
    // The order of the words is kept in `nodes`, the centre node last at index 8, and the names
    // follow the same order for the messages.
    for (int a = 0; a < 9; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail(nodeNames[a]);
    int matTag;
    if (Tcl_GetInt(interp, argv[12], &matTag) != TCL_OK)
        return fail("matID");
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    // The nodes go in as one array, so its order is what the element receives.
    NineNodeMixedQuad *element = new NineNodeMixedQuad(tag, nodes, *material);
    // Words from 13 on have no meaning to this command and are passed on as left over.
    return SkippedWords::added(addCheckedSolid(element, theDomain, "NineNodeMixedQuad element: "), argc, argv, 13);
}
