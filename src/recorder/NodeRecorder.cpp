/*
 * Records a chosen response at chosen dofs of a set of nodes, one row per sampled commit, or one
 * row per mode for all eigenvectors. The first record() call runs initialize(), which looks up the
 * nodes, sizes the row and describes its columns to the stream; later calls fill that row through
 * nodalValue() and write it. A domain must be set before then, by the constructor or setDomain().
 * domainChanged() refreshes the node pointers without moving any column, and sendSelf() and
 * recvSelf() carry the settings to another process, where initialization starts afresh.
 */
#include "recorder/NodeRecorder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/Matrix.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/TimeSeries.h"

// A positive integer written after a prefix ("eigen2" -> 2); 0 when the rest is empty, -1 when it
// is anything else.
static int numberAfterPrefix(const char *rest) {
    if (*rest == '\0') return 0;
    char *end = nullptr;
    long m = std::strtol(rest, &end, 10);
    // The number must use up the whole rest, so "2x" fails. The upper bound also rejects the
    // saturated result strtol gives on overflow and keeps the cast to int exact.
    if (end == rest || *end != '\0' || m < 1 || m > 100000) return -1;
    return static_cast<int>(m);
}

// Turns the response word into one integer code, or -1 when it is unknown; a null word means
// displacement. Words that carry a number are coded as a base plus that number, which nodalValue()
// takes apart again.
int NodeRecorder::responseCodeOf(const char *w) {
    if (w == nullptr || std::strcmp(w, "disp") == 0) return DispCode;
    if (std::strcmp(w, "vel") == 0) return VelCode;
    if (std::strcmp(w, "accel") == 0) return AccelCode;
    if (std::strcmp(w, "incrDisp") == 0) return IncrDispCode;
    if (std::strcmp(w, "incrDeltaDisp") == 0) return IncrDeltaDispCode;
    if (std::strcmp(w, "unbalance") == 0) return UnbalanceCode;
    if (std::strcmp(w, "unbalanceInclInertia") == 0 || std::strcmp(w, "unbalanceIncInertia") == 0 ||
        std::strcmp(w, "unbalanceIncludingInertia") == 0)
        return UnbalanceInertiaCode;
    if (std::strcmp(w, "reaction") == 0) return ReactionCode;
    if (std::strcmp(w, "reactionIncInertia") == 0 || std::strcmp(w, "reactionInclInertia") == 0 ||
        std::strcmp(w, "reactionIncludingInertia") == 0)
        return ReactionInertiaCode;
    if (std::strcmp(w, "rayleighForces") == 0 || std::strcmp(w, "rayleighDampingForces") == 0)
        return RayleighForceCode;
    if (std::strncmp(w, "eigen", 5) == 0) {
        int m = numberAfterPrefix(w + 5);
        if (m == 0) return AllModesCode;  // "eigen": every mode, one row per mode
        // "eigen2" becomes AllModesCode + 2. The limit on m keeps mode codes apart from the
        // sensitivity codes that follow.
        return m > 0 && m < 990 ? AllModesCode + m : -1;
    }
    if (std::strncmp(w, "sensitivity", 11) == 0) {
        int m = numberAfterPrefix(w + 11);
        // Unlike "eigen", this word needs its number: without one m is 0 and the word is refused.
        return m > 0 && m < 1000 ? DispSensitivityCode + m : -1;
    }
    if (std::strncmp(w, "velSensitivity", 14) == 0) {
        int m = numberAfterPrefix(w + 14);
        return m > 0 && m < 1000 ? VelSensitivityCode + m : -1;
    }
    if (std::strncmp(w, "accSensitivity", 14) == 0) {
        int m = numberAfterPrefix(w + 14);
        return m > 0 && m < 1000 ? AccelSensitivityCode + m : -1;
    }
    return -1;
}

