/*
 * Keeps FE elements and DOF groups in two vectors indexed by tag, owns them until clearAll or the
 * destructor deletes them, and derives two graphs from them on demand. Solution vectors travel out
 * to the nodes through the DOF groups, while load, update, commit and revert requests go to the
 * linked Domain and, for loads and updates, to the constraint handler as well. setLinks must run
 * before those Domain requests can do anything. Both graphs are cached: one built before objects
 * are added or equations renumbered stays as it was until it is cleared.
 */
#include "analysis/AnalysisModel.h"

#include <algorithm>

#include "analysis/ConstraintHandler.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "core/ArrayOfTaggedObjects.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"

// The walkers are built on the two vectors, which the class declares ahead of them, so the vectors
// already exist when the walkers receive them. Keep that declaration order.
AnalysisModel::AnalysisModel() : MovableObject(1), theFEiter(theFEs), theDOFiter(theDOFs) {
    // Reserving leaves size() at 0, so the tag checks in the add methods still see an empty store.
    theFEs.reserve(256);
    theDOFs.reserve(256);
}

// During destruction the virtual call resolves to this class's clearAll, even if a derived class
// overrides it.
AnalysisModel::~AnalysisModel() { clearAll(); }

// On true the model owns the element and clearAll will delete it. On false (null, negative tag, or
// tag taken) the store is unchanged and this call has taken nothing over.
bool AnalysisModel::addFE_Element(FE_Element *theElement) {
    if (theElement == nullptr)
        return false;
    int tag = theElement->getTag();
    if (tag < 0)
        return false;
    // A slot inside the vector may still be free because tags can arrive out of order: adding tag
    // 5 first makes six slots with 0 to 4 null, and tag 3 then fills its slot without a resize.
    if (tag < static_cast<int>(theFEs.size()) && theFEs[tag] != nullptr) {
        errorStream << "AnalysisModel::addFE_Element - element with tag " << tag << " already exists in model\n";
        return false;
    }
    if (tag >= static_cast<int>(theFEs.size()))
        theFEs.resize(tag + 1, nullptr);
    theFEs[tag] = theElement;
    numFE_Ele++;
    // The back link is set only once the element is stored, so a refused element is not tied to
    // this model by the call.
    theElement->setAnalysisModel(*this);
    return true;
}

// Follows the same tag and ownership rules as addFE_Element, with classify() run on the group once
// it has been accepted.
bool AnalysisModel::addDOF_Group(DOF_Group *theGroup) {
    if (theGroup == nullptr)
        return false;
    int tag = theGroup->getTag();
    if (tag < 0)
        return false;
    if (tag < static_cast<int>(theDOFs.size()) && theDOFs[tag] != nullptr) {
        errorStream << "AnalysisModel::addDOF_Group - group with tag " << tag << " already exists in model\n";
        return false;
    }
    if (tag >= static_cast<int>(theDOFs.size()))
        theDOFs.resize(tag + 1, nullptr);
    theDOFs[tag] = theGroup;
    numDOF_Grp++;
    theGroup->classify();
    return true;
}

// Pointers obtained earlier from getDOF_GroupPtr, the walkers or the stores dangle after this. The
// Domain and handler links survive, which is why rebuildAnalysisModel can still ask for the Domain
// right after clearing.
void AnalysisModel::clearAll() {
    // -1 marks the model as not built from any state of the Domain until noteBuiltAt is called
    // again.
    builtStamp = -1;
    clearDOFGraph();
    clearDOFGroupGraph();
    for (FE_Element *fe : theFEs)
        delete fe;
    for (DOF_Group *dof : theDOFs)
        delete dof;
    // Emptying the vectors after the deletes keeps a second clearAll, such as the one in the
    // destructor, from deleting the same objects twice.
    theFEs.clear();
    theDOFs.clear();
    theFEiter.reset();
    theDOFiter.reset();
    numFE_Ele = 0;
    numDOF_Grp = 0;
    numEqn = 0;
}

// A reference returned earlier by getDOFGraph dangles after this. Deleting null does nothing, so
// the call is harmless without a graph, and the null pointer makes the next getDOFGraph build a
// new one.
void AnalysisModel::clearDOFGraph() {
    delete myDOFGraph;
    myDOFGraph = nullptr;
}

void AnalysisModel::clearDOFGroupGraph() {
    delete myGroupGraph;
    myGroupGraph = nullptr;
}

// Counts the groups added, not the slots: with tags 0 and 4 alone it gives 2 while dofGroupStore()
// has five entries.
int AnalysisModel::getNumDOF_Groups() const { return numDOF_Grp; }

