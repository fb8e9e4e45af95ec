/*
 * Parses a four-node quad command itself, without readQuadWords, and passes the result to
 * addCheckedSolid. The model and the word count are tested first, so the fixed argv positions used
 * later exist. The material is looked up after all words have been read, so a bad optional value
 * is reported before an unknown material. Nothing is allocated until then, and afterwards the
 * element belongs to the Domain or has been deleted.
 */
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"

#include "element/solid/FourNodeQuadWithSensitivity.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element quadWithSensitivity eleTag iNode jNode kNode lNode thk type matTag <pressure rho b1 b2>
int TclModelBuilder_addFourNodeQuadWithSensitivity(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                                   Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // The test precedes all reading of words, so a wrong model is reported even when the words are
    // bad as well.
    if (theBuilder->getNDM() != 2 || theBuilder->getNDF() != 2) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n";
        return TCL_ERROR;
    }
    // the four optional values come as a group: a partial group is refused like missing words
    if (argc < 10 || (argc > 10 && argc < 14)) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element FourNodeQuad eleTag? iNode? jNode? kNode? lNode? thk? type? matTag? "
                       "<pressure? rho? b1? b2?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid FourNodeQuadWithSensitivity eleTag" << "\n";
        return TCL_ERROR;
    }
    // Needs the tag, so it follows its reading; returning TCL_ERROR lets each caller report and
    // leave in one statement.
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "FourNodeQuadWithSensitivity element: " << tag << "\n";
        return TCL_ERROR;
    };
    int nodes[4];
    static const char *const nodeNames[4] = {"iNode", "jNode", "kNode", "lNode"};
    for (int a = 0; a < 4; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail(nodeNames[a]);
    double thickness;
    if (Tcl_GetDouble(interp, argv[7], &thickness) != TCL_OK)
        return fail("thickness");
    // Points into argv; no copy is made here, so there is nothing to release on the returns below.
    const char *type = argv[8];
    int matTag;
    if (Tcl_GetInt(interp, argv[9], &matTag) != TCL_OK)
        return fail("matID");
    double optional[4] = {0.0, 0.0, 0.0, 0.0};  // pressure, rho, b1, b2
    static const char *const optionalNames[4] = {"pressure", "rho", "b1", "b2"};
    // The count test above leaves either ten words or at least fourteen, so argv[13] exists here.
    // With ten, all four values stay 0.
    if (argc >= 14)
        for (int i = 0; i < 4; i++)
            if (Tcl_GetDouble(interp, argv[10 + i], &optional[i]) != TCL_OK)
                return fail(optionalNames[i]);
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        errorStream << "WARNING material not found\n" << "Material: " << matTag
                    << "\nFourNodeQuadWithSensitivity element: " << tag << "\n";
        return TCL_ERROR;
    }
    auto *element = new FourNodeQuadWithSensitivity(tag, nodes[0], nodes[1], nodes[2], nodes[3], *material, type,
                                                    thickness, optional[0], optional[1], optional[2], optional[3]);
    // The element must not be touched after this call, which deletes it when a check fails or the
    // Domain refuses it.
    return addCheckedSolid(element, theDomain, "FourNodeQuadWithSensitivity element: ");
}