// j is the position in the list of recorded dofs counted from 1, not the dof itself: recording
// dofs 0 and 2 of the displacement gives the labels D1 and D2.
void NodeRecorder::columnLabel(int code, int j, char *buffer, int size) {
    const char *prefix = "Unknown";
    switch (code) {
    case DispCode: prefix = "D"; break;
    case VelCode: prefix = "V"; break;
    case AccelCode: prefix = "A"; break;
    case IncrDispCode: prefix = "dD"; break;
    case IncrDeltaDispCode: prefix = "ddD"; break;
    case UnbalanceCode:
    case UnbalanceInertiaCode: prefix = "U"; break;
    case ReactionCode:
    case ReactionInertiaCode: prefix = "R"; break;
    default: break;
    }
    if (code > AllModesCode)
        std::snprintf(buffer, static_cast<size_t>(size), "E%d%d", code - AllModesCode, j);
    else
        std::snprintf(buffer, static_cast<size_t>(size), "%s%d", prefix, j);
}

// Reads a dof the node does not have as zero, so that nodes with different dof counts can share
// one dof list.
static double entry(const Vector &v, int d) { return d < v.Size() ? v(d) : 0.0; }

// Fetches one value for the dof d, counted from 0; the sensitivity getters count from 1 and so
// receive d + 1. Setting keep tells the caller that there is no value and that the column should
// stay as it was. The gradient argument matters only for displacements. Reactions are merely read
// here, so record() must have had the domain compute them first.
double NodeRecorder::nodalValue(Node &node, int code, int d, int gradient, bool &keep) {
    keep = false;
    switch (code) {
    case DispCode:
        return gradient != 0 ? node.getDispSensitivity(d + 1, gradient) : entry(node.getTrialDisp(), d);
    case VelCode: return entry(node.getTrialVel(), d);
    case AccelCode: return entry(node.getTrialAccel(), d);
    case IncrDispCode: return entry(node.getStepDispIncrement(), d);
    case IncrDeltaDispCode: return entry(node.getIterationDispIncrement(), d);
    case UnbalanceCode: return entry(node.getunbalLoad(), d);
    case UnbalanceInertiaCode: return entry(node.getunbalLoadWithInertia(), d);
    case ReactionCode:
    case ReactionInertiaCode:
    case RayleighForceCode: return entry(node.getReaction(), d);
    default: break;
    }
    if (code > AllModesCode && code < DispSensitivityCode) {
        // Undoes the coding of responseCodeOf(): "eigen2" arrives as AllModesCode + 2 and selects
        // matrix column 1.
        int mode = code - AllModesCode - 1;
        if (!node.hasEigenvectors()) {
            keep = true;
            return 0.0;
        }
        const Matrix &vectors = node.getEigenvectors();
        if (mode >= vectors.noCols()) {
            keep = true;
            return 0.0;
        }
        return d < vectors.noRows() ? vectors(d, mode) : 0.0;
    }
    // The number in the word counts from 1 and the getter receives it less 1, so "sensitivity3"
    // asks for gradient 2.
    if (code > DispSensitivityCode && code < VelSensitivityCode)
        return node.getDispSensitivity(d + 1, code - DispSensitivityCode - 1);
    if (code > VelSensitivityCode && code < AccelSensitivityCode)
        return node.getVelSensitivity(d + 1, code - VelSensitivityCode - 1);
    if (code > AccelSensitivityCode) return node.getAccelSensitivity(d + 1, code - AccelSensitivityCode - 1);
    keep = true;
    return 0.0;
}

// Compares the dofs with the largest dof count among the nodes, so a dof is reported only if no
// node at all has it. One that some nodes lack passes silently and reads as zero there.
void NodeRecorder::warnDofsBeyondNodes(const Recorder &recorder, const char *type, const ID &dofs, Node *const *nodes,
                                       int numNodes) {
    int maxDof = 0;
    for (int i = 0; i < numNodes; i++)
        if (nodes[i]->getDofCount() > maxDof) maxDof = nodes[i]->getDofCount();
    // Without nodes maxDof stays 0 and every dof would be reported.
    if (numNodes == 0) return;
    for (int j = 0; j < dofs.Size(); j++)
        if (dofs(j) >= maxDof)
            recorder.warnAtFirstRecord(type, "dof " + std::to_string(dofs(j) + 1) +
                                                 " is not a dof of any recorded node: its columns hold no response");
}

