// The global command `region`: a mesh region made from element or node tags and ranges, with
// optional Rayleigh factors of its own.
//   region tag [-ele t1 t2 ..] [-eleRange s e] [-node t1 ..] [-nodeRange s e] [-rayleigh aM bK bK0 bKc]

#include <cstring>
#include "interpreter/ModelTags.h"
#include <tcl.h>
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/MeshRegion.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"

namespace {

// A null list means that nothing has asked for one yet, so the first tag creates it, empty but
// with room for 64. The write at index Size() relies on operator[] of ID to lengthen the list by
// one.
void append(ID *&list, int tag) {
    if (list == nullptr) list = new ID(0, 64);
    (*list)[list->Size()] = tag;
}

// Only the tags of a range that name existing components are kept, so a range never costs more
// than the model it is taken from.
void appendElementRange(Domain &theDomain, ID *&list, int start, int end) {
    // The model is walked once and both ends of the range count as inside. The tags therefore
    // arrive in the order of the iterator, not in ascending order.
    ElementIter &theEles = theDomain.getElements();
    Element *theEle;
    while ((theEle = theEles()) != nullptr)
        if (theEle->getTag() >= start && theEle->getTag() <= end) append(list, theEle->getTag());
    // A range that matches nothing still leaves an empty list instead of null. The command tests
    // for null to see which kind of member was asked for, so such a region is still set by
    // elements, with none in it.
    if (list == nullptr) list = new ID(0, 1);
}

// Works as appendElementRange does, but on nodes, and likewise leaves an empty list when no tag
// matches.
void appendNodeRange(Domain &theDomain, ID *&list, int start, int end) {
    NodeIter &theNodes = theDomain.getNodes();
    Node *theNode;
    while ((theNode = theNodes()) != nullptr)
        if (theNode->getTag() >= start && theNode->getTag() <= end) append(list, theNode->getTag());
    if (list == nullptr) list = new ID(0, 1);
}

// Frees both lists and yields the error code, so a failing branch can leave in one statement.
// Either pointer may still be null, which delete accepts.
int failWith(ID *eleList, ID *nodeList) {
    delete eleList;
    delete nodeList;
    return TCL_ERROR;
}

}  // namespace

