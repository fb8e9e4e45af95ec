/*
 * Builds the analysis model for constraints enforced by Lagrange multipliers. handle first checks
 * the constraints, then adds the groups and elements of the unconstrained model, and finally gives
 * each constraint a multiplier group and a coupling element. One running count of unknowns covers
 * nodes and multipliers and is handed to the model at the end. The two factors scale the
 * constraint rows and are the only state sent or received.
 */
#include "analysis/LagrangeConstraintHandler.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/LagrangeDOF_Group.h"
#include "analysis/LagrangeMP_FE.h"
#include "analysis/LagrangeSP_FE.h"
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
#include "channel/Channel.h"
#include "core/Vector.h"

LagrangeConstraintHandler::LagrangeConstraintHandler(double sp, double mp)
    : ConstraintHandler(2), alphaSP(sp), alphaMP(mp) {}

LagrangeConstraintHandler::~LagrangeConstraintHandler() = default;

// Both checks run before the model is touched, so a refusal with -6 leaves no partly built set of
// groups and elements behind.
int LagrangeConstraintHandler::handle(const ID *nodesLast) {
    if (!linksSet("LagrangeConstraintHandler"))
        return -1;
    Domain *theDomain = getDomainPtr();
    AnalysisModel *theModel = getAnalysisModelPtr();

    // Multipliers pair with constrained DOFs one to one: a constraint matrix that is not square
    // has no consistent multiplier count and is refused.
    {
        MP_ConstraintIter &theMPs = theDomain->getMPs();
        MP_Constraint *mpPtr;
        while ((mpPtr = theMPs()) != nullptr) {
            // A 3 x 3 matrix passes, while a 2 x 3 matrix is refused. The first mismatch ends the
            // call.
            const Matrix &C = mpPtr->getConstraint();
            if (C.noRows() != C.noCols()) {
                errorStream << "WARNING LagrangeConstraintHandler::handle() - the constraint on node "
                            << mpPtr->getConstrainedNode() << " has a " << C.noRows() << " x " << C.noCols()
                            << " matrix; only square constraint matrices can take Lagrange multipliers\n";
                return -6;
            }
        }
    }

    // A multiplier on a DOF the node does not have would have no equation to act on.
    {
        SP_ConstraintIter &theSPs = theDomain->getAllSPs();
        SP_Constraint *spPtr;
        while ((spPtr = theSPs()) != nullptr) {
            Node *node = theDomain->getNode(spPtr->getNodeTag());
            // The null test must come first, because the last condition reads the node's DOF
            // count. A node with 3 DOFs accepts the indices 0, 1 and 2.
            if (node == nullptr || spPtr->getDof() < 0 || spPtr->getDof() >= node->getDofCount()) {
                errorStream << "WARNING LagrangeConstraintHandler::handle() - the constraint at dof "
                            << spPtr->getDof() << " of node " << spPtr->getNodeTag()
                            << " names no DOF of a node in the domain\n";
                return -6;
            }
        }
    }

    int numDofGrp = 0;
    // The count starts with the unknowns of the nodes. No constrained DOF is taken out later;
    // multipliers only add to it.
    int countDOF = addFreeDOF_Groups(numDofGrp);

    int numFeEle = 0;
    addElementFEs(numFeEle);

    SP_ConstraintIter &theSPs = theDomain->getAllSPs();
    SP_Constraint *spPtr;
    while ((spPtr = theSPs()) != nullptr) {
        // Multiplier groups take their tags from the same counter that was passed to
        // addFreeDOF_Groups, and the loop over the MP constraints continues with it.
        LagrangeDOF_Group *dofPtr = new LagrangeDOF_Group(numDofGrp++, *spPtr);
        // The single multiplier is marked as free but not yet numbered, so it counts as an unknown
        // like a nodal DOF.
        dofPtr->setID(0, DOF_FREE_UNNUMBERED);
        countDOF++;
        theModel->addDOF_Group(dofPtr);
        // The element refers to the multiplier group made just above, so the group has to be
        // created first. numFeEle is not advanced here but passed on to addFE.
        FE_Element *fePtr = new LagrangeSP_FE(numFeEle, *theDomain, *spPtr, *dofPtr, alphaSP);
        addFE(fePtr, numFeEle);
    }

    MP_ConstraintIter &theMPs = theDomain->getMPs();
    MP_Constraint *mpPtr;
    while ((mpPtr = theMPs()) != nullptr) {
        LagrangeDOF_Group *dofPtr = new LagrangeDOF_Group(numDofGrp++, *mpPtr);
        const ID &id = dofPtr->getID();
        // Every entry of the group's ID is one multiplier, so a group with 3 entries adds 3 to the
        // count.
        for (int j = 0; j < id.Size(); j++) {
            dofPtr->setID(j, DOF_FREE_UNNUMBERED);
            countDOF++;
        }
        theModel->addDOF_Group(dofPtr);
        FE_Element *fePtr = new LagrangeMP_FE(numFeEle, *theDomain, *mpPtr, *dofPtr, alphaMP);
        addFE(fePtr, numFeEle);
    }

    // Set only after both loops. With 12 nodal unknowns, two SP constraints and one MP group of 3
    // entries, the model gets 12 + 2 + 3 = 17 equations.
    theModel->setNumEqn(countDOF);

    // Runs last, when the groups are all in the model, and its result becomes the result of
    // handle. nodesLast is null by default.
    return markNodesLast(nodesLast, "LagrangeConstraintHandler");
}

// Only the links from nodes to their DOF groups are dropped here; the scale factors stay.
void LagrangeConstraintHandler::clearAll() {
    clearNodeDofGroups();
}

// Record: one Vector of 2 (the SP and the MP factor). A failed receive keeps the factors held.
int LagrangeConstraintHandler::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(2);
    data(0) = alphaSP;
    data(1) = alphaMP;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "LagrangeConstraintHandler::sendSelf() - error sending Vector\n";
    return res;
}

int LagrangeConstraintHandler::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(2);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "LagrangeConstraintHandler::recvSelf() - error receiving Vector\n";
        return res;
    }
    // The order must match sendSelf: the SP factor in entry 0, the MP factor in entry 1.
    alphaSP = data(0);
    alphaMP = data(1);
    return res;
}