// Makes an empty recorder to be filled by recvSelf(). It has no domain, and record() does nothing
// until setDomain() supplies one.
NodeRecorder::NodeRecorder()
    : Recorder(2), nodeTags(nullptr), nodePointers(nullptr), domain(nullptr), outputStream(nullptr),
      withTime(true), responseCode(0), sampleInterval(0.0), nextSampleTime(0.0), gradientNumber(0),
      initialized(false), validNodeCount(0), columnInfo(0), timeSeries(nullptr) {}

// Takes ownership of the stream, although it comes by reference, and of the series: the destructor
// deletes both, so they must have been created with new. The dof and node lists are copied.
NodeRecorder::NodeRecorder(const ID &dofs, const ID *theNodes, int gradient, const char *responseWord,
                           Domain &theDomain, TVL_Stream &theOutputHandler, double dT, bool echoTime,
                           TimeSeries *theSeries)
    : Recorder(2), recordedDofs(0, dofs.Size() > 0 ? dofs.Size() : 1), nodeTags(nullptr), nodePointers(nullptr),
      domain(&theDomain), outputStream(&theOutputHandler), withTime(echoTime), responseCode(0),
      sampleInterval(dT), nextSampleTime(0.0), gradientNumber(gradient), initialized(false), validNodeCount(0),
      columnInfo(0), timeSeries(theSeries) {
    // Accepted dofs are packed without gaps: (0, -1, 2) is kept as (0, 2), and the columns follow
    // that shorter list.
    int count = 0;
    for (int i = 0; i < dofs.Size(); i++) {
        if (dofs(i) >= 0)
            recordedDofs[count++] = dofs(i);
        else
            errorStream << "NodeRecorder::NodeRecorder - invalid dof  " << dofs(i) << " will be ignored\n";
    }
    // An empty list is treated like a null one: nodeTags stays null and initialize() takes every
    // node of the domain.
    if (theNodes != nullptr && theNodes->Size() > 0) nodeTags = new ID(*theNodes);
    responseCode = responseCodeOf(responseWord);
    if (responseCode < 0) {
        errorStream << "NodeRecorder::NodeRecorder - dataToStore " << responseWord
                    << " not recognized (disp, vel, accel, incrDisp, incrDeltaDisp)\n";
        // An unknown word is reported but does not stop the recorder, which goes on as if "eigen"
        // had been asked for.
        responseCode = AllModesCode;
    }
}

NodeRecorder::~NodeRecorder() {
    if (outputStream != nullptr) {
        // initialize() leaves the "Data" element open for the rows, so it is closed here, before
        // the stream goes, and only if it was opened.
        if (initialized) outputStream->endTag();  // "Data"
        delete outputStream;
    }
    delete nodeTags;
    delete[] nodePointers;
    delete timeSeries;
}

