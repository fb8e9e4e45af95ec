/*
 * Groups nodes and elements of a domain by tag and hands Rayleigh damping factors to them. Either
 * list can be given and the other is derived from it through the element connectivity. Only tags
 * are kept, so members are looked up in the domain whenever the factors are applied; setting a
 * list does not apply them, which makes setRayleighDampingFactors the call to make afterwards.
 * Through a channel, a small header goes with every commit, while the lists and factors are stored
 * under a list version and sent only when that version has not been sent yet.
 */
#include "domain/MeshRegion.h"

#include <unordered_set>
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/Vector.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"

// The two versions start out different, 0 and -1, so the first sendSelf includes the lists.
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
    // Cleared before the domain check, because the early return would otherwise leave pointers to
    // freed lists.
    theNodes = theElements = nullptr;
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) {
        errorStream << "MeshRegion::setNodes() - no domain yet set\n";
        return -1;
    }
    int numNodes = theNods.Size();
    // Size 0 with room for the expected entries; the lists grow as tags are written at the index
    // one past the end.
    theNodes = new ID(0, numNodes > 0 ? numNodes : 1);
    theElements = new ID(0, numNodes > 0 ? numNodes : 1);
    std::unordered_set<int> listed;  // membership in O(1): regions may hold the whole model
    for (int i = 0; i < numNodes; i++) {
        int nodeTag = theNods(i);
        // insert reports true only for a tag not seen before. Given 1, 2, 2, 9 with no node 9 in
        // the domain, the list becomes 1, 2.
        if (theDomain->getNode(nodeTag) != nullptr && listed.insert(nodeTag).second)
            (*theNodes)[theNodes->Size()] = nodeTag;
    }
    ElementIter &theEles = theDomain->getElements();
    Element *theEle;
    int numEle = 0;
    while ((theEle = theEles()) != nullptr) {
        const ID &eleNodes = theEle->getNodeTags();
        // One unlisted node is enough to leave the element out: with nodes 1 and 2 listed, an
        // element on 1-2 is taken and one on 2-3 is not.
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
        // An unknown element tag is skipped without an error and adds no nodes.
        if (theEle == nullptr) continue;
        if (listedElements.insert(eleTag).second) (*theElements)[theElements->Size()] = eleTag;
        const ID &eleNodes = theEle->getNodeTags();
        // Nodes shared by neighbours are added once, in the order first met: elements on 1-2 and
        // 2-3 give 1, 2, 3.
        for (int j = 0; j < eleNodes.Size(); j++)
            if (listedNodes.insert(eleNodes(j)).second) (*theNodes)[theNodes->Size()] = eleNodes(j);
    }
    return 0;
}

// The list still belongs to the region, and the next setNodes or setElements call frees it. Null
// means that no list was set.
const ID *MeshRegion::getNodes() {
    if (theNodes == nullptr) errorStream << "FATAL::MeshRegion::getNodes(void) - no nodes yet set\n";
    return theNodes;
}

const ID *MeshRegion::getElements() {
    if (theElements == nullptr) errorStream << "FATAL::MeshRegion::getElements(void) - no elements yet set\n";
    return theElements;
}

