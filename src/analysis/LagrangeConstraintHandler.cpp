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

LagrangeConstraintHandler::LagrangeConstraintHandler(double sp, double mp)
    : ConstraintHandler(2), alphaSP(sp), alphaMP(mp) {}

LagrangeConstraintHandler::~LagrangeConstraintHandler() = default;

int LagrangeConstraintHandler::handle(const ID *nodesLast) {
    Domain *theDomain = getDomainPtr();
    AnalysisModel *theModel = getAnalysisModelPtr();
    Integrator *theIntegrator = getIntegratorPtr();
    if (theDomain == nullptr || theModel == nullptr || theIntegrator == nullptr) {
        errorStream << "WARNING LagrangeConstraintHandler::handle() - "
                    << " setLinks() has not been called\n";
        return -1;
    }

    // Multipliers pair with constrained DOFs one to one: a constraint matrix that is not square
    // has no consistent multiplier count and is refused.
    {
        MP_ConstraintIter &theMPs = theDomain->getMPs();
        MP_Constraint *mpPtr;
        while ((mpPtr = theMPs()) != nullptr) {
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
            if (node == nullptr || spPtr->getDof() < 0 || spPtr->getDof() >= node->getDofCount()) {
                errorStream << "WARNING LagrangeConstraintHandler::handle() - the constraint at dof "
                            << spPtr->getDof() << " of node " << spPtr->getNodeTag()
                            << " names no DOF of a node in the domain\n";
                return -6;
            }
        }
    }

    int numDofGrp = 0;
    int count3 = 0;
    int countDOF = 0;
    NodeIter &theNod = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNod()) != nullptr) {
        DOF_Group *dofPtr = new DOF_Group(numDofGrp++, nodPtr);
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            dofPtr->setID(j, DOF_FREE_UNNUMBERED);
            countDOF++;
        }
        nodPtr->setDofGroup(dofPtr);
        theModel->addDOF_Group(dofPtr);
    }

    int numFeEle = 0;
    ElementIter &theEle = theDomain->getElements();
    Element *elePtr;
    while ((elePtr = theEle()) != nullptr) {
        FE_Element *fePtr = new FE_Element(numFeEle, elePtr);
        if (theModel->addFE_Element(fePtr))
            numFeEle++;
        else
            delete fePtr;
    }

    SP_ConstraintIter &theSPs = theDomain->getAllSPs();
    SP_Constraint *spPtr;
    while ((spPtr = theSPs()) != nullptr) {
        LagrangeDOF_Group *dofPtr = new LagrangeDOF_Group(numDofGrp++, *spPtr);
        dofPtr->setID(0, DOF_FREE_UNNUMBERED);
        countDOF++;
        theModel->addDOF_Group(dofPtr);
        FE_Element *fePtr = new LagrangeSP_FE(numFeEle, *theDomain, *spPtr, *dofPtr, alphaSP);
        if (theModel->addFE_Element(fePtr))
            numFeEle++;
        else
            delete fePtr;
    }

    MP_ConstraintIter &theMPs = theDomain->getMPs();
    MP_Constraint *mpPtr;
    while ((mpPtr = theMPs()) != nullptr) {
        LagrangeDOF_Group *dofPtr = new LagrangeDOF_Group(numDofGrp++, *mpPtr);
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            dofPtr->setID(j, DOF_FREE_UNNUMBERED);
            countDOF++;
        }
        theModel->addDOF_Group(dofPtr);
        FE_Element *fePtr = new LagrangeMP_FE(numFeEle, *theDomain, *mpPtr, *dofPtr, alphaMP);
        if (theModel->addFE_Element(fePtr))
            numFeEle++;
        else
            delete fePtr;
    }

    theModel->setNumEqn(countDOF);

    if (nodesLast == nullptr)
        return 0;
    for (int i = 0; i < nodesLast->Size(); i++) {
        Node *node = theDomain->getNode((*nodesLast)(i));
        if (node == nullptr)
            continue;
        DOF_Group *dofPtr = node->getDofGroup();
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            if (id(j) == DOF_FREE_UNNUMBERED) {
                dofPtr->setID(j, DOF_NUMBER_LAST);
                count3++;
            } else {
                errorStream << "WARNING LagrangeConstraintHandler::handle() "
                            << " - boundary sp constraint in subdomain"
                            << " this should not be - results suspect \n";
            }
        }
    }
    return count3;
}

void LagrangeConstraintHandler::clearAll() {
    Domain *theDomain = getDomainPtr();
    if (theDomain == nullptr)
        return;
    NodeIter &theNod = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNod()) != nullptr)
        nodPtr->setDofGroup(nullptr);
}

int LagrangeConstraintHandler::sendSelf(int, Channel &) { return -1; }

int LagrangeConstraintHandler::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
