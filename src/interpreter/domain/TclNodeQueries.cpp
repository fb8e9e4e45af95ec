// Global commands that hand the state of a node back as the interpreter result:
// nodeDisp, nodeVel, nodeAccel, nodeReaction, nodeResponse, nodeEigenvector, nodeCoord,
// nodeMass, nodeBounds and reactions.
#include <cstring>
#include <string>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ResultFormat.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"

// Answers script queries about one node by reading words, looking the node up in theDomain and
// turning the numbers found into the interpreter result. The displacement, velocity, acceleration
// and reaction queries share nodeResponseQuery and differ by a small NodeQuery record; the others
// parse their own words. Scripts count dofs and eigenvectors from 1, so the code checks the range
// and subtracts 1 before it indexes. A refused query writes to errorStream and returns TCL_ERROR.
// The reactions command returns no numbers: it has the domain compute the nodal reactions.
static void setResult(Tcl_Interp *interp, const std::string &text) {
    // Tcl copies the bytes into the new object, so callers may pass a local string that dies on
    // return.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

// Adds to the text without clearing it, so callers start from an empty string; a vector of size 0
// adds nothing.
static void appendAll(std::string &text, const Vector &values) {
    for (int i = 0; i < values.Size(); i++)
        appendListNumber(text, values(i));
}

// nodeDisp, nodeVel, nodeAccel and nodeReaction: one shape, differing in the response kind, the
// texts and whether a single value is blank-ended and a too-large dof reported.
struct NodeQuery {
    const char *name;
    // Handed unchanged to Domain::getNodeResponse as the response to fetch.
    int kind;
    // Held without a line end, which nodeResponseQuery adds when it prints.
    const char *usage;
    // A dof beyond the vector fails under both settings; the flag picks which message is written.
    bool reportTooLarge;  // also: a single value gets a trailing blank
};

static int nodeResponseQuery(const NodeQuery &q, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << q.usage << "\n";
        return TCL_ERROR;
    }
    // The -1 stands for an omitted dof and selects the whole vector below.
    int tag, dof = -1;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING " << q.name << " nodeTag? dof? - could not read nodeTag? \n";
        return TCL_ERROR;
    }
    if (argc > 2 && Tcl_GetInt(interp, argv[2], &dof) != TCL_OK) {
        errorStream << "WARNING " << q.name << " nodeTag? dof? - could not read dof? \n";
        return TCL_ERROR;
    }
    const Vector *values = theDomain.getNodeResponse(tag, q.kind);
    if (values == nullptr) {
        errorStream << "WARNING " << q.name << " - no node with tag " << tag << " in the domain\n";
        return TCL_ERROR;
    }
    // Words 0 to 2 are the command, the tag and the dof, so 3 is the first unread one. This comes
    // before the dof range check, so a query that then fails may have warned already.
    SkippedWords::warnRest(q.name, tag, argc, argv, 3);
    std::string text;
    // For a node with 3 values, dof 2 returns the value at index 1, dof 4 is refused, and an
    // omitted, zero or negative dof returns all 3.
    if (dof <= 0) {
        appendAll(text, *values);
    } else if (dof <= values->Size()) {
        appendNumber(text, (*values)(dof - 1));
        // The blank becomes part of the result string, so a script that compares the result as
        // text sees it.
        if (q.reportTooLarge)
            text += ' ';
    } else {
        if (q.reportTooLarge)
            errorStream << "WARNING " << q.name << " nodeTag? dof? - dofTag? too large\n";
        else
            errorStream << "WARNING " << q.name << " " << tag << " " << dof << " - node " << tag << " has "
                        << values->Size() << " dofs\n";
        return TCL_ERROR;
    }
    setResult(interp, text);
    return TCL_OK;
}

int TclCommand_nodeDisp(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // The record is constant and shared by all calls; its last member turns on the trailing blank
    // for a single value.
    static const NodeQuery q = {"nodeDisp", 1, "WARNING want - nodeDisp nodeTag? <dof?>", true};
    return nodeResponseQuery(q, interp, argc, argv);
}

int TclCommand_nodeVel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const NodeQuery q = {"nodeVel", 2, "WARNING want - nodeVel nodeTag? <dof?>", false};
    return nodeResponseQuery(q, interp, argc, argv);
}

