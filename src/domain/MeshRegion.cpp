#include "domain/MeshRegion.h"

#include <unordered_set>
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"

MeshRegion::MeshRegion(int tag)
    : DomainComponent(tag, 1), alphaM(0.0), betaK(0.0), betaK0(0.0), betaKc(0.0), theNodes(nullptr),
      theElements(nullptr), currentGeoTag(0), lastGeoSendTag(-1), dbNod(0), dbEle(0) {}

MeshRegion::~MeshRegion() {
    delete theNodes;
    delete theElements;
}

// Nodes given: keep the existing ones (each once), then every element whose nodes are all listed.
int MeshRegion::setNodes(const ID &theNods) {
    delete theNodes;
    delete theElements;
    theNodes = theElements = nullptr;
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) {
        errorStream << "MeshRegion::setNodes() - no domain yet set\n";
        return -1;
    }
    int numNodes = theNods.Size();
    theNodes = new ID(0, numNodes > 0 ? numNodes : 1);
    theElements = new ID(0, numNodes > 0 ? numNodes : 1);
    std::unordered_set<int> listed;  // membership in O(1): regions may hold the whole model
    for (int i = 0; i < numNodes; i++) {
        int nodeTag = theNods(i);
        if (theDomain->getNode(nodeTag) != nullptr && listed.insert(nodeTag).second)
            (*theNodes)[theNodes->Size()] = nodeTag;
    }
    ElementIter &theEles = theDomain->getElements();
    Element *theEle;
    int numEle = 0;
    while ((theEle = theEles()) != nullptr) {
        const ID &eleNodes = theEle->getNodeTags();
        bool all = true;
        for (int i = 0; i < eleNodes.Size() && all; i++)
            if (listed.count(eleNodes(i)) == 0) all = false;
        if (all) (*theElements)[numEle++] = theEle->getTag();
    }
    return 0;
}

// Elements given: keep the existing ones (each once) and append their nodes.
int MeshRegion::setElements(const ID &theEles) {
    delete theNodes;
    delete theElements;
    int numEle = theEles.Size();
    theElements = new ID(0, numEle > 0 ? numEle : 1);
    theNodes = new ID(0, numEle > 0 ? numEle : 1);
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) {
        errorStream << "MeshRegion::setElements() - no domain yet set\n";
        return -1;
    }
    std::unordered_set<int> listedElements, listedNodes;
    for (int i = 0; i < numEle; i++) {
        int eleTag = theEles(i);
        Element *theEle = theDomain->getElement(eleTag);
        if (theEle == nullptr) continue;
        if (listedElements.insert(eleTag).second) (*theElements)[theElements->Size()] = eleTag;
        const ID &eleNodes = theEle->getNodeTags();
        for (int j = 0; j < eleNodes.Size(); j++)
            if (listedNodes.insert(eleNodes(j)).second) (*theNodes)[theNodes->Size()] = eleNodes(j);
    }
    return 0;
}

const ID *MeshRegion::getNodes() {
    if (theNodes == nullptr) errorStream << "FATAL::MeshRegion::getNodes(void) - no nodes yet set\n";
    return theNodes;
}

const ID *MeshRegion::getElements() {
    if (theElements == nullptr) errorStream << "FATAL::MeshRegion::getElements(void) - no elements yet set\n";
    return theElements;
}

int MeshRegion::setRayleighDampingFactors(double am, double bk, double bk0, double bkc) {
    alphaM = am;
    betaK = bk;
    betaK0 = bk0;
    betaKc = bkc;
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) {
        errorStream << "MeshRegion::setRayleighDampingFactors() - no domain yet set\n";
        return -1;
    }
    if (theElements != nullptr)
        for (int i = 0; i < theElements->Size(); i++) {
            Element *theEle = theDomain->getElement((*theElements)(i));
            if (theEle != nullptr) theEle->setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
        }
    if (theNodes != nullptr)
        for (int i = 0; i < theNodes->Size(); i++) {
            Node *theNode = theDomain->getNode((*theNodes)(i));
            if (theNode != nullptr) theNode->setRayleighDampingFactor(alphaM);
        }
    return 0;
}

void MeshRegion::Print(TVL_Stream &s, int) {
    s << "Region: " << getTag() << "\n";
    if (theElements != nullptr) {
        s << "Elements: ";
        for (int i = 0; i < theElements->Size(); i++) s << (*theElements)(i) << " ";
        s << "\n";
    }
    if (theNodes != nullptr) {
        s << "Nodes: ";
        for (int i = 0; i < theNodes->Size(); i++) s << (*theNodes)(i) << " ";
        s << "\n";
    }
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0)
        s << "rayleigh damping factors:: alphaM: " << alphaM << " betaK: " << betaK << " betaK0: " << betaK0
          << "\n";
}

int MeshRegion::sendSelf(int, Channel &) { return -1; }

int MeshRegion::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
