#ifndef FE_Datastore_h
#define FE_Datastore_h

#include "channel/Channel.h"

class Domain;
class FEM_ObjectBroker;
class Vector;

// A channel whose far end is storage: it saves and restores a whole Domain under a commit tag
// and hands out database tags from one counter shared by every datastore of the process, so
// no two records of a run ever share a tag. The record operations are the subclass's.
class FE_Datastore : public Channel {
  public:
    FE_Datastore(Domain &theDomain, FEM_ObjectBroker &theBroker);
    ~FE_Datastore() override = default;

    char *getAddressText() override { return nullptr; }
    int setUpConnection() override { return 0; }
    int setNextAddress(const ChannelAddress &) override { return 0; }
    ChannelAddress *getLastSendersAddress() override { return nullptr; }
    int isDatastore() override { return 1; }
    int getDbTag() override;

    int sendObj(int commitTag, MovableObject &theObject, ChannelAddress *theAddress = nullptr) override;
    int recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &theBroker,
                ChannelAddress *theAddress = nullptr) override;

    // The Domain's send result (its commit tag on success); the last database tag follows as
    // a one-int record under database tag 0 and commit tag 0, and a save without it fails.
    virtual int commitState(int commitTag);
    // The Domain's receive result; the stored last database tag raises the counter (it never
    // moves back), and a restore without it fails.
    virtual int restoreState(int commitTag);

    virtual int createTable(const char *tableName, int numColumns, char *columns[]);
    virtual int insertData(const char *tableName, char *columns[], int commitTag, const Vector &data);
    virtual int getData(const char *tableName, Vector &data);

    // The process-wide counter behind getDbTag (0 at program start).
    static int getLastDbTag();
    // Raises the counter to tag (it never moves back), so that the next tag handed out is above it.
    static void raiseLastDbTag(int tag);

  protected:
    Domain *getDomain() { return theDomain; }
    FEM_ObjectBroker *getBroker() { return theBroker; }
    // Whether the last restoreState built the model anew (rather than receiving into the model as
    // it stands, a rollback).
    bool lastRestoreRebuilt() const { return rebuilt; }

  private:
    Domain *theDomain;
    FEM_ObjectBroker *theBroker;
    bool rebuilt = false;
};

#endif
