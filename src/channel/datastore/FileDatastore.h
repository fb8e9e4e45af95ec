#ifndef FileDatastore_h
#define FileDatastore_h

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "channel/datastore/FE_Datastore.h"

// Binary record files, one per kind of record (ID, Vector, Matrix), size and commit tag:
//   <name>.IDs.<n>.<commitTag>, <name>.VECs.<n>.<commitTag>, <name>.MATs.<rows*cols>.<commitTag>
// Each file is a 4-byte header (the largest database tag as of its last close) and then
// records of R bytes, a database tag and the payload in host byte order, in the order their
// tags were first written; a second write of a tag overwrites its record in place. Every
// transfer leaves the file just past the record it touched, so a recvSelf that reads in the
// order its sendSelf wrote finds each record without a search, and a tag above the file's
// largest is appended without one.
class FileDatastore : public FE_Datastore {
  public:
    FileDatastore(const char *dataBase, Domain &theDomain, FEM_ObjectBroker &theBroker);
    ~FileDatastore() override;

    int sendMsg(int dbTag, int commitTag, const Message &theMessage, ChannelAddress *theAddress = nullptr) override;
    int recvMsg(int dbTag, int commitTag, Message &theMessage, ChannelAddress *theAddress = nullptr) override;
    int recvMsgUnknownSize(int dbTag, int commitTag, Message &theMessage, ChannelAddress *theAddress = nullptr) override;
    int sendMatrix(int dbTag, int commitTag, const Matrix &theMatrix, ChannelAddress *theAddress = nullptr) override;
    int recvMatrix(int dbTag, int commitTag, Matrix &theMatrix, ChannelAddress *theAddress = nullptr) override;
    int sendVector(int dbTag, int commitTag, const Vector &theVector, ChannelAddress *theAddress = nullptr) override;
    int recvVector(int dbTag, int commitTag, Vector &theVector, ChannelAddress *theAddress = nullptr) override;
    int sendID(int dbTag, int commitTag, const ID &theID, ChannelAddress *theAddress = nullptr) override;
    int recvID(int dbTag, int commitTag, ID &theID, ChannelAddress *theAddress = nullptr) override;

    // A save that succeeds closes every file, writing its header. Within a save each record
    // is written once: a second write of one key fails the transfer (and so the save), since
    // it would silently replace a record another object already owns. The save holds an
    // exclusive lock on <name>.LOCK and ends by replacing <name>.MANIFEST (written to a
    // temporary file, then renamed): the format, the byte order, the completed commit tags and
    // the length and CRC-32 of every record file.
    int commitState(int commitTag) override;
    // Under a shared lock: refuses a commit tag the manifest does not list, opens record files
    // read-only (creating none) and refuses any whose length or CRC-32 differs from the
    // manifest, before the model is touched.
    int restoreState(int commitTag) override;

    // Text tables <name>.<table>: a line of column names, then one line per row; every field
    // is followed by a tab. Values are written "%.16e".
    int createTable(const char *tableName, int numColumns, char *columns[]) override;
    int insertData(const char *tableName, char *columns[], int commitTag, const Vector &data) override;
    int getData(const char *tableName, Vector &data) override { return 0; }
    // A table name may not leave the data base's directory nor name one of its own files: not
    // empty, no '/' or "..", not MANIFEST or LOCK, not starting IDs., VECs. or MATs.
    static bool isTableName(const char *tableName);

  public:
    struct Texts;  // the messages of one record operation

  private:
    // One record file. The position is tracked here so that a transfer at the current
    // position needs no seek (a seek drops the stream's buffer).
    struct FileEntry {
        FILE *file = nullptr;
        bool readOnly = false;  // opened by a restore: closed without writing the header
        int64_t fileEnd = 0;    // bytes, as the datastore knows it
        int maxDbTag = -1;      // largest database tag written; -1 for a file empty when opened
        int64_t position = -1;  // where the stream stands; -1 when unknown
        bool lastWasWrite = false;
        std::vector<int64_t> savedKeys;  // (commit tag, database tag) written in this save, sorted
        // The database tag of every record, by position, as far as this datastore knows the
        // file. Records are only appended or overwritten in place, so a position keeps its tag;
        // a file found longer than known (another process appended) is scanned again.
        std::vector<int> tags;
        bool tagsKnown = false;
        size_t recordSize = 0;
        size_t nextIndex = 0;  // the record after the last one touched
    };
    enum Family { IDs = 0, VECs = 1, MATs = 2 };

    FileEntry *findEntry(Family family, int n, int commitTag, const Texts &texts);
    int openFile(const std::string &fileName, FileEntry &entry);
    int closeFiles();
    std::string fileName(Family family, int n, int commitTag) const;
    std::string tablePath(const char *tableName) const;

    bool readAt(FileEntry &entry, int64_t offset, size_t recordSize);
    bool writeAt(FileEntry &entry, int64_t offset, size_t recordSize);
    int64_t placeRecord(FileEntry &entry, int dbTag, size_t recordSize);
    int putRecord(FileEntry &entry, int dbTag, int64_t offset, size_t recordSize, const char *writeError);
    int64_t findRecord(FileEntry &entry, int dbTag, size_t recordSize, bool load);
    bool learnTags(FileEntry &entry, size_t recordSize);
    int64_t scanRecord(FileEntry &entry, int dbTag, size_t recordSize);

    bool firstWriteInSave(FileEntry &entry, Family family, int n, int dbTag);

    int resizeInt(int n);     // room for n ints after the tag
    int resizeDouble(int n);  // room for n doubles after the tag
    int growBuffer(int64_t bytes);

    // the manifest: what a completed save left in the store
    struct StoredFile {
        int64_t length;
        uint32_t crc;
    };
    int readManifest(bool mustExist);
    int writeManifest();
    bool verifyFile(const std::string &name);
    // The length and CRC-32 of a whole file, read through the record buffer; false when it cannot be read.
    bool checksumFile(const std::string &name, StoredFile &sum);
    int lockStore(bool exclusive);
    void unlockStore();
    std::string shortName(const std::string &name) const;

    std::map<std::string, StoredFile> storedFiles;  // by name after "<name>."
    std::set<int> storedCommits;
    std::set<std::string> touchedFiles;   // written in the save under way
    std::set<std::string> verifiedFiles;  // checked in the restore under way
    bool inRestore;
    int lockFd;

    std::string dataBase;
    std::map<int, FileEntry> theFiles[3];
    int currentCommitTag;
    bool inSave;
    std::unique_ptr<char[]> buffer;
    int64_t bufferBytes;
};

#endif