int TclCommand_nodeAccel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const NodeQuery q = {"nodeAccel", 3, "WARNING want - nodeAccel nodeTag? dof?", false};
    return nodeResponseQuery(q, interp, argc, argv);
}

int TclCommand_nodeReaction(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const NodeQuery q = {"nodeReaction", 6, "WARNING want - nodeReaction nodeTag? <dof?>", true};
    return nodeResponseQuery(q, interp, argc, argv);
}

// Takes the response kind from the script instead of a NodeQuery record. The dof is required, and
// zero or a negative dof is refused rather than meaning all values.
int TclCommand_nodeResponse(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        errorStream << "WARNING want - nodeResponse nodeTag? dof? responseID?\n";
        return TCL_ERROR;
    }
    int tag, dof, responseID;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING nodeResponse nodeTag? dof? - could not read nodeTag? \n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &dof) != TCL_OK) {
        errorStream << "WARNING nodeResponse nodeTag? dof? - could not read dof? \n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &responseID) != TCL_OK) {
        errorStream << "WARNING nodeResponse nodeTag? dof? responseID? - could not read responseID? \n";
        return TCL_ERROR;
    }
    // The kind is whatever integer the script gave, so null can mean an unknown response as well
    // as a missing node, and the message names both.
    const Vector *values = theDomain.getNodeResponse(tag, responseID);
    if (values == nullptr) {
        errorStream << "WARNING nodeResponse " << tag << " " << dof << " " << responseID
                    << " - no node with tag " << tag << ", or no response " << responseID << " of it\n";
        return TCL_ERROR;
    }
    // The limit is the size of the returned vector, which is what the index below must stay
    // within.
    if (dof < 1 || dof > values->Size()) {
        errorStream << "WARNING nodeResponse " << tag << " " << dof << " " << responseID << " - dof " << dof
                    << " outside 1 to " << values->Size() << "\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("nodeResponse", tag, argc, argv, 4);
    setNumberResult(interp, (*values)(dof - 1));
    return TCL_OK;
}

int TclCommand_nodeEigenvector(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING want - nodeEigenVector nodeTag? eigenVector? <dof?>\n";
        return TCL_ERROR;
    }
    int tag, eigenvector, dof = -1;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING nodeEigenvector nodeTag? dof? - could not read nodeTag? \n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &eigenvector) != TCL_OK) {
        errorStream << "WARNING nodeEigenvector nodeTag? dof? - could not read dof? \n";
        return TCL_ERROR;
    }
    if (argc > 3 && Tcl_GetInt(interp, argv[3], &dof) != TCL_OK) {
        errorStream << "WARNING nodeEigenvector nodeTag? dof? - could not read dof? \n";
        return TCL_ERROR;
    }
    Node *node = theDomain.getNode(tag);
    if (node == nullptr) {
        errorStream << "WARNING nodeEigenvector - no node with tag " << tag << " in the domain\n";
        return TCL_ERROR;
    }
    // Before an eigen analysis has stored eigenvectors the query fails instead of ending the run.
    if (!node->hasEigenvectors()) {
        errorStream << "WARNING nodeEigenvector " << tag << " - no eigenvectors have been computed: run eigen first\n";
        return TCL_ERROR;
    }
    // Rows are dofs and columns are eigenvectors: eigenvector 2 at dof 3 is read from vectors(2,
    // 1).
    const Matrix &vectors = node->getEigenvectors();
    // Guards the column index used in both branches below; zero and negative numbers get the same
    // message as too large ones.
    if (eigenvector < 1 || eigenvector > vectors.noCols()) {
        errorStream << "WARNING nodeEigenvector nodeTag? dof? - eigenvecor too large\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("nodeEigenvector", tag, argc, argv, 4);
    std::string text;
    // Without a positive dof the whole column is listed, one number per row.
    if (dof <= 0) {
        for (int i = 0; i < vectors.noRows(); i++)
            appendListNumber(text, vectors(i, eigenvector - 1));
    } else if (dof <= vectors.noRows()) {
        appendNumber(text, vectors(dof - 1, eigenvector - 1));
        text += ' ';
    } else {
        errorStream << "WARNING nodeEigenvector nodeTag? dof? - dofTag? too large\n";
        return TCL_ERROR;
    }
    setResult(interp, text);
    return TCL_OK;
}

