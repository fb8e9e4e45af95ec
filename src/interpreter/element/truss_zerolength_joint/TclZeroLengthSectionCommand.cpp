/*
 * Holds two parsers that hand over their elements differently. The zeroLengthSection one works on
 * argv, looks up the section in the builder, and adds the element to the Domain itself. The
 * CoupledZeroLength one takes its integers from the TVL input functions and returns the element,
 * or null on failure, without adding it. Both run the element's own validity test first and delete
 * an element that is refused.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/element/truss_zerolength_joint/TclZeroLengthSectionCommand.h"
#include "interpreter/SkippedWords.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/truss_zerolength_joint/CoupledZeroLength.h"
#include "element/truss_zerolength_joint/ZeroLengthSection.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
const char *const usageTail =
    "- element zeroLengthSection eleTag? iNode? jNode? secTag? <-orient x1? x2? x3? y1? y2? y3?>\n";
}

int TclModelBuilder_addZeroLengthSection(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // The four integers in argv[2] to argv[5] are required, and options start at argv[6].
    if (argc < 6) {
        errorStream << "WARNING too few arguments " << "want - element zeroLengthSection eleTag? iNode? jNode? "
                    << "secTag? " << "<-orient x1? x2? x3? y1? y2? y3?>\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode, secTag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalied eleTag " << argv[2] << usageTail;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalied iNode " << argv[3] << usageTail;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode " << argv[4] << usageTail;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[5], &secTag) != TCL_OK) {
        errorStream << "WARNING invalid secTag " << argv[5] << usageTail;
        return TCL_ERROR;
    }
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    int doRayleigh = 1;
    // The loop's own argi++ accounts for one word, so a branch that uses more words adds only the
    // extra ones.
    for (int argi = 6; argi < argc; argi++) {
        if (strcmp(argv[argi], "-orient") == 0) {
            // Seven words are needed from the flag onwards: with -orient at argv[6], argc must be
            // at least 13.
            if (argc < argi + 7) {
                errorStream << "WARNING not enough paramaters after -orient flag for ele " << tag
                            << "- element zeroLengthSection eleTag? iNode? jNode? secTag? "
                            << "<-orient x1? x2? x3? y1? y2? y3?>\n";
                return TCL_ERROR;
            }
            for (int i = 0; i < 6; i++) {
                double value;
                if (Tcl_GetDouble(interp, argv[argi + 1 + i], &value) != TCL_OK) {
                    errorStream << "WARNING invalid -orient value for ele  " << tag << argv[argi + 1 + i]
                                << (i < 3 ? "- element zeroLengthSection eleTag? iNode? jNode secTag? "
                                          : "- element zeroLengthSection eleTag? iNode? jNode? secTag? ")
                                << "<-orient x1? x2? x3? y1? y2? y3?>\n";
                    return TCL_ERROR;
                }
                (i < 3 ? x(i) : y(i - 3)) = value;
            }
            // Leaves argi on the sixth number, and argi++ then moves to the next option: from 6 to
            // 12, then 13. Adding 7 here would skip a word.
            argi += 6;
        } else if (strcmp(argv[argi], "-doRayleigh") == 0) {
            doRayleigh = 0;
        } else {
            argi = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), tag, argc, argv, argi);
        }
    }
    // Looked up after the options, so a malformed -orient is reported before a missing section.
    SectionForceDeformation *theSection = theBuilder->getSection(secTag);
    if (theSection == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "section", secTag);
        return TCL_ERROR;
    }
    ZeroLengthSection *theElement =
        new ZeroLengthSection(tag, theBuilder->getNDM(), iNode, jNode, x, y, *theSection, doRayleigh);
    // The order matters: an invalid element is never checked against the Domain, and one that
    // fails that check is never added. If any of the three refuses, the element is still owned
    // here.
    if (!theElement->isValid() || theElement->checkSetDomain(theDomain) != 0 || !theDomain->addElement(theElement)) {
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The element returned is owned by the caller, which also has to add it to a Domain.
Element *TVL_CoupledZeroLength() {
    const int numArgs = TVL_GetRemainingInputCount();
    // Six integers are required and a seventh, useRayleigh, is optional; more words are refused,
    // not skipped.
    if (numArgs != 6 && numArgs != 7) {
        errorStream << "ERROR - CoupledZeroLength not enough args provided, want: element CoupledZeroLength tag? "
                       "iNode? jNode? dirn1? dirn2? matTag? <useRayleigh?>\n";
        return nullptr;
    }
    // The zeros supply the default: with six words iData[6] is not read and useRayleigh stays 0.
    int iData[7] = {0, 0, 0, 0, 0, 0, 0};
    // Passed by address as the number of integers to read, so it is a separate variable from the
    // constant numArgs.
    int numData = numArgs;
    if (TVL_GetIntInput(&numData, iData) != 0) {
        errorStream << "WARNING invalid element data\n";
        return nullptr;
    }
    UniaxialMaterial *theMaterial = findUniaxialMaterial(iData[5]);
    if (theMaterial == nullptr) {
        ModelTags::reportMissing("uniaxial material", iData[5]);
        return nullptr;
    }
    // The constructor's order is not the input order: the material, sixth in iData, goes before
    // the two directions. The directions are typed counting from 1 and converted to indices here.
    CoupledZeroLength *theElement =
        new CoupledZeroLength(iData[0], iData[1], iData[2], *theMaterial, indexFromOneBased(iData[3]),
                              indexFromOneBased(iData[4]), iData[6]);
    // May be null, in which case only isValid is consulted and the check against the nodes is left
    // out.
    Domain *theDomain = theParserCursor.domain;
    if (!theElement->isValid() || (theDomain != nullptr && theElement->checkSetDomain(theDomain) != 0)) {
        delete theElement;
        return nullptr;
    }
    return theElement;
}
