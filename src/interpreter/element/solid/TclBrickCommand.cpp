/*
 * Turns the words of an eight-node brick command into an element and hands it to the Domain;
 * argv[1] chooses which of three classes is made. Words are read in order and the first bad one
 * ends the command. The element is allocated after all of that, so the earlier returns have
 * nothing to free. The material must already be known to the builder. addCheckedSolid then either
 * gives the element to the Domain or deletes it, and its code passes through SkippedWords::added.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/solid/SolidCommandSupport.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"
#include "interpreter/SkippedWords.h"

#include <cstring>

#include "element/solid/BbarBrick.h"
#include "element/solid/BbarBrickWithSensitivity.h"
#include "element/solid/Brick.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"

// element stdBrick|bbarBrick|bbarBrickWithSensitivity eleTag node1 ... node8 matTag <b1 <b2 <b3>>>
int TclModelBuilder_addBrick(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                             TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (argc < 12) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element Brick eleTag? Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node 8? matTag?\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid Brick eleTag" << "\n";
        return TCL_ERROR;
    }
    // Captures the tag by value, so it has to stand after the tag is read. It returns the error
    // code for direct use in a return statement.
    auto fail = [tag](const char *what) {
        errorStream << "WARNING invalid " << what << "\n" << "Brick element: " << tag << "\n";
        return TCL_ERROR;
    };
    int nodes[8];
    static const char *const nodeNames[8] = {"Node1", "Node2", "Node3", "Node4", "Node5", "Node6", "Node7", "Node8"};
    for (int a = 0; a < 8; a++)
        if (Tcl_GetInt(interp, argv[3 + a], &nodes[a]) != TCL_OK)
            return fail(nodeNames[a]);
    int matTag;
    if (Tcl_GetInt(interp, argv[11], &matTag) != TCL_OK)
        return fail("matTag");
    NDMaterial *material = theBuilder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", matTag);
        return TCL_ERROR;
    }
    double b[3] = {0.0, 0.0, 0.0};
    static const char *const bodyNames[3] = {"b1", "b2", "b3"};
    // The values may stop after any of the three. With 14 words b1 and b2 are read from argv[12]
    // and argv[13], and b3 stays 0.
    for (int i = 0; i < 3 && 12 + i < argc; i++)
        if (Tcl_GetDouble(interp, argv[12 + i], &b[i]) != TCL_OK)
            return fail(bodyNames[i]);
    Brick *element = nullptr;
    if (std::strcmp(argv[1], "stdBrick") == 0) {
        element = new Brick(tag, nodes, *material, b[0], b[1], b[2]);
    } else if (std::strcmp(argv[1], "bbarBrick") == 0) {
        element = new BbarBrick(tag, nodes, *material, b[0], b[1], b[2]);
    } else if (std::strcmp(argv[1], "bbarBrickWithSensitivity") == 0) {
        element = new BbarBrickWithSensitivity(tag, nodes, *material, b[0], b[1], b[2]);
    } else {
        // No element exists yet on this path, so there is nothing to delete.
        errorStream << "WARNING element " << argv[1] << " type not recognized\n";
        return TCL_ERROR;
    }
    // Word 15 is the first past b3, hence the index where leftover words begin.
    return SkippedWords::added(addCheckedSolid(element, theDomain, "Brick element: "), argc, argv, 15);
}
