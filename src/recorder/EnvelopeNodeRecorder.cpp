/*
 * Tracks selected dofs of selected nodes and reduces their history to a minimum, maximum and
 * largest absolute value per column. Control starts in record(), which runs initialize() when the
 * node pointers and columns are not yet set up, fills one sample row and folds it into the
 * envelope. A new domain marks the setup as stale, while a changed domain only refreshes the
 * pointers from the remembered tags. The destructor writes the result, and the transfer methods
 * pass on the settings without the envelope.
 */
#include "recorder/EnvelopeNodeRecorder.h"

#include <cmath>
#include <cstdio>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/TimeSeries.h"
#include "recorder/EnvelopeRows.h"
#include "recorder/NodeRecorder.h"

// Leaves the recorder idle: with neither dofs nor domain, record() returns 0 at once. recvSelf()
// supplies the dofs and setDomain() the domain.
EnvelopeNodeRecorder::EnvelopeNodeRecorder()
    : Recorder(3), recordedDofs(nullptr), nodeTagList(nullptr), nodePointers(nullptr), sampleRow(nullptr),
      envelopeRows(nullptr), domain(nullptr), outputStream(nullptr), responseCode(0), sampleInterval(0.0),
      nextSampleTime(0.0), firstSample(true), initialized(false), nodeCount(0), withTime(false), columnInfo(0),
      timeSeries(nullptr) {}

// Copies the dofs and node tags but takes over the stream and the time series, both deleted by the
// destructor. A null or empty node list leaves nodeTagList null, which selects every node of the
// domain.
EnvelopeNodeRecorder::EnvelopeNodeRecorder(const ID &dofs, const ID *nodes, const char *responseWord,
                                           Domain &theDomain, TVL_Stream &theOutputHandler, double dT,
                                           bool echoTime, TimeSeries *theSeries)
    : Recorder(3), recordedDofs(new ID(0, dofs.Size() > 0 ? dofs.Size() : 1)), nodeTagList(nullptr),
      nodePointers(nullptr), sampleRow(nullptr), envelopeRows(nullptr), domain(&theDomain),
      outputStream(&theOutputHandler), responseCode(0), sampleInterval(dT), nextSampleTime(0.0), firstSample(true),
      initialized(false), nodeCount(0), withTime(echoTime), columnInfo(0), timeSeries(theSeries) {
    // Negative dofs are left out and the rest close up, so 0, -1, 2 is stored as 0, 2. Column
    // counts use the size of this filtered list.
    int count = 0;
    for (int i = 0; i < dofs.Size(); i++) {
        if (dofs(i) >= 0)
            (*recordedDofs)[count++] = dofs(i);
        else
            errorStream << "EnvelopeNodeRecorder::EnvelopeNodeRecorder - invalid dof  " << dofs(i)
                        << " will be ignored\n";
    }
    if (nodes != nullptr && nodes->Size() > 0) nodeTagList = new ID(*nodes);
    responseCode = NodeRecorder::responseCodeOf(responseWord);
    // An unknown word does not stop construction; the recorder goes on with the code for all
    // modes.
    if (responseCode < 0) {
        errorStream << "EnvelopeNodeRecorder::EnvelopeNodeRecorder - dataToStore " << responseWord
                    << " not recognized\n";
        responseCode = NodeRecorder::AllModesCode;
    }
}

EnvelopeNodeRecorder::~EnvelopeNodeRecorder() {
    // The rows are created by initialize(), so nothing is written if no record got that far. The
    // stream must still be alive here, which is why it is deleted afterwards.
    if (outputStream != nullptr && envelopeRows != nullptr && sampleRow != nullptr)
        writeEnvelope(*outputStream, *envelopeRows, *sampleRow);
    delete outputStream;
    delete recordedDofs;
    delete nodeTagList;
    // Only the array belongs to the recorder; the nodes belong to the domain.
    delete[] nodePointers;
    delete sampleRow;
    delete envelopeRows;
    delete timeSeries;
}

