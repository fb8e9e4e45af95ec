/*
 * Takes the trial response of its nodes to a remote server and spreads the forces and matrices
 * that come back over the element's own DOFs. setDomain has to bind the nodes and size the
 * matrices before update runs, and the first update opens the connection. update writes response
 * and time into sendData, where they stay while later requests change just position 0, so a
 * request for forces or a matrix refers to the last updated trial state. Transfers after the size
 * announcement go through exchange, apart from the destructor's closing message, and its failed
 * flag stops further ones.
 */
#include "element/hybrid/GenericClient.h"

#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "channel/socket/TCP_Socket.h"
#include "channel/socket/UDP_Socket.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "element/LineElementDrawing.h"
#include "element/hybrid/HybridDofMap.h"
#include "recorder/ElementResponse.h"

// No connection is made here, and the sizes that depend on the nodes wait for setDomain. A null
// address falls back to the local host.
GenericClient::GenericClient(int tag, const ID &nodes, const std::vector<ID> &lists, int port, const char *address,
                             int theSsl, int theUdp, int size)
    : Element(tag, 2103), nodeTags(nodes), dofLists(lists), numNodes(nodes.Size()), numDOF(0), numBasicDOF(0),
      ipPort(port), ipAddress(address != nullptr ? address : "127.0.0.1"), ssl(theSsl), udp(theUdp),
      dataSize(size), theChannel(nullptr), failed(false), domainProblem(false), initStiffFetched(false),
      massFetched(false), theNodes(static_cast<size_t>(nodes.Size()), nullptr) {
    // The basic DOFs are counted over all nodes: lists of 3 and 2 entries give 5, with the second
    // node's entries at positions 3 and 4. update walks the lists in this same order.
    for (const ID &list : dofLists)
        numBasicDOF += list.Size();
    basicDofMap = ID(numBasicDOF);
    ctrlDisp = Vector(numBasicDOF);
    ctrlVel = Vector(numBasicDOF);
    ctrlAccel = Vector(numBasicDOF);
    daqForce = Vector(numBasicDOF);
}

GenericClient::~GenericClient() {
    // The end message goes out only over a working connection. After a failure the channel still
    // exists and is deleted without it.
    if (isConnected()) {
        sendData(0) = 99;
        theChannel->sendVector(0, 0, sendData);
    }
    delete theChannel;
}

void GenericClient::setDomain(Domain *theDomain) {
    domainProblem = false;
    if (theDomain == nullptr) {
        for (Node *&n : theNodes) n = nullptr;
        return;
    }
    // The mapping also yields numDOF, which sizes everything below. On failure the method leaves
    // before the base class is told of the domain.
    if (!mapHybridNodeDofs("GenericClient", getTag(), *theDomain, nodeTags, dofLists, theNodes, basicDofMap, numDOF)) {
        domainProblem = true;
        return;
    }
    theTangent = Matrix(numDOF, numDOF);
    theInitStiff = Matrix(numDOF, numDOF);
    theMass = Matrix(numDOF, numDOF);
    theForce = Vector(numDOF);
    theLoad = Vector(numDOF);
    work = Vector(numDOF);
    DomainComponent::setDomain(theDomain);
}

int GenericClient::setupConnection() {
    const int n = numBasicDOF;
    // The channel is kept even if the connection fails. Since update calls this method only while
    // theChannel is null, a failed setup is not tried a second time.
    if (udp)
        theChannel = new UDP_Socket(static_cast<unsigned>(ipPort), ipAddress.c_str(), false);
    else
        theChannel = new TCP_Socket(static_cast<unsigned>(ipPort), ipAddress.c_str(), false, 1);
    if (theChannel->setUpConnection() != 0) {
        errorStream << "GenericClient::setupConnection() " << "- failed to setup connection\n";
        failed = true;
        return -2;
    }
    // Position 0 for the action, three blocks of n and the time need 3n+2 places, and a matrix
    // reply needs n*n. For n = 3 the minimum is 11 (9 for the matrix), for n = 4 it is 16 (14 for
    // the response).
    if (dataSize < 3 * n + 2)
        dataSize = 3 * n + 2;
    if (dataSize < n * n)
        dataSize = n * n;
    ID sizes(11);
    sizes(0) = n;
    sizes(1) = n;
    sizes(2) = n;
    sizes(4) = 1;
    sizes(8) = n;
    // The final dataSize is announced, after both raises, and both buffers get the same length.
    // Sending a value from before the raises would leave the two sides with vectors of different
    // length.
    sizes(10) = dataSize;
    sendData = Vector(dataSize);
    recvData = Vector(dataSize);
    if (theChannel->sendID(0, 0, sizes) != 0) {
        failed = true;
        return -2;
    }
    return 0;
}

