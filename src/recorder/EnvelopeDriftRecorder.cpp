#include "recorder/EnvelopeDriftRecorder.h"

#include <cmath>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "recorder/DriftRecorder.h"
#include "recorder/EnvelopeRows.h"

// Class tag 16: distinct from every other recorder class.
EnvelopeDriftRecorder::EnvelopeDriftRecorder(const ID &iNodes, const ID &jNodes, int theDof, int thePerpDirn,
                                             Domain &theDomain, TVL_Stream &theOutputHandler, bool echoTime)
    : Recorder(16), iNodeTags(new ID(iNodes)), jNodeTags(new ID(jNodes)), nodePointers(nullptr), dof(theDof),
      perpDirn(thePerpDirn), inverseLengths(nullptr), sampleRow(nullptr), envelopeRows(nullptr),
      domain(&theDomain), outputStream(&theOutputHandler), firstSample(true), initialized(false), pairCount(0),
      withTime(echoTime), rootOpen(false) {}

EnvelopeDriftRecorder::~EnvelopeDriftRecorder() {
    if (outputStream != nullptr) {
        if (sampleRow != nullptr && envelopeRows != nullptr) {
            writeEnvelope(*outputStream, *envelopeRows, *sampleRow);
        }
        if (rootOpen) outputStream->endTag();  // "TremvaleOutput"
        delete outputStream;
    }
    delete iNodeTags;
    delete jNodeTags;
    delete inverseLengths;
    delete sampleRow;
    delete envelopeRows;
    delete[] nodePointers;
}

int EnvelopeDriftRecorder::initialize() {
    delete[] nodePointers;
    delete sampleRow;
    delete envelopeRows;
    delete inverseLengths;
    nodePointers = nullptr;
    sampleRow = nullptr;
    envelopeRows = nullptr;
    inverseLengths = nullptr;
    pairCount = 0;
    int check = DriftRecorder::countValidPairs("EnvelopeDriftRecorder", *domain, iNodeTags, jNodeTags, perpDirn,
                                               pairCount);
    if (check != 0)
        return check;
    double length;
    if (!rootOpen) {
        outputStream->tag("TremvaleOutput");
        rootOpen = true;
    }
    int numColumns = withTime ? 2 * pairCount : pairCount;
    sampleRow = new Vector(numColumns);
    envelopeRows = new Matrix(3, numColumns);
    nodePointers = new Node *[2 * pairCount];
    inverseLengths = new Vector(pairCount);
    pairTags.resize(2 * pairCount);
    int k = 0;
    for (int p = 0; p < iNodeTags->Size(); p++) {
        int iTag = (*iNodeTags)(p), jTag = (*jNodeTags)(p);
        if (!DriftRecorder::validPair(*domain, iTag, jTag, perpDirn, length)) continue;
        outputStream->tag("DriftOutput");
        outputStream->attr("node1", iTag);
        outputStream->attr("node2", jTag);
        outputStream->attr("perpDirn", perpDirn);
        outputStream->attr("lengthPerpDirn", length);
        if (withTime) {
            outputStream->tag("TimeOutput");
            outputStream->tag("ResponseType", "time");
            outputStream->endTag();
        }
        outputStream->tag("ResponseType", "drift");
        outputStream->endTag();
        (*inverseLengths)(k) = 1.0 / length;
        nodePointers[2 * k] = domain->getNode(iTag);
        nodePointers[2 * k + 1] = domain->getNode(jTag);
        pairTags(2 * k) = iTag;
        pairTags(2 * k + 1) = jTag;
        k++;
    }
    firstSample = true;
    initialized = true;
    return 0;
}

