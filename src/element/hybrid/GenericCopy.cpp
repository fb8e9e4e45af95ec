#include "element/hybrid/GenericCopy.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "recorder/ElementResponse.h"

GenericCopy::GenericCopy(int tag, const ID &nodes, int source)
    : Element(tag, 2104), nodeTags(nodes), numNodes(nodes.Size()), numDOF(0), srcTag(source), nodesDbTag(0), theSource(nullptr),
      initStiffFetched(false), massFetched(false), theNodes(static_cast<size_t>(nodes.Size()), nullptr) {}

void GenericCopy::setDomain(Domain *theDomain) {
    theSource = nullptr;
    joinedModel = theDomain;  // until the copy binds, the model it failed to bind in
    if (theDomain == nullptr) {
        for (Node *&n : theNodes) n = nullptr;
        return;
    }
    Element *source = theDomain->getElement(srcTag);
    if (source == nullptr || source == this) {
        errorStream << "GenericCopy::setDomain() " << "- failed to get a pointer to the source " << "element with tag "
                    << srcTag << "\n";
        return;
    }
    if (source->getNodeCount() != numNodes) {
        errorStream << "GenericCopy::setDomain() " << "- number of external nodes of copy do not "
                    << "agree with source\n";
        return;
    }
    int dofs = 0;
    for (int i = 0; i < numNodes; i++) {
        Node *node = theDomain->getNode(nodeTags(i));
        theNodes[static_cast<size_t>(i)] = node;
        if (node == nullptr) {
            errorStream << "GenericCopy::setDomain() - Nd" << i << ": " << nodeTags(i) << " does not exist in the "
                        << "model for GenericCopy ele: " << getTag() << "\n";
            return;
        }
        dofs += node->getDofCount();
    }
    if (dofs != source->getDofCount()) {
        errorStream << "GenericCopy::setDomain() " << "- number of DOFs of copy do not " << "agree with source\n";
        return;
    }
    numDOF = dofs;
    theSource = source;
    theTangent = Matrix(numDOF, numDOF);
    theInitStiff = Matrix(numDOF, numDOF);
    theMass = Matrix(numDOF, numDOF);
    theForce = Vector(numDOF);
    theLoad = Vector(numDOF);
    work = Vector(numDOF);
    DomainComponent::setDomain(theDomain);
}

const Matrix &GenericCopy::getTangentStiff() {
    if (theSource != nullptr)
        theTangent = theSource->getTangentStiff();
    return theTangent;
}

const Matrix &GenericCopy::getInitialStiff() {
    if (theSource != nullptr && !initStiffFetched) {
        theInitStiff = theSource->getInitialStiff();
        initStiffFetched = true;
    }
    return theInitStiff;
}

const Matrix &GenericCopy::getMass() {
    if (theSource != nullptr && !massFetched) {
        theMass = theSource->getMass();
        massFetched = true;
    }
    return theMass;
}

void GenericCopy::clearLoads() { theLoad.Zero(); }

int GenericCopy::addLoad(ElementalLoad *, double) {
    errorStream << "GenericCopy::addLoad() - " << "load type unknown for element: " << getTag() << "\n";
    return -1;
}

int GenericCopy::addInertiaLoadToUnbalance(const Vector &accel) {
    if (theSource == nullptr)
        return 0;
    int k = 0;
    for (Node *node : theNodes) {
        const Vector &share = node->getRV(accel);
        for (int j = 0; j < share.Size(); j++) work(k++) = share(j);
    }
    theLoad.addMatrixVector(1.0, getMass(), work, -1.0);
    return 0;
}

const Vector &GenericCopy::getResistingForce() {
    if (theSource != nullptr)
        theForce = theSource->getResistingForce();
    theForce.addVector(1.0, theLoad, -1.0);
    return theForce;
}

const Vector &GenericCopy::getResistingForceIncInertia() {
    getResistingForce();
    if (theSource == nullptr)
        return theForce;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theForce.addVector(1.0, getDampingForces(), 1.0);
    gatherNodeAccelerations(work);
    theForce.addMatrixVector(1.0, getMass(), work, 1.0);
    return theForce;
}

