#ifndef NodeRecorder_h
#define NodeRecorder_h

#include "core/ID.h"
#include "core/Vector.h"
#include "recorder/Recorder.h"
#include "recorder/StepIncrementTracker.h"

class Node;
class TimeSeries;

// Writes, at every recorded commit, one row holding one response of chosen dofs at chosen nodes:
//   row = [t], then for node i = 0..n-1 and dof position j = 0..m-1: value(node_i, dof_j)
// The node list and the row length are fixed at the first record, where a listed node that does
// not exist is named and left out; a node removed from the Domain later keeps its columns, which
// then read 0.
class NodeRecorder : public Recorder {
  public:
    // Response codes of the node response words (see responseCodeOf).
    enum {
        DispCode = 0,
        VelCode = 1,
        AccelCode = 2,
        IncrDispCode = 3,
        IncrDeltaDispCode = 4,
        UnbalanceCode = 5,
        UnbalanceInertiaCode = 6,
        ReactionCode = 7,
        ReactionInertiaCode = 8,
        RayleighForceCode = 9,
        AllModesCode = 10,  // 10 + m: eigenvector m
        DispSensitivityCode = 1000,
        VelSensitivityCode = 2000,
        AccelSensitivityCode = 3000
    };

    NodeRecorder();
    // dofs are 0-based; nodeTags null (or empty) records every node of the Domain. The recorder
    // takes the stream and the series over.
    NodeRecorder(const ID &dofs, const ID *nodeTags, int gradientNumber, const char *responseWord,
                 Domain &theDomain, TVL_Stream &theOutputHandler, double sampleInterval = 0.0,
                 bool echoTimeFlag = true, TimeSeries *theTimeSeries = nullptr);
    ~NodeRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int domainChanged() override;
    int setDomain(Domain &theDomain) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    // The code of a response word, -1 for a word no node recorder knows. A null word is "disp".
    static int responseCodeOf(const char *responseWord);
    // The column label of dof position j (from 1) for a response code: "D1", "dD2", "E21", ...
    static void columnLabel(int code, int j, char *buffer, int size);
    // The value of a code's vector at dof d of a node (0 beyond the node's dofs); for codes above 10
    // 'keep' is set when the node holds no such eigenvector or sensitivity (the caller keeps the
    // previous value).
    static double nodalValue(Node &theNode, int code, int d, int gradientNumber, bool &keep);
    // Names, at the first record of a node or envelope node recorder, each dof that none of the
    // nodes found has.
    static void warnDofsBeyondNodes(const Recorder &recorder, const char *type, const ID &dofs, Node *const *nodes,
                                    int numNodes);

  private:
    int initialize();

    ID recordedDofs;
    ID *nodeTags;
    Node **nodePointers;
    ID foundTags;  // tags of the nodes kept at initialisation, to find them again after removals
    Vector response;
    Domain *domain;
    TVL_Stream *outputStream;
    bool withTime;
    int responseCode;
    double sampleInterval;
    double nextSampleTime;
    int gradientNumber;
    bool initialized;
    int validNodeCount;
    int columnInfo;
    TimeSeries *timeSeries;
    StepIncrementTracker stepIncrements;  // for incrDisp
};

#endif
