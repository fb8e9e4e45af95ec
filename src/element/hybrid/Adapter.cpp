/*
 * Couples chosen DOFs of any number of nodes to an outside controller through a given stiffness
 * kb. The DOF lists, taken node by node, define the basic DOFs, and basicDofMap places them in the
 * element's vectors. setDomain builds that map, update gathers the basic displacements db and
 * opens the connection if there is none, and getResistingForce exchanges targets and measured
 * values when the domain time advances. The global results share theMatrix and theForce, so a
 * returned reference holds until the next call that fills it.
 */
#include "element/hybrid/Adapter.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/hybrid/HybridDofMap.h"
#include "element/hybrid/HybridServerChannel.h"
#include "recorder/ElementResponse.h"

// Copies the mass matrix when one is given, so a null mb means no mass throughout. Lists {0, 1}
// and {2} give three basic DOFs; kb and the mass must then be 3 by 3, which is not checked here.
Adapter::Adapter(int tag, const ID &nodes, const std::vector<ID> &lists, const Matrix &theKb, int port,
                 const Matrix *theMb)
    : Element(tag, 9909), nodeTags(nodes), dofLists(lists), numNodes(nodes.Size()), numDOF(0), numBasicDOF(0),
      kb(theKb), ipPort(port), lastExchangeTime(0.0), domainProblem(false),
      theNodes(static_cast<size_t>(nodes.Size()), nullptr) {
    for (const ID &l : dofLists) numBasicDOF += l.Size();
    if (theMb != nullptr)
        mb.reset(new Matrix(*theMb));
    basicDofMap = ID(numBasicDOF);
    db = Vector(numBasicDOF);
    q = Vector(numBasicDOF);
    ctrlDisp = Vector(numBasicDOF);
    daqDisp = Vector(numBasicDOF);
}

Adapter::~Adapter() = default;

bool Adapter::isRunning() const { return theChannel && theChannel->isRunning(); }

// mapHybridNodeDofs finds the nodes and fills basicDofMap and numDOF, so the arrays can be sized
// only after it succeeds. The domain is recorded last, as the other methods take a non-null
// getDomain() to mean that the mapping is ready.
void Adapter::setDomain(Domain *theDomain) {
    domainProblem = false;
    if (theDomain == nullptr) {
        for (Node *&n : theNodes) n = nullptr;
        return;
    }
    if (!mapHybridNodeDofs("Adapter", getTag(), *theDomain, nodeTags, dofLists, theNodes, basicDofMap, numDOF)) {
        domainProblem = true;
        return;
    }
    theMatrix = Matrix(numDOF, numDOF);
    theForce = Vector(numDOF);
    theLoad = Vector(numDOF);
    work = Vector(numDOF);
    DomainComponent::setDomain(theDomain);
}

// The channel is sized for numBasicDOF values, which is why recvSelf refuses a record with other
// DOF counts.
int Adapter::setupConnection() {
    theChannel.reset(new HybridServerChannel("Adapter", getTag(), ipPort, numBasicDOF));
    return theChannel->setup();
}

int Adapter::update() {
    if (getDomain() == nullptr)
        return -1;
    // A channel that failed to set up stays in place, so later calls do not try again and return
    // -1 below.
    if (!theChannel && setupConnection() != 0)
        errorStream << "Adapter::update() - " << "failed to setup connection\n";
    if (!isRunning())
        return -1;
    // k runs on across the nodes, giving db the order of the rows of kb, the targets and
    // basicDofMap. With lists {0, 1} and {2}, db holds the first two displacements of node 1, then
    // the third of node 2.
    int k = 0;
    for (int i = 0; i < numNodes; i++) {
        const Vector &u = theNodes[static_cast<size_t>(i)]->getTrialDisp();
        const ID &list = dofLists[static_cast<size_t>(i)];
        for (int j = 0; j < list.Size(); j++) db(k++) = u(list(j));
    }
    return 0;
}

// Keeps no committed state; a stopped controller makes the commit fail.
int Adapter::commitState() { return isRunning() ? 0 : -1; }

int Adapter::revertToLastCommit() {
    errorStream << "Adapter::revertToLastCommit() - " << "Element: " << getTag() << "\n"
                << "Can't revert to last commit. This element " << "is connected to an external process." << "\n";
    return -1;
}

