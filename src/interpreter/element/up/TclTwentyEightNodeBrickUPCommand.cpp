/*
 * Builds the twenty-node u-p brick from its command and adds it to the Domain. It follows the same
 * course as the quadrilateral parsers: fixed positions, range checks, material lookup, then
 * creation and checks. There is no thickness word, so the material tag comes straight after the
 * nodes.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/up/TclUpElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/up/TwentyEightNodeBrickUP.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element 20_8_BrickUP eleTag N1 ... N20 matTag bulk rhof perm_x perm_y perm_z <b1 b2 b3>
int TclModelBuilder_addTwentyEightNodeBrickUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                               TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // A solid element with pore pressure needs three displacements and one pressure, hence four
    // unknowns per node in 3D.
    if (theBuilder->getNDM() != 3 || theBuilder->getNDF() != 4) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with 20_8_BrickUP element\n";
        return TCL_ERROR;
    }
    // Two command words, the tag, 20 nodes, the material and five fluid values add up to 29.
    if (argc < 29) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element 20_8_BrickUP eleTag? N1? ... N20? matTag? bulk? rhof? perm_x? perm_y? perm_z? "
                       "<b1? b2? b3?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid 20_8_BrickUP eleTag" << "\n";
        return TCL_ERROR;
    }
    // Needs the tag already read, as it captures the value and not the variable.
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "20_8_BrickUP element: " << tag << "\n";
        return TCL_ERROR;
    };
    // Node a is read from argv[3 + a], so the last one is argv[22] and the material tag follows at
    // argv[23].
    int nodes[20];
    for (int a = 0; a < 20; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail("Node number");
    int matTag;
    if (Tcl_GetInt(interp, argv[23], &matTag) != TCL_OK)
        return fail("matID");
    // bulk positive; rho_f and the permeabilities not negative
    double values[5];
    static const char *const names[5] = {"fluid bulk modulus", "fluid mass density", "permeability_x",
                                         "permeability_y", "permeability_z"};
    // Covers argv[24] to argv[28]. Index 0, the bulk modulus, must be strictly positive; the other
    // four may be 0. The order has to match names, or a message would blame the wrong value.
    for (int i = 0; i < 5; i++)
        if (Tcl_GetDouble(interp, argv[24 + i], &values[i]) != TCL_OK ||
            (i == 0 ? !(values[i] > 0.0) : !(values[i] >= 0.0)))
            return fail(names[i]);
    double b[3] = {0.0, 0.0, 0.0};
    static const char *const bNames[3] = {"b1", "b2", "b3"};
    // Each component is read only if its word exists: 30 words give b1 alone, and b2 and b3 stay
    // 0.
    for (int i = 0; i < 3 && 29 + i < argc; i++)
        if (Tcl_GetDouble(interp, argv[29 + i], &b[i]) != TCL_OK)
            return fail(bNames[i]);
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    TwentyEightNodeBrickUP *element = new TwentyEightNodeBrickUP(tag, nodes, *material, values[0], values[1], values[2], values[3], values[4], b[0],
                                   b[1], b[2]);
    // Tests the materials before the Domain check, and nothing has been added yet, so deleting the
    // element is enough to undo the command.
    if (!element->hasMaterials() || element->checkSetDomain(theDomain) != 0) {
        delete element;
        return TCL_ERROR;
    }
    if (!theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << "20_8_BrickUP element: " << tag << "\n";
        delete element;
        return TCL_ERROR;
    }
    // The three optional components end at argv[31], which makes 32 the first unread index.
    SkippedWords::warnTypedRest(argc, argv, 32);
    return TCL_OK;
}
