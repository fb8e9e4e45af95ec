#ifndef Recorder_h
#define Recorder_h

#include <string>

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Domain;
class TVL_Stream;

// Base of everything called after each committed step to write part of the model's state.
// Tags come from a process-wide counter that starts at 0 and is never reset (not by wipe
// either): every recorder constructed takes the next number.
class Recorder : public MovableObject, public TaggedObject {
  public:
    explicit Recorder(int classTag);
    ~Recorder() override;

    virtual int record(int commitTag, double timeStamp) = 0;
    virtual int restart();
    virtual int domainChanged();
    virtual int setDomain(Domain &theDomain);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    // A recorder finds the nodes, elements and patterns it names at its first record; what it
    // cannot find or use there is named once in a warning, "WARNING recorder <tag> (<type>) - <what>".
    void warnAtFirstRecord(const char *type, const std::string &what) const;
    // The same for a listed node or element that is not there: "<what> <tag> does not exist at its
    // first record: it has no columns".
    void warnAbsentAtFirstRecord(const char *type, const char *what, int tag) const;

  private:
    static int lastRecorderTag;
};

#endif
