/*
 * Parses the four-node u-p quadrilateral in its plain and B-bar forms, which share one word layout
 * and differ in the class built and the names in messages. The command entry point passes its
 * arguments on with a flag that picks the form. Words sit at fixed positions, so each value is
 * read by its index in argv. Numbers are checked first, then the material is looked up, and only
 * then is an element built, checked and given to the Domain.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/up/TclUpElementCommands.h"
#include "interpreter/SkippedWords.h"

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/up/BBarFourNodeQuadUP.h"
#include "element/up/FourNodeQuadUP.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element quadUP eleTag iNode jNode kNode lNode thk matTag bulk rhof perm_x perm_y <b1 b2 pressure>
int TclModelBuilder_addFourNodeQuadUP(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                      TclModelBuilder *theBuilder) {
    return parseFourNodeQuadUP(interp, argc, argv, theDomain, theBuilder, false);
}

int parseFourNodeQuadUP(Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                        TclModelBuilder *theBuilder, bool bbar) {
    const char *name = bbar ? "BBarFourNodeQuadUP" : "FourNodeQuadUP";
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // The element is plane and needs three unknowns at a node: two displacements and the pore
    // pressure.
    if (theBuilder->getNDM() != 2 || theBuilder->getNDF() != 3) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with QuadUP element\n";
        return TCL_ERROR;
    }
    // Thirteen words end with perm_y at argv[12]: two for the command, one tag, four nodes,
    // thickness, material and four fluid values.
    if (argc < 13) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element " << (bbar ? "bbarQuadUP" : "FourNodeQuadUP") << " eleTag? iNode? jNode? kNode? lNode? thk? type? matTag? bulk? "
                       "rho? perm_x? perm_y? <b1? b2? pressure? dM? dK?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid " << name << " eleTag" << "\n";
        return TCL_ERROR;
    }
    // Copies tag when the lambda is created, so it must stay below the read of the tag. It returns
    // TCL_ERROR, which lets callers report and leave in one statement.
    auto fail = [tag, name](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << name << " element: " << tag << "\n";
        return TCL_ERROR;
    };
    int nodes[4];
    static const char *const nodeNames[4] = {"iNode", "jNode", "kNode", "lNode"};
    for (int a = 0; a < 4; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail(nodeNames[a]);
    // Written as !(thickness > 0.0) so that a NaN is refused too; thickness <= 0.0 would let it
    // through.
    double thickness;
    if (Tcl_GetDouble(interp, argv[7], &thickness) != TCL_OK || !(thickness > 0.0))
        return fail("thickness");
    int matTag;
    if (Tcl_GetInt(interp, argv[8], &matTag) != TCL_OK)
        return fail("matID");
    // bulk, rho_f, kx, ky: the bulk modulus must be positive, the others not negative
    double values[4];
    static const char *const names[4] = {"fluid bulk modulus", "fluid mass density", "lateral permeability",
                                         "vertical permeability"};
    // Reads argv[9] to argv[12]. Only the bulk modulus, at i = 0, has to be above zero; a density
    // or permeability of 0 is accepted.
    for (int i = 0; i < 4; i++)
        if (Tcl_GetDouble(interp, argv[9 + i], &values[i]) != TCL_OK || (i == 0 ? !(values[i] > 0.0) : !(values[i] >= 0.0)))
            return fail(names[i]);
    double optional[3] = {0.0, 0.0, 0.0};
    static const char *const optionalNames[3] = {"b1", "b2", "pressure"};
    // Stops at the end of the command, so trailing values can be left out: with 14 words b1 is
    // read while b2 and pressure stay 0. They can only be dropped from the end, since position
    // tells them apart.
    for (int i = 0; i < 3 && 13 + i < argc; i++)
        if (Tcl_GetDouble(interp, argv[13 + i], &optional[i]) != TCL_OK)
            return fail(optionalNames[i]);
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    // Both forms are held through a FourNodeQuadUP pointer, as the B-bar class derives from it.
    // The delete calls below also go through that base type, so its destructor has to be virtual.
    FourNodeQuadUP *element =
        bbar ? new BBarFourNodeQuadUP(tag, nodes[0], nodes[1], nodes[2], nodes[3], *material, "PlaneStrain", thickness,
                                      values[0], values[1], values[2], values[3], optional[0], optional[1], optional[2])
             : new FourNodeQuadUP(tag, nodes[0], nodes[1], nodes[2], nodes[3], *material, "PlaneStrain", thickness,
                                  values[0], values[1], values[2], values[3], optional[0], optional[1], optional[2]);
    // An element without its materials is refused before it is checked against the Domain.
    if (!element->hasMaterials() || element->checkSetDomain(theDomain) != 0) {
        delete element;
        return TCL_ERROR;
    }
    if (!theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << name << " element: " << tag << "\n";
        delete element;
        return TCL_ERROR;
    }
    // Thirteen required and three optional words fill argv[0] to argv[15], so 16 is the first
    // index not read above. Raise it if another optional value is added.
    SkippedWords::warnTypedRest(argc, argv, 16);
    return TCL_OK;
}