// Can run more than once, since setDomain() clears the initialized flag, so each array is released
// before it is built again.
int EnvelopeNodeRecorder::initialize() {
    if (recordedDofs == nullptr || domain == nullptr) {
        errorStream << "EnvelopeNodeRecorder::initialize() - either nodes, dofs or domain has not been set\n";
        return -1;
    }
    delete[] nodePointers;
    nodePointers = nullptr;
    nodeCount = 0;
    if (nodeTagList != nullptr) {
        int n = nodeTagList->Size();
        nodePointers = new Node *[n > 0 ? n : 1];
        // Absent nodes leave no gap: for tags 10, 20, 30 without node 20, two pointers are stored
        // and nodeCount is 2.
        for (int i = 0; i < n; i++) {
            Node *theNode = domain->getNode((*nodeTagList)(i));
            if (theNode != nullptr)
                nodePointers[nodeCount++] = theNode;
            else
                warnAbsentAtFirstRecord("EnvelopeNode", "node", (*nodeTagList)(i));
        }
        NodeRecorder::warnDofsBeyondNodes(*this, "EnvelopeNode", *recordedDofs, nodePointers, nodeCount);
    } else {
        // The count fixes the array size and also bounds the loop, so the iterator cannot write
        // past the end.
        int n = domain->getNumNodes();
        nodePointers = new Node *[n > 0 ? n : 1];
        NodeIter &theNodes = domain->getNodes();
        Node *theNode;
        while (nodeCount < n && (theNode = theNodes()) != nullptr) nodePointers[nodeCount++] = theNode;
    }
    // The tags are kept apart from the pointers so that domainChanged() can look nodes up again
    // without reading a node that may be gone.
    foundTags.resize(nodeCount);
    for (int i = 0; i < nodeCount; i++) foundTags(i) = nodePointers[i]->getTag();
    // The tracker is bound in the same order as nodePointers, because record() asks it for
    // increments by that index.
    if (responseCode == NodeRecorder::IncrDispCode) stepIncrements.bind(nodePointers, nodeCount);

    int numDOF = recordedDofs->Size();
    // With 2 dofs, 3 nodes and the time, this gives 12 columns; without the time, 6.
    int numColumns = numDOF * nodeCount * (withTime ? 2 : 1);
    delete sampleRow;
    delete envelopeRows;
    sampleRow = new Vector(numColumns);
    envelopeRows = new Matrix(3, numColumns);

    // a recorder that travelled declares the global columns of its nodes and of its entries:
    // the 1-based position of each found node in the tag list (once per entry for the columns)
    ID nodeOrder, columnOrder;
    // Without a tag list there are no list positions to declare, so a recorder for all nodes skips
    // the order even after a transfer.
    bool ordered = nodeTagList != nullptr && columnInfo == 1;
    if (ordered) {
        nodeOrder.resize(nodeCount);
        columnOrder.resize(numColumns);
        // Walks the tag list and the found nodes in step; a tag that does not match the next found
        // node was absent and is passed over. For tags 10, 20, 30 without 20, nodeOrder is 1, 3.
        // With 2 dofs and the time, columnOrder is 1 four times, then 3 four times.
        int found = 0, column = 0;
        for (int i = 0; i < nodeTagList->Size() && found < nodeCount; i++) {
            if (nodePointers[found]->getTag() != (*nodeTagList)(i)) continue;
            nodeOrder(found++) = i + 1;
            for (int j = 0; j < numDOF * (withTime ? 2 : 1); j++) columnOrder(column++) = i + 1;
        }
        outputStream->setOrder(nodeOrder);
    }
    char label[48];
    for (int i = 0; i < nodeCount; i++) {
        // The columns are declared node by node and dof by dof, matching the index i * numDOF + j
        // used by record(), with each time column just before its value.
        outputStream->tag("NodeOutput");
        outputStream->attr("nodeTag", nodePointers[i]->getTag());
        for (int j = 1; j <= numDOF; j++) {
            if (withTime) {
                outputStream->tag("TimeOutput");
                outputStream->tag("ResponseType", "time");
                outputStream->endTag();
            }
            NodeRecorder::columnLabel(responseCode, j, label, sizeof label);
            outputStream->tag("ResponseType", label);
        }
        outputStream->endTag();
    }
    if (ordered) outputStream->setOrder(columnOrder);
    initialized = true;
    return 0;
}

