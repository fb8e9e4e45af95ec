/*
 * Reads one elastomericBearing command and adds the planar or spatial bearing to the Domain. The
 * model's dimension picks the form: two materials and 3 DOFs per node in the plane, four materials
 * and 6 DOFs in space. Positional words are read first, then one scan collects the materials and a
 * second one the options, both marking the words they use in a shared table. Words left unmarked
 * are reported but do not stop the command. The element is created only after all parsing has
 * succeeded, so the earlier error returns have nothing to free.
 */
#include "interpreter/element/bearing/TclElastomericBearingCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "element/bearing/ElastomericBearing3d.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

int TclModelBuilder_addElastomericBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                          Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - elastomericBearing\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM(), ndf = theBuilder->getNDF();
    if (ndm != 2 && ndm != 3) {
        errorStream << "WARNING elastomericBearing command only works when ndm is 2 or 3, ndm: " << ndm << "\n";
        return TCL_ERROR;
    }
    const bool space = ndm == 3;
    if (!space && ndf != 3) {
        errorStream << "WARNING invalid ndf: " << ndf << ", for plane problem need 3 - elastomericBearing\n";
        return TCL_ERROR;
    }
    if (space && ndf != 6) {
        errorStream << "WARNING invalid ndf: " << ndf << ", for space problem need 6 - elastomericBearing \n";
        return TCL_ERROR;
    }
    // Also the number of slots in theMaterials that get filled; the planar form leaves the last
    // two null.
    const int numMatWanted = space ? 4 : 2;
    // argv[0] and argv[1] are the command and the element type. The planar minimum is 12 words:
    // these two, six positional words and two flag and tag pairs. Space needs two more pairs, 16
    // words in all. Passing this test makes the fixed reads of argv[2] to argv[7] valid.
    if (argc - 1 < (space ? 15 : 11)) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        if (space)
            errorStream << "Want: elastomericBearing eleTag iNode jNode ke fy alpha -P matTag -T matTag -My matTag "
                           "-Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> <-mass m>\n";
        else
            errorStream << "Want: elastomericBearing eleTag iNode jNode ke fy alpha -P matTag -Mz matTag <-orient x1 "
                           "x2 x3 y1 y2 y3> <-shearDist sDratio> <-mass m>\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid elastomericBearing eleTag\n";
        return TCL_ERROR;
    }
    // Captures the tag by reference and is defined only once the tag has been read, so the
    // messages that follow can name the element.
    auto elementLine = [&]() { errorStream << "elastomericBearing element: " << tag << "\n"; };
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalid iNode\n";
        elementLine();
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode\n";
        elementLine();
        return TCL_ERROR;
    }
    double values[3];
    const char *names[] = {"ke", "fy", "alpha"};
    for (int k = 0; k < 3; k++)
        if (Tcl_GetDouble(interp, argv[5 + k], &values[k]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[k] << "\n";
            elementLine();
            return TCL_ERROR;
        }
    // Flags start after the six positional words, at argv[8]; last is the index of the final word,
    // not one past it.
    const int first = 8, last = argc - 1;
    std::vector<bool> read(argc, false);  // the words a flag took
    // Slot order follows the flag tables below: -P, -Mz in the plane and -P, -T, -My, -Mz in
    // space. The order in which the user writes the flags does not matter, since each slot
    // searches for its own flag.
    UniaxialMaterial *theMaterials[4] = {nullptr, nullptr, nullptr, nullptr};
    int numMat = 0;
    const char *flags2[] = {"-P", "-Mz"};
    const char *flags3[] = {"-P", "-T", "-My", "-Mz"};
    const char *tagNames3[] = {"axial", "torsional", "moment y", "moment z"};
    for (int m = 0; m < numMatWanted; m++)
        for (int k = first; k < last; k++) {
            // The search stops one word before the end, so argv[k + 1] exists for any match. A
            // material flag as the very last word is not matched here and leaves its slot empty.
            if (std::strcmp(argv[k], space ? flags3[m] : flags2[m]) != 0)
                continue;
            int matTag;
            if (Tcl_GetInt(interp, argv[k + 1], &matTag) != TCL_OK) {
                if (space)
                    errorStream << "WARNING invalid " << tagNames3[m] << " matTag\n";
                else
                    errorStream << "WARNING invalid matTag\n";
                elementLine();
                return TCL_ERROR;
            }
            // A repeated flag overwrites the slot but still raises numMat, which is how the check
            // below notices it.
            theMaterials[m] = findUniaxialMaterial(matTag);
            if (theMaterials[m] == nullptr) {
                ModelTags::reportMissing("uniaxial material", matTag);
                return TCL_ERROR;
            }
            read[k] = read[k + 1] = true;
            numMat++;
        }
    // count the filled slots: a flag given twice does not stand for a missing one
    int filled = 0;
    for (int m = 0; m < numMatWanted; m++)
        filled += theMaterials[m] != nullptr;
    // Both counts are needed. In the plane, -P 1 -P 2 gives numMat 2 but only one filled slot, and
    // the message says 1. With -P 1 -P 2 -Mz 3 both slots are filled, but numMat is 3 and the
    // command is refused as well.
    if (numMat != numMatWanted || filled != numMatWanted) {
        errorStream << "WARNING wrong number of materials\n"
                    << "got " << (numMat != numMatWanted ? numMat : filled) << " materials, but want "
                    << numMatWanted << " materials\n";
        elementLine();
        return TCL_ERROR;
    }
    // Size 0 means that no direction was given. In space y starts as the global Y direction and
    // stays so unless -orient replaces it; x stays empty unless six values are given.
    Vector x(0), y(0);
    if (space) {
        y.resize(3);
        y(1) = 1.0;
    }
    double shearDistI = 0.5, mass = 0.0;
    // The index is not moved past the values a flag used; they are numbers, so they match no flag
    // when the loop reaches them.
    for (int k = first; k <= last; k++) {
        if (std::strcmp(argv[k], "-orient") == 0) {
            int j = k + 1;
            // The run of orientation words ends only at -shearDist, -mass or the end of the
            // command. Material flags written directly after it are counted too: -orient 1 0 0 0 1
            // 0 -P 1 -Mz 2 gives a count of 10 and is refused. Materials therefore go before
            // -orient, or after one of the two options.
            while (j <= last && std::strcmp(argv[j], "-shearDist") != 0 && std::strcmp(argv[j], "-mass") != 0)
                j++;
            const int count = j - k - 1;
            // Six values are accepted in both forms, three only in space, where x can be left out.
            if (count != 6 && !(space && count == 3)) {
                errorStream << "WARNING insufficient arguments after -orient flag\n";
                elementLine();
                return TCL_ERROR;
            }
            // three values give local y alone, six give x then y
            const int xCount = count == 6 ? 3 : 0;
            if (xCount == 3)
                x.resize(3);
            y.resize(3);
            // With six values, i = 0 to 2 fill x and i = 3 to 5 fill y(0) to y(2). With three,
            // xCount is 0 and all go to y.
            for (int i = 0; i < count; i++) {
                double value;
                if (Tcl_GetDouble(interp, argv[k + 1 + i], &value) != TCL_OK) {
                    errorStream << "WARNING invalid -orient value\n";
                    elementLine();
                    return TCL_ERROR;
                }
                (i < xCount ? x(i) : y(i - xCount)) = value;
            }
            for (int i = k; i <= k + count; i++)
                read[i] = true;
        } else if (std::strcmp(argv[k], "-shearDist") == 0 && k < last) {
            if (Tcl_GetDouble(interp, argv[k + 1], &shearDistI) != TCL_OK) {
                errorStream << "WARNING invalid -shearDist value\n";
                elementLine();
                return TCL_ERROR;
            }
            read[k] = read[k + 1] = true;
        } else if (std::strcmp(argv[k], "-mass") == 0 && k < last) {
            if (Tcl_GetDouble(interp, argv[k + 1], &mass) != TCL_OK) {
                errorStream << "WARNING invalid -mass value\n";
                elementLine();
                return TCL_ERROR;
            }
            read[k] = read[k + 1] = true;
        }
    }
    // an option as the last word has no value; every word no flag took is passed over
    if (!read[last] && (std::strcmp(argv[last], "-shearDist") == 0 || std::strcmp(argv[last], "-mass") == 0)) {
        SkippedWords::warn(SkippedWords::commandName(argv, 2), tag, argv[last], "has no value");
        // Marked as used so that the general report below does not name the same word a second
        // time.
        read[last] = true;
    }
    SkippedWords::warnUnread(SkippedWords::commandName(argv, 2), tag, argc, argv, read, first);
    Tcl_ResetResult(interp);
    SimpleBearingFrame *theElement;
    if (space)
        theElement = new ElastomericBearing3d(tag, iNode, jNode, values[0], values[1], values[2], theMaterials, x, y,
                                              shearDistI, mass);
    else
        theElement = new ElastomericBearing2d(tag, iNode, jNode, values[0], values[1], values[2], theMaterials, x, y,
                                              shearDistI, mass);
    // The check runs first, and addElement is not called if it fails. Either failure deletes the
    // element here, so the Domain holds it only after addElement has returned true.
    if (theElement->checkSetDomain(theDomain) != 0 || !theDomain->addElement(theElement)) {
        errorStream << "WARNING could not add element to the domain\n";
        elementLine();
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