// Fixes the layout of the row: the time if wanted, then all dofs of the first node, all dofs of
// the second and so on. Everything that depends on the number of nodes found is sized here and
// must not change afterwards, because the stream has been told the columns.
int NodeRecorder::initialize() {
    if (domain == nullptr) {
        errorStream << "NodeRecorder::initialize() - either nodes, dofs or domain has not been set\n";
        return -1;
    }
    delete[] nodePointers;
    nodePointers = nullptr;
    validNodeCount = 0;

    // the 1-based list position of each node found, for the orders of a recorder that travelled
    ID positions(0, 1);
    if (nodeTags != nullptr) {
        int n = nodeTags->Size();
        nodePointers = new Node *[n > 0 ? n : 1];
        for (int i = 0; i < n; i++) {
            Node *theNode = domain->getNode((*nodeTags)(i));
            if (theNode != nullptr) {
                // A missing node leaves no gap among the pointers, so its place in the list has to
                // be remembered separately.
                positions[validNodeCount] = i + 1;
                nodePointers[validNodeCount++] = theNode;
            } else {
                warnAbsentAtFirstRecord("Node", "node", (*nodeTags)(i));
            }
        }
        warnDofsBeyondNodes(*this, "Node", recordedDofs, nodePointers, validNodeCount);
    } else {
        int n = domain->getNumNodes();
        nodePointers = new Node *[n > 0 ? n : 1];
        // Without a list the nodes present now are the recorded ones; the bound on n keeps the
        // loop within the array just allocated.
        NodeIter &theNodes = domain->getNodes();
        Node *theNode;
        while ((theNode = theNodes()) != nullptr && validNodeCount < n) nodePointers[validNodeCount++] = theNode;
    }
    // Kept so that domainChanged() can find the same nodes again without using the old pointers.
    foundTags.resize(validNodeCount);
    for (int i = 0; i < validNodeCount; i++) foundTags(i) = nodePointers[i]->getTag();
    // Ties the increments to positions in nodePointers, the index by which record() later asks for
    // them.
    if (responseCode == IncrDispCode) stepIncrements.bind(nodePointers, validNodeCount);

    int numDOF = recordedDofs.Size();
    // Two nodes with three dofs and the time give 7 entries: the time at 0, the first node at 1 to
    // 3, the second at 4 to 6.
    response.resize((withTime ? 1 : 0) + numDOF * validNodeCount);
    response.Zero();

    // A recorder that travelled tells its stream the item order (each node's list position, the time
    // first) before the descriptions and the column order (the position once per dof) after them,
    // and describes its time column.
    const bool ordered = nodeTags != nullptr && columnInfo == 1;
    ID columnOrder;
    // If the second of three listed nodes is missing, the positions are 1 and 3; with the time and
    // two dofs the item order is (0, 1, 3) and the column order (0, 1, 1, 3, 3).
    if (ordered) {
        const int lead = withTime ? 1 : 0;
        ID itemOrder(lead + validNodeCount);
        columnOrder.resize(lead + numDOF * validNodeCount);
        if (withTime) itemOrder(0) = columnOrder(0) = 0;
        for (int i = 0; i < validNodeCount; i++) {
            itemOrder(lead + i) = positions(i);
            for (int j = 0; j < numDOF; j++) columnOrder(lead + numDOF * i + j) = positions(i);
        }
        outputStream->setOrder(itemOrder);
        if (withTime) {
            outputStream->tag("TimeOutput");
            outputStream->tag("ResponseType", "time");
            outputStream->endTag();
        }
    }
    char label[48];
    for (int i = 0; i < validNodeCount; i++) {
        Node *theNode = nodePointers[i];
        const Vector &crd = theNode->getCoordinates();
        outputStream->tag("NodeOutput");
        outputStream->attr("nodeTag", theNode->getTag());
        // Three coordinates are written whatever the dimension of the model, with zeros for those
        // the node lacks.
        for (int k = 0; k < 3; k++) {
            char name[16];
            std::snprintf(name, sizeof name, "coord%d", k + 1);
            outputStream->attr(name, k < crd.Size() ? crd(k) : 0.0);
        }
        for (int j = 0; j < numDOF; j++) {
            columnLabel(responseCode, j + 1, label, sizeof label);
            outputStream->tag("ResponseType", label);
        }
        outputStream->endTag();
    }
    if (ordered) outputStream->setOrder(columnOrder);
    // Stays open while rows are written; the destructor ends it.
    outputStream->tag("Data");
    initialized = true;
    return 0;
}

