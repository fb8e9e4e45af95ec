// The block mesh generators block2D and block3D: nodes of a mapped grid, then one `element` command
// per element evaluated in the interpreter, so that any element type can be meshed. A command that
// fails removes every node and element it made.
#include <climits>
#include "interpreter/ModelTags.h"
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/mesh/Block2D.h"
#include "domain/mesh/Block3D.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"

namespace {
// These two prefixes open nearly all messages of their generator, and the text after them begins
// with its own separator, so a new message must supply a leading blank or colon.
const char *const usage2D = "WARNING block2D numX? numY? startNode? startEle? eleType? eleArgs?";
const char *const usage3D = "WARNING block3D numX? numY? numZ? startNode? startEle? eleType? eleArgs?";

// What a generator made so far, taken out of the Domain again when it fails (its words, an element
// command it evaluated, or the memory for the next node or element). The lists are given room for
// the whole mesh first, so that recording what was made never needs memory.
struct Generated {
    // The lists hold tags, not pointers. A tag goes in once the Domain holds the object under it,
    // so what stood there before the command is not listed.
    Domain *domain;
    std::vector<int> nodes, elements;
    // The counts come as doubles because the grid products could overflow an int. checkTagRange
    // must have accepted them first, or the casts could ask for an enormous reserve. Nothing has
    // been made yet at this point, so a failed allocation here needs no removal.
    Generated(Domain *domain, double numNodes, double numElements) : domain(domain) {
        nodes.reserve(static_cast<size_t>(numNodes));
        elements.reserve(static_cast<size_t>(numElements));
    }
    // Returns TCL_ERROR so that a caller can write `return made.fail()`. The lists are emptied
    // after the removal, so a second call would not name the same tags again.
    int fail() {
        domain->removeMadeTogether(elements, nodes);
        elements.clear();
        nodes.clear();
        return TCL_ERROR;
    }
};

// Reads the point list: groups of 1 + ndm items, point number then coordinates. Messages as the
// generator words them; returns false after writing one.
struct PointListMessages {
    // `count` serves two cases: a list that Tcl cannot split and a last group with too few items.
    const char *count, *number, *range, *coordinate;
};
// Point p fills row p - 1 of `coordinates` and entry p - 1 of `defined`. Points left out keep what
// the caller put there, and a point given twice keeps its later values. With ndm 2 the list "1 0 0
// 2 4 0" has six items, read as groups at i = 0 and i = 3, so row 1 becomes (4, 0).
bool readPoints(Tcl_Interp *interp, const char *list, int ndm, int maxPoint, const char *usage,
                const PointListMessages &m, ID &defined, Matrix &coordinates) {
    int numItems;
    const char **items;
    if (Tcl_SplitList(interp, list, &numItems, &items) != TCL_OK) {
        errorStream << usage << m.count << list << "\n";
        return false;
    }
    // A failure clears `ok` instead of returning, so that both loops end and the split list is
    // freed below.
    bool ok = true;
    for (int i = 0; ok && i < numItems; i += 1 + ndm) {
        int point;
        // This test comes before any item of the group is read. With ndm 3 and ten items the
        // groups start at 0, 4 and 8, and the last has two items where four are needed.
        if (numItems - i < 1 + ndm) {
            errorStream << usage << m.count << list << "\n";
            ok = false;
        } else if (Tcl_GetInt(interp, items[i], &point) != TCL_OK) {
            errorStream << usage << m.number << items[i] << "\n";
            ok = false;
        } else if (point < 1 || point > maxPoint) {
            errorStream << usage << m.range << items[i] << "\n";
            ok = false;
        } else {
            for (int d = 0; ok && d < ndm; d++) {
                double x;
                if (Tcl_GetDouble(interp, items[i + 1 + d], &x) != TCL_OK) {
                    errorStream << usage << m.coordinate << items[i] << "\n";
                    ok = false;
                } else {
                    coordinates(point - 1, d) = x;
                }
            }
            defined(point - 1) = point;
        }
    }
    // Tcl_SplitList puts the pointer array and its strings in one block, so one call frees both.
    // The items must not be used after it.
    Tcl_Free(reinterpret_cast<char *>(items));
    return ok;
}

// Makes one grid node and records its tag. A tag already taken is reported and not recorded, so
// that fail() leaves the earlier node in place.
bool addGeneratedNode(Generated &made, int tag, int ndf, int ndm, const Vector &x) {
    if (made.domain->getNode(tag) != nullptr) {
        ModelTags::reportGivenTwice("a node", tag);
        return false;
    }
    // The unique_ptr deletes the node if addNode refuses it. In a two-dimensional model x(2) is
    // not read.
    std::unique_ptr<Node> node(ndm == 2 ? new Node(tag, ndf, x(0), x(1)) : new Node(tag, ndf, x(0), x(1), x(2)));
    if (!made.domain->addNode(node.get())) {
        errorStream << "WARNING failed to add node to the domain\n" << "node: " << tag << "\n";
        return false;
    }
    // The Domain holds the node from here on, so the pointer must let go of it. The push_back that
    // follows stays within the reserved room and cannot throw, which would leave the node
    // unrecorded.
    node.release();
    made.nodes.push_back(tag);
    return true;
}

// "element <type> <tag>  n1  n2 ... <args>" evaluated in the interpreter
bool addGeneratedElement(Generated &made, Tcl_Interp *interp, const char *type, int tag, const ID &offsets,
                         int startNode, const char *args, std::string &text) {
    // `text` belongs to the caller and is restarted here, so its storage can be reused from one
    // element to the next. Type quad, tag 7, startNode 10 and offsets 0, 1, 5, 4 give "element
    // quad 7  10  11  15  14 " followed by the arguments; the doubled blanks do not matter to Tcl.
    text.assign("element ");
    text.append(type).append(" ").append(std::to_string(tag)).append(" ");
    for (int a = 0; a < offsets.Size(); a++)
        text.append(" ").append(std::to_string(startNode + offsets(a))).append(" ");
    // The arguments arrive as one word and go in unquoted, so Tcl splits them again into separate
    // words of the element command.
    text.append(args);
    // an element the command added before it failed is the generator's to take out again
    const bool existed = made.domain->getElement(tag) != nullptr;
    const int code = Tcl_Eval(interp, text.c_str());
    // The code is not looked at here, so a failed command's element is recorded too. An element
    // that already had this tag is left off the list, and fail() will not remove it.
    if (!existed && made.domain->getElement(tag) != nullptr)
        made.elements.push_back(tag);
    return code == TCL_OK;
}

// A positive count or a tag, with the generator's message for a bad word.
bool readInteger(Tcl_Interp *interp, const char *word, const char *usage, const char *what, bool positive,
                 int &value) {
    // Counts are read with `positive` set, which refuses 0 and below; tags are read without it and
    // may be zero or negative here. An unreadable word and a refused count get the same message.
    if (Tcl_GetInt(interp, word, &value) != TCL_OK || (positive && value < 1)) {
        errorStream << usage << " : invalid " << what << ": " << word << "\n";
        return false;
    }
    return true;
}
// The generated tags run from startNode and startEle upward; they must stay inside the int range and
// the grid inside what an analysis can hold.
bool checkTagRange(const char *usage, double numNodes, double numElements, int startNode, int startEle) {
    // The limit has to be tested before the tag sums: it bounds the counts so that their casts to
    // long long and size_t are exact.
    const double maxGenerated = 67108864.0;  // 2^26
    // The products are formed in double by the callers. A grid of 100000 by 100000 has about 1e10
    // nodes, past the int range, and is still compared correctly.
    if (numNodes > maxGenerated || numElements > maxGenerated) {
        errorStream << usage << " : too many nodes or elements asked for: " << numNodes << " nodes, " << numElements
                    << " elements\n";
        return false;
    }
    // The last tag is start + count - 1, summed in long long so that the test itself cannot
    // overflow. Eight nodes from startNode 2147483640 end at 2147483647 and pass; nine would be
    // refused.
    if (startNode + static_cast<long long>(numNodes) - 1 > INT_MAX ||
        startEle + static_cast<long long>(numElements) - 1 > INT_MAX) {
        errorStream << usage << " : generated tags beyond the largest integer tag " << INT_MAX << "\n";
        return false;
    }
    return true;
}
}  // namespace

