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
    if (!linksSet("PenaltyConstraintHandler"))
        return -1;
    Domain *theDomain = getDomainPtr();
    AnalysisModel *theModel = getAnalysisModelPtr();

    int numDofGrp = 0;
    int countDOF = addFreeDOF_Groups(numDofGrp);
    theModel->setNumEqn(countDOF);

    int count3 = markNodesLast(nodesLast, "PenaltyConstraintHandler");

    int numFeEle = 0;
    addElementFEs(numFeEle);

    SP_ConstraintIter &theSPs = theDomain->getAllSPs();
    SP_Constraint *spPtr;
    while ((spPtr = theSPs()) != nullptr) {
        FE_Element *fePtr = new PenaltySP_FE(numFeEle, *theDomain, *spPtr, alphaSP);
        addFE(fePtr, numFeEle);
    }

    MP_ConstraintIter &theMPs = theDomain->getMPs();
    MP_Constraint *mpPtr;
    while ((mpPtr = theMPs()) != nullptr) {
        FE_Element *fePtr = new PenaltyMP_FE(numFeEle, *theDomain, *mpPtr, alphaMP);
        addFE(fePtr, numFeEle);
    }
    return count3;
}

void PenaltyConstraintHandler::clearAll() {
    clearNodeDofGroups();
}

int PenaltyConstraintHandler::sendSelf(int, Channel &) { return -1; }

int PenaltyConstraintHandler::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