int Adapter::revertToStart() {
    errorStream << "Adapter::revertToStart() - " << "Element: " << getTag() << "\n"
                << "Can't revert to start. This element " << "is connected to an external process." << "\n";
    return -1;
}

// q = kb (db - d_target); the controller reads db and -q at its next action 10.
const Vector &Adapter::getResistingForce() {
    theForce.Zero();
    if (getDomain() == nullptr || !isRunning())
        return theForce;
    double t = getDomain()->getCurrentTime();
    // The controller is asked once per advance of domain time, so iterations within a step see one
    // target. A failed exchange returns zero force and leaves the time unrecorded, so a later call
    // may repeat it.
    if (t > lastExchangeTime) {
        if (theChannel->exchange() != 0)
            return theForce;
        lastExchangeTime = t;
    }
    for (int k = 0; k < numBasicDOF; k++) ctrlDisp(k) = theChannel->target(k);
    work.Zero();
    // With kb = [4 1; 1 3] and differences (0.1, 0.2), q is (0.6, 0.7).
    for (int r = 0; r < numBasicDOF; r++) {
        double sum = 0.0;
        for (int c = 0; c < numBasicDOF; c++) sum += kb(r, c) * (db(c) - ctrlDisp(c));
        q(r) = sum;
    }
    for (int k = 0; k < numBasicDOF; k++) {
        daqDisp(k) = db(k);
        theChannel->setMeasured(k, db(k), -q(k));
        // Added rather than assigned, so basic DOFs that map to the same element DOF sum up, as
        // they do in the stiffness and mass.
        theForce(basicDofMap(k)) += q(k);
    }
    // theLoad holds applied load, hence the minus sign. This comes after the assembly and does not
    // enter the q sent to the controller.
    theForce.addVector(1.0, theLoad, -1.0);
    return theForce;
}

// Spreads the constant kb over the element DOFs; DOFs not in a list keep zero rows and columns.
// Neither the target nor the displacement enters, so the initial stiffness is the same matrix.
const Matrix &Adapter::getTangentStiff() {
    theMatrix.Zero();
    for (int r = 0; r < numBasicDOF; r++)
        for (int c = 0; c < numBasicDOF; c++) theMatrix(basicDofMap(r), basicDofMap(c)) += kb(r, c);
    return theMatrix;
}

const Matrix &Adapter::getInitialStiff() { return getTangentStiff(); }

// Same spreading as for kb, into the same theMatrix, so a stiffness reference obtained before is
// overwritten. Zero without a mass matrix.
const Matrix &Adapter::getMass() {
    theMatrix.Zero();
    if (mb)
        for (int r = 0; r < numBasicDOF; r++)
            for (int c = 0; c < numBasicDOF; c++) theMatrix(basicDofMap(r), basicDofMap(c)) += (*mb)(r, c);
    return theMatrix;
}

void Adapter::clearLoads() { theLoad.Zero(); }

int Adapter::addLoad(ElementalLoad *, double) {
    errorStream << "Adapter::addLoad() - " << "load type unknown for element: " << getTag() << "\n";
    return -1;
}

int Adapter::addInertiaLoadToUnbalance(const Vector &accel) {
    // The domain test matters because the node pointers are null and numDOF is unset until the
    // element is bound.
    if (!mb || getDomain() == nullptr)
        return 0;
    // Stacks the nodes' shares one after the other, the layout that basicDofMap must index for the
    // product with the mass to be right.
    Vector shares(numDOF);
    int k = 0;
    for (Node *node : theNodes) {
        const Vector &share = node->getRV(accel);
        for (int j = 0; j < share.Size(); j++) shares(k++) = share(j);
    }
    // Subtracted here and again in getResistingForce, so mass times ground acceleration raises the
    // resisting force.
    theLoad.addMatrixVector(1.0, getMass(), shares, -1.0);
    return 0;
}

// Starts from the static force in theForce, then adds damping if a Rayleigh coefficient is set and
// inertia if there is a mass.
const Vector &Adapter::getResistingForceIncInertia() {
    getResistingForce();
    if (getDomain() == nullptr)
        return theForce;
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theForce.addVector(1.0, getDampingForces(), 1.0);
    if (mb) {
        // work is cleared by getResistingForce, so the accelerations must be gathered after that
        // call.
        gatherNodeAccelerations(work);
        theForce.addMatrixVector(1.0, getMass(), work, 1.0);
    }
    return theForce;
}