// Null covers both a tag outside the vector and a gap inside it.
DOF_Group *AnalysisModel::getDOF_GroupPtr(int tag) {
    if (tag < 0 || tag >= static_cast<int>(theDOFs.size()))
        return nullptr;
    return theDOFs[tag];
}

// There is one walker per model and each call restarts it, so a walk nested inside another over
// the same elements would disturb the outer one. Loops that must nest can use feStore().
FE_EleIter &AnalysisModel::getFEs() {
    theFEiter.reset();
    return theFEiter;
}

DOF_GrpIter &AnalysisModel::getDOFs() {
    theDOFiter.reset();
    return theDOFiter;
}

// Only records the count. getDOFGraph finds its range from the groups' IDs and does not read this
// value.
void AnalysisModel::setNumEqn(int theNumEqn) { numEqn = theNumEqn; }

int AnalysisModel::getNumEqn() const { return numEqn; }

// Runs after the equations are numbered, since it reads them from the groups' and elements' IDs,
// where a negative entry stands for no equation. Vertices come first because the edges refer to
// them by tag, then the edges of transformed nodes, then those of the elements.
Graph &AnalysisModel::getDOFGraph() {
    if (myDOFGraph != nullptr)
        return *myDOFGraph;
    // The equation numbers are 0 .. numEqn-1, so the vertices sit in an array at their own tags
    // and every look-up of the edge loop below is one access.
    int maxEqn = -1;
    // The largest number over all groups sets the array size: IDs {0, 1, -1} and {2, 3, 4} give
    // maxEqn 4 and five slots.
    for (DOF_Group *dofPtr : theDOFs) {
        if (dofPtr == nullptr)
            continue;
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++)
            maxEqn = std::max(maxEqn, id(j));
    }
    // With no equation in use maxEqn stays -1, and the lower bound of 1 keeps the array from being
    // created with size zero.
    myDOFGraph = new Graph(*new ArrayOfTaggedObjects(std::max(maxEqn + 1, 1)));

    // One vertex per equation in use.
    for (DOF_Group *dofPtr : theDOFs) {
        if (dofPtr == nullptr)
            continue;
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            int dofTag = id(j);
            // Several groups may name the same equation, so the look-up keeps a second vertex from
            // being made for a number already present.
            if (dofTag >= 0 && myDOFGraph->getVertexPtr(dofTag) == nullptr) {
                Vertex *vertexPtr = new Vertex(dofTag, dofTag, 0.0, 0);
                if (!myDOFGraph->addVertex(vertexPtr, false)) {
                    errorStream << "WARNING AnalysisModel::getDOFGraph - error adding vertex\n";
                    delete vertexPtr;
                    return *myDOFGraph;
                }
            }
        }
    }

    // A node whose motion follows other nodes through a transformation (u = T u_reduced) couples
    // every equation of its reduced set through its own mass and load, T^T M T, whether or not an
    // element couples them too (a mass hung on a chain of ties).
    for (DOF_Group *dofPtr : theDOFs) {
        if (dofPtr == nullptr || dofPtr->getTransformation() == nullptr)
            continue;
        const ID &id = dofPtr->getID();
        for (int i = 0; i < id.Size(); i++) {
            if (id(i) < 0)
                continue;
            // Starting at i + 1 takes each pair of positions once, and equal numbers are passed
            // over so no equation is joined to itself. The ID {4, -1, 7, 4} gives the calls 4-7
            // and 7-4 and skips 4-4.
            for (int j = i + 1; j < id.Size(); j++)
                if (id(j) >= 0 && id(j) != id(i))
                    myDOFGraph->addEdge(id(i), id(j));
        }
    }

    // An edge between every two equations an FE element couples.
    for (FE_Element *elePtr : theFEs) {
        if (elePtr == nullptr)
            continue;
        const ID &id = elePtr->getID();
        int size = id.Size();
        for (int i = 0; i < size; i++) {
            int eqn1 = id(i);
            if (eqn1 < 0)
                continue;
            // Each pair of positions is visited once: an element with six numbered equations makes
            // 15 addEdge calls, not 30.
            for (int j = i + 1; j < size; j++) {
                int eqn2 = id(j);
                if (eqn2 >= 0)
                    myDOFGraph->addEdge(eqn1, eqn2);
            }
        }
    }
    return *myDOFGraph;
}

