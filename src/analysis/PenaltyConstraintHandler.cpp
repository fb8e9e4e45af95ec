#include "analysis/PenaltyConstraintHandler.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/PenaltyMP_FE.h"
#include "analysis/PenaltySP_FE.h"
#include "core/ID.h"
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

PenaltyConstraintHandler::PenaltyConstraintHandler(double sp, double mp)
    : ConstraintHandler(3), alphaSP(sp), alphaMP(mp) {}

PenaltyConstraintHandler::~PenaltyConstraintHandler() = default;

int PenaltyConstraintHandler::handle(const ID *nodesLast) {
    Domain *theDomain = getDomainPtr();
    AnalysisModel *theModel = getAnalysisModelPtr();
    Integrator *theIntegrator = getIntegratorPtr();
    if (theDomain == nullptr || theModel == nullptr || theIntegrator == nullptr) {
        errorStream << "WARNING PenaltyConstraintHandler::handle() - "
                    << " setLinks() has not been called\n";
        return -1;
    }

    int numDofGrp = 0;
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
    theModel->setNumEqn(countDOF);

    int count3 = 0;
    if (nodesLast != nullptr) {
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
                    errorStream << "WARNING PenaltyConstraintHandler::handle() "
                                << " - boundary sp constraint in subdomain"
                                << " this should not be - results suspect \n";
                }
            }
        }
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
        FE_Element *fePtr = new PenaltySP_FE(numFeEle, *theDomain, *spPtr, alphaSP);
        if (theModel->addFE_Element(fePtr))
            numFeEle++;
        else
            delete fePtr;
    }

    MP_ConstraintIter &theMPs = theDomain->getMPs();
    MP_Constraint *mpPtr;
    while ((mpPtr = theMPs()) != nullptr) {
        FE_Element *fePtr = new PenaltyMP_FE(numFeEle, *theDomain, *mpPtr, alphaMP);
        if (theModel->addFE_Element(fePtr))
            numFeEle++;
        else
            delete fePtr;
    }
    return count3;
}

void PenaltyConstraintHandler::clearAll() {
    Domain *theDomain = getDomainPtr();
    if (theDomain == nullptr)
        return;
    NodeIter &theNod = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNod()) != nullptr)
        nodPtr->setDofGroup(nullptr);
}

int PenaltyConstraintHandler::sendSelf(int, Channel &) { return -1; }

int PenaltyConstraintHandler::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
