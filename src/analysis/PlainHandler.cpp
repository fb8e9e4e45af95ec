/*
 * Turns the domain's nodes, constraints and elements into the DOF groups, equation count and FE
 * objects of the analysis model. handle() first refuses constraints it cannot represent, before
 * any group is created, and then marks the DOFs node by node as free, fixed or tied. Single-point
 * constraints are applied before multi-point ones, and the first mark on a DOF wins. Only DOFs
 * still free at the end count as equations.
 */
#include "analysis/PlainHandler.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintIndex.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"

PlainHandler::PlainHandler() : ConstraintHandler(1) {}

PlainHandler::~PlainHandler() = default;

// Compares exactly, without a tolerance, so an entry of 1.0000001 fails. A 2 x 3 matrix with a
// unit diagonal would pass, which is why the caller checks for a square matrix first.
static bool isIdentity(const Matrix &C) {
    for (int i = 0; i < C.noRows(); i++)
        for (int j = 0; j < C.noCols(); j++)
            if (C(i, j) != (i == j ? 1.0 : 0.0))
                return false;
    return true;
}

// Returns -1 when the links are not set, -2 when a constraint is refused, and otherwise the result
// of markNodesLast().
int PlainHandler::handle(const ID *nodesLast) {
    if (!linksSet("PlainHandler"))
        return -1;
    Domain *theDomain = getDomainPtr();
    AnalysisModel *theModel = getAnalysisModelPtr();

    ConstraintIndex constraints(*theDomain);

    // A multi-point constraint whose retained node is itself constrained would need the retained
    // node's equation before it is known: refuse the chain instead of dropping an equation.
    {
        MP_ConstraintIter &theMPs = theDomain->getMPs();
        MP_Constraint *mp;
        // For example, node 3 tied to node 2 is refused when node 2 is itself tied to node 1.
        while ((mp = theMPs()) != nullptr) {
            if (constraints.isConstrainedByMP(mp->getRetainedNode())) {
                errorStream << "WARNING PlainHandler::handle() - retained node " << mp->getRetainedNode()
                            << " of the constraint on node " << mp->getConstrainedNode()
                            << " is itself a constrained node; chained constraints need the"
                            << " Transformation handler\n";
                return -2;
            }
        }
    }

    // The Plain handler removes an SP-constrained DOF from the equations, which fixes it at zero:
    // a prescribed value that is not zero (a displacement, an imposed ground motion) would be
    // lost, so a step is refused and the handlers that impose it are named. Modes do not depend
    // on the value, so an eigen analysis goes on.
    stepRefusalPending = false;
    {
        SP_ConstraintIter &theSPs = theDomain->getAllSPs();
        SP_Constraint *sp;
        while ((sp = theSPs()) != nullptr) {
            if (!sp->hasZeroValue()) {
                if (modesOnly) {
                    // One non-zero value is enough to set the flag, so the scan stops here.
                    stepRefusalPending = true;
                    break;
                }
                errorStream << "WARNING PlainHandler::handle() - the sp constraint on node " << sp->getNodeTag()
                            << " DOF " << sp->getDof() + 1
                            << " prescribes a value that is not zero, which the Plain handler cannot impose"
                            << " (it fixes the DOF at zero); use the Transformation, Penalty or Lagrange handler\n";
                return -2;
            }
        }
    }

    int numDofGrp = 0;
    int countDOF = 0;
    NodeIter &theNodes = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNodes()) != nullptr) {
        DOF_Group *dofPtr = new DOF_Group(numDofGrp++, nodPtr);
        int nodeTag = nodPtr->getTag();
        int numNodalDOF = dofPtr->getNumDOF();
        // Held by reference and read again after each setID(); the tests below depend on it
        // showing the current marks.
        const ID &id = dofPtr->getID();
        for (int j = 0; j < numNodalDOF; j++) {
            // Every DOF starts as a free equation, and each fix or tie below takes one off again:
            // a node with 6 DOFs, 3 fixed and 1 tied, adds 2 to countDOF.
            dofPtr->setID(j, DOF_FREE_UNNUMBERED);
            countDOF++;
        }

        for (SP_Constraint *spPtr : constraints.spsOf(nodeTag)) {
            int dof = spPtr->getDof();
            if (dof < 0 || dof >= numNodalDOF) {
                errorStream << "WARNING PlainHandler::handle() - constraint at dof " << dof
                            << " outside the " << numNodalDOF << " dofs of node " << nodeTag
                            << ", ignoring constraint\n";
                continue;
            }
            // A repeated constraint on the same DOF only warns. Marking it again would lower
            // countDOF twice for one equation.
            if (id(dof) == DOF_FREE_UNNUMBERED) {
                dofPtr->setID(dof, DOF_FIXED);
                countDOF--;
            } else {
                errorStream << "WARNING PlainHandler::handle() - "
                            << " multiple single pointconstraints at DOF " << dof << " for node "
                            << spPtr->getNodeTag() << "\n";
            }
        }

        for (MP_Constraint *mpPtr : constraints.mpsOf(nodeTag)) {
            if (mpPtr->isTimeDependent()) {
                errorStream << "WARNING PlainHandler::handle() - "
                            << " time-varying constraint"
                            << " for node " << nodeTag << " non-varyng assumed\n";
            }
            const Matrix &C = mpPtr->getConstraint();
            if (C.noRows() != C.noCols()) {
                errorStream << "WARNING PlainHandler::handle() - "
                            << " constraint matrix not diagonal, ignoring constraint"
                            << " for node " << nodeTag << "\n"
                            << " non-varyng assumed\n";
                continue;
            }
            // A tied DOF shares the retained DOF's equation, which can only express equal values.
            // With any other matrix the constraint is skipped and its DOFs stay free.
            if (!isIdentity(C)) {
                errorStream << "WARNING PlainHandler::handle() - "
                            << " constraint matrix not identity, ignoring constraint"
                            << " for node " << nodeTag << "\n"
                            << " non-varyng assumed\n";
                continue;
            }
            const ID &constrainedDOF = mpPtr->getConstrainedDOF();
            for (int i = 0; i < constrainedDOF.Size(); i++) {
                int dof = constrainedDOF(i);
                // A DOF already fixed by a single-point constraint, or tied by an earlier
                // multi-point one, keeps that mark and is not subtracted again.
                if (dof >= 0 && dof < numNodalDOF && id(dof) == DOF_FREE_UNNUMBERED) {
                    dofPtr->setID(dof, DOF_TIED);
                    countDOF--;
                } else {
                    errorStream << "WARNING PlainHandler::handle() - "
                                << " constraint at dof " << dof << " already specified for constrained node"
                                << " in MP_Constraint at node " << nodeTag << "\n";
                }
            }
        }

        // The node and the model refer to the same group, so the element FEs added later can rely
        // on the nodes having theirs.
        nodPtr->setDofGroup(dofPtr);
        theModel->addDOF_Group(dofPtr);
    }

    // The count is final only after the last node, since each node both adds and removes
    // equations.
    theModel->setNumEqn(countDOF);

    int count3 = markNodesLast(nodesLast, "PlainHandler");

    int numFe = 0;
    addElementFEs(numFe);
    return count3;
}

void PlainHandler::clearAll() {
    clearNodeDofGroups();
}

// Nothing is written to the channel; the 0 simply reports success, and recvSelf() likewise reads
// nothing.
int PlainHandler::sendSelf(int, Channel &) { return 0; }

int PlainHandler::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
