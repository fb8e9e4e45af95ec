#ifndef FileDatastore_h
#define FileDatastore_h

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "channel/datastore/FE_Datastore.h"

// Binary record files, one per kind of record (ID, Vector, Matrix), size and commit tag:
//   <name>.IDs.<n>.<commitTag>, <name>.VECs.<n>.<commitTag>, <name>.MATs.<rows*cols>.<commitTag>
// Each file is a 4-byte header (the largest database tag as of its last close) and then
// records of R bytes, a database tag and the payload in host byte order, in the order their
// tags were first written; a second write of a tag outside a save overwrites its record in
// place. Every transfer leaves the file just past the record it touched, so a recvSelf that
// reads in the order its sendSelf wrote finds each record without a search, and a tag above the
// file's largest is appended without one.
//
// A save never writes into a file the manifest names: a record file it writes again goes to the
// side file <file>.new, which takes the file's name once the manifest names the new save. After a
// completed save every file under its own name holds that save, and no side file remains.
//
// The database tags of a store are unique among all the runs that save into it: a save first
// raises the process's counter to the largest tag the store has handed out (in its manifest), so
// a run that starts afresh, or two runs restarted from one commit, never write records under each
// other's tags, and the records one commit reads from the files of another (the component lists,
// the values of a path series) stay that commit's. A record numbered for another store (a model
// saved to or restored from another store first) under a tag this store has handed out already is
// refused, and the save with it.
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
    // exclusive lock on <name>.LOCK, and raises the database-tag counter to the store's largest
    // tag first. It never writes into a file the manifest names: a file
    // the manifest does not list is written under its own name, a listed one as <file>.new
    // (this save's records, then the records of the listed file it did not write). The records
    // go out through a buffer of each file, and the CRC-32 of each file is summed as its bytes
    // go out. Only once every file is out does the save replace <name>.MANIFEST (written to a
    // temporary file, synced, then renamed): the format, the byte order, the completed commit
    // tags, the store's identity and largest database tag, and the name, length and CRC-32 of
    // every record file; then each .new file is renamed
    // over its name. A save interrupted at any point leaves the last completed save or this one
    // whole; a save that fails removes every file it wrote, and its objects send everything
    // again to the next save. A save first completes the renames of one that stopped among them.
    int commitState(int commitTag) override;
    // Under a shared lock: refuses a commit tag the manifest does not list, opens record files
    // read-only (creating none) and refuses any whose length or CRC-32 differs from the
    // manifest, before the model is touched. A listed file that differs while its .new file
    // matches (a save stopped between its manifest and its renames) is read from there. A store
    // of another format (an earlier build's records) is refused.
    int restoreState(int commitTag) override;

    // Text tables <name>.<table>: a line of column names, then one line per row; every field
    // is followed by a tab. Values are written "%.16e".
    int createTable(const char *tableName, int numColumns, char *columns[]) override;
    int insertData(const char *tableName, char *columns[], int commitTag, const Vector &data) override;
    int getData(const char *tableName, Vector &data) override { return 0; }
    // A table name may not leave the data base's directory nor name one of its own files: not
    // empty, no '/' or "..", not MANIFEST or LOCK, not starting IDs., VECs. or MATs.
    static bool isTableName(const char *tableName);

  protected:
    // Renames a file over another (the new generation of a record file over its name); false when
    // it could not. A test stops a save here.
    virtual bool replaceFile(const std::string &from, const std::string &to);

  public:
    struct Texts;  // the messages of one record operation

    // The suffix of the second generation of a record file.
    static const char *const replacementSuffix;

  private:
    struct StoredFile {  // what the manifest holds of one record file
        int64_t length;
        uint32_t crc;
        bool operator==(const StoredFile &o) const { return length == o.length && crc == o.crc; }
        bool operator!=(const StoredFile &o) const { return !(*this == o); }
    };
    // The role of a record file in the save under way.
    enum SaveRole { NotInSave, NewFile, Replacing };

    // One record file: one family, size and commit tag. The position is tracked here so that a
    // transfer at the current position needs no seek (a seek drops the stream's buffer).
    struct FileEntry {
        FILE *file = nullptr;
        bool readOnly = false;  // opened by a restore: closed without writing the header
        int64_t fileEnd = 0;    // bytes, as the datastore knows it
        int maxDbTag = -1;      // largest database tag written; -1 for a file empty when opened
        int64_t position = -1;  // where the stream stands; -1 when unknown
        bool lastWasWrite = false;
        // The database tag of every record, by position, as far as this datastore knows the
        // file. Records are only appended or overwritten in place, so a position keeps its tag;
        // a file found longer than known (another process appended) is scanned again.
        std::vector<int> tags;
        bool tagsKnown = false;
        size_t recordSize = 0;
        size_t nextIndex = 0;  // the record after the last one touched
        StoredFile known{-1, 0};  // the listed version the tags were learned from

        // the save under way: every record goes at the end of the generation the save writes
        SaveRole role = NotInSave;
        bool side = false;             // the generation written: the side file
        bool tagsRising = true;        // this save's tags came in rising order: tags is sorted
        std::vector<int> writtenTags;  // written in this save, sorted, once they did not rise
        std::vector<int> listedTags;   // records of the listed file being replaced
        bool listedTagsKnown = false;
        StoredFile written{-1, 0};  // length and CRC-32 once the save closed the file
        // the save's output: records gather in out (a buffer lent by the datastore for the
        // save) and go to fd when it fills
        int fd = -1;
        std::unique_ptr<char[]> out;
        size_t outCapacity = 0;
        size_t lastCapacity = 0;   // the buffer the file's last save grew to
        size_t outUsed = 0;
        int64_t flushed = 0;       // bytes written to fd
        int64_t priorLength = 0;   // the length of the generation before this save overwrote it
        uint32_t bodyCrc = 0;      // CRC-32 of the bytes after the header written so far
        int saveFamily = 0, saveSize = 0, saveCommit = 0;  // the file's key
    };
    enum Family { IDs = 0, VECs = 1, MATs = 2 };
    using EntryKey = std::pair<int, int>;  // (size, commit tag)

    FileEntry *findEntry(Family family, int n, int commitTag, const Texts &texts);
    int openFile(Family family, int n, int commitTag, FileEntry &entry);
    int beginSaveFile(Family family, int n, int commitTag, FileEntry &entry);
    // the entry of a save file, the last one of its family first
    FileEntry *saveEntry(Family family, int n, int commitTag, const Texts &texts) {
        const LastEntry &last = lastEntry[family];
        return last.entry != nullptr && last.n == n && last.commitTag == commitTag
                   ? last.entry
                   : findSaveEntry(family, n, commitTag, texts);
    }
    FileEntry *findSaveEntry(Family family, int n, int commitTag, const Texts &texts);
    // Room for one record at the end of a save file, its tag written: the payload goes after
    // the tag. Null when the buffer could not be written out or made large enough.
    char *appendRecord(FileEntry &entry, int dbTag, size_t recordSize, const char *writeError) {
        if (entry.outUsed + recordSize > entry.outCapacity && !makeRoom(entry, recordSize, writeError))
            return nullptr;
        char *record = entry.out.get() + entry.outUsed;
        memcpy(record, &dbTag, 4);
        entry.outUsed += recordSize;
        entry.fileEnd += static_cast<int64_t>(recordSize);
        if (entry.maxDbTag < dbTag)
            entry.maxDbTag = dbTag;
        entry.tags.push_back(dbTag);
        entry.nextIndex = entry.tags.size();
        return record + 4;
    }
    bool makeRoom(FileEntry &entry, size_t recordSize, const char *writeError);
    bool flushSaveFile(FileEntry &entry);
    bool closeSaveFile(FileEntry &entry, bool keep);
    // <name>.<short name>, with the side suffix for the second generation
    const std::string &pathOf(std::string_view shortName, bool side);
    std::string recordName(Family family, int n, int commitTag) const;
    int closeFiles();
    std::string fileName(Family family, int n, int commitTag) const;
    static size_t recordBytes(Family family, int n);
    std::string tablePath(const char *tableName) const;

    bool readAt(FileEntry &entry, int64_t offset, size_t recordSize);
    bool writeAt(FileEntry &entry, int64_t offset, size_t recordSize);
    int64_t placeRecord(FileEntry &entry, int dbTag, size_t recordSize);
    int putRecord(FileEntry &entry, int dbTag, int64_t offset, size_t recordSize, const char *writeError);
    template <class Fill>
    int sendRecord(Family family, int n, int dbTag, int commitTag, const Texts &texts, const char *writeError,
                   Fill fill);
    int64_t findRecord(FileEntry &entry, int dbTag, size_t recordSize, bool load);
    bool learnTags(FileEntry &entry, size_t recordSize);
    int64_t scanRecord(FileEntry &entry, int dbTag, size_t recordSize);

    // While a save's tags rise (the usual order) its tags by position are sorted and tell a
    // second write of one key at once.
    bool firstWriteInSave(FileEntry &entry, Family family, int n, int dbTag) {
        return (entry.tagsRising && entry.maxDbTag < dbTag) || checkWriteInSave(entry, family, n, dbTag);
    }
    bool checkWriteInSave(FileEntry &entry, Family family, int n, int dbTag);
    int copyUnwritten(Family family, const EntryKey &key, FileEntry &entry);
    int finishSave(int result, int commitTag);
    void bringToNames(const std::vector<std::string> &toRename);
    int settleReplacements();

    int resizeInt(int n);     // room for n ints after the tag
    int resizeDouble(int n);  // room for n doubles after the tag
    int growBuffer(int64_t bytes);

    // the manifest: what a completed save left in the store. It is parsed again only when its
    // bytes differ from the ones this datastore last read or wrote.
    int readManifest(bool mustExist, bool quiet = false);
    int parseManifest(const std::string &text, bool quiet);
    int writeManifest();
    // The file a restore reads for a listed name: the name itself, or its .new file where only
    // that one matches the manifest; empty when neither does.
    std::string verifiedFile(const std::string &name);
    // The length and CRC-32 of a whole file, read through the record buffer; false when it cannot be read.
    bool checksumFile(const std::string &name, StoredFile &sum);
    int lockStore(bool exclusive);
    void unlockStore();
    // A record file's name after "<name>." (a view into the name given).
    std::string_view shortName(const std::string &name) const;

    std::map<std::string, StoredFile, std::less<>> storedFiles;  // by name after "<name>."
    std::set<int> storedCommits;
    std::string storeId;          // the store's identity, made by its first save; copies share it
    int storeLastTag;             // the largest database tag the store has handed out
    bool manifestRead;            // storedFiles holds what the manifest on disk holds
    bool namesSettled;            // no listed file's records are in its .new file (this datastore's own save)
    std::string manifestText;     // the bytes of that manifest
    std::string manifestScratch;  // a manifest being read or written
    std::string pathScratch;
    std::vector<std::string> renameScratch;  // the files a save brings to their names
    struct LastEntry {  // the entry of a family the save wrote last
        int n = 0;
        int commitTag = 0;
        FileEntry *entry = nullptr;
    } lastEntry[3];
    // the buffers of the files a save closed, for the files of the next one
    std::vector<std::pair<std::unique_ptr<char[]>, size_t>> spareBuffers;
    std::vector<std::pair<Family, EntryKey>> saveFiles;  // the files of the save under way
    std::map<std::string, std::string> verifiedFiles;    // checked in the restore under way
    bool inRestore;
    int lockFd;

    std::string dataBase;
    std::map<EntryKey, FileEntry> theFiles[3];
    int currentCommitTag;
    bool inSave;
    int saveOwnTags;  // the tag up to which the model's records are the store's own, in a save
    // Records the model's records up to upTo as the store's own; only: as no other store's.
    void claimTags(int upTo, bool only) const;
    void refuseForeignTag(Family family, int n, int dbTag, int commitTag) const;
    // "FileDatastore - <name>: could not open file <file>: <the system's reason>"
    void cannotOpen(const std::string &name, int error) const;
    std::unique_ptr<char[]> buffer;
    int64_t bufferBytes;
};

#endif