Graph *AnalysisModel::getDOFGroupGraph() {
    if (myGroupGraph != nullptr)
        return myGroupGraph;
    // Returns before anything is cached, so a later call made once groups exist still builds the
    // graph.
    if (numDOF_Grp == 0) {
        errorStream << "WARNING AnalysisMode::getGroupGraph"
                    << "  - 0 vertices, has the Domain been populated?\n";
        return nullptr;
    }
    int maxTag = -1;
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            maxTag = std::max(maxTag, dofPtr->getTag());
    myGroupGraph = new Graph(*new ArrayOfTaggedObjects(std::max(maxTag + 1, 1)));
    for (DOF_Group *dofPtr : theDOFs) {
        if (dofPtr == nullptr)
            continue;
        Vertex *vertexPtr = new Vertex(dofPtr->getTag(), dofPtr->getNodeTag(), 0.0, dofPtr->getNumFreeDOF());
        // A refused vertex does not belong to the graph, so it is released here.
        if (!myGroupGraph->addVertex(vertexPtr, true))
            delete vertexPtr;
    }
    for (FE_Element *elePtr : theFEs) {
        if (elePtr == nullptr)
            continue;
        // These are tags of DOF groups, not equation numbers, so the edges join whole groups.
        // Unlike getDOFGraph, the loop passes each pair in both orders.
        const ID &id = elePtr->getDOFtags();
        int size = id.Size();
        for (int i = 0; i < size; i++)
            for (int j = 0; j < size; j++)
                if (i != j)
                    myGroupGraph->addEdge(id(i), id(j));
    }
    return myGroupGraph;
}

// A node group's write-backs are its node's merges (DOF_Group::setNodeResponse and
// setNodeVelAccel), taken here without the call; any other group writes back its own way.
// The one-DOF node groups take their entries from the vectors' arrays, whose sizes are compared
// once for the pass.
void AnalysisModel::setResponse(const Vector &disp, const Vector &vel, const Vector &accel) {
    const int n = disp.Size();
    // The raw arrays are used only when all three vectors share one nonzero length, so that the
    // single n holds for each of them. An empty vector has no entry 0 whose address could be
    // taken.
    const bool oneSize = n > 0 && vel.Size() == n && accel.Size() == n;
    const double *u = oneSize ? &disp(0) : nullptr, *v = oneSize ? &vel(0) : nullptr;
    const double *a = oneSize ? &accel(0) : nullptr;
    for (DOF_Group *dofPtr : theDOFs) {
        if (dofPtr == nullptr)
            continue;
        // A false result from the one-DOF merge does not drop the group: control falls through to
        // the general merge below, which takes the vectors themselves.
        if (oneSize && dofPtr->isOneDOFNodeGroup() &&
            dofPtr->getNode()->mergeOneDOFTrialResponse(u, v, a, n, dofPtr->oneDOFEquation()))
            continue;
        if (dofPtr->isNodeGroup())
            dofPtr->getNode()->mergeTrialResponse(disp, vel, accel, dofPtr->nodeGroupID());
        else
            dofPtr->setNodeResponse(disp, vel, accel);
    }
}

// This and the other setters for a single quantity leave the write-back to each group's own
// method, without the node-group shortcut of setResponse.
void AnalysisModel::setDisp(const Vector &disp) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setNodeDisp(disp);
}

void AnalysisModel::setVel(const Vector &vel) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setNodeVel(vel);
}

void AnalysisModel::setAccel(const Vector &accel) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setNodeAccel(accel);
}

void AnalysisModel::setVelAndAccel(const Vector &vel, const Vector &accel) {
    const int n = vel.Size();
    // When the lengths differ, v and a stay null, and the test of oneSize in the loop keeps them
    // from being handed on.
    const bool oneSize = n > 0 && accel.Size() == n;
    const double *v = oneSize ? &vel(0) : nullptr, *a = oneSize ? &accel(0) : nullptr;
    for (DOF_Group *dofPtr : theDOFs) {
        if (dofPtr == nullptr)
            continue;
        if (oneSize && dofPtr->isOneDOFNodeGroup() &&
            dofPtr->getNode()->mergeOneDOFTrialVelAccel(v, a, n, dofPtr->oneDOFEquation()))
            continue;
        if (dofPtr->isNodeGroup())
            dofPtr->getNode()->mergeTrialVelAccel(vel, accel, dofPtr->nodeGroupID());
        else
            dofPtr->setNodeVelAccel(vel, accel);
    }
}

void AnalysisModel::incrDisp(const Vector &disp) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setNodeIncrDisp(disp);
}

void AnalysisModel::incrVel(const Vector &vel) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setNodeIncrVel(vel);
}

