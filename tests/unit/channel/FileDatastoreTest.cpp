#include "channel/datastore/FileDatastore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "channel/Message.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/AllocationCounter.h"
#include "core/StreamTestFiles.h"
#include "core/Vector.h"
#include "domain/Domain.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

std::string intBytes(std::initializer_list<int> v) {
    std::string b;
    for (int i : v)
        b.append(reinterpret_cast<const char *>(&i), 4);
    return b;
}

std::string doubleBytes(std::initializer_list<double> v) {
    std::string b;
    for (double d : v)
        b.append(reinterpret_cast<const char *>(&d), 8);
    return b;
}

bool sameBits(const Vector &a, const Vector &b) {
    return a.Size() == b.Size() && (a.Size() == 0 || memcmp(&a(0), &b(0), 8 * a.Size()) == 0);
}

// A model whose whole record is one ID and one Vector of its own: enough to drive a save and a
// restore through the datastore.
class TwoRecordDomain : public Domain {
  public:
    ID header{3};
    Vector state{4};
    int dbTagOfRecords = 0;
    int sendSelf(int commitTag, Channel &ch) override {
        if (dbTagOfRecords == 0)
            dbTagOfRecords = ch.getDbTag();
        if (ch.sendID(dbTagOfRecords, commitTag, header) < 0 || ch.sendVector(dbTagOfRecords, commitTag, state) < 0)
            return -1;
        return commitTag;
    }
    int recvSelf(int commitTag, Channel &ch, FEM_ObjectBroker &) override {
        if (ch.recvID(dbTagOfRecords, commitTag, header) < 0 || ch.recvVector(dbTagOfRecords, commitTag, state) < 0)
            return -1;
        return commitTag;
    }
    Domain *newScratchDomain() const override {
        auto *scratch = new TwoRecordDomain();
        scratch->dbTagOfRecords = dbTagOfRecords;
        scratch->state.resize(state.Size());
        return scratch;
    }
};

class FileDatastoreTest : public StreamFiles {
  protected:
    std::string base() const { return path("db"); }
    // The file of a record file's name ("VECs.2.7"), which the manifest must name.
    std::string namedFile(const std::string &file) const {
        const std::string manifest = contents(base() + ".MANIFEST");
        EXPECT_NE(manifest.find("file " + file + " "), std::string::npos) << file << " in " << manifest;
        return base() + "." + file;
    }
    Domain domain;
    FEM_ObjectBroker broker;
};

}  // namespace

TEST_F(FileDatastoreTest, FirstRecordAndOverwriteInPlace) {
    {
        FileDatastore store(base().c_str(), domain, broker);
        ID a(3);
        a(0) = 10, a(1) = -11, a(2) = 12;
        ASSERT_EQ(store.sendID(7, 1, a), 0);
        // tags 5, 6, 5 in the 2-int file: the second 5 overwrites the first record
        ID b(2);
        b(0) = 1, b(1) = 2;
        ASSERT_EQ(store.sendID(5, 1, b), 0);
        b(0) = 3, b(1) = 4;
        ASSERT_EQ(store.sendID(6, 1, b), 0);
        b(0) = 5, b(1) = 6;
        ASSERT_EQ(store.sendID(5, 1, b), 0);
        // a new commit tag closes the files of commit tag 1 and writes their headers
        ASSERT_EQ(store.sendID(1, 2, b), 0);
        EXPECT_EQ(contents(base() + ".IDs.3.1"), intBytes({7, 7, 10, -11, 12}));
        EXPECT_EQ(contents(base() + ".IDs.2.1"), intBytes({6, 5, 5, 6, 6, 3, 4}));
    }
    // the destructor leaves the header of an open file as it was opened (0)
    EXPECT_EQ(contents(base() + ".IDs.2.2"), intBytes({0, 1, 5, 6}));
}

