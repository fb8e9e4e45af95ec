#ifndef DriftRecorder_h
#define DriftRecorder_h

#include <string>

#include "core/ID.h"
#include "core/Vector.h"
#include "recorder/Recorder.h"

class Node;

// Inter-storey drift of node pairs, one column per valid pair k = (i, j):
//   drift_k = (u_j[dof] - u_i[dof]) / |x_j[perpDirn] - x_i[perpDirn]|
// A pair is valid when both nodes exist and have the dof, both have the coordinate perpDirn and the
// two coordinates differ; the pairs are looked up at the first record, which names each pair left
// without a column. One row per commit (no sampling interval).
class DriftRecorder : public Recorder {
  public:
    DriftRecorder(const ID &iNodes, const ID &jNodes, int dof, int perpDirn, Domain &theDomain,
                  TVL_Stream &theOutputHandler, bool echoTime = false);
    ~DriftRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int domainChanged() override;
    int setDomain(Domain &theDomain) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // True when the pair (i, j) gives a drift column in theDomain: both nodes exist and have the
    // dof, and they are apart along perpDirn, the distance along which is length. Otherwise why
    // (when given) says what is wrong.
    static bool validPair(Domain &theDomain, int iTag, int jTag, int dof, int perpDirn, double &length,
                          std::string *why = nullptr);
    // The number of valid pairs of the two tag lists into pairCount: 0, or -1 (no tags), -2 (lists
    // of different sizes), -4 (no valid pair), with a warning headed "<who>::initialize()". With a
    // reporter, each pair left without a column is named in a warning of its first record.
    static int countValidPairs(const char *who, Domain &theDomain, const ID *iNodeTags, const ID *jNodeTags,
                               int dof, int perpDirn, int &pairCount, const Recorder *reporter = nullptr,
                               const char *type = nullptr);
    // (u_j - u_i) at dof over the pair's length (given as its inverse); a missing node counts 0.
    static double drift(Node *iNode, Node *jNode, int dof, double inverseLength);
    // The record of both drift recorders: ID(7) (i-list and j-list sizes, dof, perpendicular
    // direction, stream class tag, 0 when echoing time, tag), the two lists, then the stream's own
    // record. A datastore is refused with a message headed by className; receiving replaces the
    // lists and the stream (the broker makes the stream of the received class).
    static int sendRecord(Recorder &recorder, const char *className, const ID *iNodeTags, const ID *jNodeTags, int dof,
                          int perpDirn, TVL_Stream *outputStream, bool withTime, int commitTag, Channel &theChannel);
    static int recvRecord(Recorder &recorder, const char *className, ID *&iNodeTags, ID *&jNodeTags, int &dof,
                          int &perpDirn, TVL_Stream *&outputStream, bool &withTime, int commitTag, Channel &theChannel,
                          FEM_ObjectBroker &theBroker);

  private:
    int initialize();

    ID *iNodeTags;
    ID *jNodeTags;
    Node **nodePointers;
    ID pairTags;  // i and j tag of each valid pair, to find the nodes again after removals
    int dof;
    int perpDirn;
    Vector *inverseLengths;
    Vector *driftRow;
    Domain *domain;
    TVL_Stream *outputStream;
    bool initialized;
    int pairCount;
    bool withTime;
    bool rootOpen;
    bool pairsReported = false;  // the first record named the pairs without a column
};

#endif
