#include "analysis/TransformationConstraintHandler.h"

#include <functional>
#include <unordered_set>

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintIndex.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/TransformationDOF_Group.h"
#include "analysis/TransformationFE.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/SP_Constraint.h"

TransformationConstraintHandler::TransformationConstraintHandler() : ConstraintHandler(4) {}

TransformationConstraintHandler::~TransformationConstraintHandler() = default;

int TransformationConstraintHandler::handle(const ID *nodesLast) {
    if (!linksSet("TransformationConstraintHandler"))
        return -1;
    Domain *theDomain = getDomainPtr();
    AnalysisModel *theModel = getAnalysisModelPtr();
    theFEs.clear();
    theDOFs.clear();

    ConstraintIndex constraints(*theDomain);
    int numMPs = constraints.numMPs();
    int numSPs = constraints.numSPs();

    int numDofGrp = 0;
    int countDOF = 0;
    NodeIter &theNod = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNod()) != nullptr) {
        int nodeTag = nodPtr->getTag();
        DOF_Group *dofPtr = nullptr;
        const std::vector<MP_Constraint *> &mps = constraints.mpsOf(nodeTag);
        const std::vector<SP_Constraint *> &sps = constraints.spsOf(nodeTag);
        if (!mps.empty()) {
            if (mps.size() > 1)
                errorStream << "WARNING TransformationConstraintHandler::handle() - node " << nodeTag
                            << " is the constrained node of " << int(mps.size())
                            << " multi-point constraints; only the first is used\n";
            TransformationDOF_Group *tDofPtr = new TransformationDOF_Group(numDofGrp++, nodPtr, mps.front());
            for (SP_Constraint *sp : sps)
                tDofPtr->registerSP(*sp);
            theDOFs.push_back(tDofPtr);
            dofPtr = tDofPtr;
        } else if (!sps.empty()) {
            TransformationDOF_Group *tDofPtr = new TransformationDOF_Group(numDofGrp++, nodPtr);
            int numSPsNode = 0;
            for (SP_Constraint *sp : sps)
                if (tDofPtr->registerSP(*sp) == 0)
                    numSPsNode++;
            countDOF += nodPtr->getDofCount() - numSPsNode;
            theDOFs.push_back(tDofPtr);
            dofPtr = tDofPtr;
        } else {
            dofPtr = new DOF_Group(numDofGrp++, nodPtr);
            countDOF += nodPtr->getDofCount();
        }
        nodPtr->setDofGroup(dofPtr);
        theModel->addDOF_Group(dofPtr);
    }

    int numFe = 0;
    ElementIter &theEle = theDomain->getElements();
    Element *elePtr;
    while ((elePtr = theEle()) != nullptr) {
        bool transformed = false;
        const ID &nodes = elePtr->getNodeTags();
        for (int i = 0; i < nodes.Size() && !transformed; i++) {
            int nodeTag = nodes(i);
            if ((numMPs > 0 && constraints.isConstrainedByMP(nodeTag)) || (numSPs > 0 && constraints.hasSP(nodeTag)))
                transformed = true;
        }
        FE_Element *fePtr;
        if (transformed) {
            TransformationFE *tfe = new TransformationFE(numFe, elePtr);
            theFEs.push_back(tfe);
            fePtr = tfe;
        } else {
            fePtr = new FE_Element(numFe, elePtr);
        }
        theModel->addFE_Element(fePtr);
        numFe++;
    }

    theModel->setNumEqn(countDOF);

    int count3 = markNodesLast(nodesLast, "TransformationConstraintHandler");
    return count3;
}

// The SP values are written into the nodes first, then the constrained DOFs that follow retained
// DOFs without an equation, and the touched elements update from the imposed values.
int TransformationConstraintHandler::applyLoad() {
    for (auto it = theDOFs.rbegin(); it != theDOFs.rend(); ++it)
        (*it)->setConstrainedDisp(1);
    for (auto it = theDOFs.rbegin(); it != theDOFs.rend(); ++it)
        (*it)->setConstrainedDisp(0);
    for (TransformationFE *fe : theFEs)
        fe->updateElement();
    return 0;
}

// Reduced IDs are completed only once every group is numbered; chained constraints (a retained
// node that is itself constrained) are completed in order of the chain, so each group takes the
// finished reduced numbers of the group it follows.
int TransformationConstraintHandler::doneNumberingDOF() {
    AnalysisModel *theModel = getAnalysisModelPtr();
    Domain *theDomain = getDomainPtr();

    std::unordered_set<TransformationDOF_Group *> done;
    std::function<void(DOF_Group *, int)> complete = [&](DOF_Group *group, int depth) {
        TransformationDOF_Group *t = dynamic_cast<TransformationDOF_Group *>(group);
        if (t == nullptr || done.count(t) != 0)
            return;
        done.insert(t);
        MP_Constraint *mp = t->getMP();
        if (mp != nullptr && depth < 64) {
            Node *retained = theDomain->getNode(mp->getRetainedNode());
            if (retained != nullptr && retained->getDofGroup() != nullptr)
                complete(retained->getDofGroup(), depth + 1);
        }
        t->doneID();
    };

    DOF_GrpIter &theDOFIter = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFIter()) != nullptr) {
        if (dynamic_cast<TransformationDOF_Group *>(dofPtr) != nullptr)
            complete(dofPtr, 0);
        else
            dofPtr->doneID();
    }
    FE_EleIter &theEle = theModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEle()) != nullptr)
        elePtr->setID();
    return 0;
}

void TransformationConstraintHandler::clearAll() {
    theFEs.clear();
    theDOFs.clear();
    clearNodeDofGroups();
}

int TransformationConstraintHandler::sendSelf(int, Channel &) { return 0; }

int TransformationConstraintHandler::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