void AnalysisModel::incrAccel(const Vector &accel) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setNodeIncrAccel(accel);
}

// Walks the nodes of the Domain, not the DOF groups, so nodes without a group receive the count
// too. Without a linked Domain it does nothing and prints nothing.
void AnalysisModel::setNumEigenvectors(int numMode) {
    if (myDomain == nullptr)
        return;
    NodeIter &theNodes = myDomain->getNodes();
    Node *theNode;
    while ((theNode = theNodes()) != nullptr)
        theNode->setNumEigenvectors(numMode);
}

void AnalysisModel::setEigenvector(int mode, const Vector &eigenvalue) {
    for (DOF_Group *dofPtr : theDOFs)
        if (dofPtr != nullptr)
            dofPtr->setEigenvector(mode, eigenvalue);
}

int AnalysisModel::setEigenvalues(const Vector &eigenvalues) {
    if (myDomain == nullptr)
        return -1;
    return myDomain->setEigenvalues(eigenvalues);
}

// Keeps plain pointers that the model never deletes, so both objects must outlive its use of them.
// A later call replaces both links.
void AnalysisModel::setLinks(Domain &theDomain, ConstraintHandler &theHandler) {
    myDomain = &theDomain;
    myHandler = &theHandler;
}

// The Domain's loads are applied before the handler's. The handler's result is not passed on here,
// whereas updateDomain stops on it.
void AnalysisModel::applyLoadDomain(double pseudoTime) {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::applyLoadDomain. No Domain linked.\n";
        return;
    }
    myDomain->applyLoad(pseudoTime);
    if (myHandler != nullptr)
        myHandler->applyLoad();
}

// Loads go on before the state update, and the Domain goes before the handler within each. The
// first nonzero result, positive or negative, ends the sequence and is returned.
int AnalysisModel::updateDomain(double newTime, double dT) {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::updateDomain. No Domain linked.\n";
        return -1;
    }
    myDomain->applyLoad(newTime);
    int res = myHandler != nullptr ? myHandler->applyLoad() : 0;
    if (res == 0)
        res = myDomain->update();
    if (res == 0 && myHandler != nullptr)
        res = myHandler->update();
    return res;
}

// Updates the state without applying loads again, for use when the time has not moved.
int AnalysisModel::updateDomain() {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::updateDomain. No Domain linked.\n";
        return -1;
    }
    int res = myDomain->update();
    if (res == 0 && myHandler != nullptr)
        return myHandler->update();
    return res;
}

int AnalysisModel::newStepDomain(double dT) {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::newStep. No Domain linked.\n";
        return -1;
    }
    return myDomain->beginAnalysisStep(dT);
}

int AnalysisModel::eigenAnalysis(int numMode, bool generalized) {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::eigenAnalysis. No Domain linked.\n";
        return -1;
    }
    return myDomain->eigenAnalysis(numMode, generalized);
}

// Returns -1 without a Domain and -2 when its commit fails. Any non-negative result is reported as
// 0, so a commit returning 1 still reads as success.
int AnalysisModel::commitDomain() {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::commitDomain. No Domain linked.\n";
        return -1;
    }
    if (myDomain->commit() < 0) {
        errorStream << "WARNING: AnalysisModel::commitDomain - Domain::commit() failed\n";
        return -2;
    }
    return 0;
}

int AnalysisModel::revertDomainToLastCommit() {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::revertDomainToLastCommit."
                    << " No Domain linked.\n";
        return -1;
    }
    if (myDomain->revertToLastCommit() < 0) {
        errorStream << "WARNING: AnalysisModel::revertDomainToLastCommit."
                    << " Domain::revertToLastCommit() failed.\n";
        return -2;
    }
    return 0;
}

// 0.0 is also a valid time, so only the printed message tells a missing Domain from a time of
// zero.
double AnalysisModel::getCurrentDomainTime() {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::getCurrentDomainTime."
                    << " No Domain linked.\n";
        return 0.0;
    }
    return myDomain->getCurrentTime();
}

void AnalysisModel::setCurrentDomainTime(double newTime) {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::setCurrentDomainTime. No Domain linked.\n";
        return;
    }
    myDomain->setCurrentTime(newTime);
}

int AnalysisModel::setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc) {
    if (myDomain == nullptr) {
        errorStream << "WARNING: AnalysisModel::setRayleighDampingFactors. No Domain linked.\n";
        return -1;
    }
    return myDomain->setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
}

// Transfers nothing and reports success whatever the arguments, as does recvSelf.
int AnalysisModel::sendSelf(int, Channel &) { return 0; }

int AnalysisModel::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }
