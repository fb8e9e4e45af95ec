/*
 * Writes the relative displacement of node pairs, divided by their distance along one coordinate
 * direction, as one row per call. The first record runs initialize, which counts the usable pairs,
 * opens the output tags and caches node pointers and inverse lengths; later calls only read
 * displacements. domainChanged refreshes the cached pointers from pairTags. sendRecord and
 * recvRecord move the settings over a channel in a fixed message order, and recvSelf clears the
 * flags so that the next record initializes again.
 */
#include "recorder/DriftRecorder.h"

#include <cmath>
#include <string>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"

// Takes its own copies of the tag lists but ownership of the output handler, which the destructor
// deletes. The nodes are not looked up until the first record.
DriftRecorder::DriftRecorder(const ID &iNodes, const ID &jNodes, int theDof, int thePerpDirn, Domain &theDomain,
                             TVL_Stream &theOutputHandler, bool echoTime)
    : Recorder(9), iNodeTags(new ID(iNodes)), jNodeTags(new ID(jNodes)), nodePointers(nullptr), dof(theDof),
      perpDirn(thePerpDirn), inverseLengths(nullptr), driftRow(nullptr), domain(&theDomain),
      outputStream(&theOutputHandler), initialized(false), pairCount(0), withTime(echoTime), rootOpen(false) {}

DriftRecorder::~DriftRecorder() {
    if (outputStream != nullptr) {
        // driftRow also serves as the mark that the data section is open, since initialize creates
        // it just before that tag. The inner tag has to be ended before the root.
        if (driftRow != nullptr) outputStream->endTag();  // "Data"
        if (rootOpen) outputStream->endTag();              // "TremvaleOutput"
        delete outputStream;
    }
    delete iNodeTags;
    delete jNodeTags;
    delete inverseLengths;
    delete driftRow;
    delete[] nodePointers;
}

