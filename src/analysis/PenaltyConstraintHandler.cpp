/*
 * Turns a domain with constraints into an analysis model by the penalty method. It creates the DOF
 * groups, then the finite elements of the domain, then one penalty element for each constraint the
 * two iterators deliver. The groups have to come first, because the penalty elements look up the
 * group tags of their nodes when they are constructed.
 */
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
#include "channel/Channel.h"
#include "core/Vector.h"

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
    // The count stands as it is: the constraint loops below add stiffness but remove no equation.
    theModel->setNumEqn(countDOF);

    int count3 = markNodesLast(nodesLast, "PenaltyConstraintHandler");

    // One counter supplies the tags for ordinary and penalty elements alike, so the penalty
    // elements must come after addElementFEs().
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
    // The result of markNodesLast() is what the caller gets, whereas missing links gave -1 above.
    return count3;
}

void PenaltyConstraintHandler::clearAll() {
    clearNodeDofGroups();
}

// Record: one Vector of 2 (the SP and the MP factor). A failed receive keeps the factors held.
int PenaltyConstraintHandler::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(2);
    // Entry 0 is the single-point factor and entry 1 the multi-point factor; recvSelf() reads them
    // in this order.
    data(0) = alphaSP;
    data(1) = alphaMP;
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << "PenaltyConstraintHandler::sendSelf() - error sending Vector\n";
    return res;
}

int PenaltyConstraintHandler::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(2);
    int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "PenaltyConstraintHandler::recvSelf() - error receiving Vector\n";
        return res;
    }
    // Penalty elements copy the factor at construction, so new values act only on elements built
    // by a later handle().
    alphaSP = data(0);
    alphaMP = data(1);
    return res;
}
