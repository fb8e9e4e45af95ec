/*
 * Builds a nine-node u-p quadrilateral from a command with fixed word positions and adds it to the
 * Domain. Numbers are read and range-checked first, the material is looked up next, and the
 * element is created last. Failures before that point have nothing to release, while later ones
 * delete the element.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/up/TclUpElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/up/NineFourNodeQuadUP.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element 9_4_QuadUP eleTag n1 ... n9 thk matTag bulk rhof perm_x perm_y <b1 b2>
int TclModelBuilder_addNineFourNodeQuadUP(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                          Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // Only the dimension is tested; unlike the quadUP parser, this one does not look at the
    // builder's NDF.
    if (theBuilder->getNDM() != 2) {
        errorStream << "WARNING -- model dimensions not compatible with 9-4-NodeQuadUP element\n";
        return TCL_ERROR;
    }
    // Two command words, the tag, nine nodes, thickness, material and four fluid values make 18,
    // the last at argv[17].
    if (argc < 18) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element 9_4_QuadUP eleTag? Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node8? Node9? "
                       "thk? matTag? bulk? rhof? perm_x? perm_y? <b1? b2?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid 9_4_QuadUP eleTag\n";
        return TCL_ERROR;
    }
    // Holds a copy of tag, so it can be defined only after the tag has been read.
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "9_4_QuadUP element: " << tag << "\n";
        return TCL_ERROR;
    };
    // Nodes take argv[3] to argv[11], in the order typed, which puts the thickness at argv[12].
    // Changing the node count would move every later index.
    int nodes[9];
    for (int a = 0; a < 9; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail("Node");
    double thickness;
    if (Tcl_GetDouble(interp, argv[12], &thickness) != TCL_OK || !(thickness > 0.0))
        return fail("thickness");
    int matTag;
    if (Tcl_GetInt(interp, argv[13], &matTag) != TCL_OK)
        return fail("matID");
    double values[4];
    static const char *const names[4] = {"fluid bulk modulus", "fluid mass density", "lateral permeability",
                                         "vertical permeability"};
    // Reads argv[14] to argv[17]. The negated comparisons also turn away NaN, and zero is allowed
    // for everything but the bulk modulus.
    for (int i = 0; i < 4; i++)
        if (Tcl_GetDouble(interp, argv[14 + i], &values[i]) != TCL_OK ||
            (i == 0 ? !(values[i] > 0.0) : !(values[i] >= 0.0)))
            return fail(names[i]);
    double b[2] = {0.0, 0.0};
    static const char *const bNames[2] = {"b1", "b2"};
    // With 19 words only b1 is read and b2 remains 0.
    for (int i = 0; i < 2 && 18 + i < argc; i++)
        if (Tcl_GetDouble(interp, argv[18 + i], &b[i]) != TCL_OK)
            return fail(bNames[i]);
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    // nodes is a local array that ends with this call, so the element cannot go on using its
    // address.
    NineFourNodeQuadUP *element = new NineFourNodeQuadUP(tag, nodes, *material, "PlaneStrain", thickness, values[0],
                                                         values[1], values[2], values[3], b[0], b[1]);
    if (!element->hasMaterials() || element->checkSetDomain(theDomain) != 0) {
        delete element;
        return TCL_ERROR;
    }
    // The Domain takes the element over only on success; a refused one is deleted after the
    // message.
    if (!theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << "9_4_QuadUP element: " << tag << "\n";
        delete element;
        return TCL_ERROR;
    }
    // 18 required words plus b1 and b2 end at argv[19], so unread words start at 20.
    SkippedWords::warnTypedRest(argc, argv, 20);
    return TCL_OK;
}
