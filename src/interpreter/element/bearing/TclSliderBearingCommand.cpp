/*
 * Reads the singleFPBearing and flatSliderBearing commands, which share one parser because they
 * differ only in the two words R and h. The parser takes the positional words, looks up the
 * friction model, and then scans the remaining words once per material flag and once more for
 * options. Both scans record the words they use, so that leftovers can be reported without
 * stopping the command. Value checks follow the parsing, and only then is one of four element
 * classes created, chosen by dimension and by slider type, and offered to the Domain.
 */
#include "interpreter/element/bearing/TclSliderBearingCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/bearing/FlatSliderSimple2d.h"
#include "element/bearing/FlatSliderSimple3d.h"
#include "element/bearing/FrictionModel.h"
#include "element/bearing/FrictionModelLibrary.h"
#include "element/bearing/SingleFPSimple2d.h"
#include "element/bearing/SingleFPSimple3d.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

// Lists the words that end the values of -orient. A new option must be added here too, or it would
// be counted as an orientation value when it follows them.
bool isOptionFlag(const char *w) {
    return std::strcmp(w, "-shearDist") == 0 || std::strcmp(w, "-doRayleigh") == 0 || std::strcmp(w, "-mass") == 0 ||
           std::strcmp(w, "-iter") == 0;
}

