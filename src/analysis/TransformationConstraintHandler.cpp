#include "analysis/TransformationConstraintHandler.h"

#include <unordered_map>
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
#include "domain/MP_ConstraintIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/SP_Constraint.h"

TransformationConstraintHandler::TransformationConstraintHandler() : ConstraintHandler(4) {}

TransformationConstraintHandler::~TransformationConstraintHandler() = default;

// Each constrained node follows the retained node of its (first) MP constraint; a walk that comes
// back to a node of its own walk is a closed loop of ties, which no reduced set can express (every
// node of the loop would be given by another of them and none by an equation).
int TransformationConstraintHandler::refuseClosedChains(Domain &theDomain, const ConstraintIndex &constraints) {
    // 0 unvisited, 1 on the walk in progress, 2 known to end on an unconstrained node
    std::unordered_map<int, int> state;
    std::vector<int> walk;
    MP_ConstraintIter &theMPs = theDomain.getMPs();
    MP_Constraint *mp;
    while ((mp = theMPs()) != nullptr) {
        int tag = mp->getConstrainedNode();
        walk.clear();
        while (constraints.isConstrainedByMP(tag) && state[tag] == 0) {
            state[tag] = 1;
            walk.push_back(tag);
            tag = constraints.mpsOf(tag).front()->getRetainedNode();
        }
        if (constraints.isConstrainedByMP(tag) && state[tag] == 1) {
            errorStream << "WARNING TransformationConstraintHandler::handle() - the multi-point constraints"
                        << " close a loop through nodes";
            bool inLoop = false;
            for (int n : walk) {
                inLoop = inLoop || n == tag;
                if (inLoop)
                    errorStream << " " << n;
            }
            errorStream << ": a node of a chain of ties cannot be retained by a node it retains\n";
            return -1;
        }
        for (int n : walk)
            state[n] = 2;
    }
    return 0;
}

// A node's reduced unknowns come from the one constraint that ties it (its own DOFs the constraint
// leaves free and that constraint's retained DOFs): a second constraint on the same node could only
// be dropped, and the DOFs it ties would move freely.
int TransformationConstraintHandler::refuseSecondTies(Domain &theDomain, const ConstraintIndex &constraints) {
    NodeIter &theNodes = theDomain.getNodes();
    Node *node;
    while ((node = theNodes()) != nullptr) {
        const std::vector<MP_Constraint *> &mps = constraints.mpsOf(node->getTag());
        if (mps.size() < 2)
            continue;
        errorStream << "WARNING TransformationConstraintHandler::handle() - node " << node->getTag()
                    << " is the constrained node of " << int(mps.size())
                    << " multi-point constraints (retained nodes";
        for (MP_Constraint *mp : mps)
            errorStream << " " << mp->getRetainedNode();
        errorStream << "), and the Transformation handler takes one constraint per constrained node;"
                    << " tie its DOFs in one constraint, or use the Penalty or Lagrange handler\n";
        return -1;
    }
    return 0;
}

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

    if (numMPs > 0 && refuseClosedChains(*theDomain, constraints) != 0)
        return -7;
    if (numMPs > 0 && refuseSecondTies(*theDomain, constraints) != 0)
        return -8;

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
// node that is itself constrained) are completed from the end of the chain back, so each group
// takes the finished reduced set and transformation of the group it follows.
int TransformationConstraintHandler::doneNumberingDOF() {
    AnalysisModel *theModel = getAnalysisModelPtr();
    Domain *theDomain = getDomainPtr();

    std::vector<TransformationDOF_Group *> chain;
    DOF_GrpIter &theDOFIter = theModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFIter()) != nullptr) {
        TransformationDOF_Group *t = dynamic_cast<TransformationDOF_Group *>(dofPtr);
        if (t == nullptr) {
            dofPtr->doneID();
            continue;
        }
        // follow the retained nodes up to a group that is complete or not constrained by an MP
        // (handle has refused closed loops, and the length bound keeps a broken domain finite)
        chain.clear();
        while (t != nullptr && !t->isCompleted() && chain.size() <= theDOFs.size()) {
            chain.push_back(t);
            MP_Constraint *mp = t->getMP();
            Node *retained = mp != nullptr ? theDomain->getNode(mp->getRetainedNode()) : nullptr;
            t = retained != nullptr ? dynamic_cast<TransformationDOF_Group *>(retained->getDofGroup()) : nullptr;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (!(*it)->isCompleted())
                (*it)->doneID();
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
