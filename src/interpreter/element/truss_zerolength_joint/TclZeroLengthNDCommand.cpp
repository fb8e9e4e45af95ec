/*
 * Parses a zeroLengthND command, whose optional parts are recognised by position, and adds the
 * resulting element to the Domain. The required tags come first, then perhaps a uniaxial tag, then
 * perhaps -orient, with argi marking where the next optional part would start. Materials are
 * looked up by tag: a missing ND material stops the command, while a missing uniaxial one only
 * gives a warning. Words left over are reported after the element has been added.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/ScriptLocation.h"
#include "interpreter/element/truss_zerolength_joint/TclZeroLengthNDCommand.h"
#include "interpreter/SkippedWords.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/truss_zerolength_joint/ZeroLengthND.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
const char *V = "- element zeroLengthND eleTag? iNode? jNode? NDTag? <1DTag?> <-orient x1? x2? x3? y1? y2? y3?>\n";
}

int TclModelBuilder_addZeroLengthND(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                    TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // Guards the reads of argv[2] to argv[5]; the words after them are optional and tested against
    // argc one by one.
    if (argc < 6) {
        errorStream << "WARNING too few arguments %s %s %s\n" << "want - element zeroLengthND eleTag? iNode? jNode? "
                    << "NDTag? <1DTag?>" << "<-orient x1? x2? x3? y1? y2? y3?>\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode, ndTag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalied eleTag " << argv[2] << " " << V;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalied iNode " << argv[3] << V;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode " << argv[4] << V;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[5], &ndTag) != TCL_OK) {
        errorStream << "WARNING invalid NDTag %s %s %s %s\n" << argv[5] << V;
        return TCL_ERROR;
    }
    UniaxialMaterial *uniaxial = nullptr;
    int argi = 6;
    // The seventh word is either the uniaxial tag or -orient. Any other text there fails as a bad
    // integer instead of being skipped.
    if (argc > 6 && std::strcmp(argv[6], "-orient") != 0) {
        int uniTag;
        if (Tcl_GetInt(interp, argv[6], &uniTag) != TCL_OK) {
            errorStream << "WARNING invalid NDTag " << argv[6] << V;
            return TCL_ERROR;
        }
        // a tag that names no material leaves the element without its spring along local z
        uniaxial = findUniaxialMaterial(uniTag);
        if (uniaxial == nullptr)
            errorStream << "WARNING " << ModelTags::head(argc, argv, 3).c_str() << ": uniaxial material " << uniTag
                        << " not found in model, proceeding without" << scriptLocation().c_str() << "\n";
        // Moves on even when the material was not found, because the word has been used. -orient
        // is then expected at argv[7], or at argv[6] if no tag was given.
        argi++;
    }
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    // Looked for at this one position only. The result is kept because argi is not advanced past
    // the vectors, which the last step has to allow for.
    const bool orient = argi < argc && std::strcmp(argv[argi], "-orient") == 0;
    if (orient) {
        if (argc < argi + 7) {
            errorStream << "WARNING not enough paramaters after -orient flag for ele " << tag << V;
            return TCL_ERROR;
        }
        // Values 0 to 2 fill x and 3 to 5 fill y, so i = 4 sets y(1).
        for (int i = 0; i < 6; i++) {
            double value;
            if (Tcl_GetDouble(interp, argv[argi + 1 + i], &value) != TCL_OK) {
                errorStream << "WARNING invalid -orient value for ele  " << tag << (i < 3 ? "" : " ")
                            << argv[argi + 1 + i] << V;
                return TCL_ERROR;
            }
            if (i < 3)
                x(i) = value;
            else
                y(i - 3) = value;
        }
    }
    NDMaterial *nd = theBuilder->getNDMaterial(ndTag);
    if (nd == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "nDMaterial", ndTag);
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    // The ND material is passed by reference and must exist by now; uniaxial is a pointer and may
    // be null.
    ZeroLengthND *element = new ZeroLengthND(tag, theBuilder->getNDM(), iNode, jNode, x, y, *nd, uniaxial);
    // The check has to pass before addElement is tried, as || stops at the first failure. In both
    // cases the element still belongs to this function.
    if (element->checkSetDomain(theDomain) != 0 || !theDomain->addElement(element)) {
        delete element;
        return TCL_ERROR;
    }
    // With a uniaxial tag and -orient, argi is 7 and the unread words begin at 14, after the flag
    // and its six numbers.
    SkippedWords::warnTypedRest(argc, argv, orient ? argi + 7 : argi);
    return TCL_OK;
}
