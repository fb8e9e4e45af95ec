#ifndef ElementRecorder_h
#define ElementRecorder_h

#include <vector>

#include "core/ID.h"
#include "core/Vector.h"
#include "recorder/ElementResponseHandle.h"
#include "recorder/Recorder.h"

class Element;
class Response;

// Writes, at every recorded commit, one row holding a response of a set of elements:
//   row = [t], then the values of each element's handle, in element order.
// The response words go unchanged to every element's setResponse at the first record; each
// handle keeps the columns it had then, so a handle that cannot answer in one row (or whose
// element was removed) writes zeros there and every later column stays in place.
class ElementRecorder : public Recorder {
  public:
    ElementRecorder();
    // eleTags null records every element of the Domain. The recorder takes the stream over and
    // copies the tags and the words.
    ElementRecorder(const ID *eleTags, const char **argv, int argc, bool echoTime, Domain &theDomain,
                    TVL_Stream &theOutputHandler, double sampleInterval = 0.0);
    ~ElementRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int domainChanged() override;
    int setDomain(Domain &theDomain) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    int initialize();
    void deleteHandles();

    using Handle = ElementResponseHandle;

    int elementCount;
    ID *eleID;
    std::vector<Handle> responses;
    Domain *domain;
    TVL_Stream *outputStream;
    bool withTime;
    double sampleInterval;
    double nextSampleTime;
    Vector data;
    bool initialized;
    char **responseWords;
    int wordCount;
    int columnInfo;
};

#endif
