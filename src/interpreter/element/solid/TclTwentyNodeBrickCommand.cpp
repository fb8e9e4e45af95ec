/*
 * Builds a twenty-node brick from the argument array and adds it to the Domain in the same call.
 * Unlike the cursor parsers it addresses words by fixed index: the tag at 2, the nodes at 3 to 22,
 * the material at 23 and the body force from 24. Nothing is allocated until all words have been
 * converted and the material has been found, so the early error returns have nothing to release.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "element/solid/Twenty_Node_Brick.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element 20NodeBrick eleTag N1 ... N20 matTag <b1 <b2 <b3>>>   (body force per unit mass)
int TclModelBuilder_addTwentyNodeBrick(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                       TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (theBuilder->getNDM() != 3) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with 20NodeBrick element\n";
        return TCL_ERROR;
    }
    // The 24 counts the two command words, the tag, twenty nodes and the material tag.
    if (argc < 24) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element 20NodeBrick eleTag? N1? N2? N3? N4? N5? N6? N7? N8? N9? N10? N11? N12? N13? "
                       "N14? N15? N16? N17? N18? N19? N20? matTag? <b1? b2? b3?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid 20NodeBrick eleTag" << "\n";
        return TCL_ERROR;
    }
    // Reports and yields TCL_ERROR in one step; it can be defined only after the tag is known,
    // because it captures the tag by value.
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "20NodeBrick element: " << tag << "\n";
        return TCL_ERROR;
    };
    int nodes[20];
    for (int a = 0; a < 20; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail("Node number");
    int matTag;
    if (Tcl_GetInt(interp, argv[23], &matTag) != TCL_OK)
        return fail("matID");
    double b[3] = {0.0, 0.0, 0.0};
    static const char *const bodyNames[3] = {"b1", "b2", "b3"};
    // The body force may be cut short: with argc 25 only b1 is read, and b2 and b3 stay zero.
    for (int i = 0; i < 3 && 24 + i < argc; i++)
        if (Tcl_GetDouble(interp, argv[24 + i], &b[i]) != TCL_OK)
            return fail(bodyNames[i]);
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    Twenty_Node_Brick *element = new Twenty_Node_Brick(tag, nodes, *material, b[0], b[1], b[2]);
    // The element is asked before it is handed over below, because this function does not use the
    // pointer afterwards. The warning itself waits until the add has succeeded.
    const bool masslessBodyForce = (b[0] != 0.0 || b[1] != 0.0 || b[2] != 0.0) && element->hasMasslessPoint();
    const int result = SkippedWords::added(addCheckedSolid(element, theDomain, "20NodeBrick element: "), argc, argv, 27);
    if (result == TCL_OK && masslessBodyForce)
        errorStream << "WARNING 20NodeBrick element: " << tag
                    << " - body force per unit mass and the material has no density\n";
    return result;
}