Response *Adapter::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("ElementOutput");
    output.attr("eleType", "Adapter");
    output.attr("eleTag", getTag());
    for (int i = 0; i < numNodes; i++) {
        char name[32];
        snprintf(name, sizeof name, "node%d", i + 1);
        output.attr(name, nodeTags(i));
    }
    auto is = [&](std::initializer_list<const char *> words) {
        if (argc < 1) return false;
        for (const char *w : words)
            if (strcmp(argv[0], w) == 0) return true;
        return false;
    };
    // An id of 0 means no word matched; nullptr is then returned, after the output tag is closed.
    // Otherwise count sets both the number of headings and the length of the response vector.
    int id = 0, count = 0;
    const char *format = nullptr;
    if (is({"force", "forces", "globalForce", "globalForces"})) {
        id = 2, count = numDOF, format = "P%d";
    } else if (is({"localForce", "localForces"})) {
        id = 3, count = numDOF, format = "p%d";
    } else if (is({"basicForce", "basicForces", "daqForce", "daqForces"})) {
        id = 4, count = numBasicDOF, format = "q%d";
    } else if (is({"defo", "deformation", "deformations", "basicDefo", "basicDeformation", "basicDeformations",
                   "ctrlDisp", "ctrlDisplacement", "ctrlDisplacements"})) {
        id = 5, count = numBasicDOF, format = "db%d";
    } else if (is({"daqDisp", "daqDisplacement", "daqDisplacements"})) {
        id = 6, count = numBasicDOF, format = "dbm%d";
    }
    Response *theResponse = nullptr;
    if (id != 0) {
        for (int i = 1; i <= count; i++) {
            char text[32];
            snprintf(text, sizeof text, format, i);
            output.tag("ResponseType", text);
        }
        theResponse = new ElementResponse(this, id, Vector(count));
    }
    output.endTag();
    return theResponse;
}

int Adapter::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setMatrix(getTangentStiff());
    case 2:
    // The element has no local axes, so local and global forces are the same vector and differ
    // only in their column headings. Asking for either may trigger an exchange.
    case 3: return info.setVector(getResistingForce());
    case 4: return info.setVector(q);
    case 5: return info.setVector(ctrlDisp);
    case 6: return info.setVector(daqDisp);
    default: return -1;
    }
}

void Adapter::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "\n";
    s << "  type: Adapter";
    for (int i = 0; i < numNodes; i++) s << ", Node" << i + 1 << ": " << nodeTags(i);
    s << "\n";
    s << "  kb: " << kb << "\n";
    s << "  ipPort: " << ipPort << "\n";
    if (mb)
        s << "  mb: " << *mb << "\n";
}

// Record: an ID of 5 + numNodes (tag, numNodes, ipPort, 1 when a mass matrix is given, the database
// tag of the DOF lists and the mass matrix, then each DOF list's length), the node tags, kb; under
// the second database tag the DOF lists one after the other and the mass matrix.
int Adapter::sendSelf(int commitTag, Channel &channel) {
    static std::vector<int> headStore, listStore;
    const int dbTag = getDbTag();
    // The tag is drawn from the channel once and kept, so repeated sends of this element store the
    // lists and the mass under the same tag.
    if (listDbTag == 0)
        listDbTag = channel.getDbTag();
    headStore.resize(5 + numNodes);
    headStore[0] = getTag();
    headStore[1] = numNodes;
    headStore[2] = ipPort;
    headStore[3] = mb ? 1 : 0;
    headStore[4] = listDbTag;
    listStore.clear();
    for (int i = 0; i < numNodes; i++) {
        const ID &list = dofLists[static_cast<size_t>(i)];
        headStore[5 + i] = list.Size();
        for (int j = 0; j < list.Size(); j++)
            listStore.push_back(list(j));
    }
    // With lists {0, 1} and {2} and no mass, head is (tag, 2, ipPort, 0, listDbTag, 2, 1) and
    // lists is (0, 1, 2).
    ID head(headStore.data(), 5 + numNodes);
    ID lists(listStore.data(), static_cast<int>(listStore.size()));
    // recvSelf reads in this same order and with the same conditions; a change to one needs the
    // same change to the other. An empty list record is not sent.
    if (channel.sendID(dbTag, commitTag, head) < 0 || channel.sendID(dbTag, commitTag, nodeTags) < 0 ||
        (numBasicDOF > 0 && channel.sendID(listDbTag, commitTag, lists) < 0) ||
        channel.sendMatrix(dbTag, commitTag, kb) < 0 || (mb && channel.sendMatrix(listDbTag, commitTag, *mb) < 0)) {
        errorStream << "Adapter::sendSelf() - element " << getTag() << " failed to send its record\n";
        return -1;
    }
    return 0;
}

