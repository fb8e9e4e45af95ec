#ifndef EnvelopeNodeRecorder_h
#define EnvelopeNodeRecorder_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "recorder/Recorder.h"
#include "recorder/StepIncrementTracker.h"

class Node;
class TimeSeries;

// Follows chosen dofs of chosen nodes through the analysis and keeps, per column, the envelope
//   row 0: min v,  row 1: max v,  row 2: max |v|   (strict comparisons)
// With the time echoed, every value column is preceded by the time at which its row was set.
// Nothing is written while the analysis runs: the three rows are written when the recorder is
// deleted (removal, wipe, the end of the run).
class EnvelopeNodeRecorder : public Recorder {
  public:
    EnvelopeNodeRecorder();
    EnvelopeNodeRecorder(const ID &dofs, const ID *nodeTags, const char *responseWord, Domain &theDomain,
                         TVL_Stream &theOutputHandler, double sampleInterval = 0.0, bool echoTimeFlag = false,
                         TimeSeries *theTimeSeries = nullptr);
    ~EnvelopeNodeRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int domainChanged() override;
    int setDomain(Domain &theDomain) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int initialize();

    ID *recordedDofs;
    ID *nodeTagList;
    Node **nodePointers;
    ID foundTags;
    Vector *sampleRow;
    Matrix *envelopeRows;
    Domain *domain;
    TVL_Stream *outputStream;
    int responseCode;
    double sampleInterval;
    double nextSampleTime;
    bool firstSample;
    bool initialized;
    int nodeCount;
    bool withTime;
    int columnInfo;
    TimeSeries *timeSeries;
    StepIncrementTracker stepIncrements;  // for incrDisp
};

#endif