bool DriftRecorder::validPair(Domain &theDomain, int iTag, int jTag, int dof, int dirn, double &length,
                              std::string *why) {
    auto invalid = [why](const std::string &reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    Node *ni = theDomain.getNode(iTag);
    Node *nj = theDomain.getNode(jTag);
    for (int k = 0; k < 2; k++) {
        Node *node = k == 0 ? ni : nj;
        const int tag = k == 0 ? iTag : jTag;
        // Both nodes are checked before their coordinates are read below; length is not set when
        // this loop refuses the pair.
        if (node == nullptr) return invalid("node " + std::to_string(tag) + " does not exist");
        if (dof < 0 || dof >= node->getDofCount())
            return invalid("dof " + std::to_string(dof + 1) + " is not a dof of node " + std::to_string(tag));
    }
    const Vector &xi = ni->getCoordinates();
    const Vector &xj = nj->getCoordinates();
    // Nodes at (0, 0) and (1, 3) have length 3 along dirn 1. A direction that either node lacks
    // yields 0 and is refused like coincident positions, so the inverse taken in initialize never
    // divides by 0.
    length = dirn >= 0 && dirn < xi.Size() && dirn < xj.Size() ? std::fabs(xj(dirn) - xi(dirn)) : 0.0;
    if (length == 0.0)
        return invalid("nodes " + std::to_string(iTag) + " and " + std::to_string(jTag) +
                       " are not apart along perpDirn " + std::to_string(dirn + 1));
    return true;
}

// Unlike a one-time set-up, a failed initialisation is tried (and reported) again at the next
// record, so a recorder that writes nothing never does so silently.
int DriftRecorder::initialize() {
    delete[] nodePointers;
    delete driftRow;
    delete inverseLengths;
    nodePointers = nullptr;
    driftRow = nullptr;
    inverseLengths = nullptr;
    pairCount = 0;
    // Warnings about single pairs go through this recorder only on the first attempt; retries pass
    // null and just count.
    int check = countValidPairs("DriftRecorder", *domain, iNodeTags, jNodeTags, dof, perpDirn, pairCount,
                                pairsReported ? nullptr : this, "Drift");
    pairsReported = true;
    if (check != 0)
        return check;
    double length;
    if (!rootOpen) {
        outputStream->tag("TremvaleOutput");
        rootOpen = true;
    }
    if (withTime) {
        outputStream->tag("TimeOutput");
        outputStream->tag("ResponseType", "time");
        outputStream->endTag();
    }
    // The sizes come from the count above, so the loop must accept exactly the same pairs; it uses
    // the same validPair test. If the second of 3 pairs is invalid, pairCount is 2 and the third
    // pair gets k = 1.
    nodePointers = new Node *[2 * pairCount];
    inverseLengths = new Vector(pairCount);
    pairTags.resize(2 * pairCount);
    int k = 0;
    for (int p = 0; p < iNodeTags->Size(); p++) {
        int iTag = (*iNodeTags)(p), jTag = (*jNodeTags)(p);
        if (!validPair(*domain, iTag, jTag, dof, perpDirn, length)) continue;
        outputStream->tag("DriftOutput");
        outputStream->attr("node1", iTag);
        outputStream->attr("node2", jTag);
        outputStream->attr("perpDirn", perpDirn);
        outputStream->attr("lengthPerpDirn", length);
        outputStream->tag("ResponseType", "drift");
        outputStream->endTag();
        (*inverseLengths)(k) = 1.0 / length;
        nodePointers[2 * k] = domain->getNode(iTag);
        nodePointers[2 * k + 1] = domain->getNode(jTag);
        pairTags(2 * k) = iTag;
        pairTags(2 * k + 1) = jTag;
        k++;
    }
    driftRow = new Vector(pairCount + (withTime ? 1 : 0));
    outputStream->tag("Data");
    initialized = true;
    return 0;
}

// Returns 0 when at least one pair is usable and a negative code otherwise, with pairCount then 0.
// Invalid pairs cause no failure as long as one valid pair remains, and a null reporter leaves
// them unmentioned.
int DriftRecorder::countValidPairs(const char *who, Domain &theDomain, const ID *iNodeTags, const ID *jNodeTags,
                                   int dof, int perpDirn, int &pairCount, const Recorder *reporter,
                                   const char *type) {
    pairCount = 0;
    if (iNodeTags == nullptr || jNodeTags == nullptr || iNodeTags->Size() == 0) {
        errorStream << who << "::initialize() - no nodal id's set\n";
        return -1;
    }
    if (iNodeTags->Size() != jNodeTags->Size()) {
        errorStream << who << "::initialize() - error node arrays differ in size\n";
        return -2;
    }
    double length;
    std::string why;
    for (int k = 0; k < iNodeTags->Size(); k++) {
        const int iTag = (*iNodeTags)(k), jTag = (*jNodeTags)(k);
        if (validPair(theDomain, iTag, jTag, dof, perpDirn, length, &why))
            pairCount++;
        else if (reporter != nullptr)
            reporter->warnAtFirstRecord(type, "the pair of nodes " + std::to_string(iTag) + " and " +
                                                  std::to_string(jTag) + " has no column: " + why);
    }
    if (pairCount == 0) {
        errorStream << who << "::initialize() - no valid nodes or perpendicular direction\n";
        return -4;
    }
    return 0;
}

// A null node, which domainChanged can leave for a removed one, and a dof outside the displacement
// vector both count as zero displacement.
static double dispAt(Node *theNode, int dof) {
    if (theNode == nullptr) return 0.0;
    const Vector &u = theNode->getTrialDisp();
    return dof >= 0 && dof < u.Size() ? u(dof) : 0.0;
}

// Displacements 0.01 at i and 0.03 at j over a length of 4 give 0.02 * 0.25 = 0.005; the sign is
// positive when j has the larger displacement.
double DriftRecorder::drift(Node *iNode, Node *jNode, int dof, double inverseLength) {
    return (dispAt(jNode, dof) - dispAt(iNode, dof)) * inverseLength;
}

int DriftRecorder::record(int, double) {
    if (domain == nullptr || iNodeTags == nullptr || jNodeTags == nullptr) return 0;
    if (outputStream == nullptr) {
        errorStream << "DriftRecorder::record() - no DataOutputHandler has been set\n";
        return -1;
    }
    if (!initialized && initialize() != 0) {
        errorStream << "DriftRecorder::record() - failed in initialize()\n";
        return -1;
    }
    Vector &row = *driftRow;
    int c0 = 0;
    if (withTime) {
        row(0) = domain->getCurrentTime();
        c0 = 1;
    }
    for (int k = 0; k < pairCount; k++)
        row(c0 + k) = drift(nodePointers[2 * k], nodePointers[2 * k + 1], dof, (*inverseLengths)(k));
    outputStream->write(row);
    return 0;
}

int DriftRecorder::restart() { return 0; }

int DriftRecorder::domainChanged() {
    if (!initialized || domain == nullptr) return 0;
    // The pointers are looked up again by tag because nodes may have been removed or replaced.
    // Columns and inverse lengths stay as initialize set them.
    for (int k = 0; k < 2 * pairCount; k++) nodePointers[k] = domain->getNode(pairTags(k));
    return 0;
}

int DriftRecorder::setDomain(Domain &theDomain) {
    domain = &theDomain;
    return 0;
}

// A datastore is refused: the recorder cannot be restored from one.
int DriftRecorder::sendSelf(int commitTag, Channel &theChannel) {
    return sendRecord(*this, "DriftRecorder", iNodeTags, jNodeTags, dof, perpDirn, outputStream, withTime, commitTag,
                      theChannel);
}

int DriftRecorder::sendRecord(Recorder &recorder, const char *className, const ID *iNodeTags, const ID *jNodeTags,
                              int dof, int perpDirn, TVL_Stream *outputStream, bool withTime, int commitTag,
                              Channel &theChannel) {
    if (theChannel.isDatastore()) {
        errorStream << className << "::sendSelf() - does not send data to a datastore\n";
        return -1;
    }
    // This header tells the receiver what follows: a size of 0 means the list is not sent, and a
    // stream tag of 0 means there is no handler. recvRecord reads the same slots, so both must
    // change together.
    ID idData(7);
    idData.Zero();
    idData(0) = iNodeTags == nullptr ? 0 : iNodeTags->Size();
    idData(1) = jNodeTags == nullptr ? 0 : jNodeTags->Size();
    idData(2) = dof;
    idData(3) = perpDirn;
    idData(4) = outputStream == nullptr ? 0 : outputStream->getClassTag();
    // The flag is inverted: 0 stands for a time column, and recvRecord tests for 0 accordingly.
    idData(5) = withTime ? 0 : 1;
    idData(6) = recorder.getTag();
    if (theChannel.sendID(0, commitTag, idData) < 0) {
        errorStream << "DriftRecorder::sendSelf() - failed to send idData\n";
        return -1;
    }
    if ((idData(0) != 0 && theChannel.sendID(0, commitTag, *iNodeTags) < 0) ||
        (idData(1) != 0 && theChannel.sendID(0, commitTag, *jNodeTags) < 0)) {
        errorStream << "DriftRecorder::sendSelf() - failed to send dof id's\n";
        return -1;
    }
    // A missing handler fails only after the header and lists have gone out; the receiver, seeing
    // stream tag 0, fails as well.
    if (outputStream == nullptr || outputStream->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "DriftRecorder::sendSelf() - failed to send the DataOutputHandler\n";
        return -1;
    }
    return 0;
}

int DriftRecorder::recvRecord(Recorder &recorder, const char *className, ID *&iNodeTags, ID *&jNodeTags, int &dof,
                              int &perpDirn, TVL_Stream *&outputStream, bool &withTime, int commitTag,
                              Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (theChannel.isDatastore()) {
        errorStream << className << "::recvSelf() - does not recv data from a datastore\n";
        return -1;
    }
    ID idData(7);
    if (theChannel.recvID(0, commitTag, idData) < 0) {
        errorStream << "DriftRecorder::recvSelf() - failed to recv idData\n";
        return -1;
    }
    // The sizes are bounded at 16777216 before they are used to allocate. All header checks
    // precede the first delete, so a refused header leaves the recorder's settings unchanged.
    const int largest = 1 << 24;
    if (idData(0) < 0 || idData(0) > largest || idData(1) < 0 || idData(1) > largest) {
        errorStream << "DriftRecorder::recvSelf() - out of memory\n";
        return -1;
    }
    // the drift is of a node dof, across a coordinate direction
    if (idData(2) < 0 || idData(2) > 63 || idData(3) < 0 || idData(3) > 2) {
        errorStream << "DriftRecorder::recvSelf() - failed to recv idData\n";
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
    recorder.setTag(idData(6));
    delete outputStream;
    // The class tag only selects a new handler from the broker; its settings arrive through its
    // own recvSelf.
    outputStream = idData(4) == 0 ? nullptr : theBroker.getPtrNewStream(idData(4));
    if (outputStream == nullptr || outputStream->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << "DriftRecorder::recvSelf() - failed to get a data output handler\n";
        return -1;
    }
    return 0;
}

int DriftRecorder::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (recvRecord(*this, "DriftRecorder", iNodeTags, jNodeTags, dof, perpDirn, outputStream, withTime, commitTag,
                   theChannel, theBroker) < 0)
        return -1;
    // The new handler has had no tags written to it by this recorder. Clearing the flags and
    // driftRow makes the next record open them and keeps the destructor from ending tags that were
    // never opened.
    initialized = false;
    rootOpen = false;
    delete driftRow;
    driftRow = nullptr;
    return 0;
}
