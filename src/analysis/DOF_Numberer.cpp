/*
 * Turns the markers that the constraint handler leaves in the DOF groups into equation numbers,
 * and sends or receives the graph numberer that decides the order of the groups. Numbering runs in
 * two stages: the graph of DOF groups is ordered by the graph numberer, then numberInOrder walks
 * the groups in that order, writes the numbers, passes them on to the FE elements and stores the
 * equation count in the analysis model. setLinks must have supplied a model attached to a domain
 * before any numbering. Negative results are error codes, others the equation count.
 */
#include "analysis/DOF_Numberer.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintIndex.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/Graph.h"
#include "analysis/GraphNumberer.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"

DOF_Numberer::DOF_Numberer(GraphNumberer &aGraphNumberer) : MovableObject(1), theGraphNumberer(&aGraphNumberer) {}

DOF_Numberer::DOF_Numberer() : MovableObject(1) {}

DOF_Numberer::DOF_Numberer(int clasTag) : MovableObject(clasTag) {}

// The graph numberer is owned here although the constructor takes it by reference, so it must come
// from new and must not be deleted by the caller.
DOF_Numberer::~DOF_Numberer() { delete theGraphNumberer; }

void DOF_Numberer::setLinks(AnalysisModel &theModel) { theAnalysisModel = &theModel; }

int DOF_Numberer::numberDOF(int lastDOF) { return numberDOFfromGraph(nullptr, lastDOF); }

// The -1 is a filler: with a non-null ID, numberDOFfromGraph passes on the ID and does not look at
// lastDOF.
int DOF_Numberer::numberDOF(ID &lastDOFs) { return numberDOFfromGraph(&lastDOFs, -1); }

int DOF_Numberer::numberDOFfromGraph(const ID *lastDOFs, int lastDOF) {
    if (theAnalysisModel == nullptr || theAnalysisModel->getDomainPtr() == nullptr) {
        errorStream << "WARNING DOF_Numberer::numberDOF - "
                    << "Pointers are not set\n";
        return -1;
    }
    // The constructors that take no graph numberer leave the pointer null, so such an object must
    // override numberDOF, or receive a graph numberer through recvSelf first.
    if (theGraphNumberer == nullptr) {
        errorStream << "WARNING DOF_Numberer::numberDOF - "
                    << "subclasses must provide own implementation\n";
        return -2;
    }
    // An empty model is not an error: it has 0 equations, and no graph is built for it.
    if (theAnalysisModel->getNumDOF_Groups() == 0)
        return 0;

    Graph *theGraph = theAnalysisModel->getDOFGroupGraph();
    if (theGraph == nullptr)
        return -3;
    // The numberer's result is copied: it must outlive the graph.
    ID orderedRefs = lastDOFs != nullptr ? theGraphNumberer->number(*theGraph, *lastDOFs)
                                         : theGraphNumberer->number(*theGraph, lastDOF);
    theAnalysisModel->clearDOFGroupGraph();

    // The order must have one entry per group, as a group left out would keep its negative
    // markers.
    if (orderedRefs.Size() != theAnalysisModel->getNumDOF_Groups()) {
        errorStream << "WARNING DOF_Numberer::numberDOF - "
                    << "Incompatable Sizes\n";
        return -3;
    }
    return numberInOrder(&orderedRefs, "DOF_Numberer");
}

