/*
 * Turns the words of four contact element commands into elements, by two routes. The 2D and 3D
 * commands index argc/argv directly, add the element to the Domain themselves and return a Tcl
 * status. The NTS2D and Interface2D commands pull their words one after another from the shared
 * argument cursor and return the element, or null on failure, to their caller. On both routes the
 * typed words are read and checked before the element is created, so an early return has no
 * element to free. A new element then goes through its own domain check, and one that fails is
 * deleted here.
 */
#include "interpreter/element/contact/TclZeroLengthContactCommand.h"

#include <cstring>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/contact/ZeroLengthContact2D.h"
#include "element/contact/ZeroLengthContact3D.h"
#include "element/contact/ZeroLengthContactNTS2D.h"
#include "element/contact/ZeroLengthInterface2D.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"

namespace {
// Refuses an element that could not join the model (its set-up message was written); missing nodes are
// left to the Domain, which reports them.
template <class E> int addChecked(E *element, Domain *theDomain) {
    // The || stops at a failed check, so such an element is never offered to the Domain. Both
    // refusals leave the element with this function, which deletes it; after TCL_OK it belongs to
    // the Domain and must not be freed here.
    if (element->checkSetDomain(theDomain) != 0 || !theDomain->addElement(element)) {
        delete element;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Counterpart of addChecked for the cursor commands: it checks the element but does not add it,
// leaving that to whoever receives the pointer. With no domain on the cursor the check is skipped
// and the element is returned unchecked. A null return means the element has already been deleted.
template <class E> Element *checkedElement(E *element) {
    Domain *theDomain = theParserCursor.domain;
    if (theDomain != nullptr && element->checkSetDomain(theDomain) != 0) {
        delete element;
        return nullptr;
    }
    return element;
}

const char *CONTACT2D_USAGE = "- element ZeroLengthContact2D eleTag? iNode? jNode? Kn? Kt? fs? -normal Nx? Ny? \n";
}  // namespace

// Reads by fixed position: argv[2] to argv[4] are the tags, argv[5] to argv[7] are Kn, Kt and fs,
// argv[8] must be the word -normal, and argv[9] and argv[10] are its two components. The count
// test comes first because the reads that follow do not test the index again.
int TclModelBuilder_addZeroLengthContact2D(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                           Domain *theDomain, TclModelBuilder *) {
    if (argc < 11) {
        errorStream << "ZeroLengthContact2D::WARNING too few arguments "
                    << "want - element ZeroLengthContact2D eleTag? iNode? jNode? Kn? Kt? fs? -normal Nx? Ny?\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode;
    double Kn, Kt, fs;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "ZeroLengthContact2D::WARNING invalied eleTag " << argv[2] << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "ZeroLengthContact2D::WARNING invalied iNode " << argv[3] << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "ZeroLengthContact2D::WARNING invalid jNode " << argv[4] << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetDouble(interp, argv[5], &Kn) != TCL_OK) {
        errorStream << "ZeroLengthContact2D::WARNING invalid Kn " << argv[5] << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetDouble(interp, argv[6], &Kt) != TCL_OK) {
        errorStream << "ZeroLengthContact2D::WARNING invalid Kt " << argv[6] << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetDouble(interp, argv[7], &fs) != TCL_OK) {
        errorStream << "ZeroLengthContact2D::WARNING invalid fs " << argv[7] << "\n";
        return TCL_ERROR;
    }
    // a normal spring that pushes apart, or a tangential one or friction coefficient below zero,
    // give a friction limit below zero: no tangential force satisfies it
    if (!(Kn > 0.0) || !(Kt >= 0.0) || !(fs >= 0.0)) {
        errorStream << "ZeroLengthContact2D::WARNING element " << tag << ": Kn must be positive, Kt and fs not negative"
                    << " (Kn " << argv[5] << ", Kt " << argv[6] << ", fs " << argv[7] << ")\n";
        return TCL_ERROR;
    }
    if (std::strcmp(argv[8], "-normal") != 0) {
        errorStream << "ZeroLengthContact2D:: expecting " << CONTACT2D_USAGE;
        return TCL_ERROR;
    }
    // The normal is passed on as typed; this function neither scales it nor tests its length.
    Vector normal(2);
    for (int i = 0; i < 2; i++) {
        double value;
        if (Tcl_GetDouble(interp, argv[9 + i], &value) != TCL_OK) {
            errorStream << "ZeroLengthContact2D:: invalid -normal value for ele " << tag << CONTACT2D_USAGE;
            return TCL_ERROR;
        }
        normal(i) = value;
    }
    // Empties the interpreter's result, so that text left there earlier is not taken for the
    // outcome of this command.
    Tcl_ResetResult(interp);
    ZeroLengthContact2D *element = new ZeroLengthContact2D(tag, iNode, jNode, Kn, Kt, fs, normal);
    // A constructor has no return value, so a refused set of values shows only through isValid.
    // This is asked before the Domain sees the element, which is why deleting it is enough.
    if (!element->isValid()) {
        delete element;
        return TCL_ERROR;
    }
    // 11 is the index of the first word not read here, since Ny is argv[10]. It must change
    // together with the positions above if the command gains a word.
    return SkippedWords::added(addChecked(element, theDomain), argc, argv, 11);
}

// Takes the same leading words as the 2D command, then a cohesion-like fourth real c and a
// direction code instead of a normal vector. Two more words, an origin, are read only for
// direction 0.
int TclModelBuilder_addZeroLengthContact3D(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                           Domain *theDomain, TclModelBuilder *) {
    if (argc < 10) {
        errorStream << "ZeroLengthContact3D::WARNING too few arguments "
                    << "want - element ZeroLengthContact3D eleTag? iNode? jNode? Kn? Kt? fs? c? dir?\n";
        return TCL_ERROR;
    }
    // The values and their messages sit in parallel arrays, so the order is part of the meaning:
    // ints holds eleTag, iNode, jNode and reals holds Kn, Kt, fs, c. Adding a value in the middle
    // shifts the indices used in the checks and the constructor call.
    int ints[3];
    const char *intNames[3] = {"ZeroLengthContact3D::WARNING invalied eleTag ", "ZeroLengthContact3D::WARNING invalied iNode ",
                               "ZeroLengthContact3D::WARNING invalid jNode "};
    for (int i = 0; i < 3; i++)
        if (Tcl_GetInt(interp, argv[2 + i], &ints[i]) != TCL_OK) {
            errorStream << intNames[i] << argv[2 + i] << "\n";
            return TCL_ERROR;
        }
    double reals[4];
    const char *realNames[4] = {"ZeroLengthContact3D::WARNING invalid Kn ", "ZeroLengthContact3D::WARNING invalid Kt ",
                                "ZeroLengthContact3D::WARNING invalid fs ", "ZeroLengthContact3D::WARNING invalid c "};
    for (int i = 0; i < 4; i++)
        if (Tcl_GetDouble(interp, argv[5 + i], &reals[i]) != TCL_OK) {
            errorStream << realNames[i] << argv[5 + i] << "\n";
            return TCL_ERROR;
        }
    // The tests are written as negated comparisons so that a NaN, for which every comparison is
    // false, is refused along with the out-of-range numbers.
    if (!(reals[0] > 0.0) || !(reals[1] >= 0.0) || !(reals[2] >= 0.0) || !(reals[3] >= 0.0)) {
        errorStream << "ZeroLengthContact3D::WARNING element " << ints[0]
                    << ": Kn must be positive, Kt, fs and c not negative (Kn " << argv[5] << ", Kt " << argv[6]
                    << ", fs " << argv[7] << ", c " << argv[8] << ")\n";
        return TCL_ERROR;
    }
    int direction;
    if (Tcl_GetInt(interp, argv[9], &direction) != TCL_OK || direction < 0 || direction > 3) {
        errorStream << "ZeroLengthContact3D::WARNING invalid direction " << argv[9] << "\n";
        return TCL_ERROR;
    }
    // The origin stays at (0, 0) unless the direction is 0 and both words are present. With argc
    // 11 there is only one extra word, so neither coordinate is read. For directions 1 to 3 the
    // origin words are not looked at.
    double origin[2] = {0.0, 0.0};
    if (direction == 0 && argc >= 12) {
        if (Tcl_GetDouble(interp, argv[10], &origin[0]) != TCL_OK) {
            errorStream << "ZeroLengthContact3D::WARNING invalid originX " << argv[10] << "\n";
            return TCL_ERROR;
        }
        if (Tcl_GetDouble(interp, argv[11], &origin[1]) != TCL_OK) {
            errorStream << "ZeroLengthContact3D::WARNING invalid originY " << argv[11] << "\n";
            return TCL_ERROR;
        }
    }
    Tcl_ResetResult(interp);
    // The constructor takes the direction before the four reals, unlike the command line. The last
    // argument repeats the origin condition to give the first unread index: 12 when argv[10] and
    // argv[11] were used, otherwise 10.
    return SkippedWords::added(addChecked(new ZeroLengthContact3D(ints[0], ints[1], ints[2], direction, reals[0],
                                                                  reals[1], reals[2], reals[3], origin[0], origin[1]),
                                          theDomain),
                               argc, argv, direction == 0 && argc >= 12 ? 12 : 10);
}

namespace {
// Takes one word from the cursor and requires it to equal the expected flag exactly. The message
// tells an unreadable word from a different one; wrongTail lets a caller append its usage text,
// and is empty when the message is already complete. The word is consumed even when it does not
// match.
bool readFlag(const char *expected, const char *unreadable, const char *wrong, const char *wrongTail) {
    // One char longer than the length passed to the read, and long enough for the flags compared
    // here, the longest being -sNdNum and -mNdNum with seven characters.
    char flag[11];
    if (TVL_GetStringInput(flag, 10) != 0) {
        errorStream << unreadable;
        return false;
    }
    if (std::strcmp(flag, expected) != 0) {
        errorStream << wrong << wrongTail;
        return false;
    }
    return true;
}

// Reads one integer of at least 1. Besides the node counts it also serves the two dof numbers of
// the interface command, which are therefore numbered from 1. After a false return n must not be
// used.
bool readCount(int &n, const char *message) {
    int numData = 1;
    if (TVL_GetIntInput(&numData, &n) != 0 || n < 1) {
        errorStream << message;
        return false;
    }
    return true;
}
}  // namespace

// Every read moves the shared cursor on by the words it takes, so the calls must stay in the order
// of the command's words. The || chain keeps that order and stops at the first failure, after its
// message was written.
Element *TVL_ZeroLengthContactNTS2D() {
    const char *usage = "- element ZeroLengthContactNTS2D eleTag? -sNdNum sNode? -mNdNum mNode? -Nodes Nodes? Kn? Kt? "
                        "phi? \n";
    int tag, numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "ZeroLengthContactNTS2D::WARNING invalied eleTag \n";
        return nullptr;
    }
    int S, M;
    if (!readFlag("-sNdNum", "ZeroLengthContactNTS2D::WARNING invalied -sNdNum string\n",
                  "ZeroLengthContactNTS2D:: expecting ", usage) ||
        !readCount(S, "ZeroLengthContactNTS2D::WARNING invalied sNdNum \n") ||
        !readFlag("-mNdNum", "ZeroLengthContactNTS2D::WARNING invalied -mNdNum string\n",
                  "ZeroLengthContactNTS2D:: expecting ", usage) ||
        !readCount(M, "ZeroLengthContactNTS2D::WARNING invalied sNdNum \n"))
        return nullptr;
    // the sum in a wider type: counts near the int range would overflow it and pass
    if (TVL_GetRemainingInputCount() < static_cast<long long>(S) + M + 4) {
        // The 4 stands for the word -Nodes, not yet read at this point, plus Kn, Kt and phi. With
        // S = 2 and M = 3 at least 2 + 3 + 4 = 9 words must remain.
        errorStream << "ZeroLengthContactNTS2D::WARNING too few arguments "
                    << "want - element zeroLengthContactNTS2D tag? -sNdNum sNdNum? -mNdNum mNdNum? -Nodes Nodes? Kn? "
                       "Kt? phi?\n";
        return nullptr;
    }
    if (!readFlag("-Nodes", "ZeroLengthContactNTS2D::WARNING invalied -Nodes string\n",
                  "ZeroLengthContactNTS2D:: expecting ", usage))
        return nullptr;
    // The check above has bounded S + M by the number of words left, so the int sum cannot
    // overflow here and the list is no longer than the input. Tags are kept in typed order, and S
    // and M go to the element beside them.
    ID nodes(S + M);
    for (int k = 0; k < S + M; k++) {
        int node;
        if (TVL_GetIntInput(&numData, &node) != 0) {
            errorStream << "ZeroLengthContactNTS2D:: invalid Nodes number value for -Nodes " << tag << usage;
            return nullptr;
        }
        nodes(k) = node;
    }
    double values[3];
    // numData is passed by address as the number of values wanted. It was 1 for the single
    // integers and must be 3 before Kn, Kt and phi are read in one call.
    numData = 3;
    if (TVL_GetDoubleInput(&numData, values) != 0) {
        errorStream << "ZeroLengthContactNTS2D::WARNING invalid Kn,Kt or phi\n";
        return nullptr;
    }
    return checkedElement(new ZeroLengthContactNTS2D(tag, S, M, nodes, values[0], values[1], values[2]));
}

// Follows the same cursor sequence as the NTS2D command, with -dof and two dof numbers between the
// counts and -Nodes. Those numbers are passed on as typed, without a shift to zero-based indices.
Element *TVL_ZeroLengthInterface2D() {
    const char *usage = "element zeroLengthInterface2D eleTag? -sNdNum sNdNum? -mNdNum mNdNum? -dof sdof? mdof? -Nodes "
                        "Nodes? Kn? Kt? phi? \n";
    int tag, numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "ZeroLengthInterface2D::WARNING invalid eleTag \n";
        return nullptr;
    }
    int S, M, sdof, mdof;
    if (!readFlag("-sNdNum", "ZeroLengthInterface2D::WARNING invalied -sNdNum string\n",
                  "ZeroLengthInterface2D:: expecting -sNdNum \n", "") ||
        !readCount(S, "ZeroLengthInterface2D::WARNING invalied sNdNum \n") ||
        !readFlag("-mNdNum", "ZeroLengthInterface2D::WARNING invalied -mNdNum string\n",
                  "ZeroLengthInterface2D:: expecting -mNdNum\n", "") ||
        !readCount(M, "ZeroLengthInterface2D::WARNING invalied sNdNum \n") ||
        !readFlag("-dof", "ZeroLengthInterface2D::WARNING invalied -mNdNum string\n",
                  "ZeroLengthInterface2D:: expecting -sdof in ", usage) ||
        !readCount(sdof, "ZeroLengthInterface2D::WARNING invalied sDOF\n") ||
        !readCount(mdof, "ZeroLengthInterface2D::WARNING invalied mDOF\n"))
        return nullptr;
    // the sum in a wider type: counts near the int range would overflow it and pass
    if (TVL_GetRemainingInputCount() < static_cast<long long>(S) + M + 4) {
        // The dof words are already consumed here, so the same count applies as for NTS2D: -Nodes,
        // S + M tags and three reals. S = 1 and M = 2 need 7 words.
        errorStream << "ZeroLengthInterface2D::WARNING too few arguments " << usage;
        return nullptr;
    }
    if (!readFlag("-Nodes", "ZeroLengthInterface2D::WARNING invalied -Nodes string\n",
                  "ZeroLengthInterface2D:: expecting -Nodes\n", ""))
        return nullptr;
    ID nodes(S + M);
    for (int k = 0; k < S + M; k++) {
        int node;
        if (TVL_GetIntInput(&numData, &node) != 0) {
            errorStream << "ZeroLengthInterface2D:: not enough node tags provided for ele: " << tag << "\n";
            return nullptr;
        }
        nodes(k) = node;
    }
    double values[3];
    // Switches the wanted count from one integer at a time to the three closing reals.
    numData = 3;
    if (TVL_GetDoubleInput(&numData, values) != 0) {
        errorStream << "ZeroLengthInterface2D::WARNING invalid Kn,Kt or phi\n";
        return nullptr;
    }
    return checkedElement(new ZeroLengthInterface2D(tag, S, M, sdof, mdof, nodes, values[0], values[1], values[2]));
}