// The record is received into the element as it stands, whose connection serves the sizes it was
// built with: a record of other node or DOF counts, or without the mass matrix the element has (or
// with one it has not), is refused and leaves the element as it was. The basic displacements and
// forces start at zero; an element in its Domain maps its DOFs again.
int Adapter::recvSelf(int commitTag, Channel &channel, FEM_ObjectBroker &) {
    static std::vector<int> headStore, listStore;
    const int dbTag = getDbTag();
    // The length comes from this element, not from the sender, as the node count is not known
    // before the record is read.
    headStore.resize(5 + numNodes);
    ID head(headStore.data(), 5 + numNodes);
    if (channel.recvID(dbTag, commitTag, head) < 0) {
        errorStream << "Adapter::recvSelf() - element " << getTag() << " failed to receive its record\n";
        return -1;
    }
    // Compared before anything else is received, because the buffers below are sized from this
    // element's own counts.
    bool same = head(1) == numNodes && head(3) == (mb ? 1 : 0) && head(4) >= 0;
    for (int i = 0; i < numNodes && same; i++)
        same = head(5 + i) == dofLists[static_cast<size_t>(i)].Size();
    if (!same) {
        errorStream << "Adapter::recvSelf() - element " << getTag()
                    << ": the record's nodes, DOF lists or mass are not those of the element it is received into\n";
        return -1;
    }
    ID nodes(numNodes);
    listStore.resize(numBasicDOF);
    // lists works directly on listStore, which is read back below, so listStore must not be
    // resized while lists is in use.
    ID lists(listStore.data(), numBasicDOF);
    Matrix k(numBasicDOF, numBasicDOF), m(numBasicDOF, numBasicDOF);
    // Uses the sender's second tag from head(4), since this element's own listDbTag may still
    // differ.
    if (channel.recvID(dbTag, commitTag, nodes) < 0 ||
        (numBasicDOF > 0 && channel.recvID(head(4), commitTag, lists) < 0) ||
        channel.recvMatrix(dbTag, commitTag, k) < 0 || (mb && channel.recvMatrix(head(4), commitTag, m) < 0)) {
        errorStream << "Adapter::recvSelf() - element " << getTag() << " failed to receive its record\n";
        return -1;
    }
    // The last check before members change; up to here the data sits in local or static buffers.
    if (!RecordChecks::finiteEntries(k, "Adapter", head(0), "kb") ||
        (mb && !RecordChecks::finiteEntries(m, "Adapter", head(0), "mb")))
        return -1;
    setTag(head(0));
    ipPort = head(2);
    listDbTag = head(4);
    nodeTags = nodes;
    // The lists keep their lengths, which matched above, and take their new entries from the
    // joined record in node order.
    int at = 0;
    for (ID &list : dofLists)
        for (int j = 0; j < list.Size(); j++)
            list(j) = listStore[static_cast<size_t>(at++)];
    kb = k;
    if (mb)
        *mb = m;
    db.Zero();
    q.Zero();
    // The received node tags and lists may differ from the old ones, so the node pointers and
    // basicDofMap have to be rebuilt.
    if (getDomain() != nullptr)
        setDomain(getDomain());
    return 0;
}

// Lines between consecutive nodes at X + fact u_committed (mode >= 0) or X + fact phi_(m-1)
// (mode -m, per node; X where a node lacks that mode); the sum of the lines' results.
int Adapter::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    // A single node has no line to draw, which counts as success.
    if (numNodes < 2 || static_cast<int>(theNodes.size()) < numNodes) return 0;
    return LineElementDrawing::drawChain(theRenderer, theNodes.data(), numNodes, displayMode, fact, 3);
}
