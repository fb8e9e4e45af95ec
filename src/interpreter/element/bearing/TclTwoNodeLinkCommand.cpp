/*
 * Parses the twoNodeLink command straight from argv and adds the finished element to the domain.
 * The fixed part comes first: tags, the materials up to -dir, then one direction for each
 * material. The options after it are scanned once per flag, so they may come in any order, and
 * each scan marks the words it used. Words left unmarked are reported but do not stop the command.
 * Ratio limits are checked last, before the element is allocated.
 */
#include "interpreter/element/bearing/TclTwoNodeLinkCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/bearing/TwoNodeLink.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
// Decides where the direction list ends. A word not listed here counts as a direction, so with two
// materials "-dir 1 2 -foo" has three directions and is refused, whereas the same stray word after
// "-mass 5" is only reported.
bool isOption(const char *w) {
    return std::strcmp(w, "-orient") == 0 || std::strcmp(w, "-pDelta") == 0 || std::strcmp(w, "-shearDist") == 0 ||
           std::strcmp(w, "-mass") == 0;
}
}  // namespace

int TclModelBuilder_addTwoNodeLink(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                   TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - twoNodeLink\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM(), ndf = theBuilder->getNDF();
    // The shortest valid command has nine words counting the leading one: element twoNodeLink tag
    // iNode jNode -mat m -dir d.
    if (argc - 1 < 8) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: twoNodeLink eleTag iNode jNode -mat matTags -dir dirs <-orient <x1 x2 x3> y1 y2 y3> "
                       "<-pDelta Mratios> <-shearDist sDratios> <-mass m>\n";
        return TCL_ERROR;
    }
    // Word indices here are one less than argv positions: w(0) is the element type and w(1) its
    // tag. Arrays indexed by argv position therefore need 1 added.
    auto w = [&](int k) { return argv[1 + k]; };
    const int last = argc - 2;  // index of the last word
    int tag, iNode, jNode;
    if (Tcl_GetInt(interp, w(1), &tag) != TCL_OK) {
        errorStream << "WARNING invalid twoNodeLink eleTag\n";
        return TCL_ERROR;
    }
    // Captures tag by reference, so it may be called only once the tag has been read.
    auto elementLine = [&]() { errorStream << "twoNodeLink element: " << tag << "\n"; };
    if (Tcl_GetInt(interp, w(2), &iNode) != TCL_OK) {
        errorStream << "WARNING invalid iNode\n";
        elementLine();
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, w(3), &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode\n";
        elementLine();
        return TCL_ERROR;
    }
    if (std::strcmp(w(4), "-mat") != 0) {
        errorStream << "WARNING expecting -mat flag\n";
        elementLine();
        return TCL_ERROR;
    }
    int k = 5;
    std::vector<UniaxialMaterial *> mats;
    // Everything between -mat and -dir must be a material tag. An option flag placed here fails as
    // an invalid integer.
    while (k <= last && std::strcmp(w(k), "-dir") != 0) {
        int matTag;
        if (Tcl_GetInt(interp, w(k), &matTag) != TCL_OK) {
            errorStream << "WARNING invalid matTag\n";
            elementLine();
            return TCL_ERROR;
        }
        // Looked up at once, so mats holds no null pointer and keeps the order of the command,
        // which pairs mats[i] with the i-th direction.
        UniaxialMaterial *m = findUniaxialMaterial(matTag);
        if (m == nullptr) {
            ModelTags::reportMissing("uniaxial material", matTag);
            return TCL_ERROR;
        }
        mats.push_back(m);
        k++;
    }
    if (mats.empty()) {
        errorStream << "WARNING no directions specified\n";
        elementLine();
        return TCL_ERROR;
    }
    if (k > last || std::strcmp(w(k), "-dir") != 0) {
        errorStream << "WARNING expecting -dir flag\n";
        elementLine();
        return TCL_ERROR;
    }
    k++;
    const int firstDir = k;
    while (k <= last && !isOption(w(k)))
        k++;
    const int numDir = k - firstDir;
    // The material list is not empty, so a match also guarantees at least one direction.
    if (numDir != static_cast<int>(mats.size()) || numDir > 6) {
        errorStream << "WARNING wrong number of directions specified\n";
        elementLine();
        return TCL_ERROR;
    }
    ID dirs(numDir);
    for (int i = 0; i < numDir; i++) {
        int d;
        if (Tcl_GetInt(interp, w(firstDir + i), &d) != TCL_OK) {
            errorStream << "WARNING invalid direction ID\n";
            elementLine();
            return TCL_ERROR;
        }
        if (d < 1 || d > ndf) {
            errorStream << "WARNING invalid direction ID: " << "dir = " << d << " > ndf = " << ndf
                        << "\ntwoNodeLink element: " << tag << "\n";
            return TCL_ERROR;
        }
        // Directions count from 1 in the command and from 0 in the element: "-dir 1 2 6" with ndf
        // 6 is stored as 0, 1, 5.
        dirs(i) = d - 1;
    }
    const int firstOpt = k;
    // Size zero stands for an option that was not given. The checks further down test the size
    // before they touch an entry.
    Vector x(0), y(0), Mratio(0), shearDist(0);
    double mass = 0.0;
    std::vector<bool> read(argc, false);  // the words (argv positions) an option took
    // Marks the flag at word j and its n values. For -mass at word 9, take(9, 1) sets read[10] and
    // read[11].
    auto take = [&](int j, int n) {
        for (int i = j; i <= j + n; i++)
            read[1 + i] = true;
    };
    for (int j = firstOpt; j <= last; j++) {
        if (std::strcmp(w(j), "-orient") != 0)
            continue;
        int e = j + 1;
        // The values run up to the next different option flag, so a stray word among them changes
        // the count: "-orient 0 1 0 foo" counts four and is refused.
        while (e <= last && std::strcmp(w(e), "-pDelta") != 0 && std::strcmp(w(e), "-shearDist") != 0 &&
               std::strcmp(w(e), "-mass") != 0)
            e++;
        const int count = e - j - 1;
        if (count != 3 && count != 6) {
            errorStream << "WARNING insufficient arguments after -orient flag\n";
            elementLine();
            return TCL_ERROR;
        }
        double v[6];
        for (int i = 0; i < count; i++)
            if (Tcl_GetDouble(interp, w(j + 1 + i), &v[i]) != TCL_OK) {
                errorStream << "WARNING invalid -orient value\n";
                elementLine();
                return TCL_ERROR;
            }
        take(j, count);
        y.resize(3);
        // Six numbers are x followed by y. Three numbers are y alone, and x is left as it was.
        if (count == 6) {
            x.resize(3);
            for (int i = 0; i < 3; i++)
                x(i) = v[i], y(i) = v[i + 3];
        } else {
            for (int i = 0; i < 3; i++)
                y(i) = v[i];
        }
    }
    // a value option must not read past the end: a short one gets its invalid-value message; a
    // value flag that is the last word is not taken (it is passed over, as a word without a value)
    auto readValues = [&](int j, int n, double *out, const char *message) {
        // The values occupy words j + 1 to j + n. With last = 12 and a planar -pDelta at word 11,
        // word 13 would be needed, so the option is refused before argv is read out of range.
        if (j + n > last) {
            errorStream << message;
            elementLine();
            return false;
        }
        for (int i = 0; i < n; i++)
            if (Tcl_GetDouble(interp, w(j + 1 + i), &out[i]) != TCL_OK) {
                errorStream << message;
                elementLine();
                return false;
            }
        return true;
    };
    for (int j = firstOpt; j <= last; j++) {
        if (std::strcmp(w(j), "-pDelta") != 0 || j == last)
            continue;
        // There are always four slots: two for the My pair, then two for the Mz pair. A planar
        // model fills only the Mz pair and leaves the zeros in the first.
        Mratio.resize(4);
        Mratio.Zero();
        double v[4];
        if (ndm == 2) {
            if (!readValues(j, 2, v, "WARNING invalid -pDelta value\n"))
                return TCL_ERROR;
            Mratio(2) = v[0], Mratio(3) = v[1];
            take(j, 2);
        } else if (ndm == 3) {
            if (!readValues(j, 4, v, "WARNING invalid -pDelta value\n"))
                return TCL_ERROR;
            for (int i = 0; i < 4; i++)
                Mratio(i) = v[i];
            take(j, 4);
        }
    }
    for (int j = firstOpt; j <= last; j++) {
        if (std::strcmp(w(j), "-shearDist") != 0 || j == last)
            continue;
        // Both ratios start at the midpoint, so in a planar model the second one stays 0.5. When a
        // flag is repeated, the later one replaces the earlier.
        shearDist.resize(2);
        shearDist(0) = shearDist(1) = 0.5;
        double v[2];
        if (ndm == 2) {
            if (!readValues(j, 1, v, "WARNING invalid -shearDist value\n"))
                return TCL_ERROR;
            shearDist(0) = v[0];
            take(j, 1);
        } else if (ndm == 3) {
            if (!readValues(j, 2, v, "WARNING invalid -shearDist value\n"))
                return TCL_ERROR;
            shearDist(0) = v[0], shearDist(1) = v[1];
            take(j, 2);
        }
    }
    // Stopping before the last word guarantees that w(j + 1) exists.
    for (int j = firstOpt; j < last; j++) {
        if (std::strcmp(w(j), "-mass") != 0)
            continue;
        if (Tcl_GetDouble(interp, w(j + 1), &mass) != TCL_OK) {
            errorStream << "WARNING invalid -mass value\n";
            elementLine();
            return TCL_ERROR;
        }
        take(j, 1);
    }
    // every word no option took is passed over
    const std::string command = SkippedWords::commandName(argv, 2);
    // A value flag at the very end gets its own message and is then marked as read, so that
    // warnUnread does not report it a second time.
    if (!read[1 + last] && (std::strcmp(w(last), "-mass") == 0 || std::strcmp(w(last), "-pDelta") == 0 ||
                            std::strcmp(w(last), "-shearDist") == 0)) {
        SkippedWords::warn(command, tag, w(last), "has no value");
        read[1 + last] = true;
    }
    // The search starts at the argv position of the first option, because every word before it has
    // already been used.
    SkippedWords::warnUnread(command, tag, argc, argv, read, 1 + firstOpt);
    Tcl_ResetResult(interp);
    // the constructor's checks
    if (Mratio.Size() == 4) {
        const char *names[] = {"rMy1 + rMy2 = ", "rMz1 + rMz2 = "};
        for (int p = 0; p < 2; p++) {
            // p = 0 adds entries 0 and 1, p = 1 adds entries 2 and 3. A planar "-pDelta 0.6 0.5"
            // gives 1.1 for the second pair and is refused, while a sum of exactly 1.0 passes.
            const double sum = Mratio(2 * p) + Mratio(2 * p + 1);
            if (sum > 1.0) {
                errorStream << "TwoNodeLink::TwoNodeLink() - incorrect p-delta moment ratios:\n"
                            << names[p] << sum << " > 1.0\n";
                elementLine();
                return TCL_ERROR;
            }
        }
    }
    if (shearDist.Size() == 2) {
        const char *names[] = {" shearDistIy = ", " shearDistIz = "};
        // Both ends of the range are allowed, 0.0 and 1.0 included.
        for (int p = 0; p < 2; p++)
            if (shearDist(p) < 0.0 || shearDist(p) > 1.0) {
                errorStream << "TwoNodeLink::TwoNodeLink() - incorrect shear distance ratio:\n"
                            << names[p] << shearDist(p) << " < 0.0 or > 1.0\n";
                elementLine();
                return TCL_ERROR;
            }
    }
    // y is passed before x. The material array belongs to the local vector and is gone once this
    // function returns.
    TwoNodeLink *theElement = new TwoNodeLink(tag, ndm, iNode, jNode, dirs, mats.data(), y, x, Mratio, shearDist, mass);
    // The element is offered to the domain only after its own check passes. If either step fails
    // it is still owned here and must be deleted; after success it must not be.
    if (theElement->checkSetDomain(theDomain) != 0 || !theDomain->addElement(theElement)) {
        errorStream << "WARNING could not add element to the domain\n";
        elementLine();
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