int TclCommand_nodeCoord(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING want - nodeCoord nodeTag? <dim?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING nodeCoord nodeTag? dim? - could not read nodeTag? \n";
        return TCL_ERROR;
    }
    // Stays -1 when no axis word is given, which selects all coordinates. A script cannot ask for
    // that with a number, since the words 0 and -1 are refused.
    int dim = -1;
    if (argc > 2) {
        // The axis is matched as text, not parsed as an integer, so 1 is accepted but 01 is not.
        const char *w = argv[2];
        if (strcmp(w, "X") == 0 || strcmp(w, "x") == 0 || strcmp(w, "1") == 0)
            dim = 0;
        else if (strcmp(w, "Y") == 0 || strcmp(w, "y") == 0 || strcmp(w, "2") == 0)
            dim = 1;
        else if (strcmp(w, "Z") == 0 || strcmp(w, "z") == 0 || strcmp(w, "3") == 0)
            dim = 2;
        else {
            errorStream << "WARNING nodeCoord nodeTag? dim? - could not read dim? \n";
            return TCL_ERROR;
        }
    }
    Node *node = theDomain.getNode(tag);
    if (node == nullptr) {
        errorStream << "WARNING nodeCoord - no node with tag " << tag << " in the domain\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("nodeCoord", tag, argc, argv, 3);
    const Vector &crd = node->getCoordinates();
    std::string text;
    // The node's own coordinate count sets the limit: on a node with 2 coordinates, Z gives dim 2,
    // which is not below 2, and the query fails.
    if (dim < 0)
        appendAll(text, crd);
    else if (dim < crd.Size())
        appendNumber(text, crd(dim));
    else {
        errorStream << "WARNING nodeCoord " << tag << " - the node has " << crd.Size() << " coordinates\n";
        return TCL_ERROR;
    }
    setResult(interp, text);
    return TCL_OK;
}

int TclCommand_nodeMass(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING want - nodeMass nodeTag? nodeDOF?\n";
        return TCL_ERROR;
    }
    int tag, dof;
    // The dof is parsed only once the tag has been read; a failure of either gives the same
    // message.
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK || Tcl_GetInt(interp, argv[2], &dof) != TCL_OK) {
        errorStream << "WARNING nodeMass nodeTag? nodeDOF? \n";
        return TCL_ERROR;
    }
    Node *node = theDomain.getNode(tag);
    if (node == nullptr) {
        errorStream << "WARNING nodeMass node " << tag << " not found" << "\n";
        return TCL_ERROR;
    }
    // Must come before the mass matrix is indexed, because dof - 1 serves as both row and column.
    if (dof < 1 || dof > node->getDofCount()) {
        errorStream << "WARNING nodeMass dof " << dof << " not in range" << "\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("nodeMass", tag, argc, argv, 3);
    // Reads the diagonal term, so dof 2 gives entry (1, 1); off-diagonal terms cannot be queried
    // here.
    setNumberResult(interp, node->getMass()(dof - 1, dof - 1));
    return TCL_OK;
}

int TclCommand_nodeBounds(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("nodeBounds", "", argc, argv, 1);
    const Vector &bounds = theDomain.getBounds();
    std::string text;
    // The count is fixed at 6 and not taken from the vector, so the bounds must hold at least six
    // values. Two blanks follow each number, the last included.
    for (int i = 0; i < 6; i++) {
        appendNumber(text, bounds(i));
        text += "  ";
    }
    setResult(interp, text);
    return TCL_OK;
}

int TclCommand_reactions(ClientData, Tcl_Interp *, int argc, const char **argv) {
    // The flag is 1 only if the option is the sole word after the command. With a second word argc
    // is 3, the flag stays 0 and both words count as unread.
    int flag = argc == 2 && strcmp(argv[1], "-incIneria") == 0 ? 1 : 0;
    theDomain.computeNodalReactions(flag);
    // The flag doubles as the number of words read: unread words start at 2 when the option was
    // taken, otherwise at 1. They are handled after the computation, so they do not prevent it.
    SkippedWords::warnRest("reactions", "", argc, argv, 1 + flag);
    return TCL_OK;
}
