#ifndef EnvelopeDriftRecorder_h
#define EnvelopeDriftRecorder_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "recorder/Recorder.h"

class Node;

// The pair drifts of the drift recorder, kept as an envelope per pair: min, max and max |drift|
// (with the time echoed, each drift column is preceded by the time at which its row was set).
// The three rows are written when the recorder is deleted.
class EnvelopeDriftRecorder : public Recorder {
  public:
    EnvelopeDriftRecorder(const ID &iNodes, const ID &jNodes, int dof, int perpDirn, Domain &theDomain,
                          TVL_Stream &theOutputHandler, bool echoTime = false);
    ~EnvelopeDriftRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int domainChanged() override;
    int setDomain(Domain &theDomain) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int initialize();

    ID *iNodeTags;
    ID *jNodeTags;
    Node **nodePointers;
    ID pairTags;
    int dof;
    int perpDirn;
    Vector *inverseLengths;
    Vector *sampleRow;
    Matrix *envelopeRows;
    Domain *domain;
    TVL_Stream *outputStream;
    bool firstSample;
    bool initialized;
    int pairCount;
    bool withTime;
    bool rootOpen;
    bool pairsReported = false;  // the first record named the pairs without a column
};

#endif
