/*
 * Supplies the shared steps from which concrete handlers build an analysis model out of a domain.
 * setLinks() comes first, then DOF groups are made for the nodes, and only then can DOFs be marked
 * for late numbering, since that step reaches the groups through their nodes. Once equations are
 * numbered, doneNumberingDOF() passes the numbers on to the elements.
 */
#include "analysis/ConstraintHandler.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"

ConstraintHandler::ConstraintHandler(int clasTag) : MovableObject(clasTag) {}

ConstraintHandler::~ConstraintHandler() = default;

void ConstraintHandler::setLinks(Domain &domain, AnalysisModel &model, Integrator &integrator) {
    theDomain = &domain;
    theAnalysisModel = &model;
    theIntegrator = &integrator;
}

int ConstraintHandler::update() { return 0; }

int ConstraintHandler::applyLoad() { return 0; }

// Needs final equation numbers in the DOF groups, because each FE element sets up its own ID here.
int ConstraintHandler::doneNumberingDOF() {
    FE_EleIter &theEles = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr)
        elePtr->setID();
    return 0;
}

// The building helpers use these pointers unchecked, so this test has to pass before they are
// called.
bool ConstraintHandler::linksSet(const char *handlerName) const {
    if (theDomain == nullptr || theAnalysisModel == nullptr || theIntegrator == nullptr) {
        errorStream << "WARNING " << handlerName << "::handle() - "
                    << " setLinks() has not been called\n";
        return false;
    }
    return true;
}

int ConstraintHandler::addFreeDOF_Groups(int &numDofGrp) {
    int countDOF = 0;
    NodeIter &theNod = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNod()) != nullptr) {
        DOF_Group *dofPtr = new DOF_Group(numDofGrp++, nodPtr);
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            // Setting each mark through setID() also counts it, so the returned total covers every
            // DOF of every node.
            dofPtr->setID(j, DOF_FREE_UNNUMBERED);
            countDOF++;
        }
        nodPtr->setDofGroup(dofPtr);
        theAnalysisModel->addDOF_Group(dofPtr);
    }
    return countDOF;
}

// The number advances only on success, so a refused element's number goes to the next one and the
// tags stay consecutive.
void ConstraintHandler::addFE(FE_Element *fePtr, int &numFe) {
    if (theAnalysisModel->addFE_Element(fePtr))
        numFe++;
    else
        delete fePtr;
}

void ConstraintHandler::addElementFEs(int &numFe) {
    ElementIter &theEle = theDomain->getElements();
    Element *elePtr;
    while ((elePtr = theEle()) != nullptr)
        addFE(new FE_Element(numFe, elePtr), numFe);
}

// Tags unknown to the domain are skipped, but a node that is found must already have its DOF
// group.
int ConstraintHandler::markNodesLast(const ID *nodesLast, const char *handlerName) {
    int count3 = 0;
    if (nodesLast == nullptr)
        return count3;
    for (int i = 0; i < nodesLast->Size(); i++) {
        Node *node = theDomain->getNode((*nodesLast)(i));
        if (node == nullptr)
            continue;
        DOF_Group *dofPtr = node->getDofGroup();
        const ID &id = dofPtr->getID();
        for (int j = 0; j < id.Size(); j++) {
            // id refers to the group's live ID, so a node listed twice finds its DOFs already at
            // -3 the second time and draws the warning.
            if (id(j) == DOF_FREE_UNNUMBERED) {
                dofPtr->setID(j, DOF_NUMBER_LAST);
                count3++;
            } else {
                errorStream << "WARNING " << handlerName << "::handle() "
                            << " - boundary sp constraint in subdomain"
                            << " this should not be - results suspect \n";
            }
        }
    }
    return count3;
}

// Returns quietly without a domain, so clearing is possible before setLinks().
void ConstraintHandler::clearNodeDofGroups() {
    if (theDomain == nullptr)
        return;
    NodeIter &theNod = theDomain->getNodes();
    Node *nodPtr;
    while ((nodPtr = theNod()) != nullptr)
        nodPtr->setDofGroup(nullptr);
}