// Both sliders: pendulum when the radius words are present.
int addSlider(Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain, TclModelBuilder *theBuilder,
              bool pendulum) {
    const char *name = pendulum ? "singleFPBearing" : "flatSliderBearing";
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - " << name << "\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM(), ndf = theBuilder->getNDF();
    if (ndm != 2 && ndm != 3) {
        errorStream << "WARNING " << name << " command only works when ndm is 2 or 3, ndm: " << ndm << "\n";
        return TCL_ERROR;
    }
    const bool space = ndm == 3;
    if (!space && ndf != 3) {
        errorStream << "WARNING invalid ndf: " << ndf << ", for plane problem need 3 - " << name << "\n";
        return TCL_ERROR;
    }
    if (space && ndf != 6) {
        errorStream << "WARNING invalid ndf: " << ndf << ", for space problem need 6 - " << name << " \n";
        return TCL_ERROR;
    }
    const int numMatWanted = space ? 4 : 2;
    // The pendulum has two words more, R and h, placed before uy. Later index calculations build
    // on this number.
    const int numPositional = pendulum ? 7 : 5;  // eleTag iNode jNode frnMdlTag (R h) uy
    // The two words not counted are the command and the element type. A planar flat slider needs 5
    // + 4 = 9 words after them, a spatial pendulum 7 + 8 = 15.
    if (argc - 2 < numPositional + 2 * numMatWanted) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: " << name << " eleTag iNode jNode frnMdlTag " << (pendulum ? "R h " : "")
                    << (space ? "uy -P matTag -T matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> "
                              : "uy -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> ")
                    << "<-shearDist sDratio> <-doRayleigh> <-mass m> <-iter maxIter tol>\n";
        return TCL_ERROR;
    }
    // Shifts the index by one so that w(0) is the element type and w(1) the tag. The read table
    // below is indexed by argv position instead, so a word w(k) has its mark at read[1 + k].
    auto w = [&](int k) { return argv[1 + k]; };
    int tag, iNode, jNode, frnTag;
    if (Tcl_GetInt(interp, w(1), &tag) != TCL_OK) {
        errorStream << "WARNING invalid " << name << " eleTag\n";
        return TCL_ERROR;
    }
    auto elementLine = [&]() { errorStream << name << " element: " << tag << "\n"; };
    const char *intNames[] = {"iNode", "jNode", "frnMdlTag"};
    // Names and targets run in parallel, so one loop reads the three integers and can still name
    // the one that failed.
    int *intSlots[] = {&iNode, &jNode, &frnTag};
    for (int k = 0; k < 3; k++)
        if (Tcl_GetInt(interp, w(2 + k), intSlots[k]) != TCL_OK) {
            errorStream << "WARNING invalid " << intNames[k] << "\n";
            elementLine();
            return TCL_ERROR;
        }
    // Looked up before the rest is parsed, so the friction model must have been defined earlier in
    // the input.
    FrictionModel *theFrnModel = findFrictionModel(frnTag);
    if (theFrnModel == nullptr) {
        ModelTags::reportMissing("friction model", frnTag);
        return TCL_ERROR;
    }
    double R = 0.0, h = 0.0, uy = 0.0;
    const char *realNames[] = {"R", "h", "uy"};
    double *realSlots[] = {&R, &h, &uy};
    // A flat slider starts at slot 2 and reads only uy, from w(5 + 2 - 2) = w(5). A pendulum
    // starts at 0 and reads R, h and uy from w(5), w(6) and w(7).
    const int firstReal = pendulum ? 0 : 2;
    for (int k = firstReal; k < 3; k++)
        if (Tcl_GetDouble(interp, w(5 + k - firstReal), realSlots[k]) != TCL_OK) {
            errorStream << "WARNING invalid " << realNames[k] << "\n";
            elementLine();
            return TCL_ERROR;
        }
    // 6 for the flat slider and 8 for the pendulum, which are argv[7] and argv[9].
    const int first = numPositional + 1;  // first word of flags and options
    const int last = argc - 2;            // index of the last word
    std::vector<bool> read(argc, false);  // the words (argv positions) a flag took
    // Marks the flag at w(k) and the n words after it: take(k, 2) covers -iter with both its
    // values, take(k, 0) a flag standing alone.
    auto take = [&](int k, int n) {
        for (int i = k; i <= k + n; i++)
            read[1 + i] = true;
    };
    // materials: one scan per flag; a flag counts only with a word after it
    UniaxialMaterial *theMaterials[4] = {nullptr, nullptr, nullptr, nullptr};
    int numMat = 0;
    const char *flags2[] = {"-P", "-Mz"};
    const char *flags3[] = {"-P", "-T", "-My", "-Mz"};
    const char *tagNames3[] = {"axial", "torsional", "moment y", "moment z"};
    for (int m = 0; m < numMatWanted; m++)
        for (int k = first; k < last; k++) {
            // Each slot searches for its own flag, so the user may write the flags in any order.
            // The slot number is the position in the flag table: -Mz fills slot 1 in the plane and
            // slot 3 in space.
            if (std::strcmp(w(k), space ? flags3[m] : flags2[m]) != 0)
                continue;
            int matTag;
            if (Tcl_GetInt(interp, w(k + 1), &matTag) != TCL_OK) {
                if (space)
                    errorStream << "WARNING invalid " << tagNames3[m] << " matTag\n";
                else
                    errorStream << "WARNING invalid matTag\n";
                elementLine();
                return TCL_ERROR;
            }
            theMaterials[m] = findUniaxialMaterial(matTag);
            if (theMaterials[m] == nullptr) {
                ModelTags::reportMissing("uniaxial material", matTag);
                return TCL_ERROR;
            }
            take(k, 1);
            numMat++;
        }
    // count the filled slots: a flag given twice does not stand for a missing one
    int filled = 0;
    for (int m = 0; m < numMatWanted; m++)
        filled += theMaterials[m] != nullptr;
    // A missing flag lowers both counts, while a repeated one shows either as too many matches or
    // as a slot left empty. In space, -P 1 -T 2 -My 3 -My 4 has four matches but three filled
    // slots, so it is refused and reported as 3.
    if (numMat != numMatWanted || filled != numMatWanted) {
        errorStream << "WARNING wrong number of materials\n"
                    << "got " << (numMat != numMatWanted ? numMat : filled) << " materials, but want "
                    << numMatWanted << " materials\n";
        elementLine();
        return TCL_ERROR;
    }
    // In space local y defaults to the global Y direction. An empty x tells the element that no
    // axis was given.
    Vector x(0), y(0);
    if (space) {
        y.resize(3);
        y(1) = 1.0;
    }
    // These defaults hold when an option is left out, and also when it is written without its
    // values, which only leads to a warning.
    double shearDistI = 0.0, mass = 0.0, tol = 1e-12;
    int addRayleigh = 0, maxIter = 20;
    // Runs up to and including the last word, because -doRayleigh takes no value and may stand
    // there. The options with values test for enough following words themselves.
    for (int k = first; k <= last; k++) {
        if (std::strcmp(w(k), "-orient") == 0) {
            int j = k + 1;
            // Material flags do not end the run. In -orient 0 1 0 -P 1 they would raise the count
            // from 3 to 5 and the command would be refused, so materials go before -orient or
            // after one of the listed options.
            while (j <= last && !isOptionFlag(w(j)))
                j++;
            const int count = j - k - 1;
            // A planar model has to give all six values; leaving out x is possible only in space.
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
            for (int i = 0; i < count; i++) {
                double value;
                if (Tcl_GetDouble(interp, w(k + 1 + i), &value) != TCL_OK) {
                    errorStream << "WARNING invalid -orient value\n";
                    elementLine();
                    return TCL_ERROR;
                }
                (i < xCount ? x(i) : y(i - xCount)) = value;
            }
            take(k, count);
        } else if (std::strcmp(w(k), "-shearDist") == 0 && k < last) {
            if (Tcl_GetDouble(interp, w(k + 1), &shearDistI) != TCL_OK) {
                errorStream << "WARNING invalid -shearDist value\n";
                elementLine();
                return TCL_ERROR;
            }
            take(k, 1);
        } else if (std::strcmp(w(k), "-doRayleigh") == 0) {
            addRayleigh = 1;
            take(k, 0);
        } else if (std::strcmp(w(k), "-mass") == 0 && k < last) {
            if (Tcl_GetDouble(interp, w(k + 1), &mass) != TCL_OK) {
                errorStream << "WARNING invalid -mass value\n";
                elementLine();
                return TCL_ERROR;
            }
            // Needs two words after the flag. If -iter 50 ends the command, the branch is skipped
            // and maxIter stays 20. In -iter 50 -mass 2 there are enough words, but -mass is then
            // read as tol and the command is refused.
            take(k, 1);
        } else if (std::strcmp(w(k), "-iter") == 0 && k + 1 < last) {
            if (Tcl_GetInt(interp, w(k + 1), &maxIter) != TCL_OK) {
                errorStream << "WARNING invalid maxIter\n";
                elementLine();
                return TCL_ERROR;
            }
            if (Tcl_GetDouble(interp, w(k + 2), &tol) != TCL_OK) {
                errorStream << "WARNING invalid tol\n";
                elementLine();
                return TCL_ERROR;
            }
            take(k, 2);
        }
    }
    // every word no flag took is passed over (an option without its values among them)
    const std::string command = SkippedWords::commandName(argv, 2);
    // Gives options without their values a message of their own. Marking them afterwards keeps
    // warnUnread from reporting them again.
    for (int k = first; k <= last; k++) {
        const bool noValue = std::strcmp(w(k), "-shearDist") == 0 || std::strcmp(w(k), "-mass") == 0 ||
                             std::strcmp(w(k), "-iter") == 0;
        if (!read[1 + k] && noValue) {
            SkippedWords::warn(command, tag, w(k), std::strcmp(w(k), "-iter") == 0 ? "needs two values, maxIter and tol"
                                                                                  : "has no value");
            read[1 + k] = true;
        }
    }
    // The start is passed as an argv position, hence the added one, to match the indexing of read.
    SkippedWords::warnUnread(command, tag, argc, argv, read, 1 + first);
    Tcl_ResetResult(interp);
    // values the state determination cannot use
    if (pendulum && !(R > h)) {
        errorStream << "WARNING invalid R\n" << "R = " << R << " must exceed h = " << h << "\n";
        elementLine();
        return TCL_ERROR;
    }
    if (!(uy > 0.0)) {
        errorStream << "WARNING invalid uy\n";
        elementLine();
        return TCL_ERROR;
    }
    // Only -iter can bring this value below 1, since the default is 20.
    if (maxIter < 1) {
        errorStream << "WARNING invalid maxIter\n";
        elementLine();
        return TCL_ERROR;
    }
    // The four classes are handled through their common base from here on, so the check, the
    // hand-over and the deletion are written once.
    SimpleBearingFrame *theElement;
    if (space) {
        if (pendulum)
            theElement = new SingleFPSimple3d(tag, iNode, jNode, *theFrnModel, R, h, uy, theMaterials, x, y, shearDistI,
                                              addRayleigh, mass, maxIter, tol);
        else
            theElement = new FlatSliderSimple3d(tag, iNode, jNode, *theFrnModel, uy, theMaterials, x, y, shearDistI,
                                                addRayleigh, mass, maxIter, tol);
    } else {
        if (pendulum)
            theElement = new SingleFPSimple2d(tag, iNode, jNode, *theFrnModel, R, h, uy, theMaterials, x, y, shearDistI,
                                              addRayleigh, mass, maxIter, tol);
        else
            theElement = new FlatSliderSimple2d(tag, iNode, jNode, *theFrnModel, uy, theMaterials, x, y, shearDistI,
                                                addRayleigh, mass, maxIter, tol);
    }
    // The Domain gets the element only if it passes its own check first. On either failure it is
    // still owned here and is deleted.
    if (theElement->checkSetDomain(theDomain) != 0 || !theDomain->addElement(theElement)) {
        errorStream << "WARNING could not add element to the domain\n";
        elementLine();
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}

}  // namespace

// The last argument makes the shared parser expect R and h and build a pendulum.
int TclModelBuilder_addSingleFPBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                       TclModelBuilder *theBuilder) {
    return addSlider(interp, argc, argv, theDomain, theBuilder, true);
}

// Without the pendulum form, R and h are not read and keep the value 0, and the comparison between
// them is skipped.
int TclModelBuilder_addFlatSliderBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                         Domain *theDomain, TclModelBuilder *theBuilder) {
    return addSlider(interp, argc, argv, theDomain, theBuilder, false);
}