int EnvelopeDriftRecorder::record(int, double timeStamp) {
    if (domain == nullptr || iNodeTags == nullptr || jNodeTags == nullptr) return 0;
    if (outputStream == nullptr) {
        errorStream << "EnvelopeDriftRecorder::record() - no DataOutputHandler has been set\n";
        return -1;
    }
    if (!initialized && initialize() != 0) {
        errorStream << "EnvelopeDriftRecorder::record() - failed in initialize()\n";
        return -1;
    }
    // The sample row is free until the destructor writes the envelope: it takes the drifts.
    Vector &v = *sampleRow;
    for (int k = 0; k < pairCount; k++)
        v(k) = DriftRecorder::drift(nodePointers[2 * k], nodePointers[2 * k + 1], dof, (*inverseLengths)(k));
    updateEnvelope(*envelopeRows, v, pairCount, withTime, firstSample, timeStamp);
    firstSample = false;
    return 0;
}

int EnvelopeDriftRecorder::restart() {
    if (envelopeRows != nullptr) envelopeRows->Zero();
    firstSample = true;
    return 0;
}

int EnvelopeDriftRecorder::domainChanged() {
    if (!initialized || domain == nullptr) return 0;
    for (int k = 0; k < 2 * pairCount; k++) nodePointers[k] = domain->getNode(pairTags(k));
    return 0;
}

int EnvelopeDriftRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    return 0;
}

// Record: ID(7) (i-list and j-list sizes, dof, perpendicular direction, stream class tag, 0 when
// echoing time, tag), the two lists, then the stream's own record. A datastore is refused: the
// envelope is not kept, so the recorder cannot be restored from one.
int EnvelopeDriftRecorder::sendSelf(int commitTag, Channel &theChannel) {
    if (theChannel.isDatastore()) {
        errorStream << "EnvelopeDriftRecorder::sendSelf() - does not send data to a datastore\n";
        return -1;
    }
    ID idData(7);
    idData.Zero();
    idData(0) = iNodeTags == nullptr ? 0 : iNodeTags->Size();
    idData(1) = jNodeTags == nullptr ? 0 : jNodeTags->Size();
    idData(2) = dof;
    idData(3) = perpDirn;
    idData(4) = outputStream == nullptr ? 0 : outputStream->getClassTag();
    idData(5) = withTime ? 0 : 1;
    idData(6) = getTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "DriftRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    if ((idData(0) != 0 && theChannel.sendID(0, commitTag, *iNodeTags) < 0) ||
        (idData(1) != 0 && theChannel.sendID(0, commitTag, *jNodeTags) < 0)) {
        errorStream << "DriftRecorder::sendSelf() - failed to send dof id's\n";
        return -1;
    }
    if (outputStream == nullptr || outputStream->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "DriftRecorder::sendSelf() - failed to send the DataOutputHandler\n";
        return -1;
    }
    return 0;
}

int EnvelopeDriftRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (theChannel.isDatastore()) {
        errorStream << "EnvelopeDriftRecorder::recvSelf() - does not recv data from a datastore\n";
        return -1;
    }
    ID idData(7);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "DriftRecorder::recvSelf() - failed to recv idData\n";
        return -1;
    }
    const int largest = 1 << 24;
    if (idData(0) < 0 || idData(0) > largest || idData(1) < 0 || idData(1) > largest) {
        errorStream << "DriftRecorder::recvSelf() - out of memory\n";
        return -1;
    }
    delete iNodeTags;
    delete jNodeTags;
    iNodeTags = idData(0) == 0 ? nullptr : new ID(idData(0));
    jNodeTags = idData(1) == 0 ? nullptr : new ID(idData(1));
    if ((iNodeTags != nullptr && theChannel.recvID(0, commitTag, *iNodeTags) < 0) ||
        (jNodeTags != nullptr && theChannel.recvID(0, commitTag, *jNodeTags) < 0)) {
        errorStream << "DriftRecorder::recvSelf() - failed to recv dof id's\n";
        return -1;
    }
    dof = idData(2);
    perpDirn = idData(3);
    withTime = idData(5) == 0;
    setTag(idData(6));
    delete outputStream;
    outputStream = idData(4) == 0 ? nullptr : theBroker.getPtrNewStream(idData(4));
    if (outputStream == nullptr || outputStream->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "DriftRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    // the next record describes the pairs afresh into the new stream
    initialized = false;
    rootOpen = false;
    delete sampleRow;
    sampleRow = nullptr;
    delete envelopeRows;
    envelopeRows = nullptr;
    return 0;
}