// The words are read in full before the Domain is changed, so a bad option leaves the model as it
// was. Options may be repeated and mixed: tags gather in one list per kind, while a later
// -rayleigh replaces the factors of an earlier one.
int TclCommand_region(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // The leading :: is needed, since a plain theDomain here would name the reference being
    // declared.
    Domain &theDomain = ::theDomain;
    if (argc < 2) {
        errorStream << "WARNING region tag? - no tag specified\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING region tag? .. - invalid tag " << argv[1] << "\n";
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);

    ID *eleList = nullptr;
    ID *nodeList = nullptr;
    double alphaM = 0.0, betaK = 0.0, betaK0 = 0.0, betaKc = 0.0;

    int loc = 2;
    while (loc < argc) {
        const char *option = argv[loc];
        bool isEle = std::strcmp(option, "-ele") == 0;
        bool isNode = std::strcmp(option, "-node") == 0;
        bool isEleRange = std::strcmp(option, "-eleRange") == 0;
        bool isNodeRange = std::strcmp(option, "-nodeRange") == 0;
        if (isEle || isNode) {
            loc++;
            if (loc >= argc) {
                errorStream << (isEle ? "WARNING region tag? .. -ele tag1? .. - no ele tags specified\n"
                                      : "WARNING region tag? .. -node tag1? .. - no node tags specified\n");
                return failWith(eleList, nodeList);
            }
            int itemTag;
            // The first word that is no integer ends the list. In "region 1 -ele 4 5 6 -node 7"
            // the loop stops with loc at 6, on -node, which the outer loop then reads as an
            // option.
            while (loc < argc && Tcl_GetInt(interp, argv[loc], &itemTag) == TCL_OK) {
                append(isEle ? eleList : nodeList, itemTag);
                loc++;
            }
            // The failed read that ended the list left its message in the interpreter, where it
            // would show up as the result of the command.
            Tcl_ResetResult(interp);
            if (loc == argc - 1) {  // a last word that is no tag is ignored
                SkippedWords::warn("region", tag, argv[loc]);
                loc++;
            }
        } else if (isEleRange || isNodeRange) {
            // Both ends must be present: in "region 1 -eleRange 5 9" argc is 5 and loc is 2, so
            // loc + 2 is 4, the last word.
            if (loc + 2 >= argc) {
                errorStream
                    << (isEleRange
                            ? "WARNING region tag? .. -eleRange start? end?  .. - no ele tags specified\n"
                            : "WARNING region tag? .. -nodeRange start? end?  .. - no node tags specified\n");
                return failWith(eleList, nodeList);
            }
            int start, end;
            if (Tcl_GetInt(interp, argv[loc + 1], &start) != TCL_OK) {
                errorStream << "WARNING region tag? -eleRange start? end? - invalid start " << argv[loc + 1]
                            << "\n";
                return failWith(eleList, nodeList);
            }
            if (Tcl_GetInt(interp, argv[loc + 2], &end) != TCL_OK) {
                errorStream << "WARNING region tag? -eleRange start? end? - invalid end " << argv[loc + 2]
                            << "\n";
                return failWith(eleList, nodeList);
            }
            // The ends may come in either order: "9 5" selects the same tags as "5 9".
            if (end < start) {
                int swap = start;
                start = end;
                end = swap;
            }
            if (isEleRange)
                appendElementRange(theDomain, eleList, start, end);
            else
                appendNodeRange(theDomain, nodeList, start, end);
            loc += 3;
        } else if (std::strcmp(option, "-rayleigh") == 0) {
            if (loc + 4 >= argc) {
                errorStream << "WARNING region tag? .. -rayleigh aM? bK? bK0?  .. - not enough factors\n";
                return failWith(eleList, nodeList);
            }
            // The values go straight into the four variables through this table, whose order must
            // match both the names below and the order of the words.
            double *factors[4] = {&alphaM, &betaK, &betaK0, &betaKc};
            static const char *names[4] = {"aM ", "bK ", "bK0 ", "bKc "};
            for (int i = 0; i < 4; i++)
                if (Tcl_GetDouble(interp, argv[loc + 1 + i], factors[i]) != TCL_OK) {
                    errorStream << "WARNING region tag? .. -rayleigh aM bK bK0 - invalid " << names[i]
                                << argv[loc + 1 + i] << "\n";
                    return failWith(eleList, nodeList);
                }
            loc += 5;
        } else {
            loc = SkippedWords::warnOption("region", tag, argc, argv, loc) + 1;
        }
    }
    Tcl_ResetResult(interp);

    // A tag already in use is refused before a region is made, so the existing one stays
    // untouched.
    if (theDomain.getRegion(tag) != nullptr) {
        ModelTags::reportGivenTwice("a region", tag);
        return failWith(eleList, nodeList);
    }
    MeshRegion *theRegion = new MeshRegion(tag);
    // A negative return means that the Domain did not take the region, so it is still this
    // function's to delete.
    if (theDomain.addRegion(*theRegion) < 0) {
        errorStream << "WARNING could not add to domain - region " << tag << "\n";
        delete theRegion;
        return failWith(eleList, nodeList);
    }
    // Elements take precedence: when both lists exist the node list is dropped with a warning, but
    // the command succeeds.
    if (eleList != nullptr) {
        theRegion->setElements(*eleList);
        if (nodeList != nullptr)
            errorStream << "WARNING region - both elements & nodes set, ONLY set using elements\n";
    } else if (nodeList != nullptr) {
        theRegion->setNodes(*nodeList);
    }
    // Four zero factors count the same as no -rayleigh at all, and the region's factors are then
    // not set.
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theRegion->setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
    // The two lists belong to this function on the successful path too.
    delete eleList;
    delete nodeList;
    return TCL_OK;
}
