#ifndef Channel_h
#define Channel_h

class ChannelAddress;
class FEM_ObjectBroker;
class ID;
class Matrix;
class Message;
class MovableObject;
class Vector;

// The one transport of object state. A sendSelf writes a fixed sequence of ID, Vector, Matrix
// and Message transfers, each keyed by the object's database tag and the commit tag (the saved
// version); the matching recvSelf reads the same sequence into objects already of the right
// size. Sockets ignore both tags, the file database keys its records by them. Every operation
// returns 0 on success and a negative value on failure.
class Channel {
  public:
    Channel();
    virtual ~Channel() = default;

    virtual char *getAddressText() = 0;  // newly allocated (delete[]), or null
    virtual int setUpConnection() = 0;
    virtual int setNextAddress(const ChannelAddress &theAddress) = 0;
    virtual ChannelAddress *getLastSendersAddress() = 0;

    virtual int isDatastore() { return 0; }
    virtual int getDbTag() { return 0; }  // a new database tag, or 0 where there is none to give

    virtual int sendObj(int commitTag, MovableObject &theObject, ChannelAddress *theAddress = nullptr) = 0;
    virtual int recvObj(int commitTag, MovableObject &theObject, FEM_ObjectBroker &theBroker,
                        ChannelAddress *theAddress = nullptr) = 0;

    virtual int sendMsg(int dbTag, int commitTag, const Message &theMessage, ChannelAddress *theAddress = nullptr) = 0;
    virtual int recvMsg(int dbTag, int commitTag, Message &theMessage, ChannelAddress *theAddress = nullptr) = 0;
    virtual int recvMsgUnknownSize(int dbTag, int commitTag, Message &theMessage,
                                   ChannelAddress *theAddress = nullptr) = 0;
    virtual int sendMatrix(int dbTag, int commitTag, const Matrix &theMatrix, ChannelAddress *theAddress = nullptr) = 0;
    virtual int recvMatrix(int dbTag, int commitTag, Matrix &theMatrix, ChannelAddress *theAddress = nullptr) = 0;
    virtual int sendVector(int dbTag, int commitTag, const Vector &theVector, ChannelAddress *theAddress = nullptr) = 0;
    virtual int recvVector(int dbTag, int commitTag, Vector &theVector, ChannelAddress *theAddress = nullptr) = 0;
    virtual int sendID(int dbTag, int commitTag, const ID &theID, ChannelAddress *theAddress = nullptr) = 0;
    virtual int recvID(int dbTag, int commitTag, ID &theID, ChannelAddress *theAddress = nullptr) = 0;

    // 1 for the first channel built in the process, 2 for the second, whatever their kinds.
    int getSerialNumber() const { return serialNumber; }

    // An object whose record cannot be sent on this channel says so here, and its sendSelf returns
    // the result (-1): its family (the command that makes it: "uniaxialMaterial", "element", ...),
    // its tag, its class and why. Its holders return -1 in turn, so the first refusal of a send is
    // the innermost object that refused. The base writes "WARNING <class>::sendSelf() - <family>
    // <tag> cannot be sent: <reason>\n"; a channel that checks a model before a save keeps it to
    // name the object beside its holder. The second form is for an object without a tag.
    int refuseRecord(const char *family, int tag, const char *className, const char *reason) {
        return noteRefusal(family, tag, true, className, reason);
    }
    int refuseRecord(const char *family, const char *className, const char *reason) {
        return noteRefusal(family, 0, false, className, reason);
    }

  protected:
    // The refusal of refuseRecord (tagged: the object has a tag); -1.
    virtual int noteRefusal(const char *family, int tag, bool tagged, const char *className, const char *reason);

    // A new serial number from the process-wide counter: to the objects that send less to a
    // channel they have sent to before, the channel is then a new one, and they send all again
    // (a datastore whose save was refused has lost what they sent to it).
    void renewSerialNumber();

  private:
    int serialNumber;
};

#endif