// Sends the action (and reads one reply vector); a failure marks the element failed.
int GenericClient::exchange(int action, bool reply) {
    // Without a working connection the call fails quietly. The message below appears just once,
    // for the transfer that broke the connection.
    if (!isConnected())
        return -1;
    sendData(0) = action;
    // The reply is read only if the send succeeded. The reply flag has to match what the server
    // does for that action: update and commitState pass false and wait for nothing.
    if (theChannel->sendVector(0, 0, sendData) != 0 || (reply && theChannel->recvVector(0, 0, recvData) != 0)) {
        errorStream << "GenericClient ele " << getTag() << " - the exchange of action " << action
                    << " with the server failed\n";
        failed = true;
        return -1;
    }
    return 0;
}

int GenericClient::update() {
    if (getDomain() == nullptr)
        return -1;
    if (theChannel == nullptr && setupConnection() != 0) {
        errorStream << "GenericClient::update() - " << "failed to setup connection\n";
        return -1;
    }
    if (!isConnected())
        return -1;
    const int n = numBasicDOF;
    // Starts at 1 because exchange fills position 0. Clearing the rest leaves zeros in the places
    // beyond the time when dataSize exceeds 3n+2.
    for (int i = 1; i < dataSize; i++)
        sendData(i) = 0.0;
    // With n = 2 the displacements take positions 1 and 2, the velocities 3 and 4, the
    // accelerations 5 and 6, and the time 7.
    sendData(1 + 3 * n) = getDomain()->getCurrentTime();
    int k = 0;
    for (int i = 0; i < numNodes; i++) {
        Node *node = theNodes[static_cast<size_t>(i)];
        const ID &list = dofLists[static_cast<size_t>(i)];
        const Vector &u = node->getTrialDisp(), &v = node->getTrialVel(), &a = node->getTrialAccel();
        // k runs on across the nodes while j restarts for each, so k is the basic DOF number and
        // list(j) the DOF within the node.
        for (int j = 0; j < list.Size(); j++, k++) {
            sendData(1 + k) = u(list(j));
            sendData(1 + n + k) = v(list(j));
            sendData(1 + 2 * n + k) = a(list(j));
        }
    }
    return exchange(3, false);
}

// The vector sent still holds the response of the last update, so that is the state the server is
// told to commit.
int GenericClient::commitState() { return exchange(5, false); }

int GenericClient::revertToLastCommit() {
    errorStream << "GenericClient::revertToLastCommit() - " << "Element: " << getTag() << "\n"
                << "Can't revert to last commit. This element " << "shadows an experimental element." << "\n";
    return -1;
}

int GenericClient::revertToStart() {
    errorStream << "GenericClient::revertToStart() - " << "Element: " << getTag() << "\n"
                << "Can't revert to start. This element " << "shadows an experimental element." << "\n";
    return -1;
}

// Contacts the server at each call while connected. If the exchange fails, the result is just
// minus theLoad, and the ctrl and daq vectors keep their earlier values.
const Vector &GenericClient::getResistingForce() {
    theForce.Zero();
    if (exchange(10, true) == 0) {
        const int n = numBasicDOF;
        for (int k = 0; k < n; k++) {
            // Saved from the send buffer, so the recorded targets belong to the same request as
            // the measured forces beside them.
            ctrlDisp(k) = sendData(1 + k);
            ctrlVel(k) = sendData(1 + n + k);
            ctrlAccel(k) = sendData(1 + 2 * n + k);
            daqForce(k) = recvData(k);
            // Adds instead of assigning, so basic DOFs that map to the same element DOF sum their
            // forces.
            theForce(basicDofMap(k)) += daqForce(k);
        }
    }
    theForce.addVector(1.0, theLoad, -1.0);
    return theForce;
}

// The matrix is cleared first, so a failed exchange leaves zeros and not the values of an earlier
// call.
void GenericClient::fetchMatrix(int action, Matrix &into) {
    into.Zero();
    if (exchange(action, true) != 0)
        return;
    const int n = numBasicDOF;
    for (int c = 0; c < n; c++)
        for (int r = 0; r < n; r++)
            into(basicDofMap(r), basicDofMap(c)) += recvData(r + c * n);
}

// Not cached, unlike the initial stiffness and the mass: each call costs one exchange.
const Matrix &GenericClient::getTangentStiff() {
    fetchMatrix(13, theTangent);
    return theTangent;
}

const Matrix &GenericClient::getInitialStiff() {
    if (!initStiffFetched) {
        fetchMatrix(12, theInitStiff);
        // Marked as fetched only if the connection still works afterwards. A call before the first
        // update returns zeros, and the matrix is asked for again later.
        initStiffFetched = isConnected();
    }
    return theInitStiff;
}

const Matrix &GenericClient::getMass() {
    if (!massFetched) {
        fetchMatrix(15, theMass);
        massFetched = isConnected();
    }
    return theMass;
}

