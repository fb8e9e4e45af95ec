#ifndef EnvelopeElementRecorder_h
#define EnvelopeElementRecorder_h

#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "recorder/ElementResponseHandle.h"
#include "recorder/Recorder.h"

class Element;
class Response;

// Asks elements for a response by words, as the element recorder does, and keeps per value the
// envelope rows min v, max v, max |v| (with the time echoed, each value column is preceded by the
// time at which its row was set). The three rows are written when the recorder is deleted.
class EnvelopeElementRecorder : public Recorder {
  public:
    EnvelopeElementRecorder();
    EnvelopeElementRecorder(const ID *eleTags, const char **argv, int argc, Domain &theDomain,
                            TVL_Stream &theOutputHandler, double sampleInterval = 0.0, bool echoTimeFlag = false);
    ~EnvelopeElementRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int domainChanged() override;
    int setDomain(Domain &theDomain) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int initialize();
    void addHandle(Response *theResponse, Element *theElement, int &numValues);

    using Handle = ElementResponseHandle;

    int elementCount;
    ID *elementTagList;
    std::vector<Handle> responses;
    Domain *domain;
    TVL_Stream *outputStream;
    double sampleInterval;
    double nextSampleTime;
    Matrix *envelopeRows;
    Vector *sampleRow;
    bool firstSample;
    bool initialized;
    char **responseWords;
    int wordCount;
    bool withTime;
    int columnInfo;
};

#endif
