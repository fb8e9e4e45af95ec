// Model commands that tie degrees of freedom of one node to those of another: equalDOF, rigidLink,
// rigidDiaphragm and mp.
#include <cstring>
#include <initializer_list>
#include <set>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/Node.h"
#include "domain/RigidBeam.h"
#include "domain/RigidDiaphragm.h"
#include "domain/RigidRod.h"
#include "interpreter/ModelTags.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"

// Starts with a blank because it is streamed directly after the offending word.
static const char *EQUAL_DOF_USAGE = " equalDOF RnodeID? CnodeID? DOF1? DOF2? ...";

// equalDOF: u_c[dof_k] = u_r[dof_k] for each listed dof, C = identity.
int TclModelBuilder_equalDOF(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Four words are the least that name one dof to tie.
    if (argc < 4) {
        errorStream << "WARNING bad command - want: equalDOF RnodeID? CnodeID? DOF1? DOF2? ...\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    int rNode, cNode;
    if (Tcl_GetInt(interp, argv[1], &rNode) != TCL_OK) {
        errorStream << "WARNING invalid RnodeID: " << argv[1] << EQUAL_DOF_USAGE;
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &cNode) != TCL_OK) {
        errorStream << "WARNING invalid CnodeID: " << argv[2] << EQUAL_DOF_USAGE;
        return TCL_ERROR;
    }
    // Each word after the two node tags is a dof: "equalDOF 1 2 1 2 3" has argc 6, so n is 3, C is
    // 3 by 3 and dofs becomes 0, 1, 2.
    int n = argc - 3;
    Matrix C(n, n);
    ID dofs(n);
    for (int k = 0; k < n; k++) {
        int dof;
        if (Tcl_GetInt(interp, argv[3 + k], &dof) != TCL_OK) {
            errorStream << "WARNING invalid dofID: " << argv[3 + k] << EQUAL_DOF_USAGE;
            return TCL_ERROR;
        }
        // Dofs count from 1 in the command and from 0 in the list, so a 0 let through here would
        // be stored as -1.
        if (dof < 1) {
            errorStream << "WARNING invalid dofID: " << argv[3 + k] << " must be >= 1";
            return TCL_ERROR;
        }
        // a dof tied twice would give the constrained node more equations than unknowns
        for (int j = 0; j < k; j++)
            if (dofs(j) == dof - 1) {
                errorStream << "WARNING invalid dofID: " << argv[3 + k] << " is listed twice";
                return TCL_ERROR;
            }
        dofs(k) = dof - 1;
        // Only the diagonal is written; the identity relies on Matrix starting out filled with
        // zeros.
        C(k, k) = 1.0;
    }
    // Both nodes must exist and carry every listed dof.
    Node *nodes[2] = {activeDomain->getNode(rNode), activeDomain->getNode(cNode)};
    // Runs parallel to nodes, so that the messages can name the tag even when the node pointer is
    // null.
    int tags[2] = {rNode, cNode};
    for (int j = 0; j < 2; j++) {
        if (nodes[j] == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "node", tags[j]);
            return TCL_ERROR;
        }
        // The upper bound can be tested only once the nodes are known. A node with 3 dofs accepts
        // the stored indexes 0 to 2, so a typed 4, stored as 3, is refused.
        for (int k = 0; k < n; k++)
            if (dofs(k) >= nodes[j]->getDofCount()) {
                errorStream << "WARNING invalid dofID: " << argv[3 + k] << " - node " << tags[j] << " has only "
                            << nodes[j]->getDofCount() << " dofs\n";
                return TCL_ERROR;
            }
    }
    // The same list serves both sides, which ties equally numbered dofs to each other. The Domain
    // holds the constraint once it is added; after a refusal it is deleted here.
    MP_Constraint *mp = new MP_Constraint(rNode, cNode, C, dofs, dofs);
    if (!activeDomain->addMP_Constraint(mp)) {
        errorStream << "WARNING could not add equalDOF MP_Constraint to domain\n";
        printCommand(argc, argv);
        delete mp;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Tags of the multi-point constraints now in the Domain.
static std::set<int> currentMP_Tags() {
    // Taken before and after a builder runs, two such sets show by their difference which
    // constraints are new, whatever tags the builder chose.
    std::set<int> tags;
    MP_ConstraintIter &iter = activeDomain->getMPs();
    MP_Constraint *mp;
    while ((mp = iter()) != nullptr)
        tags.insert(mp->getTag());
    return tags;
}

// Removes the constraints added since `before`; returns how many were added.
static int takeBackNewMPs(const std::set<int> &before, bool remove) {
    // The tags are copied out first, so that no iterator over the constraints is in use while some
    // are being removed. With {1, 2} before and {1, 2, 5, 6} now, the result is 2, and with
    // `remove` set 5 and 6 are taken out and deleted.
    std::set<int> after = currentMP_Tags();
    int added = 0;
    for (int tag : after)
        if (before.count(tag) == 0) {
            added++;
            if (remove)
                delete activeDomain->removeMP_Constraint(tag);
        }
    return added;
}

// Checks the words and both nodes, then lets RigidRod or RigidBeam add the constraint. Those are
// used only through their constructors, so success is judged from the Domain's count of
// constraints.
int TclModelBuilder_rigidLink(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        errorStream << "WARNING rigidLink linkType? rNode? cNode?\n";
        return TCL_ERROR;
    }
    int rNode, cNode;
    if (Tcl_GetInt(interp, argv[2], &rNode) != TCL_OK) {
        errorStream << "WARNING rigidLink linkType? rNode? cNode? - could not read rNode \n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &cNode) != TCL_OK) {
        errorStream << "WARNING rigidLink linkType? rNode? cNode? - could not read CNode \n";
        return TCL_ERROR;
    }
    // The link type is accepted with or without its dash.
    bool bar = strcmp(argv[1], "-bar") == 0 || strcmp(argv[1], "bar") == 0;
    bool beam = strcmp(argv[1], "-beam") == 0 || strcmp(argv[1], "beam") == 0;
    if (!bar && !beam) {
        errorStream << "WARNING rigidLink linkType? rNode? cNode? - unrecognised link type (-bar, -beam) \n";
        return TCL_ERROR;
    }
    for (int node : {rNode, cNode})
        if (activeDomain->getNode(node) == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 4), "node", node);
            return TCL_ERROR;
        }
    // Must be read before the link is built, as it is the only measure of whether something was
    // added.
    int before = activeDomain->getNumMPs();
    // The object is needed only for what its constructor does to the Domain and is destroyed again
    // at once.
    if (bar)
        RigidRod link(*activeDomain, rNode, cNode);
    else
        RigidBeam link(*activeDomain, rNode, cNode);
    // The link builders report their own problems; a link that added nothing failed.
    if (activeDomain->getNumMPs() == before) {
        errorStream << "WARNING rigidLink " << argv[1] << " " << rNode << " " << cNode
                    << " - the constraint could not be added\n";
        return TCL_ERROR;
    }
    // Extra words only earn a warning, given once the link is in place.
    SkippedWords::warnRest(SkippedWords::commandName(argv, 2), rNode, argc, argv, 4);
    return TCL_OK;
}