void GenericClient::clearLoads() { theLoad.Zero(); }

int GenericClient::addLoad(ElementalLoad *, double) {
    errorStream << "GenericClient::addLoad() - " << "load type unknown for element: " << getTag() << "\n";
    return -1;
}

// Subtracts M times the gathered node vectors from theLoad. getResistingForce subtracts theLoad in
// turn, so the term enters the force with a plus sign. The shares together must not exceed numDOF
// entries, the length of work.
int GenericClient::addInertiaLoadToUnbalance(const Vector &accel) {
    int k = 0;
    for (Node *node : theNodes) {
        // An element whose nodes are not bound leaves theLoad as it was and reports success.
        if (node == nullptr)
            return 0;
        const Vector &share = node->getRV(accel);
        for (int j = 0; j < share.Size(); j++) work(k++) = share(j);
    }
    theLoad.addMatrixVector(1.0, getMass(), work, -1.0);
    return 0;
}

const Vector &GenericClient::getResistingForceIncInertia() {
    // Called for its effect on theForce, which the damping and inertia terms are then added to.
    getResistingForce();
    if (alphaM != 0.0 || betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0)
        theForce.addVector(1.0, getDampingForces(), 1.0);
    gatherNodeAccelerations(work);
    theForce.addMatrixVector(1.0, getMass(), work, 1.0);
    return theForce;
}

Response *GenericClient::setResponse(const char **argv, int argc, TVL_Stream &output) {
    output.tag("ElementOutput");
    output.attr("eleType", "GenericClient");
    output.attr("eleTag", getTag());
    for (int i = 0; i < numNodes; i++) {
        char name[32];
        snprintf(name, sizeof name, "node%d", i + 1);
        output.attr(name, nodeTags(i));
    }
    Response *theResponse = nullptr;
    auto columns = [&](const char *format, int count) {
        for (int i = 1; i <= count; i++) {
            char text[32];
            snprintf(text, sizeof text, format, i);
            output.tag("ResponseType", text);
        }
    };
    auto is = [&](std::initializer_list<const char *> words) {
        // Tested before argv[0] is read. With no words no request matches, and the method returns
        // null after closing the output tag.
        if (argc < 1) return false;
        for (const char *w : words)
            if (strcmp(argv[0], w) == 0) return true;
        return false;
    };
    if (is({"force", "forces", "globalForce", "globalForces"})) {
        columns("P%d", numDOF);
        // The number given here is the case that getResponse later selects, and the vector's
        // length must match what that case returns.
        theResponse = new ElementResponse(this, 1, Vector(numDOF));
    } else if (is({"localForce", "localForces"})) {
        columns("p%d", numDOF);
        theResponse = new ElementResponse(this, 2, Vector(numDOF));
    } else if (is({"basicForce", "basicForces", "daqForce", "daqForces"})) {
        columns("q%d", numBasicDOF);
        theResponse = new ElementResponse(this, 3, Vector(numBasicDOF));
    } else if (is({"defo", "deformation", "deformations", "basicDefo", "basicDeformation", "basicDeformations",
                   "ctrlDisp", "ctrlDisplacement", "ctrlDisplacements"})) {
        columns("db%d", numBasicDOF);
        theResponse = new ElementResponse(this, 4, Vector(numBasicDOF));
    } else if (is({"ctrlVel", "ctrlVelocity", "ctrlVelocities"})) {
        columns("vb%d", numBasicDOF);
        theResponse = new ElementResponse(this, 5, Vector(numBasicDOF));
    } else if (is({"ctrlAccel", "ctrlAcceleration", "ctrlAccelerations"})) {
        columns("ab%d", numBasicDOF);
        theResponse = new ElementResponse(this, 6, Vector(numBasicDOF));
    }
    output.endTag();
    return theResponse;
}

int GenericClient::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1:
    // Both force requests give the same vector and trigger a new exchange with the server. The
    // cases below return what the last successful getResistingForce stored.
    case 2: return info.setVector(getResistingForce());
    case 3: return info.setVector(daqForce);
    case 4: return info.setVector(ctrlDisp);
    case 5: return info.setVector(ctrlVel);
    case 6: return info.setVector(ctrlAccel);
    default: return -1;
    }
}

void GenericClient::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << "\n";
    s << "  type: GenericClient" << "\n";
    for (int i = 0; i < numNodes; i++) s << "  Node" << i + 1 << ": " << nodeTags(i);
    s << "\n";
    s << "  ipAddress: " << ipAddress.c_str() << ", ipPort: " << ipPort << "\n";
    // Printing the force asks the server for it, hence the test for a connection.
    if (isConnected() && getDomain() != nullptr)
        s << "  resisting force: " << getResistingForce() << "\n";
}