int EnvelopeNodeRecorder::record(int, double timeStamp) {
    // Nothing to follow yet counts as success, so an analysis can go on; a missing stream, in
    // contrast, is an error.
    if (domain == nullptr || recordedDofs == nullptr) return 0;
    if (outputStream == nullptr) {
        errorStream << "EnvelopeNodeRecorder::record() - no DataOutputHandler has been set\n";
        return -1;
    }
    if (!initialized && initialize() != 0) {
        errorStream << "EnvelopeNodeRecorder::record() - failed in initialize()\n";
        return -1;
    }
    const int numDOF = recordedDofs->Size();
    const bool increments = responseCode == NodeRecorder::IncrDispCode;
    // Runs on every call, ahead of the sampling test, so that the tracker sees each step even when
    // no sample is taken.
    if (increments) stepIncrements.advance(nodePointers, nodeCount);
    if (sampleInterval == 0.0 || timeStamp >= nextSampleTime) {
        // Counted from the time of this sample, so late samples shift the schedule: with an
        // interval of 0.5, a sample at 0.7 makes 1.2 the next time.
        if (sampleInterval != 0.0) nextSampleTime = timeStamp + sampleInterval;
        // The factor is the same for every node and dof of the sample and is added before the
        // envelope sees the value: 0.02 with a factor of 0.01 enters as 0.03. Response codes above
        // AccelCode get no addition.
        double f = 0.0;
        if (timeSeries != nullptr && responseCode <= NodeRecorder::AccelCode) f = timeSeries->getFactor(timeStamp);
        // The domain must compute the reactions before nodalValue() reads them below. This is done
        // once per sample, not once per node; the argument selects which kind.
        if (responseCode == NodeRecorder::ReactionCode)
            domain->calculateNodalReactions(0);
        else if (responseCode == NodeRecorder::ReactionInertiaCode)
            domain->calculateNodalReactions(1);
        else if (responseCode == NodeRecorder::RayleighForceCode)
            domain->calculateNodalReactions(2);
        for (int i = 0; i < nodeCount; i++) {
            Node *theNode = nodePointers[i];
            for (int j = 0; j < numDOF; j++) {
                double value = 0.0;
                // Starts true so that a null node pointer, which domainChanged() can leave, stores
                // 0. nodalValue() receives the flag as well, and if it is still set afterwards,
                // the entry is 0 without the series factor.
                bool keep = true;
                if (increments) {
                    // Increments come from the tracker by node index, so the node itself is not
                    // read here.
                    value = stepIncrements.increment(i, (*recordedDofs)(j));
                    keep = false;
                } else if (theNode != nullptr)
                    value = NodeRecorder::nodalValue(*theNode, responseCode, (*recordedDofs)(j), 0, keep);
                (*sampleRow)(i * numDOF + j) = keep ? 0.0 : value + f;
            }
        }
    }
    // The envelope is updated on every call, sampled or not (an unsampled call changes nothing).
    updateEnvelope(*envelopeRows, *sampleRow, numDOF * nodeCount, withTime, firstSample, timeStamp);
    // Stays false until restart() raises it again.
    firstSample = false;
    return 0;
}

// The flag is raised along with the zeroing so that the zeros do not count as earlier extremes.
// Columns and node pointers remain valid.
int EnvelopeNodeRecorder::restart() {
    if (envelopeRows != nullptr) envelopeRows->Zero();
    firstSample = true;
    return 0;
}

// Each node keeps its index, so the columns stay aligned with the envelope; a node that has left
// becomes a null pointer. Before initialization there are no pointers to refresh.
int EnvelopeNodeRecorder::domainChanged() {
    if (!initialized || domain == nullptr) return 0;
    for (int i = 0; i < nodeCount; i++) nodePointers[i] = domain->getNode(foundTags(i));
    return 0;
}

int EnvelopeNodeRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    // The capture works from the tag list, since nodePointers are not looked up for this domain
    // until the next record().
    if (responseCode == NodeRecorder::IncrDispCode) stepIncrements.capture(theDomain, nodeTagList);
    // Makes the next record() look up the nodes and build the columns again, because the old
    // pointers belong to the previous domain.
    initialized = false;
    return 0;
}