TEST_F(FileDatastoreTest, MatricesTravelColumnByColumnAndShareAFileByEntryCount) {
    FileDatastore store(base().c_str(), domain, broker);
    Matrix m23(2, 3), m32(3, 2);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) {
            m23(i, j) = 10 * i + j;
            m32(j, i) = -(10 * i + j);
        }
    ASSERT_EQ(store.sendMatrix(1, 0, m23), 0);
    ASSERT_EQ(store.sendMatrix(2, 0, m32), 0);
    ASSERT_EQ(store.sendID(1, 9, ID(1)), 0);  // close commit 0
    EXPECT_EQ(contents(base() + ".MATs.6.0"), intBytes({2, 1}) + doubleBytes({0, 10, 1, 11, 2, 12}) + intBytes({2}) +
                                                  doubleBytes({0, -1, -2, -10, -11, -12}));
    Matrix back(3, 2);
    ASSERT_EQ(store.recvMatrix(2, 0, back), 0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            EXPECT_EQ(back(i, j), m32(i, j));
}

// Values come back bit for bit, under several commit tags, read in any order, from a store
// opened afresh on the files another store wrote.
TEST_F(FileDatastoreTest, RoundTripsBitForBitAcrossCommitTagsAndReopen) {
    const double special[] = {0.1, -0.0, std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                              -1.7976931348623157e308};
    std::vector<Vector> sent;
    {
        FileDatastore store(base().c_str(), domain, broker);
        for (int commit = 0; commit < 3; commit++)
            for (int tag = 1; tag <= 4; tag++) {
                Vector v(6);
                for (int i = 0; i < 6; i++)
                    v(i) = special[i] * (commit + 1) + (i == 0 ? tag : 0);
                sent.push_back(v);
                ASSERT_EQ(store.sendVector(tag, commit, v), 0);
                ID id(2);
                id(0) = 100 * commit + tag, id(1) = -tag;
                ASSERT_EQ(store.sendID(tag, commit, id), 0);
            }
        // a record beyond the initial buffer makes it grow
        Vector big(5000);
        for (int i = 0; i < 5000; i++)
            big(i) = std::sqrt(i + 0.5);
        sent.push_back(big);
        ASSERT_EQ(store.sendVector(9, 3, big), 0);
        ASSERT_EQ(store.sendID(1, 4, ID(1)), 0);
    }
    FileDatastore reread(base().c_str(), domain, broker);
    for (int commit = 2; commit >= 0; commit--)
        for (int tag = 4; tag >= 1; tag--) {
            Vector v(6);
            ASSERT_EQ(reread.recvVector(tag, commit, v), 0);
            EXPECT_TRUE(sameBits(v, sent[4 * commit + tag - 1])) << commit << " " << tag;
            ID id(2);
            ASSERT_EQ(reread.recvID(tag, commit, id), 0);
            EXPECT_EQ(id(0), 100 * commit + tag);
            EXPECT_EQ(id(1), -tag);
        }
    Vector big(5000);
    ASSERT_EQ(reread.recvVector(9, 3, big), 0);
    EXPECT_TRUE(sameBits(big, sent.back()));
}

TEST_F(FileDatastoreTest, BadInputMissingRecordFailsAndLeavesTheObject) {
    FileDatastore store(base().c_str(), domain, broker);
    Vector v(2);
    v(0) = 1;
    ASSERT_EQ(store.sendVector(3, 1, v), 0);
    ID id(2);
    id(0) = 42;
    Vector w(2);
    w(0) = 42;
    Matrix m(1, 2);
    m(0, 0) = 42;
    struct Case {
        const char *what;
        std::function<int()> recv;
        const char *message;
    } cases[] = {
        {"unknown tag", [&] { return store.recvVector(4, 1, w); }, "FileDatastore::recvVector() - failed\n"},
        {"empty file", [&] { return store.recvID(3, 1, id); }, "FileDatastore::recvID() - failed\n"},
        {"other commit", [&] { return store.recvVector(3, 2, w); }, "FileDatastore::recvVector() - failed\n"},
        {"matrix", [&] { return store.recvMatrix(3, 1, m); }, "FileDatastore::recvMatrix() - failed\n"},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.recv(), -1) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.what;
    }
    EXPECT_EQ(id(0), 42);
    EXPECT_EQ(w(0), 42);
    EXPECT_EQ(m(0, 0), 42);

    char text[4] = "abc";
    Message msg(text, 3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.sendMsg(1, 1, msg), -1);
    EXPECT_EQ(store.recvMsg(1, 1, msg), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FileDatastore::sendMsg() - not yet implemented\nFileDatastore::recvMsg() - not yet implemented\n");
}