int MeshRegion::setRayleighDampingFactors(double am, double bk, double bk0, double bkc) {
    // Stored before the domain is looked up, so the factors are kept even when -1 is returned.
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
            // Members that have since left the domain are skipped, and elements receive all four
            // factors.
            if (theEle != nullptr) theEle->setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
        }
    if (theNodes != nullptr)
        for (int i = 0; i < theNodes->Size(); i++) {
            Node *theNode = theDomain->getNode((*theNodes)(i));
            // A node takes only the mass factor, as the other three multiply stiffness, which
            // belongs to elements.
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

// Record: an ID of 6 (the list version, the tag, the element and node counts and the database
// tags of the lists) under the region's own database tag; the node list, the element list and the
// four damping factors follow under the lists' database tags the first time the region is sent.
int MeshRegion::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(6);
    static Vector factors(4);
    // Both tags are drawn together, so testing one of them is enough.
    if (dbNod == 0) {
        dbNod = theChannel.getDbTag();
        dbEle = theChannel.getDbTag();
    }
    const int numEle = theElements != nullptr ? theElements->Size() : 0;
    const int numNod = theNodes != nullptr ? theNodes->Size() : 0;
    // The version goes first in the header because recvSelf uses it to decide whether lists
    // follow.
    idData(0) = currentGeoTag;
    idData(1) = getTag();
    idData(2) = numEle;
    idData(3) = numNod;
    idData(4) = dbNod;
    idData(5) = dbEle;
    if (theChannel.sendID(getDbTag(), commitTag, idData) < 0) {
        errorStream << "MeshRegion::sendSelf - channel failed to send the initial ID\n";
        return -1;
    }
    if (currentGeoTag != lastGeoSendTag) {
        // Stored under the list version, not the commit tag. If version 0 goes out at commit 5,
        // commit 8 sends just the header, and a reader of commit 8 still finds the lists under 0.
        if (numNod > 0 && theChannel.sendID(dbNod, currentGeoTag, *theNodes) < 0) {
            errorStream << "MeshRegion::sendSelf - channel failed to send the nodes\n";
            return -1;
        }
        if (numEle > 0 && theChannel.sendID(dbEle, currentGeoTag, *theElements) < 0) {
            errorStream << "MeshRegion::sendSelf - channel failed to send the elements\n";
            return -1;
        }
        factors(0) = alphaM;
        factors(1) = betaK;
        factors(2) = betaK0;
        factors(3) = betaKc;
        // The factors have no database tag of their own and share the one of the element list.
        if (theChannel.sendVector(dbEle, currentGeoTag, factors) < 0) {
            errorStream << "MeshRegion::sendSelf - region " << getTag()
                        << " failed to send its Rayleigh damping factors\n";
            return -1;
        }
        // Set only after everything has gone out, so a send that failed halfway is repeated in
        // full.
        lastGeoSendTag = currentGeoTag;
    }
    return 0;
}

// The lists come with a new list version, and with the first record a region receives (a region
// that holds no lists yet takes them whatever version they carry). The lists are received into new
// IDs and replace the old ones only when both came.
int MeshRegion::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID idData(6);
    static Vector factors(4);
    if (theChannel.recvID(getDbTag(), commitTag, idData) < 0) {
        errorStream << "MeshRegion::recvSelf - channel failed to recv the initial ID\n";
        return -1;
    }
    const int numEle = idData(2), numNod = idData(3);
    // Checked before the counts are used as sizes for new IDs.
    if (numEle < 0 || numNod < 0) {
        errorStream << "MeshRegion::recvSelf - the record of region " << idData(1)
                    << " gives a negative list size\n";
        return -1;
    }
    // A new region already has version 0, the same as a sender's first version, so comparing
    // versions alone would skip the lists.
    const bool first = theNodes == nullptr && theElements == nullptr && (numEle > 0 || numNod > 0);
    if (idData(0) != currentGeoTag || first) {
        const int geoTag = idData(0);
        ID *nodes = numNod > 0 ? new ID(numNod) : nullptr;
        ID *elements = numEle > 0 ? new ID(numEle) : nullptr;
        const char *missing = nullptr;
        // The order is that of sendSelf: nodes, elements, factors. The chain stops at the first
        // failure, and missing names the part for the message.
        if (nodes != nullptr && theChannel.recvID(idData(4), geoTag, *nodes) < 0)
            missing = "nodes";
        else if (elements != nullptr && theChannel.recvID(idData(5), geoTag, *elements) < 0)
            missing = "elements";
        else if (theChannel.recvVector(idData(5), geoTag, factors) < 0)
            missing = "Rayleigh damping factors";
        if (missing != nullptr) {
            delete nodes;
            delete elements;
            errorStream << "MeshRegion::recvSelf - region " << idData(1) << " failed to receive its " << missing
                        << "\n";
            return -1;
        }
        // Checked while the old lists are still in place, so a refused record leaves the region as
        // it was.
        if (!RecordChecks::storedDoubles(factors, "MeshRegion", idData(1),
                                         {{0, nullptr, "alphaM"}, {1, nullptr, "betaK"}, {2, nullptr, "betaK0"},
                                          {3, nullptr, "betaKc"}})) {
            delete nodes;
            delete elements;
            return -1;
        }
        // Nothing can fail from here on, so the lists, version, tags and factors change together.
        delete theNodes;
        delete theElements;
        theNodes = nodes;
        theElements = elements;
        currentGeoTag = geoTag;
        setTag(idData(1));
        // The sender's database tags are taken over, so a later sendSelf from this copy uses them
        // and draws no new ones.
        dbNod = idData(4);
        dbEle = idData(5);
        alphaM = factors(0);
        betaK = factors(1);
        betaK0 = factors(2);
        betaKc = factors(3);
    }
    // Also runs when only a header came, so the elements and nodes now in the domain get the
    // factors. Without a domain the factors are just kept.
    setRayleighDampingFactors(alphaM, betaK, betaK0, betaKc);
    return 0;
}
