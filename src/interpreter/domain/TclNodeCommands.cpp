// Model commands that create nodes and fix their degrees of freedom: node, mass, fix, fixX/Y/Z, sp.
// Every command reads all its words before it changes the model, so a refused command leaves the
// model as it was.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LoadPattern.h"
#include "interpreter/ModelTags.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ScriptLocation.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"

static const char *NODE_USAGE = "Want: node nodeTag? [ndm coordinates?] <-mass [ndf values?]>\n";

// Reads (or, without `values`, only checks) the ndf values following option word `at`; a
// number right after them is one value too many and refused like one too few.

static bool readNodeOption(Tcl_Interp *interp, int argc, const char **argv, int at, int ndf, int tag,
                           const char *countMsg, const char *valueMsg, Vector *values) {
    if (at + ndf >= argc || (at + ndf + 1 < argc && SkippedWords::isNumber(argv[at + ndf + 1]))) {
        errorStream << countMsg << "node: " << tag << "\n";
        return false;
    }
    for (int k = 0; k < ndf; k++) {
        double v;
        if (Tcl_GetDouble(interp, argv[at + 1 + k], &v) != TCL_OK) {
            errorStream << valueMsg << "node: " << tag << ", dof: " << k + 1 << "\n";
            return false;
        }
        if (values != nullptr)
            (*values)(k) = v;
    }
    return true;
}