Response *GenericCopy::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("ElementOutput");
    output.attr("eleType", "GenericCopy");
    output.attr("eleTag", getTag());
    for (int i = 0; i < numNodes; i++) {
        char name[32];
        snprintf(name, sizeof name, "node%d", i + 1);
        output.attr(name, nodeTags(i));
    }
    Response *theResponse = nullptr;
    int id = 0;
    const char *format = nullptr;
    if (argc >= 1) {
        const char *w = argv[0];
        if (!strcmp(w, "force") || !strcmp(w, "forces") || !strcmp(w, "globalForce") || !strcmp(w, "globalForces")) {
            id = 1;
            format = "P%d";
        } else if (!strcmp(w, "localForce") || !strcmp(w, "localForces")) {
            id = 2;
            format = "p%d";
        }
    }
    if (id != 0) {
        for (int i = 1; i <= numDOF; i++) {
            char text[32];
            snprintf(text, sizeof text, format, i);
            output.tag("ResponseType", text);
        }
        theResponse = new ElementResponse(this, id, Vector(numDOF));
    }
    output.endTag();
    return theResponse;
}

int GenericCopy::getResponse(int responseID, Information &info) {
    if (responseID == 1 || responseID == 2)
        return info.setVector(getResistingForce());
    return -1;
}

void GenericCopy::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "\n";
    s << "  type: GenericCopy";
    for (int i = 0; i < numNodes; i++) s << ", Node" << i + 1 << ": " << nodeTags(i);
    s << "\n";
    s << "  source element: " << srcTag << "\n";
    if (theSource != nullptr)
        s << "  resisting force: " << getResistingForce() << "\n";
}

// The copy has no state: its record is [tag, numNodes, srcTag, database tag of the node list],
// then the node tags (a list of three would share the first record's key). A model is received
// element after element by tag, and the copy finds its source when it joins the model: a source
// of a higher tag would not be there yet, and such a copy is refused.
int GenericCopy::sendSelf(int commitTag, Channel &theChannel) {
    // a copy in a model that repeats no element of it would find no source when it is restored
    if (theChannel.isDatastore() && joinedModel != nullptr &&
        (theSource == nullptr || joinedModel->getElement(srcTag) != theSource)) {
        const std::string reason = "its source, element " + std::to_string(srcTag) + ", is not in its model";
        return theChannel.refuseRecord("element", getTag(), classTypeName(), reason.c_str());
    }
    if (theChannel.isDatastore() && srcTag > getTag()) {
        const std::string reason = "its source, element " + std::to_string(srcTag) +
                                   ", has a higher tag and is restored after it: give the copy a tag above its source's";
        return theChannel.refuseRecord("element", getTag(), classTypeName(), reason.c_str());
    }
    if (nodesDbTag == 0)
        nodesDbTag = theChannel.getDbTag();
    ID head(4);
    head(0) = getTag();
    head(1) = numNodes;
    head(2) = srcTag;
    head(3) = nodesDbTag;
    if (theChannel.sendID(getDbTag(), commitTag, head) < 0 || theChannel.sendID(nodesDbTag, commitTag, nodeTags) < 0) {
        errorStream << "GenericCopy::sendSelf() - element " << getTag() << " failed to send its record\n";
        return -1;
    }
    return 0;
}

// Received into a copy that joins its model afterwards (its node pointers and source are found
// then), or into the copy as it stands (a rollback), which keeps them when its nodes and source
// are the same.
int GenericCopy::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    ID head(4);
    if (theChannel.recvID(getDbTag(), commitTag, head) < 0 || !RecordChecks::count(head(1), 1 << 20) || head(3) < 0) {
        errorStream << "GenericCopy::recvSelf() - failed to receive its record\n";
        return -1;
    }
    ID nodes(head(1));
    if (theChannel.recvID(head(3), commitTag, nodes) < 0) {
        errorStream << "GenericCopy::recvSelf() - failed to receive its node tags\n";
        return -1;
    }
    bool same = head(1) == numNodes && head(2) == srcTag;
    for (int i = 0; same && i < numNodes; i++)
        same = nodes(i) == nodeTags(i);
    setTag(head(0));
    numNodes = head(1);
    srcTag = head(2);
    nodesDbTag = head(3);
    nodeTags = nodes;
    if (!same) {
        theNodes.assign(static_cast<size_t>(numNodes), nullptr);
        theSource = nullptr;
    }
    return 0;
}

// Lines between consecutive nodes at X + fact u_committed (mode >= 0) or X + fact phi_(m-1)
// (mode -m, per node; X where a node lacks that mode); the sum of the lines' results.
int GenericCopy::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    if (numNodes < 2 || static_cast<int>(theNodes.size()) < numNodes) return 0;
    return LineElementDrawing::drawChain(theRenderer, theNodes.data(), numNodes, displayMode, fact, 3);
}