// Handles one commit: sets up on the first call, applies the sampling interval, has the domain
// compute what the response needs, then fills and writes the row. A skipped commit returns 0 like
// a recorded one.
int NodeRecorder::record(int, double timeStamp) {
    if (domain == nullptr || recordedDofs.Size() == 0) return 0;
    if (outputStream == nullptr) {
        errorStream << "NodeRecorder::record() - no DataOutputHandler has been set\n";
        return -1;
    }
    if (!initialized && initialize() != 0) {
        errorStream << "NodeRecorder::record() - failed in initialize()\n";
        return -1;
    }
    // The step increment follows every commit, recorded or not.
    if (responseCode == IncrDispCode) stepIncrements.advance(nodePointers, validNodeCount);
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        // Measured from the time actually recorded, so an interval of 0.1 and a record at 0.13
        // make the next one due at 0.23.
        nextSampleTime = timeStamp + sampleInterval;
    }
    // nodalValue() only reads the nodes' reaction vectors, and all three codes share them, so they
    // are recomputed for the wanted kind right before reading. Placed after the sampling test,
    // this costs nothing on skipped commits.
    if (responseCode == ReactionCode)
        domain->calculateNodalReactions(0);
    else if (responseCode == ReactionInertiaCode)
        domain->calculateNodalReactions(1);
    else if (responseCode == RayleighForceCode)
        domain->calculateNodalReactions(2);

    int c0 = 0;
    if (withTime) {
        // The time takes entry 0 and c0 shifts the node values behind it.
        response(0) = timeStamp;
        c0 = 1;
    }
    const int numDOF = recordedDofs.Size();

    if (responseCode == AllModesCode) {
        // One row per mode; the mode count is that of the first node found.
        if (validNodeCount == 0 || nodePointers[0] == nullptr || !nodePointers[0]->hasEigenvectors()) return 0;
        // Read anew at each call, so the number of rows may differ between commits while the
        // columns stay the same.
        int numModes = nodePointers[0]->getEigenvectors().noCols();
        for (int k = 0; k < numModes; k++) {
            for (int i = 0; i < validNodeCount; i++) {
                Node *theNode = nodePointers[i];
                if (theNode == nullptr || !theNode->hasEigenvectors()) continue;
                const Matrix &vectors = theNode->getEigenvectors();
                if (k >= vectors.noCols()) continue;
                for (int j = 0; j < numDOF; j++) {
                    int d = recordedDofs(j);
                    response(c0 + i * numDOF + j) = d < vectors.noRows() ? vectors(d, k) : 0.0;
                }
            }
            // Each mode's row carries the same time in its first column, set once above.
            outputStream->write(response);
        }
        return 0;
    }

    // The series term is added to displacements, velocities and accelerations (codes 0-2).
    double f = 0.0;
    // A displacement sensitivity is left out although its code is DispCode. In the cases excluded
    // here f stays 0 and adding it below changes nothing.
    if (timeSeries != nullptr && responseCode <= AccelCode && !(responseCode == DispCode && gradientNumber != 0))
        f = timeSeries->getFactor(timeStamp);

    for (int i = 0; i < validNodeCount; i++) {
        Node *theNode = nodePointers[i];
        // With the time and three dofs per node, the node at i = 2 starts at entry 1 + 2 * 3 = 7.
        int cnt = c0 + i * numDOF;
        // The pointer becomes null when domainChanged() no longer finds the tag.
        if (theNode == nullptr) {
            for (int j = 0; j < numDOF; j++) response(cnt + j) = 0.0;
            continue;
        }
        bool keep;
        if (responseCode == IncrDispCode) {
            for (int j = 0; j < numDOF; j++) response(cnt + j) = stepIncrements.increment(i, recordedDofs(j));
            continue;
        }
        for (int j = 0; j < numDOF; j++) {
            double value = nodalValue(*theNode, responseCode, recordedDofs(j), gradientNumber, keep);
            // With keep set the entry retains what the last row held, or the zero from
            // initialize() if nothing has been stored yet.
            if (!keep) response(cnt + j) = value + f;
        }
    }
    outputStream->write(response);
    return 0;
}

int NodeRecorder::restart() { return 0; }

// A node removed from the Domain must not be touched again: the kept nodes are looked up anew by
// tag, and a removed one writes zeros in its columns.
int NodeRecorder::domainChanged() {
    // Before initialization no pointers are held, and initialize() will look the nodes up itself.
    if (!initialized || domain == nullptr) return 0;
    // Each node keeps its index, and so its columns. Nodes added to the domain since
    // initialization are not picked up.
    for (int i = 0; i < validNodeCount; i++) nodePointers[i] = domain->getNode(foundTags(i));
    return 0;
}

int NodeRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    // Hands over the domain as soon as it is known; the node pointers themselves are bound only at
    // the first record().
    if (responseCode == IncrDispCode) stepIncrements.capture(theDomain, nodeTags);
    return 0;
}