// The element's definition: [tag, numNodes, port, address length, ssl, udp, dataSize], the node
// tags, the DOF-list lengths, each DOF list, the address text. It cannot be restored from a
// datastore (the remote state is not saved with it).
int GenericClient::sendSelf(int commitTag, Channel &theChannel) {
    // The parameter hides the member of the same name: in this method and in recvSelf, theChannel
    // carries the record and is not the link to the server.
    if (theChannel.isDatastore())
        return theChannel.refuseRecord("element", getTag(), classTypeName(), "a hybrid element's state is its peer's, which no database holds");
    ID head(7);
    head(0) = getTag();
    head(1) = numNodes;
    head(2) = ipPort;
    head(3) = static_cast<int>(ipAddress.size());
    head(4) = ssl;
    head(5) = udp;
    head(6) = dataSize;
    // The lengths go ahead of the lists so that the receiver can size each list before reading it.
    // Order and positions must stay in step with recvSelf.
    ID lengths(numNodes);
    for (int i = 0; i < numNodes; i++) lengths(i) = dofLists[static_cast<size_t>(i)].Size();
    int dbTag = getDbTag();
    if (theChannel.sendID(dbTag, commitTag, head) < 0 || theChannel.sendID(dbTag, commitTag, nodeTags) < 0 ||
        theChannel.sendID(dbTag, commitTag, lengths) < 0)
        return -1;
    for (const ID &list : dofLists)
        if (theChannel.sendID(dbTag, commitTag, list) < 0) return -1;
    std::string text = ipAddress;
    Message address(text.empty() ? nullptr : &text[0], static_cast<int>(text.size()));
    return theChannel.sendMsg(dbTag, commitTag, address) < 0 ? -1 : 0;
}

int GenericClient::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    if (theChannel.isDatastore()) {
        errorStream << "GenericClient::recvSelf() - a hybrid element cannot be restored from a database\n";
        return -1;
    }
    int dbTag = getDbTag();
    ID head(7);
    if (theChannel.recvID(dbTag, commitTag, head) < 0) return -1;
    // a port, and the ssl and udp flags, as the element command takes them
    if (head(1) < 0 || head(1) > (1 << 20) || head(3) < 0 || head(3) > 4096 || head(6) < 1 || head(6) > (1 << 24) ||
        head(2) < 0 || head(2) > 65535 || head(4) < 0 || head(4) > 1 || head(5) < 0 || head(5) > 1) {
        errorStream << "GenericClient::recvSelf() - the record's sizes are out of range\n";
        return -1;
    }
    // The counts from the head size these arrays, so the range checks above have to come first.
    ID nodes(head(1)), lengths(head(1));
    if (theChannel.recvID(dbTag, commitTag, nodes) < 0 || theChannel.recvID(dbTag, commitTag, lengths) < 0)
        return -1;
    std::vector<ID> lists;
    int total = 0;
    for (int i = 0; i < head(1); i++) {
        // the dofs of a node count from 0; all of them together size the element's vectors
        if (lengths(i) < 0 || lengths(i) > 4096 || total > RecordChecks::maxCount - lengths(i)) return -1;
        // The test above subtracts from the limit, since adding the new length to total first
        // could overflow an int.
        ID list(lengths(i));
        if (theChannel.recvID(dbTag, commitTag, list) < 0 || !RecordChecks::allWithin(list, 0, 63)) return -1;
        total += lengths(i);
        lists.push_back(list);
    }
    std::string text(static_cast<size_t>(head(3)), '\0');
    Message address(text.empty() ? nullptr : &text[0], head(3));
    if (theChannel.recvMsg(dbTag, commitTag, address) < 0) return -1;
    // Members change only from here on, once the whole record has arrived and passed the checks.
    // An earlier return leaves the element as it was.
    setTag(head(0));
    nodeTags = nodes;
    dofLists = lists;
    numNodes = head(1);
    ipPort = head(2);
    ipAddress = text;
    ssl = head(4);
    udp = head(5);
    dataSize = head(6);
    numBasicDOF = total;
    basicDofMap = ID(total);
    ctrlDisp = Vector(total);
    ctrlVel = Vector(total);
    ctrlAccel = Vector(total);
    daqForce = Vector(total);
    // The node pointers stay null until setDomain looks up the new tags.
    theNodes.assign(static_cast<size_t>(numNodes), nullptr);
    return 0;
}

// Lines between consecutive nodes at X + fact u_committed (mode >= 0) or X + fact phi_(m-1)
// (mode -m, per node; X where a node lacks that mode); the sum of the lines' results.
int GenericClient::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    // A line needs two nodes, and the pointer array has to cover numNodes because drawChain gets a
    // bare pointer and that count.
    if (numNodes < 2 || static_cast<int>(theNodes.size()) < numNodes) return 0;
    return LineElementDrawing::drawChain(theRenderer, theNodes.data(), numNodes, displayMode, fact, 3);
}
