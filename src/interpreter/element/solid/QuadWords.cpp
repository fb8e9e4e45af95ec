/*
 * Reads the words shared by quad element commands into a QuadWords record, without creating an
 * element. The model and word count are checked first, then the words are parsed in order, and the
 * material is looked up last. On TCL_ERROR the record may be partly filled, so callers should use
 * it only after TCL_OK.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/QuadWords.h"

#include "core/StandardStream.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

int readQuadWords(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *theBuilder, const char *className,
                  const char *partialGroup, QuadWords &out) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (theBuilder->getNDM() != 2 || theBuilder->getNDF() != 2) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n";
        return TCL_ERROR;
    }
    const char *usage =
        "Want: element FourNodeQuad eleTag? iNode? jNode? kNode? lNode? thk? type? matTag? <pressure? rho? b1? b2?>\n";
    // A non-null partialGroup is the message for an incomplete optional group: 11, 12 or 13 words
    // are then refused. When it is null, those counts pass and the extra words are not read.
    const bool partial = partialGroup != nullptr && argc > 10 && argc < 14;
    if (argc < 10 || partial) {
        errorStream << (argc < 10 ? "WARNING insufficient arguments\n" : partialGroup);
        printCommand(argc, argv);
        errorStream << usage;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &out.tag) != TCL_OK) {
        errorStream << "WARNING invalid " << className << " eleTag" << "\n";
        return TCL_ERROR;
    }
    const int tag = out.tag;
    // Captures the tag by value once it is known, so later messages can name the element.
    // Returning TCL_ERROR lets each caller report and leave in one statement.
    auto fail = [tag, className](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << className << " element: " << tag << "\n";
        return TCL_ERROR;
    };
    static const char *const nodeNames[4] = {"iNode", "jNode", "kNode", "lNode"};
    for (int a = 0; a < 4; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &out.nodes[a]) != TCL_OK)
            return fail(nodeNames[a]);
    if (Tcl_GetDouble(interp, argv[7], &out.thickness) != TCL_OK)
        return fail("thickness");
    // The type word is taken as it stands, with no check of its value here.
    out.type = argv[8];
    int matTag;
    if (Tcl_GetInt(interp, argv[9], &matTag) != TCL_OK)
        return fail("matID");
    static const char *const optionalNames[4] = {"pressure", "rho", "b1", "b2"};
    // The four optional values are read together or not at all. With fewer than 14 words,
    // out.optional keeps what it held on entry.
    if (argc >= 14)
        for (int i = 0; i < 4; i++)
            if (Tcl_GetDouble(interp, argv[10 + i], &out.optional[i]) != TCL_OK)
                return fail(optionalNames[i]);
    out.material = theBuilder->getNDMaterial(matTag);
    if (out.material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    return TCL_OK;
}