// With a null orderedRefs the groups are taken in the model's own order. Example: two groups
// visited in turn with IDs (-2, -1) and (-3, -2) become (0, -1) and (-3, 1) in the first pass and
// (0, -1) and (2, 1) in the second, which gives 3 equations. Fixed entries stay at -1.
int DOF_Numberer::numberInOrder(const ID *orderedRefs, const char *who) {
    int result = 0;
    int eqnNumber = 0;
    int numGroups = orderedRefs != nullptr ? orderedRefs->Size() : 0;

    // First pass: free DOFs (-2) in the given order of groups (or the model's own order).
    auto visit = [&](int marker, bool report) {
        // eqnNumber is shared by both visits, so the second continues where the first stopped. A
        // number just written is never negative and so cannot match a marker again.
        if (orderedRefs != nullptr) {
            for (int i = 0; i < numGroups; i++) {
                int dofTag = (*orderedRefs)(i);
                DOF_Group *dofPtr = theAnalysisModel->getDOF_GroupPtr(dofTag);
                if (dofPtr == nullptr) {
                    // Only the first visit reports, so a missing group gives one message rather
                    // than two. The other groups are still numbered, and the -4 is returned at the
                    // end.
                    if (report) {
                        errorStream << "WARNING DOF_Numberer::numberDOF - "
                                    << "DOF_Group " << dofTag << "not in AnalysisModel!\n";
                        result = -4;
                    }
                    continue;
                }
                const ID &theID = dofPtr->getID();
                for (int j = 0; j < theID.Size(); j++)
                    if (theID(j) == marker)
                        dofPtr->setID(j, eqnNumber++);
            }
        } else {
            DOF_GrpIter &theDOFs = theAnalysisModel->getDOFs();
            DOF_Group *dofPtr;
            while ((dofPtr = theDOFs()) != nullptr) {
                const ID &theID = dofPtr->getID();
                for (int j = 0; j < theID.Size(); j++)
                    if (theID(j) == marker)
                        dofPtr->setID(j, eqnNumber++);
            }
        }
    };
    visit(DOF_FREE_UNNUMBERED, true);
    // The entries marked -3 come after all the free ones and so take the highest equation numbers.
    visit(DOF_NUMBER_LAST, false);

    // Third pass: a DOF tied by a multi-point constraint takes its retained DOF's equation.
    Domain *theDomain = theAnalysisModel->getDomainPtr();
    // Built at the first group with a tied DOF, so a model without ties does not pay for it;
    // deleting the null pointer below is then harmless.
    ConstraintIndex *index = nullptr;
    DOF_GrpIter &theDOFs = theAnalysisModel->getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr) {
        const ID &theID = dofPtr->getID();
        bool tied = false;
        for (int j = 0; j < theID.Size(); j++)
            if (theID(j) == DOF_TIED)
                tied = true;
        if (!tied)
            continue;
        if (index == nullptr)
            index = new ConstraintIndex(*theDomain, false);
        int nodeTag = dofPtr->getNodeTag();
        for (MP_Constraint *mpPtr : index->mpsOf(nodeTag)) {
            int retainedNode = mpPtr->getRetainedNode();
            Node *nodePtr = theDomain->getNode(retainedNode);
            DOF_Group *retainedDOF = nodePtr != nullptr ? nodePtr->getDofGroup() : nullptr;
            if (retainedDOF == nullptr) {
                errorStream << "WARNING " << who << "::numberDOF - retained node " << retainedNode
                            << " of the constraint on node " << nodeTag << " has no DOF_Group\n";
                result = -4;
                continue;
            }
            // Both visits must be finished by now, otherwise a marker could be copied instead of a
            // number. Example: with the ID (-4, 5), the retained ID (3, 7) and the pairs 0-0 and
            // 1-1, the result is (3, 5): entry 1 was not tied and keeps its 5. No new equation is
            // created.
            const ID &retainedDOFIDs = retainedDOF->getID();
            const ID &constrainedDOFs = mpPtr->getConstrainedDOF();
            const ID &retainedDOFs = mpPtr->getRetainedDOFs();
            for (int i = 0; i < constrainedDOFs.Size() && i < retainedDOFs.Size(); i++) {
                int dofC = constrainedDOFs(i);
                int dofR = retainedDOFs(i);
                // Pairs that point outside either group's ID are skipped, for instance DOF 2 of a
                // group with two entries.
                if (dofC < 0 || dofC >= theID.Size() || dofR < 0 || dofR >= retainedDOFIDs.Size())
                    continue;
                // Only the tied positions take the retained number: a DOF the handler left fixed
                // or free keeps its own.
                if (theID(dofC) == DOF_TIED)
                    dofPtr->setID(dofC, retainedDOFIDs(dofR));
            }
        }
    }
    delete index;

    // The elements come last because the groups' numbers are final only after the ties are
    // resolved.
    FE_EleIter &theEle = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEle()) != nullptr)
        elePtr->setID();

    theAnalysisModel->setNumEqn(eqnNumber);
    // An error code takes precedence over the count, though the model has already been given the
    // count.
    if (result == 0)
        return eqnNumber;
    return result;
}

// Record: an ID of 2 (the graph numberer's class and database tags, or -1 and 0 without one), then
// the graph numberer's own. A failed part fails the transfer.
int DOF_Numberer::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(2);
    data(0) = -1;
    data(1) = 0;
    if (theGraphNumberer != nullptr) {
        data(0) = theGraphNumberer->getClassTag();
        int dbTag = theGraphNumberer->getDbTag();
        // A database tag of 0 means that none has been assigned yet. The channel is asked for one,
        // and it is stored in the graph numberer so that later sends reuse it.
        if (dbTag == 0) {
            dbTag = theChannel.getDbTag();
            if (dbTag != 0)
                theGraphNumberer->setDbTag(dbTag);
        }
        data(1) = dbTag;
    }
    // The record goes first, since the receiver needs the class tag to create the object that
    // reads the second part.
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0)
        return res;
    return theGraphNumberer != nullptr ? theGraphNumberer->sendSelf(commitTag, theChannel) : 0;
}

int DOF_Numberer::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID data(2);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0)
        return res;
    // The sender had no graph numberer: there is no second part to read, and the one held here
    // stays as it is.
    if (data(0) == -1)
        return 0;
    GraphNumberer *received = theBroker.getPtrNewGraphNumberer(data(0));
    if (received == nullptr) {
        errorStream << "DOF_Numberer::recvSelf() - failed to get GraphNumberer\n";
        return -1;
    }
    received->setDbTag(data(1));
    // The old graph numberer is given up only once its replacement exists, so an unknown class tag
    // leaves this object unchanged.
    delete theGraphNumberer;
    theGraphNumberer = received;
    return theGraphNumberer->recvSelf(commitTag, theChannel, theBroker);
}