TEST_F(FileDatastoreTest, BadInputUnopenableFileFailsAndTheStoreStaysUsable) {
    FileDatastore store((dir + "/no/such/dir/db").c_str(), domain, broker);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.sendVector(1, 0, Vector(2)), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FileDatastore - " + dir + "/no/such/dir/db: could not open file " + dir +
                  "/no/such/dir/db.VECs.2.0: No such file or directory\nFileDatastore::sendVector() - could not open file\n");
    ASSERT_EQ(system(("mkdir -p " + dir + "/no/such/dir").c_str()), 0);
    EXPECT_EQ(store.sendVector(1, 0, Vector(2)), 0);  // the entry is opened again
}

// A save writes the model's records, then the last database tag under database tag 0 and
// commit tag 0, and closes every file; a restore reads them back and resets the counter.
TEST_F(FileDatastoreTest, CommitAndRestoreCarryTheLastDatabaseTag) {
    TwoRecordDomain model;
    model.header(0) = 8;
    model.state(3) = -2.5;
    int tagOfModel;
    {
        FileDatastore store(base().c_str(), model, broker);
        EXPECT_EQ(store.commitState(5), 5);
        tagOfModel = model.dbTagOfRecords;
        EXPECT_EQ(FE_Datastore::getLastDbTag(), tagOfModel);
        // every file is closed with its header written
        EXPECT_EQ(contents(base() + ".IDs.1.0"), intBytes({0, 0, tagOfModel}));
        EXPECT_EQ(contents(base() + ".IDs.3.5"), intBytes({tagOfModel, tagOfModel, 8, 0, 0}));
        EXPECT_EQ(contents(base() + ".VECs.4.5").size(), 4u + 4 + 32);
        EXPECT_EQ(store.getDbTag(), tagOfModel + 1);
    }
    // tags are handed out from one counter, whatever the datastore
    FileDatastore other(path("other").c_str(), domain, broker);
    EXPECT_EQ(other.getDbTag(), tagOfModel + 2);

    model.header(0) = 0;
    model.state(3) = 0;
    FileDatastore reread(base().c_str(), model, broker);
    EXPECT_EQ(reread.restoreState(5), 5);
    EXPECT_EQ(model.header(0), 8);
    EXPECT_EQ(model.state(3), -2.5);
    // the stored counter is below the one of this process, which never moves back
    EXPECT_EQ(reread.getDbTag(), tagOfModel + 3);

    testing::internal::CaptureStderr();
    EXPECT_EQ(reread.restoreState(6), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FileDatastore - " + base() + ": commit tag 6 is not in the store\n");
}

TEST_F(FileDatastoreTest, BadInputFailedDomainSendWritesNoLastTag) {
    struct RefusingDomain : Domain {
        int sendSelf(int, Channel &) override { return -1; }
    } model;
    FileDatastore store(base().c_str(), model, broker);
    testing::internal::CaptureStderr();
    EXPECT_LT(store.commitState(1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FE_Datastore::commitState - domain failed to sendSelf\n");
    EXPECT_FALSE(exists(base() + ".IDs.1.0"));
}

TEST_F(FileDatastoreTest, TextTables) {
    FileDatastore store(base().c_str(), domain, broker);
    char c0[] = "time", c1[] = "D1";
    char *columns[] = {c0, c1};
    ASSERT_EQ(store.createTable("res", 2, columns), 0);
    Vector row(2);
    row(0) = 1.5, row(1) = -2;
    ASSERT_EQ(store.insertData("res", columns, 0, row), 0);
    ASSERT_EQ(store.insertData("res", columns, 1, row), 0);
    EXPECT_EQ(contents(base() + ".res"), "time\tD1\t\n"
                                          "1.5000000000000000e+00\t-2.0000000000000000e+00\t\n"
                                          "1.5000000000000000e+00\t-2.0000000000000000e+00\t\n");
    Vector none;
    EXPECT_EQ(store.getData("res", none), 0);
}

TEST_F(FileDatastoreTest, BadInputTableNamesThatLeaveTheStoreAreRefused) {
    FileDatastore store(base().c_str(), domain, broker);
    ASSERT_EQ(store.sendID(1, 0, ID(1)), 0);
    char c0[] = "x";
    char *columns[] = {c0};
    for (const char *name : {"", "a/b", "..", "MANIFEST", "LOCK", "IDs.1.0", "VECs.2.0", "MATs.4.0"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(store.createTable(name, 1, columns), -1) << name;
        EXPECT_EQ(store.insertData(name, columns, 0, Vector(1)), -1) << name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("FileDatastore::insertData - failed to open file: ") + name +
                      "\nFileDatastore::insertData - failed to open file: " + name + "\n")
            << name;
    }
    EXPECT_FALSE(exists(base() + "."));
    ASSERT_EQ(store.sendID(1, 1, ID(1)), 0);  // closes commit 0
    EXPECT_EQ(contents(base() + ".IDs.1.0"), intBytes({1, 1, 0}));
}

TEST(FE_DatastoreBase, TablesAreRefusedByTheBase) {
    struct Bare : FE_Datastore {
        using FE_Datastore::FE_Datastore;
        int sendMsg(int, int, const Message &, ChannelAddress *) override { return 0; }
        int recvMsg(int, int, Message &, ChannelAddress *) override { return 0; }
        int recvMsgUnknownSize(int, int, Message &, ChannelAddress *) override { return 0; }
        int sendMatrix(int, int, const Matrix &, ChannelAddress *) override { return 0; }
        int recvMatrix(int, int, Matrix &, ChannelAddress *) override { return 0; }
        int sendVector(int, int, const Vector &, ChannelAddress *) override { return 0; }
        int recvVector(int, int, Vector &, ChannelAddress *) override { return 0; }
        int sendID(int, int, const ID &, ChannelAddress *) override { return 0; }
        int recvID(int, int, ID &, ChannelAddress *) override { return 0; }
    };
    Domain domain;
    FEM_ObjectBroker broker;
    Bare store(domain, broker);
    EXPECT_EQ(store.isDatastore(), 1);
    EXPECT_EQ(store.getAddressText(), nullptr);
    Vector v;
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.createTable("t", 0, nullptr), -1);
    EXPECT_EQ(store.insertData("t", nullptr, 0, v), -1);
    EXPECT_EQ(store.getData("t", v), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FE_Datastore::createTable - not yet implemented\nFE_Datastore::insertData - not yet implemented\n"
              "FE_Datastore::getData - not yet implemented\n");
}

// Within one save a key is written once; the same tag under another commit tag, or again in a
// later save, is a different write.
TEST_F(FileDatastoreTest, BadInputSecondWriteOfOneKeyFailsTheSave) {
    struct TwiceDomain : Domain {
        int secondTag = 0;
        int sendSelf(int commitTag, Channel &ch) override {
            Vector v(2);
            if (ch.sendVector(3, commitTag, v) < 0 || ch.sendVector(3, 0, v) < 0 ||
                ch.sendVector(secondTag, commitTag, v) < 0)
                return -1;
            return commitTag;
        }
    } model;
    FileDatastore store(base().c_str(), model, broker);
    model.secondTag = 4;
    EXPECT_EQ(store.commitState(2), 2);
    EXPECT_EQ(store.commitState(2), 2);  // saving the same commit again writes beside its files
    EXPECT_EQ(contents(namedFile("VECs.2.2")).size(), 4u + 2 * 20);

    model.secondTag = 3;
    testing::internal::CaptureStderr();
    EXPECT_LT(store.commitState(2), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FileDatastore - " + base() + ": record written twice in one save: " + base() +
                  ".VECs.2.2 database tag 3\nFE_Datastore::commitState - domain failed to sendSelf\n");
    // outside a save a record may be rewritten
    EXPECT_EQ(store.sendVector(3, 2, Vector(2)), 0);
    EXPECT_EQ(store.sendVector(3, 2, Vector(2)), 0);
}

TEST_F(FileDatastoreTest, BadInputSaveWithoutItsLastTagRecordFails) {
    struct EmptyDomain : Domain {
        int sendSelf(int commitTag, Channel &) override { return commitTag; }
    } model;
    FileDatastore store((dir + "/missing/db").c_str(), model, broker);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.commitState(3), -1);
    std::string err = testing::internal::GetCapturedStderr();
    // the lock file is the first file a save makes
    EXPECT_EQ(err, "FileDatastore - " + dir + "/missing/db: could not open file " + dir +
                       "/missing/db.LOCK: No such file or directory\n");
}

// The stream buffer reaches the disk when the save closes its files; a write refused there (a
// file-size limit, in a child process) fails the save instead of passing for success.
TEST_F(FileDatastoreTest, BadInputWriteRefusedByTheSystemFailsTheSave) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        TwoRecordDomain model;
        model.state.resize(300);
        FileDatastore store(base().c_str(), model, broker);
        int result = store.commitState(1);
        _exit(result == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Once its buffer and files exist, the store allocates nothing per record: rewrites, reads in
// order and out of order, and a whole second save of many records.
TEST_F(FileDatastoreTest, NoAllocationPerRecordAfterWarmUp) {
    struct ManyRecordsDomain : Domain {
        Vector v{6};
        ID id{4};
        int sendSelf(int commitTag, Channel &ch) override {
            for (int tag = 1; tag <= 200; tag++)
                if (ch.sendVector(tag, commitTag, v) < 0 || ch.sendID(tag, commitTag, id) < 0)
                    return -1;
            return commitTag;
        }
    } model;
    FileDatastore store(base().c_str(), model, broker);
    // warm-up: entries and buffer, and the two tag lists a re-save alternates between (the
    // listed file's and the one it rebuilds)
    ASSERT_EQ(store.commitState(1), 1);
    ASSERT_EQ(store.commitState(1), 1);
    long before = allocationCount();
    ASSERT_EQ(store.commitState(1), 1);
    // per save: a file name per file opened (three here), the last-tag record, the lock and the
    // manifest (read and written); none of the 400 records
    EXPECT_LE(allocationCount() - before, 40);

    Vector v(6);
    ID id(4);
    ASSERT_EQ(store.recvVector(1, 1, v), 0);  // reopens the files closed by the save
    ASSERT_EQ(store.recvID(1, 1, id), 0);
    before = allocationCount();
    for (int tag = 1; tag <= 200; tag++)
        ASSERT_EQ(store.recvVector(tag, 1, v), 0);
    for (int tag = 200; tag >= 1; tag -= 7)
        ASSERT_EQ(store.recvVector(tag, 1, v), 0);
    for (int tag = 1; tag <= 200; tag++)
        ASSERT_EQ(store.sendID(tag, 1, id), 0);
    EXPECT_EQ(allocationCount() - before, 0);
}

// A size shared by two commit tags is two files: after writes to the other commit's file, a
// rewrite of a record of the first lands on that record, and another datastore reads it back.
TEST_F(FileDatastoreTest, RewriteAfterAnotherCommitOfTheSameSizeReplacesTheRecord) {
    {
        FileDatastore store(base().c_str(), domain, broker);
        ID first(2), other(2), second(2);
        first(0) = 1, other(0) = 2, second(0) = 3;
        ASSERT_EQ(store.sendID(5, 1, first), 0);
        ASSERT_EQ(store.sendID(9, 2, other), 0);
        ASSERT_EQ(store.sendID(5, 1, second), 0);
        ASSERT_EQ(store.sendID(1, 3, other), 0);  // closes commit 1
        EXPECT_EQ(contents(base() + ".IDs.2.1"), intBytes({5, 5, 3, 0}));
    }
    FileDatastore reader(base().c_str(), domain, broker);
    ID got(2);
    ASSERT_EQ(reader.recvID(5, 1, got), 0);
    EXPECT_EQ(got(0), 3);
}

// A restore from a store nothing was ever saved to (a mistyped name) says so instead of calling
// the absent manifest damaged, and leaves no file behind.
TEST_F(FileDatastoreTest, BadInputRestoreFromAnEmptyStoreSaysNothingWasSaved) {
    TwoRecordDomain model;
    FileDatastore store(base().c_str(), model, broker);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.restoreState(1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FileDatastore - " + base() + ": nothing has been saved here (no file " + base() + ".MANIFEST)\n");
    std::ifstream manifest(base() + ".MANIFEST");
    EXPECT_FALSE(manifest.good());
}

// A manifest is whole only with its end line and names only record files of the store: one of
// its header lines alone, one without its end, or one whose file name leads elsewhere is a
// damaged store, for the restore and for the save.
TEST_F(FileDatastoreTest, BadInputManifestWithoutEndOrWithForeignNamesIsDamaged) {
    TwoRecordDomain model;
    FileDatastore store(base().c_str(), model, broker);
    ASSERT_EQ(store.commitState(1), 1);
    ASSERT_EQ(store.restoreState(1), 1);  // a manifest read to its end line just before
    const std::string manifest = contents(base() + ".MANIFEST");
    const std::string header = manifest.substr(0, manifest.find("commit"));
    const std::string listing = manifest.substr(0, manifest.find("end\n"));
    for (const std::string &forged :
         {header, listing, listing + "file ../../elsewhere 8 0\nend\n", listing + "file IDs.3.1/x 8 0\nend\n",
          listing + "file IDs.3 8 0\nend\n", listing + "file LOCK 8 0\nend\n"}) {
        SCOPED_TRACE(forged);
        put(base() + ".MANIFEST", forged);
        testing::internal::CaptureStderr();
        EXPECT_EQ(store.restoreState(1), -1);
        EXPECT_EQ(store.commitState(2), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "FileDatastore - " + base() + ": file " + base() + ".MANIFEST is damaged\n"
                  "FileDatastore - " + base() + ": file " + base() + ".MANIFEST is damaged\n");
    }
    put(base() + ".MANIFEST", manifest);
    EXPECT_EQ(store.restoreState(1), 1);
}

// A model part that sends itself to a datastore once (as the Domain's component lists and a
// path series' values do) puts its record beside the records of the first commit it goes to. A
// later save of that commit does not write it again, and keeps it, whether the datastore knows
// the file from its own save or reads it for the first time.
TEST_F(FileDatastoreTest, ReSaveKeepsTheRecordsItDoesNotWriteAgain) {
    struct SendsOnceDomain : Domain {
        Vector state{2}, once{2};
        bool sent = false;
        int sendSelf(int commitTag, Channel &ch) override {
            if (ch.sendVector(1, commitTag, state) < 0 || (!sent && ch.sendVector(2, commitTag, once) < 0))
                return -1;
            sent = true;
            return commitTag;
        }
        int recvSelf(int commitTag, Channel &ch, FEM_ObjectBroker &) override {
            return ch.recvVector(1, commitTag, state) < 0 || ch.recvVector(2, 7, once) < 0 ? -1 : commitTag;
        }
        Domain *newScratchDomain() const override { return new SendsOnceDomain(); }
    };
    for (bool sameDatastore : {true, false}) {
        SCOPED_TRACE(sameDatastore ? "the datastore of the first save" : "a fresh datastore");
        StreamFiles::TearDown();
        StreamFiles::SetUp();
        SendsOnceDomain model;
        model.once(0) = 42.0;
        model.state(0) = 1.0;
        FileDatastore first(base().c_str(), model, broker);
        ASSERT_EQ(first.commitState(7), 7);
        model.state(0) = 2.0;
        ASSERT_EQ(first.commitState(8), 8);
        model.state(0) = 3.0;
        FileDatastore other(base().c_str(), model, broker);
        FileDatastore &saver = sameDatastore ? first : other;
        ASSERT_EQ(saver.commitState(7), 7);
        // the re-save holds this save's record, then the one it kept: no more
        EXPECT_EQ(contents(namedFile("VECs.2.7")), intBytes({2, 1}) + doubleBytes({3.0, 0.0}) + intBytes({2}) +
                                                      doubleBytes({42.0, 0.0}));

        SendsOnceDomain back;
        FileDatastore reader(base().c_str(), back, broker);
        ASSERT_EQ(reader.restoreState(7), 7);
        EXPECT_EQ(back.state(0), 3.0);
        EXPECT_EQ(back.once(0), 42.0);
        ASSERT_EQ(reader.restoreState(8), 8);
        EXPECT_EQ(back.state(0), 2.0);
    }
}

// After every save of a commit, the files under their own names hold it, each in the record
// layout of its name (a 4-byte header, then records of a database tag and the payload), and no
// side file remains: a reader that follows the names and the layout reads that save. A re-save
// writes beside the names and renames after its manifest; what a stopped save left under a name
// the manifest does not yet list, or beside a listed one (forged here: a longer file of other
// bytes), neither stays nor spoils the sums.
TEST_F(FileDatastoreTest, EverySaveLeavesItsRecordsUnderTheFilesOwnNames) {
    struct ThreeRecordDomain : Domain {
        double value = 0.0;
        int sendSelf(int commitTag, Channel &ch) override {
            Vector v(2);
            v(0) = value;
            for (int tag = 1; tag <= 3; tag++)
                if (ch.sendVector(tag, commitTag, v) < 0)
                    return -1;
            return commitTag;
        }
        int recvSelf(int commitTag, Channel &ch, FEM_ObjectBroker &) override {
            Vector v(2);
            for (int tag = 1; tag <= 3; tag++)
                if (ch.recvVector(tag, commitTag, v) < 0)
                    return -1;
            value = v(0);
            return commitTag;
        }
        Domain *newScratchDomain() const override { return new ThreeRecordDomain(); }
    } model;
    FileDatastore store(base().c_str(), model, broker);
    const std::string leftOver(1000, 'x');
    struct Step {
        int commitTag;
        const char *forged;  // the file given the left-over bytes before the save, if any
    } steps[] = {{1, nullptr}, {1, ".VECs.2.1.new"}, {1, nullptr}, {2, ".VECs.2.2"}, {2, nullptr}, {1, nullptr}};
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string("commit ") + std::to_string(step.commitTag) + (step.forged ? " over " : "") +
                     (step.forged ? step.forged : ""));
        if (step.forged != nullptr)
            put(base() + step.forged, leftOver);
        model.value += 1.0;
        ASSERT_EQ(store.commitState(step.commitTag), step.commitTag);
        const std::string name = base() + ".VECs.2." + std::to_string(step.commitTag);
        EXPECT_EQ(namedFile("VECs.2." + std::to_string(step.commitTag)), name);
        std::string expected = intBytes({3});
        for (int tag = 1; tag <= 3; tag++)
            expected += intBytes({tag}) + doubleBytes({model.value, 0.0});
        EXPECT_EQ(contents(name), expected);
        for (const char *file : {".VECs.2.1.new", ".VECs.2.2.new", ".IDs.1.0.new"})
            EXPECT_FALSE(exists(base() + file)) << file << " remains";
        EXPECT_EQ(contents(base() + ".MANIFEST").find(FileDatastore::replacementSuffix), std::string::npos);
        ThreeRecordDomain back;
        FileDatastore reader(base().c_str(), back, broker);
        ASSERT_EQ(reader.restoreState(step.commitTag), step.commitTag);
        EXPECT_EQ(back.value, model.value);
    }
}
