/*
 * Tracks the envelope of the drifts of node pairs over all commits. The first record() runs
 * initialize(), which describes the valid pairs to the stream and sizes the arrays; each record()
 * then computes the drifts and folds them into three envelope rows. The rows stay in memory until
 * the destructor writes them, so the results appear only when the recorder is deleted. Pair
 * checks, the drift formula and the channel record are shared with DriftRecorder.
 */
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

// The envelope goes out first, then the root tag is closed, then the stream is deleted. Both rows
// exist only after a successful setup, so a recorder that never recorded writes no envelope.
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

// May run again after a failure or after recvSelf(), so it first frees the earlier arrays. The
// pointers are nulled because the early return below would otherwise leave them dangling for the
// destructor.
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
    int check = DriftRecorder::countValidPairs("EnvelopeDriftRecorder", *domain, iNodeTags, jNodeTags, dof, perpDirn,
                                               pairCount, pairsReported ? nullptr : this, "EnvelopeDrift");
    // Set before the check, so a setup that fails and is tried again at the next record does not
    // name the same pairs twice.
    pairsReported = true;
    if (check != 0)
        return check;
    double length;
    if (!rootOpen) {
        outputStream->tag("TremvaleOutput");
        rootOpen = true;
    }
    // With time each drift has a time column as well: 3 pairs take 6 columns, or 3 without time.
    int numColumns = withTime ? 2 * pairCount : pairCount;
    sampleRow = new Vector(numColumns);
    envelopeRows = new Matrix(3, numColumns);
    nodePointers = new Node *[2 * pairCount];
    inverseLengths = new Vector(pairCount);
    pairTags.resize(2 * pairCount);
    int k = 0;
    // Applies the same test as countValidPairs(), so k ends at pairCount and the arrays are filled
    // exactly. If the second of three pairs is invalid, the third gets k = 1 and the node slots 2
    // and 3. Its length is not 0, since validPair() refuses nodes with equal coordinates, so the
    // inverse exists.
    for (int p = 0; p < iNodeTags->Size(); p++) {
        int iTag = (*iNodeTags)(p), jTag = (*jNodeTags)(p);
        if (!DriftRecorder::validPair(*domain, iTag, jTag, dof, perpDirn, length)) continue;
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
    // A failed setup leaves initialized false, so each later record tries again, for instance once
    // the missing nodes exist.
    if (!initialized && initialize() != 0) {
        errorStream << "EnvelopeDriftRecorder::record() - failed in initialize()\n";
        return -1;
    }
    // The sample row is free until the destructor writes the envelope: it takes the drifts.
    Vector &v = *sampleRow;
    // Fills the first pairCount entries only; with time the row is twice that wide.
    for (int k = 0; k < pairCount; k++)
        v(k) = DriftRecorder::drift(nodePointers[2 * k], nodePointers[2 * k + 1], dof, (*inverseLengths)(k));
    // firstSample is true for just one update after initialize() or restart(), which marks where a
    // new envelope begins.
    updateEnvelope(*envelopeRows, v, pairCount, withTime, firstSample, timeStamp);
    firstSample = false;
    return 0;
}

// Discards the extremes so far but keeps the pairs, the columns and what the stream already holds.
int EnvelopeDriftRecorder::restart() {
    if (envelopeRows != nullptr) envelopeRows->Zero();
    firstSample = true;
    return 0;
}

// Nodes are found again by tag because the old pointers may refer to removed nodes. The inverse
// lengths keep the values of the setup, even if a node was replaced by one at another place.
int EnvelopeDriftRecorder::domainChanged() {
    if (!initialized || domain == nullptr) return 0;
    for (int k = 0; k < 2 * pairCount; k++) nodePointers[k] = domain->getNode(pairTags(k));
    return 0;
}

int EnvelopeDriftRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    return 0;
}

// The drift recorder's record. A datastore is refused: the envelope is not kept, so the recorder
// cannot be restored from one.
int EnvelopeDriftRecorder::sendSelf(int commitTag, Channel &theChannel) {
    return DriftRecorder::sendRecord(*this, "EnvelopeDriftRecorder", iNodeTags, jNodeTags, dof, perpDirn, outputStream,
                                     withTime, commitTag, theChannel);
}

int EnvelopeDriftRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (DriftRecorder::recvRecord(*this, "EnvelopeDriftRecorder", iNodeTags, jNodeTags, dof, perpDirn, outputStream,
                                  withTime, commitTag, theChannel, theBroker) < 0)
        return -1;
    // the next record describes the pairs afresh into the new stream
    initialized = false;
    // The new stream has no root tag open yet, so initialize() has to write it and the destructor
    // must not close it before that.
    rootOpen = false;
    // Freed here so that, if no record follows, the destructor does not write the old envelope
    // into the received stream.
    delete sampleRow;
    sampleRow = nullptr;
    delete envelopeRows;
    envelopeRows = nullptr;
    return 0;
}