// block2D numX numY startNode startEle eleType eleArgs <-numEleNodes n> points
int TclModelBuilder_block2D(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    TclModelBuilder *builder = activeModelBuilder;
    if (builder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    const int ndm = builder->getNDM(), ndf = builder->getNDF();
    if (ndm < 2) {
        errorStream << usage2D << " : model dimension (ndm) must be at leat 2 " << "\n";
        return TCL_ERROR;
    }
    // A value of 3 is let through: the grid is then a surface in space, and each point of the list
    // carries three coordinates.
    if (ndm > 3) {
        errorStream << usage2D << " : model dimension (ndm) must be at most 3\n";
        return TCL_ERROR;
    }
    if (argc < 8) {
        errorStream << "WARNING incorrect number of args: block2D numX? numY? startNode? startEle? eleType? eleArgs?\n";
        return TCL_ERROR;
    }
    int numX, numY, startNode, startEle;
    if (!readInteger(interp, argv[1], usage2D, "numX", true, numX) ||
        !readInteger(interp, argv[2], usage2D, "numY", true, numY) ||
        !readInteger(interp, argv[3], usage2D, "startNode", false, startNode) ||
        !readInteger(interp, argv[4], usage2D, "startEle", false, startEle))
        return TCL_ERROR;
    // Nodes per element, and the index in argv of the point list; the option moves the list from
    // word 7 to word 9.
    int numNodes = 4;
    int listWord = 7;
    // The option is looked for when the command has exactly ten words, which also makes argv[8]
    // and argv[9] present. At any other length word 7 is taken as the point list.
    if (argc == 10 && std::strcmp(argv[7], "-numEleNodes") == 0) {
        listWord = 9;
        if (Tcl_GetInt(interp, argv[8], &numNodes) != TCL_OK) {
            errorStream << usage2D << " -numEleNodes numNodes?: invalid numNodes: " << argv[8] << "\n";
            return TCL_ERROR;
        }
        if (numNodes != 4 && numNodes != 9) {
            errorStream << usage2D << " -numEleNodes numNodes?: invalid numNodes: " << argv[8] << " 4 or 9 only\n";
            return TCL_ERROR;
        }
        // A nine-node element spans two grid intervals each way, so an odd count would leave half
        // an element over.
        if (numNodes == 9 && (numX % 2 != 0 || numY % 2 != 0)) {
            errorStream << usage2D << " -numEleNodes 9: numX and numY MUST BOTH BE EVEN\n";
            return TCL_ERROR;
        }
    }
    // For nine-node elements numX * numY is four times the number made, so the element test is
    // then stricter than the mesh needs.
    if (!checkTagRange(usage2D, (numX + 1.0) * (numY + 1.0), static_cast<double>(numX) * numY, startNode, startEle))
        return TCL_ERROR;
    // Both are static and keep their contents between commands, so they are reset before each use.
    // Otherwise points of an earlier block would count as given in this one.
    static Matrix coordinates(9, 3);
    static ID defined(9);
    coordinates.Zero();
    for (int p = 0; p < 9; p++)
        defined(p) = -1;
    const PointListMessages messages = {" : invalid number of node args: ", " : invalid node tag: ",
                                        " : invalid node tag out of bounds [1,9]: ",
                                        " : invalid node coordinate for node: "};
    if (!readPoints(interp, argv[listWord], ndm, 9, usage2D, messages, defined, coordinates))
        return TCL_ERROR;
    // The Domain is untouched up to the first node below, so the returns before that need no
    // removal.
    Block2D block(numX, numY, defined, coordinates, numNodes);
    if (block.getErrorFlag() != 0)
        return TCL_ERROR;

    // With nine nodes, numX 4 and numY 2 give 2 by 1 elements over a grid of 5 by 3 nodes.
    const int elementsX = numNodes == 9 ? numX / 2 : numX, elementsY = numNodes == 9 ? numY / 2 : numY;
    Generated made(activeDomain, (numX + 1.0) * (numY + 1.0), static_cast<double>(elementsX) * elementsY);
    try {
        // All nodes come before the first element, since the element commands refer to them by
        // tag. Tags run fastest along i: with numX 2 and startNode 1, grid point i = 1, j = 2 gets
        // 1 + 1 + 2 * 3 = 8.
        for (int j = 0; j <= numY; j++)
            for (int i = 0; i <= numX; i++)
                if (!addGeneratedNode(made, startNode + i + j * (numX + 1), ndf, ndm, block.getNodalCoords(i, j)))
                    return made.fail();
        std::string text;
        // The tag advances with i and is not reset for a new j, so the elements are numbered
        // without gaps.
        int tag = startEle;
        for (int j = 0; j < elementsY; j++)
            for (int i = 0; i < elementsX; i++, tag++)
                if (!addGeneratedElement(made, interp, argv[5], tag, block.getElementNodes(i, j), startNode, argv[6],
                                         text))
                    return made.fail();
    } catch (const std::bad_alloc &) {
        // What was made is taken out before the exception goes on to the caller; the returned code
        // has no use here.
        made.fail();
        throw;
    }
    // Reached after success alone, so leftover words never turn a finished mesh into a failure.
    SkippedWords::warnRest("block2D", "", argc, argv, listWord + 1);
    return TCL_OK;
}

// block3D numX numY numZ startNode startEle eleType eleArgs points
int TclModelBuilder_block3D(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    TclModelBuilder *builder = activeModelBuilder;
    if (builder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    const int ndm = builder->getNDM(), ndf = builder->getNDF();
    // Together with the next test this admits ndm 3 alone, so each point of the list takes four
    // items.
    if (ndm < 3) {
        errorStream << usage3D << " : model dimension (ndm) must be at least 3\n";
        return TCL_ERROR;
    }
    if (ndm > 3) {
        errorStream << usage3D << " : model dimension (ndm) must be at most 3\n";
        return TCL_ERROR;
    }
    if (argc < 9) {
        errorStream << "WARNING incorrect number of args :block3D numX? numY? numZ? startNode? startEle? eleType? "
                       "eleArgs? points?\n";
        return TCL_ERROR;
    }
    int numX, numY, numZ, startNode, startEle;
    if (!readInteger(interp, argv[1], usage3D, "numX", true, numX) ||
        !readInteger(interp, argv[2], usage3D, "numY", true, numY) ||
        !readInteger(interp, argv[3], usage3D, "numZ", true, numZ) ||
        !readInteger(interp, argv[4], usage3D, "startNode", false, startNode) ||
        !readInteger(interp, argv[5], usage3D, "startEle", false, startEle))
        return TCL_ERROR;
    // The test on the product of all three directions also keeps the int arithmetic of the node
    // offsets below from overflowing.
    if (!checkTagRange(usage3D, (numX + 1.0) * (numY + 1.0) * (numZ + 1.0),
                       static_cast<double>(numX) * numY * numZ, startNode, startEle))
        return TCL_ERROR;
    // Static like the arrays of block2D, so the reset is needed here too; -1 marks a point not
    // given.
    static Matrix coordinates(27, 3);
    static ID defined(27);
    coordinates.Zero();
    for (int p = 0; p < 27; p++)
        defined(p) = -1;
    const PointListMessages messages = {" : invalid number of node args: ", " : invalid node id in node args: ",
                                        " : node tag out of bounds [1, 27]: ",
                                        " : invalid coordinate in node args: "};
    if (!readPoints(interp, argv[8], ndm, 27, usage3D, messages, defined, coordinates))
        return TCL_ERROR;
    Block3D block(numX, numY, numZ, defined, coordinates);
    // A nonzero result ends the command while the Domain is still unchanged.
    if (block.getUndefinedCorner() != 0)
        return TCL_ERROR;

    Generated made(activeDomain, (numX + 1.0) * (numY + 1.0) * (numZ + 1.0), static_cast<double>(numX) * numY * numZ);
    try {
        // Nodes run fastest along i, then j, then k. With numX and numY 2 and startNode 1, grid
        // point i = 1, j = 0, k = 1 gets 1 + 1 + 0 + 9 = 11, as one layer holds nine nodes.
        for (int k = 0; k <= numZ; k++)
            for (int j = 0; j <= numY; j++)
                for (int i = 0; i <= numX; i++)
                    if (!addGeneratedNode(made, startNode + i + j * (numX + 1) + k * (numX + 1) * (numY + 1), ndf, 3,
                                          block.getNodalCoords(i, j, k)))
                        return made.fail();
        std::string text;
        int tag = startEle;
        // Each grid cell becomes one element; the offsets from the block count from 0, and
        // startNode is added as the command text is built.
        for (int k = 0; k < numZ; k++)
            for (int j = 0; j < numY; j++)
                for (int i = 0; i < numX; i++, tag++)
                    if (!addGeneratedElement(made, interp, argv[6], tag, block.getElementNodes(i, j, k), startNode,
                                             argv[7], text))
                        return made.fail();
    } catch (const std::bad_alloc &) {
        made.fail();
        throw;
    }
    SkippedWords::warnRest("block3D", "", argc, argv, 9);
    return TCL_OK;
}