// Record: ID(6) (dof count, node count, stream class tag, response code, time flag, tag), the
// dof and node IDs when not empty, Vector(2) (sample interval, next sample time), then the
// stream's own record. The time series does not travel; a datastore is refused, since the
// envelope itself is not kept.
int EnvelopeNodeRecorder::sendSelf(int commitTag, Channel &theChannel) {
    // Set on both sides of a transfer, so that an initialize() after it declares the order when
    // there is a tag list.
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "EnvelopeNodeRecorder::sendSelf() - does not send data to a datastore\n";
        return -1;
    }
    ID idData(6);
    // A count or class tag left at 0 tells the receiver that the item is missing, and a count of 0
    // also means that no message for it follows.
    idData.Zero();
    if (recordedDofs != nullptr) idData(0) = recordedDofs->Size();
    if (nodeTagList != nullptr) idData(1) = nodeTagList->Size();
    if (outputStream != nullptr) idData(2) = outputStream->getClassTag();
    idData(3) = responseCode;
    idData(4) = withTime ? 1 : 0;
    idData(5) = getTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "EnvelopeNodeRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    if (idData(0) != 0 && theChannel.sendID(0, commitTag, *recordedDofs) < 0) {
        errorStream << "EnvelopeNodeRecorder::sendSelf() - failed to send dof id's\n";
        return -1;
    }
    if (idData(1) != 0 && theChannel.sendID(0, commitTag, *nodeTagList) < 0) {
        errorStream << "EnvelopeNodeRecorder::sendSelf() - failed to send nodal tags\n";
        return -1;
    }
    Vector data(2);
    data(0) = sampleInterval;
    // Sending the next time along with the interval lets the receiver continue the sampling
    // schedule instead of starting at 0.
    data(1) = nextSampleTime;
    if (theChannel.sendVector(0, commitTag, data) < 0) {
        errorStream << "EnvelopeNodeRecorder::sendSelf() - failed to send data\n";
        return -1;
    }
    if (outputStream == nullptr || outputStream->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "EnvelopeNodeRecorder::sendSelf() - failed to send the DataOutputHandler\n";
        return -1;
    }
    return 0;
}

// Mirrors sendSelf() message by message. The domain is not part of the record, so setDomain() has
// to follow before recording starts.
int EnvelopeNodeRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    columnInfo = 1;
    if (theChannel.isDatastore()) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - does not recv data from a datastore\n";
        return -1;
    }
    ID idData(6);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - failed to recv idData\n";
        return -1;
    }
    // Both counts size an ID below, so negative ones and those above 16777216 are turned away
    // before any allocation.
    const int largest = 1 << 24;
    if (idData(0) < 0 || idData(0) > largest || idData(1) < 0 || idData(1) > largest) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - out of memory\n";
        return -1;
    }
    responseCode = idData(3);
    withTime = idData(4) == 1;
    setTag(idData(5));
    delete recordedDofs;
    recordedDofs = idData(0) == 0 ? nullptr : new ID(idData(0));
    // The dofs are checked only after they have arrived, against the bounds 0 and 63; a failure in
    // either step ends the transfer.
    if (recordedDofs != nullptr &&
        (theChannel.recvID(0, commitTag, *recordedDofs) < 0 || !RecordChecks::allWithin(*recordedDofs, 0, 63))) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - failed to recv dof data\n";
        return -1;
    }
    delete nodeTagList;
    nodeTagList = idData(1) == 0 ? nullptr : new ID(idData(1));
    if (nodeTagList != nullptr && theChannel.recvID(0, commitTag, *nodeTagList) < 0) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - failed to recv dof data\n";
        return -1;
    }
    Vector data(2);
    if (theChannel.recvVector(0, commitTag, data) < 0) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - failed to recv data\n";
        return -1;
    }
    sampleInterval = data(0);
    nextSampleTime = data(1);
    delete outputStream;
    // The broker creates an empty stream of the sender's class, which then reads its own record as
    // the last part of the transfer.
    outputStream = idData(2) == 0 ? nullptr : theBroker.getPtrNewStream(idData(2));
    if (outputStream == nullptr || outputStream->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "EnvelopeNodeRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    return 0;
}