int TclModelBuilder_node(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    int ndm = activeModelBuilder->getNDM();
    int ndf = activeModelBuilder->getNDF();

    if (argc < ndm + 2) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << NODE_USAGE;
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nodeTag\n" << NODE_USAGE;
        return TCL_ERROR;
    }
    if (ndm < 1 || ndm > 3) {
        errorStream << "WARNING invalid ndm\n" << "node: " << tag << "\n";
        return TCL_ERROR;
    }
    static const char *coordMsg[3] = {"WARNING invalid XCoordinate\n", "WARNING invalid YCoordinate\n",
                                      "WARNING invalid ZCoordinate\n"};
    double crd[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < ndm; i++)
        if (Tcl_GetDouble(interp, argv[2 + i], &crd[i]) != TCL_OK) {
            errorStream << coordMsg[i] << "node: " << tag << "\n";
            return TCL_ERROR;
        }

    // Options are checked in full before the node exists (a plain node allocates nothing here).
    static const char *optionNames[3] = {"-mass", "-disp", "-vel"};
    static const char *countMsg[3] = {"WARNING incorrect number of nodal mass terms\n",
                                      "WARNING incorrect number of nodal disp terms\n",
                                      "WARNING incorrect number of nodal vel terms\n"};
    static const char *valueMsg[3] = {"WARNING invalid nodal mass term\n", "WARNING invalid nodal disp term\n",
                                      "WARNING invalid nodal vel term\n"};
    int optionAt[3] = {-1, -1, -1};
    for (int i = ndm + 2; i < argc; i++) {
        int o = 0;
        while (o < 3 && strcmp(argv[i], optionNames[o]) != 0)
            o++;
        if (o == 3) {
            // any other word is passed over: numbers right after the coordinates are coordinates
            // the dimension has no room for, anything else a misspelt option (with its values)
            if (i == ndm + 2 && SkippedWords::isNumber(argv[i])) {
                int last = i;
                while (last + 1 < argc && SkippedWords::isNumber(argv[last + 1]))
                    last++;
                std::string dimension = std::to_string(ndm);
                SkippedWords::warnRest("node", tag, last + 1, argv, i,
                                       "beyond the " + dimension + (ndm == 1 ? " coordinate" : " coordinates") +
                                           " of a " + dimension + "-D node");
                i = last;
            } else {
                i = SkippedWords::warnOption("node", tag, argc, argv, i);
            }
            continue;
        }
        if (!readNodeOption(interp, argc, argv, i, ndf, tag, countMsg[o], valueMsg[o], nullptr))
            return TCL_ERROR;
        optionAt[o] = i;  // a later occurrence overrides an earlier one
        i += ndf;
    }

    // a tag in use is said in one line, with the script line (the Domain would say it in three)
    if (activeDomain->getNode(tag) != nullptr) {
        errorStream << "WARNING failed to add node to the domain: node with tag " << tag << " already exists in model"
                    << scriptLocation(interp).c_str() << "\n";
        return TCL_ERROR;
    }
    Node *node = nullptr;
    if (ndm == 1)
        node = new Node(tag, ndf, crd[0]);
    else if (ndm == 2)
        node = new Node(tag, ndf, crd[0], crd[1]);
    else
        node = new Node(tag, ndf, crd[0], crd[1], crd[2]);

    if (optionAt[0] >= 0 || optionAt[1] >= 0 || optionAt[2] >= 0) {
        Vector values(ndf);
        if (optionAt[0] >= 0) {
            readNodeOption(interp, argc, argv, optionAt[0], ndf, tag, countMsg[0], valueMsg[0], &values);
            Matrix m(ndf, ndf);
            for (int k = 0; k < ndf; k++)
                m(k, k) = values(k);
            node->setMass(m);
        }
        if (optionAt[1] >= 0) {
            readNodeOption(interp, argc, argv, optionAt[1], ndf, tag, countMsg[1], valueMsg[1], &values);
            node->setTrialDisp(values);
        }
        if (optionAt[2] >= 0) {
            readNodeOption(interp, argc, argv, optionAt[2], ndf, tag, countMsg[2], valueMsg[2], &values);
            node->setTrialVel(values);
        }
        // the given motion is the node's initial state: committed, so that the first step starts
        // from it instead of overwriting a trial value
        if (optionAt[1] >= 0 || optionAt[2] >= 0)
            node->commitState();
    }

    if (!activeDomain->addNode(node)) {
        errorStream << "WARNING failed to add node to the domain\n" << "node: " << tag << "\n";
        delete node;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The dof count the values of a per-dof command are read for: the node's own (a model may mix
// nodes of several builders), the builder's while the node is not there (the command then fails
// on the missing node). `node` is set when the node exists.
static int dofCountOfNode(int argc, const char **argv, Node *&node) {
    int tag;
    node = argc > 1 && Tcl_GetInt(nullptr, argv[1], &tag) == TCL_OK ? activeDomain->getNode(tag) : nullptr;
    return node != nullptr ? node->getDofCount() : activeModelBuilder->getNDF();
}

int TclModelBuilder_mass(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    Node *node;
    int ndf = dofCountOfNode(argc, argv, node);
    if (argc < ndf + 2) {
        errorStream << "WARNING bad command - want: mass nodeId " << ndf << " mass values\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nodeId: " << argv[1] << " - mass nodeId " << ndf << " forces\n";
        return TCL_ERROR;
    }
    Matrix m(ndf, ndf);
    for (int k = 0; k < ndf; k++) {
        double v;
        if (Tcl_GetDouble(interp, argv[2 + k], &v) != TCL_OK) {
            errorStream << "WARNING invalid nodal mass term\n" << "node: " << tag << ", dof: " << k + 1 << "\n";
            return TCL_ERROR;
        }
        m(k, k) = v;
    }
    if (ndf + 2 < argc && SkippedWords::isNumber(argv[ndf + 2])) {
        errorStream << "WARNING more mass terms than the " << ndf << " dofs of node " << tag << "\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    if (activeDomain->getNode(tag) == nullptr) {
        ModelTags::reportMissing("mass " + std::to_string(tag), "node", tag);
        return TCL_ERROR;
    }
    if (activeDomain->setMass(m, tag) != 0) {
        errorStream << "WARNING failed to set mass at node " << tag << "\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("mass", tag, argc, argv, ndf + 2);
    return TCL_OK;
}

// The count of the numbers that follow one another from word `first` on (a refused command names
// how many values it was given).
static int numbersFrom(int argc, const char **argv, int first) {
    int n = 0;
    while (first + n < argc && SkippedWords::isNumber(argv[first + n]))
        n++;
    return n;
}

int TclModelBuilder_fix(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    Node *node;
    int ndf = dofCountOfNode(argc, argv, node);
    if (argc < ndf + 2) {
        errorStream << "WARNING bad command - want: fix nodeId " << ndf << " [0,1] conditions\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nodeId - fix nodeId " << ndf << " [0,1] conditions\n";
        return TCL_ERROR;
    }
    if (activeDomain->getNode(tag) == nullptr) {
        ModelTags::reportMissing("fix " + std::to_string(tag), "node", tag);
        return TCL_ERROR;
    }
    // Work lists reused by every fix command (script ingest runs this once per support node).
    static std::vector<int> fixity, added;
    fixity.assign(ndf, 0);
    added.clear();
    for (int i = 0; i < ndf; i++)
        if (Tcl_GetInt(interp, argv[2 + i], &fixity[i]) != TCL_OK) {
            errorStream << "WARNING invalid fixity " << i + 1 << " - fix " << tag << ": " << argv[2 + i]
                        << " is not an integer; want one 0 or 1 for each of the " << ndf << " dofs of node " << tag
                        << "\n";
            return TCL_ERROR;
        }
    if (ndf + 2 < argc && SkippedWords::isNumber(argv[ndf + 2])) {
        errorStream << "WARNING fix " << tag << " - " << numbersFrom(argc, argv, 2) << " fixities given for the "
                    << ndf << " dofs of node " << tag << ": want one 0 or 1 per dof\n";
        return TCL_ERROR;
    }

    // Add the constraints; a refusal takes back those already added.
    for (int i = 0; i < ndf; i++) {
        if (fixity[i] == 0)
            continue;
        SP_Constraint *sp = new SP_Constraint(tag, i, 0.0, true);
        if (!activeDomain->addSP_Constraint(sp)) {
            errorStream << "WARNING could not add SP_Constraint to domain - fix " << tag << " " << ndf
                        << " [0,1] conditions\n";
            delete sp;
            for (int spTag : added)
                delete activeDomain->removeSP_Constraint(spTag);
            return TCL_ERROR;
        }
        added.push_back(sp->getTag());
    }
    SkippedWords::warnRest("fix", tag, argc, argv, ndf + 2);
    return TCL_OK;
}

// fixX, fixY and fixZ: fix the flagged dofs of every node whose coordinate on the axis lies within
// the tolerance of the value.
static int fixAtCoordinate(Tcl_Interp *interp, int argc, const char **argv, int axis) {
    static const char *command[3] = {"fixX", "fixY", "fixZ"};
    static const char *loc[3] = {"xLoc", "yLoc", "zLoc"};
    static const char *crdWord[3] = {"xCrd", "yCrd", "zCrd"};
    int ndf = activeModelBuilder->getNDF();
    if (argc < ndf + 2) {
        errorStream << "WARNING bad command - want: " << command[axis] << " " << loc[axis] << " " << ndf
                    << " [0,1] conditions\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    double value;
    if (Tcl_GetDouble(interp, argv[1], &value) != TCL_OK) {
        errorStream << "WARNING invalid " << crdWord[axis] << " - " << command[axis] << " " << loc[axis] << " "
                    << ndf << " [0,1] conditions\n";
        return TCL_ERROR;
    }
    ID fixity(ndf);
    for (int i = 0; i < ndf; i++) {
        int f;
        if (Tcl_GetInt(interp, argv[2 + i], &f) != TCL_OK) {
            errorStream << "WARNING invalid fixity " << i + 1 << " - " << command[axis] << " " << value << " "
                        << ndf << " fixities\n";
            return TCL_ERROR;
        }
        fixity(i) = f;
    }
    if (ndf + 2 < argc && SkippedWords::isNumber(argv[ndf + 2])) {
        errorStream << "WARNING " << command[axis] << " " << value << " - " << numbersFrom(argc, argv, 2)
                    << " fixities given for the " << ndf << " dofs of the nodes of the current model builder (-ndf "
                    << ndf << "): want one 0 or 1 per dof\n";
        return TCL_ERROR;
    }
    double tol = 1e-10;
    int unread = ndf + 2;  // the first word the command does not read
    if (argc >= ndf + 4 && strcmp(argv[ndf + 2], "-tol") == 0) {
        if (Tcl_GetDouble(interp, argv[ndf + 3], &tol) != TCL_OK) {
            errorStream << "WARNING invalid tol specified - " << command[axis] << " " << value << "\n";
            return TCL_ERROR;
        }
        unread = ndf + 4;
    }
    // every node on the plane takes one fixity per dof: a node of another dof count (made under
    // another builder) refuses the command before any constraint is added
    Node *other = nullptr;
    NodeIter &nodes = activeDomain->getNodes();
    for (Node *n; other == nullptr && (n = nodes()) != nullptr;) {
        const Vector &crds = n->getCoordinates();
        if (axis < crds.Size() && std::fabs(crds(axis) - value) <= tol && n->getDofCount() != ndf)
            other = n;
    }
    if (other != nullptr) {
        errorStream << "WARNING node " << other->getTag() << " at " << crdWord[axis] << " " << value << " has "
                    << other->getDofCount() << " dofs, not " << ndf << " - " << command[axis] << " " << value << " "
                    << ndf << " fixities\n";
        return TCL_ERROR;
    }
    activeDomain->addSP_ConstraintsAtCoordinate(axis, value, fixity, tol);
    if (unread == argc - 1 && strcmp(argv[unread], "-tol") == 0)
        SkippedWords::warn(command[axis], argv[1], argv[unread], "has no value (the tolerance stays 1e-10)");
    else
        SkippedWords::warnRest(command[axis], argv[1], argc, argv, unread);
    return TCL_OK;
}

int TclModelBuilder_fixX(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fixAtCoordinate(interp, argc, argv, 0);
}

int TclModelBuilder_fixY(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fixAtCoordinate(interp, argc, argv, 1);
}

int TclModelBuilder_fixZ(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fixAtCoordinate(interp, argc, argv, 2);
}

int TclModelBuilder_sp(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        errorStream << "WARNING bad command - want: sp nodeId dofID value\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    int tag, dof;
    double value;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nodeId: " << argv[1] << " -  sp nodeId dofID value\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &dof) != TCL_OK) {
        errorStream << "WARNING invalid dofId: " << argv[2] << " -  sp " << tag << " dofID value\n";
        return TCL_ERROR;
    }
    dof = indexFromOneBased(dof);
    if (Tcl_GetDouble(interp, argv[3], &value) != TCL_OK) {
        errorStream << "WARNING invalid value: " << argv[3] << " -  sp " << tag << " dofID value\n";
        return TCL_ERROR;
    }
    bool isConstant = false;
    bool userPattern = false;
    int patternTag = 0;
    for (int i = 4; i < argc; i++) {
        if (strcmp(argv[i], "-const") == 0) {
            isConstant = true;
        } else if (strcmp(argv[i], "-pattern") == 0) {
            if (i + 1 >= argc || Tcl_GetInt(interp, argv[i + 1], &patternTag) != TCL_OK) {
                errorStream << "WARNING invalid patternTag - sp " << tag << " dofID value -pattern patternTag\n";
                return TCL_ERROR;
            }
            userPattern = true;
            i++;
        } else {
            i = SkippedWords::warnOption("sp", tag, argc, argv, i);
        }
    }
    if (!userPattern) {
        if (activeLoadPattern == nullptr) {
            errorStream << "WARNING no current pattern - sp " << tag << " dofID value\n";
            return TCL_ERROR;
        }
        patternTag = activeLoadPattern->getTag();
    }
    Node *node = activeDomain->getNode(tag);
    if (node == nullptr) {
        ModelTags::reportMissing("sp " + std::to_string(tag), "node", tag);
        return TCL_ERROR;
    }
    if (dof < 0 || dof >= node->getDofCount()) {
        errorStream << "WARNING invalid dofId: " << argv[2] << " -  sp " << tag
                    << " dofID value: must lie in 1 to the number of dofs of the node\n";
        return TCL_ERROR;
    }
    if (userPattern && activeDomain->getLoadPattern(patternTag) == nullptr) {
        ModelTags::reportMissing("sp " + std::to_string(tag), "load pattern", patternTag);
        return TCL_ERROR;
    }
    SP_Constraint *sp = new SP_Constraint(tag, dof, value, isConstant);
    if (!activeDomain->addSP_Constraint(sp, patternTag)) {
        errorStream << "WARNING could not add SP_Constraint to domain\n";
        printCommand(argc, argv);
        delete sp;
        return TCL_ERROR;
    }
    return TCL_OK;
}
