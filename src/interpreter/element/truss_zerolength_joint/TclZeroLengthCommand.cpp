/*
 * Turns one zeroLength command line into a ZeroLength element held by the Domain. One index walks
 * the words from left to right: the material list, a direction list of the same length, then the
 * options. Parsing fills local variables, and the element is built only when the last word has
 * been read, so a bad word ends the command with the Domain unchanged. The new element is checked
 * before it is offered to the Domain, and this code deletes it if either step refuses it.
 */
#include <cstring>
#include <vector>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/ModelTags.h"
#include "interpreter/element/truss_zerolength_joint/TclTrussCommand.h"
#include "element/truss_zerolength_joint/ZeroLength.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
void usageTail() {
    errorStream << "- element ZeroLength eleTag? iNode? jNode? ";
    errorStream << "-mat matID1? ... -dir dirMat1? .. ";
    errorStream << "<-orient x1? x2? x3? y1? y2? y3?>\n";
}
}  // namespace

int TclModelBuilder_addZeroLength(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                  TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - zeroLength \n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM();
    // Nine words is the shortest complete command: element, its type, the tag, two nodes, -mat,
    // one material, -dir and one direction. The fixed reads of argv[2] to argv[5] below rely on
    // this test.
    if (argc < 9) {
        errorStream << "WARNING too few arguments " << "want - element ZeroLength eleTag? iNode? jNode? "
                    << "-mat matID1? ... -dir dirMat1? .. " << "<-orient x1? x2? x3? y1? y2? y3?>\n";
        return TCL_ERROR;
    }
    int eleTag, iNode, jNode;
    if (Tcl_GetInt(interp, argv[2], &eleTag) != TCL_OK) {
        errorStream << "WARNING invalied eleTag " << argv[2];
        usageTail();
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalied iNode " << argv[3];
        usageTail();
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode " << argv[4];
        usageTail();
        return TCL_ERROR;
    }
    if (strcmp(argv[5], "-mat") != 0) {
        errorStream << "WARNING expecting -mat flag %s %s %s %s\n" << argv[5];
        usageTail();
        return TCL_ERROR;
    }
    // The number of materials is not given, so it is found by counting words up to -dir. In
    // "element zeroLength 1 1 2 -mat 10 20 -dir 1 2", argi is 6 and the scan stops at argv[8] with
    // numMat = 2. The words are only counted here; whether they are integers is tested further
    // down.
    int argi = 6;
    int numMat = 0;
    bool foundDir = false;
    while (argi + numMat < argc) {
        if (strcmp(argv[argi + numMat], "-dir") == 0) {
            foundDir = true;
            break;
        }
        numMat++;
    }
    // Without -dir the scan has run to the end and numMat counts every remaining word, so it must
    // not be used.
    if (!foundDir) {
        errorStream << "WARNING no -dirn flag encountered ";
        usageTail();
        return TCL_ERROR;
    }
    if (numMat == 0) {
        errorStream << "WARNING no materials specified " << "- element ZeroLength eleTag? iNode? jNode? "
                    << "-mat <matID1? ... -dir irMat1? .. " << "<-orient x1? x2? x3? y1? y2? y3?>\n";
        return TCL_ERROR;
    }
    // Holds borrowed pointers in the order the tags were typed. The materials are not deleted here
    // on any path.
    std::vector<UniaxialMaterial *> theMats(numMat, nullptr);
    for (int i = 0; i < numMat; i++) {
        int matTag;
        if (Tcl_GetInt(interp, argv[argi + i], &matTag) != TCL_OK) {
            errorStream << "WARNING invalid matID " << argv[argi + i];
            usageTail();
            return TCL_ERROR;
        }
        theMats[i] = findUniaxialMaterial(matTag);
        if (theMats[i] == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "uniaxial material", matTag);
            return TCL_ERROR;
        }
    }
    // In the example above argi becomes 6 + 2 + 1 = 9, and 9 + 2 = 11 equals argc, so both
    // directions are present. With one direction fewer argc is 10 and the command is refused
    // before reading past the end.
    argi += numMat + 1;  // past "-dir"
    if (argi + numMat > argc) {
        errorStream << "WARNING not enough directions provided for ele " << eleTag;
        usageTail();
        return TCL_ERROR;
    }
    // Filled in step with theMats: entry i is the direction of material i, so neither list may be
    // reordered alone.
    ID theDirIDs(numMat);
    for (int i = 0; i < numMat; i++) {
        int dirID;
        if (Tcl_GetInt(interp, argv[argi + i], &dirID) != TCL_OK) {
            errorStream << "WARNING invalid directiion " << argv[argi + i];
            usageTail();
            return TCL_ERROR;
        }
        // refused here with the word as given, before anything is built
        if (dirID < 1 || dirID > 6) {
            errorStream << "WARNING incorrect direction " << argv[argi + i] << " - element zeroLength " << eleTag
                        << ": a direction is 1 to 6 (ux, uy, uz, rx, ry, rz)\n";
            return TCL_ERROR;
        }
        theDirIDs(i) = indexFromOneBased(dirID);
    }
    argi += numMat;

    // Without -orient, x keeps pointing along the first axis and y along the second.
    Vector x(3), y(3);
    x(0) = 1.0;
    y(1) = 1.0;
    int doRayleighDamping = 0;
    // Options may come in any order, and a repeated -orient overwrites the earlier vectors. Each
    // branch has to move argi forward, or the loop would not end.
    while (argi < argc) {
        if (strcmp(argv[argi], "-orient") == 0) {
            // The flag and its six numbers take seven words: with -orient at argv[11], the last
            // number is argv[17] and argc must be at least 18.
            if (argc < argi + 7) {
                errorStream << "WARNING not enough paramaters after -orient flag for ele " << eleTag;
                usageTail();
                return TCL_ERROR;
            }
            for (int i = 0; i < 6; i++) {
                double value;
                if (Tcl_GetDouble(interp, argv[argi + 1 + i], &value) != TCL_OK) {
                    errorStream << "WARNING invalid -orient value for ele  " << eleTag << argv[argi + 1 + i];
                    usageTail();
                    return TCL_ERROR;
                }
                if (i < 3)
                    x(i) = value;
                else
                    y(i - 3) = value;
            }
            argi += 7;
        } else if (strcmp(argv[argi], "-doRayleigh") == 0) {
            doRayleighDamping = 1;
            argi++;
            int flag;
            // The number after -doRayleigh is optional. A word that is not an integer, such as a
            // following -orient, is not consumed and gets read as an option on the next pass.
            if (argi < argc && Tcl_GetInt(interp, argv[argi], &flag) == TCL_OK) {
                doRayleighDamping = flag;
                argi++;
            }
        } else {
            argi = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), eleTag, argc, argv, argi) + 1;
        }
    }
    // A failed Tcl_GetInt leaves its message in the interpreter result, which also happens when
    // the optional -doRayleigh number is absent. Clearing it keeps that text out of a successful
    // command.
    Tcl_ResetResult(interp);

    // theMats frees its pointer array when this function returns, so that array is available to
    // the element only during the call.
    ZeroLength *theEle =
        new ZeroLength(eleTag, ndm, iNode, jNode, x, y, numMat, theMats.data(), theDirIDs, doRayleighDamping);
    // Refused here, so that nothing unusable reaches the Domain: a direction outside 1..6, degenerate
    // orientation vectors, nodes with differing or unsupported DOFs (nodes apart are only reported).
    if (!theEle->isValid() || (theDomain->getNode(iNode) != nullptr && theDomain->getNode(jNode) != nullptr &&
                               theEle->checkSetDomain(theDomain) != 0)) {
        // A node that does not exist yet does not lead here by itself: checkSetDomain is then
        // skipped and addElement decides.
        errorStream << "WARNING zeroLength element " << eleTag << " not added to the model\n";
        delete theEle;
        return TCL_ERROR;
    }
    // Ownership passes to the Domain only when addElement returns true; until then the element
    // must be deleted here.
    if (!theDomain->addElement(theEle)) {
        delete theEle;
        return TCL_ERROR;
    }
    return TCL_OK;
}