// Record: ID(7) (dof count, node count, stream class tag, time flag, response code, gradient,
// tag), the dof and node IDs when not empty, Vector(2) (sample interval, next sample time), then
// the stream's own record. The time series does not travel.
int NodeRecorder::sendSelf(int commitTag, Channel &theChannel) {
    // Marks the sending side as well, so that its own initialize() also announces the column order
    // when there is a node list.
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "NodeRecorder::sendSelf() - does not send data to a datastore\n";
        return -1;
    }
    ID idData(7);
    // The counts go first because the receiver needs them to size its IDs and to know which of the
    // later messages will come.
    idData(0) = recordedDofs.Size();
    idData(1) = nodeTags == nullptr ? 0 : nodeTags->Size();
    idData(2) = outputStream == nullptr ? 0 : outputStream->getClassTag();
    idData(3) = withTime ? 1 : 0;
    idData(4) = responseCode;
    idData(5) = gradientNumber;
    idData(6) = getTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "NodeRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    // Empty lists are not sent. recvSelf() skips them by testing the same counts, and the two
    // tests must stay in step.
    if (recordedDofs.Size() != 0 && theChannel.sendID(0, commitTag, recordedDofs) < 0) {
        errorStream << "NodeRecorder::sendSelf() - failed to send dof id's\n";
        return -1;
    }
    if (nodeTags != nullptr && nodeTags->Size() != 0 && theChannel.sendID(0, commitTag, *nodeTags) < 0) {
        errorStream << "NodeRecorder::sendSelf() - failed to send nodal tags\n";
        return -1;
    }
    Vector data(2);
    data(0) = sampleInterval;
    data(1) = nextSampleTime;
    if (theChannel.sendVector(0, commitTag, data) < 0) {
        errorStream << "NodeRecorder::sendSelf() - failed to send data\n";
        return -1;
    }
    // Goes last, since the receiver must first create a stream of the class named in idData(2)
    // before that stream can read its own data.
    if (outputStream != nullptr && outputStream->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "NodeRecorder::sendSelf() - failed to send the DataOutputHandler\n";
        return -1;
    }
    return 0;
}

// Reads the messages in exactly the order sendSelf() writes them. Members are overwritten along
// the way, so after a negative return the recorder is only partly updated.
int NodeRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "NodeRecorder::recvSelf() - does not receive data from a datastore\n";
        return -1;
    }
    ID idData(7);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "NodeRecorder::recvSelf() - failed to recv idData\n";
        return -1;
    }
    // Counts are checked before anything is allocated from them; the limit is 16777216 entries.
    const int largest = 1 << 24;
    if (idData(0) < 0 || idData(0) > largest || idData(1) < 0 || idData(1) > largest) {
        errorStream << "NodeRecorder::recvSelf() - out of memory\n";
        return -1;
    }
    setTag(idData(6));
    withTime = idData(3) == 1;
    responseCode = idData(4);
    gradientNumber = idData(5);
    recordedDofs = ID(idData(0));
    // Received dofs are checked against the range 0 to 63 because they later serve as indices into
    // the nodes' vectors.
    if (idData(0) != 0 &&
        (theChannel.recvID(0, commitTag, recordedDofs) < 0 || !RecordChecks::allWithin(recordedDofs, 0, 63))) {
        errorStream << "NodeRecorder::recvSelf() - failed to recv dof data\n";
        return -1;
    }
    delete nodeTags;
    // Cleared at once, so that a count of 0 means all nodes and no deleted list stays behind.
    nodeTags = nullptr;
    if (idData(1) != 0) {
        nodeTags = new ID(idData(1));
        if (theChannel.recvID(0, commitTag, *nodeTags) < 0) {
            errorStream << "NodeRecorder::recvSelf() - failed to recv dof data\n";
            return -1;
        }
    }
    Vector data(2);
    if (theChannel.recvVector(0, commitTag, data) < 0) {
        errorStream << "NodeRecorder::recvSelf() - failed to recv data\n";
        return -1;
    }
    sampleInterval = data(0);
    nextSampleTime = data(1);
    delete outputStream;
    // The broker creates a stream from its class tag alone, and its contents follow through its
    // own recvSelf(). A tag of 0 stands for no stream, as in sendSelf().
    outputStream = idData(2) == 0 ? nullptr : theBroker.getPtrNewStream(idData(2));
    if (idData(2) != 0 && outputStream == nullptr) {
        errorStream << "NodeRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    if (outputStream != nullptr && outputStream->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "NodeRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    // Makes the next record() run initialize() again, so that nodes, row and column descriptions
    // match the received settings.
    initialized = false;
    return 0;
}