// Ties a list of nodes to one retained node, as a whole or not at all: the tags are read and
// looked up first, and constraints from a partly successful build are removed again.
int TclModelBuilder_rigidDiaphragm(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING rigidDiaphragm perpDirn? rNode? <cNodes?>\n";
        return TCL_ERROR;
    }
    int perpDirn, rNode;
    if (Tcl_GetInt(interp, argv[1], &perpDirn) != TCL_OK) {
        errorStream << "WARNING rigidLink perpDirn rNode cNodes - could not read perpDirn? \n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &rNode) != TCL_OK) {
        errorStream << "WARNING rigidLink perpDirn rNode cNodes - could not read rNode \n";
        return TCL_ERROR;
    }
    // What follows the retained node is the list: "rigidDiaphragm 3 10 11 12" has argc 5, hence 2
    // constrained nodes. With argc 3 the list is empty, which is allowed.
    int numConstrained = argc - 3;
    ID constrained(numConstrained > 0 ? numConstrained : 1);
    for (int i = 0; i < numConstrained; i++) {
        int cNode;
        if (Tcl_GetInt(interp, argv[3 + i], &cNode) != TCL_OK) {
            errorStream << "WARNING rigidLink perpDirn rNode cNodes - could not read a cNode\n";
            return TCL_ERROR;
        }
        constrained(i) = cNode;
    }
    // The list was given a length of at least 1 above, so an empty one is replaced here to keep
    // its size equal to numConstrained.
    if (numConstrained == 0)
        constrained = ID(0);
    if (activeDomain->getNode(rNode) == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "node", rNode);
        return TCL_ERROR;
    }
    for (int i = 0; i < numConstrained; i++)
        if (activeDomain->getNode(constrained(i)) == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "node", constrained(i));
            return TCL_ERROR;
        }
    // This snapshot has to come before the builder, or its constraints could not be told from
    // older ones.
    std::set<int> before = currentMP_Tags();
    // The constructor adds the constraints. The direction is typed counting from 1 and is
    // converted to an index on the way in.
    RigidDiaphragm diaphragm(*activeDomain, rNode, constrained, indexFromOneBased(perpDirn));
    // Every constrained node must have been tied; otherwise take back what was added.
    if (takeBackNewMPs(before, false) != numConstrained) {
        // The first call only counted, and this one removes. If 3 nodes were listed and 2
        // constraints appeared, those 2 are deleted and the command fails.
        takeBackNewMPs(before, true);
        errorStream << "WARNING rigidDiaphragm " << perpDirn << " " << rNode
                    << " - not every constrained node could be tied to the retained node\n";
        return TCL_ERROR;
    }
    return TCL_OK;
}

int TclModelBuilder_mp(ClientData, Tcl_Interp *, int, const char **) {
    errorStream << "WARNING - TclCommand_addMP() not yet implemented\n";
    return TCL_ERROR;
}
