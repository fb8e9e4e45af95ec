// Channels, the object broker and the file database at the points where a reader and a writer
// must agree: the numbering of channels and database tags in a process of its own, what an empty
// ID costs on a socket and in a file, and the broker's forms that carry their own class tag or
// remember a solver.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "channel/socket/NetTestEnvironment.h"
#include "channel/socket/TCP_Socket.h"
#include "channel/socket/UDP_Socket.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/pattern/GroundMotion.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/hysteretic/BackboneMaterial.h"
#include "system_of_eqn/DomainSolver.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

namespace {

std::string fileBytes(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int intAt(const std::string &bytes, size_t offset) {
    int v = 0;
    if (bytes.size() >= offset + 4)
        memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// A model whose record is one ID of its own, under a database tag it takes from the store.
class OneRecordDomain : public Domain {
  public:
    ID header{2};
    int dbTagOfRecord = 0;
    int sendSelf(int commitTag, Channel &ch) override {
        if (dbTagOfRecord == 0)
            dbTagOfRecord = ch.getDbTag();
        return ch.sendID(dbTagOfRecord, commitTag, header) < 0 ? -1 : commitTag;
    }
    int recvSelf(int commitTag, Channel &ch, FEM_ObjectBroker &) override {
        return ch.recvID(dbTagOfRecord, commitTag, header) < 0 ? -1 : commitTag;
    }
    Domain *newScratchDomain() const override {
        auto *scratch = new OneRecordDomain();
        scratch->dbTagOfRecord = dbTagOfRecord;
        return scratch;
    }
};

// An object whose send and receive answer what it is told.
class Answering : public MovableObject {
  public:
    int sendAnswer = 0, recvAnswer = 0, lastCommit = -1;
    Answering() : MovableObject(99) {}
    int sendSelf(int commitTag, Channel &) override {
        lastCommit = commitTag;
        return sendAnswer;
    }
    int recvSelf(int commitTag, Channel &, FEM_ObjectBroker &) override {
        lastCommit = commitTag;
        return recvAnswer;
    }
};

UniaxialMaterial *makeTen() { return new ElasticMaterial(10, 3.0); }
UniaxialMaterial *makeNothing() { return nullptr; }

}  // namespace

// The counters of channels and database tags are those of a process: each child below is this
// program started afresh, so nothing has been numbered before its first line.
TEST(FreshProcessNumbering, FirstChannelIsOneAndRestoredTagsContinue) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // a folder every child finds: each child runs this body again up to its own statement
    const std::string folder = std::string(TREMVALE_BINARY_DIR) + "/unit-work/FreshProcessNumbering/store";
    const std::string base = folder + "/db";

    // a store and a socket: serial numbers 1 and 2 whatever their kinds; the first database tag
    // handed out is 1, and a save leaves it as the last tag under .IDs.1.0
    EXPECT_EXIT(
        {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            OneRecordDomain model;
            model.header(0) = 41;
            FileDatastore store(base.c_str(), model, FEM_ObjectBrokerAllClasses::instance());
            TCP_Socket socket(1u, "127.0.0.1", false, 1);
            int failures = 0;
            fprintf(stderr, "serials %d %d\n", store.getSerialNumber(), socket.getSerialNumber());
            const int saved = store.commitState(3);
            fprintf(stderr, "save %d, record tag %d\n", saved, model.dbTagOfRecord);
            exit(store.getSerialNumber() == 1 && socket.getSerialNumber() == 2 && saved == 3 &&
                         model.dbTagOfRecord == 1
                     ? 0
                     : 1);
        },
        testing::ExitedWithCode(0), "");
    const std::string lastTag = fileBytes(base + ".IDs.1.0");
    ASSERT_EQ(lastTag.size(), 12u);  // header, database tag 0, the last tag
    EXPECT_EQ(intAt(lastTag, 4), 0);
    const int saved = intAt(lastTag, 8);
    EXPECT_GE(saved, 1);

    // a new process that restores the store hands out the saved last tag plus 1 next
    EXPECT_EXIT(
        {
            OneRecordDomain model;
            model.dbTagOfRecord = 1;
            FileDatastore store(base.c_str(), model, FEM_ObjectBrokerAllClasses::instance());
            const std::string bytes = fileBytes(base + ".IDs.1.0");
            const int restored = store.restoreState(3);
            const int next = store.getDbTag();
            fprintf(stderr, "restore %d, header %d, next tag %d, saved last tag %d\n", restored, model.header(0), next,
                    intAt(bytes, 8));
            exit(restored == 3 && model.header(0) == 41 && next == intAt(bytes, 8) + 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// An empty ID puts nothing on a socket, and its receive answers at once although the peer sends
// nothing; in the file database it is a record of its database tag alone.
TEST(EmptyTransfers, NothingOnTheWireATagAloneInTheStore) {
    NetEnvironment net({{"TREMVALE_NET_TIMEOUT", answeringPeerTimeout}});
    int port = 0;
    int listener = rawLoopbackSocket(SOCK_STREAM, &port);
    TCP_Socket client(static_cast<unsigned>(port), "127.0.0.1", false, 1);
    ASSERT_EQ(client.setUpConnection(), 0);
    int peer = accept(listener, nullptr, nullptr);
    ID none(0);
    Vector nothing(0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.recvID(0, 0, none), 0);
    EXPECT_EQ(client.recvVector(0, 0, nothing), 0);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), promptSeconds);
    close(peer);
    close(listener);

    Domain domain;
    const std::string base = "emptydb";
    {
        FileDatastore store(base.c_str(), domain, FEM_ObjectBrokerAllClasses::instance());
        ASSERT_EQ(store.sendID(9, 1, none), 0);
        ASSERT_EQ(store.sendVector(9, 1, nothing), 0);
        ASSERT_EQ(store.recvID(9, 1, none), 0);
        ASSERT_EQ(store.sendID(1, 2, ID(1)), 0);  // a new commit tag closes the files of commit 1
    }
    for (const char *file : {".IDs.0.1", ".VECs.0.1"}) {
        const std::string bytes = fileBytes(base + file);
        ASSERT_EQ(bytes.size(), 8u) << file;  // header and one record of 4 bytes
        EXPECT_EQ(intAt(bytes, 0), 9) << file;
        EXPECT_EQ(intAt(bytes, 4), 9) << file;
    }
}

// Every channel of the program hands back the object's own answer to an object transfer.
TEST(ObjectTransfers, EveryChannelReturnsTheObjectsResult) {
    Domain domain;
    FileDatastore store("answers", domain, FEM_ObjectBrokerAllClasses::instance());
    TCP_Socket tcp(1u, "127.0.0.1", false, 1);
    UDP_Socket udp(1u, "127.0.0.1", false);
    Channel *channels[] = {&store, &tcp, &udp};
    Answering object;
    for (Channel *ch : channels)
        for (int answer : {0, 7, -3}) {
            object.sendAnswer = answer;
            object.recvAnswer = answer - 10;
            EXPECT_EQ(ch->sendObj(4, object), answer);
            EXPECT_EQ(object.lastCommit, 4);
            EXPECT_EQ(ch->recvObj(6, object, FEM_ObjectBrokerAllClasses::instance()), answer - 10);
            EXPECT_EQ(object.lastCommit, 6);
        }
}

TEST(BrokerForms, BackboneTagCreatorListGroundMotionTagsAndTheRememberedSolver) {
    FEM_ObjectBrokerAllClasses broker;
    // class tag 10 is the backbone material's own: the broker makes it, and a creator entered under
    // 10 is never asked; the creator list answers for a tag no class carries, null included
    ASSERT_EQ(broker.addUniaxialMaterial(10, "libTen", "makeTen", makeTen), 0);
    std::unique_ptr<UniaxialMaterial> backbone(broker.getNewUniaxialMaterial(10));
    ASSERT_NE(backbone, nullptr);
    EXPECT_NE(dynamic_cast<BackboneMaterial *>(backbone.get()), nullptr);
    EXPECT_EQ(backbone->getClassTag(), 10);
    ASSERT_EQ(broker.addUniaxialMaterial(15, "libFifteen", "makeTen", makeTen), 0);
    std::unique_ptr<UniaxialMaterial> made(broker.getNewUniaxialMaterial(15));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getTag(), 10);
    EXPECT_EQ(made->getTangent(), 3.0);
    ASSERT_EQ(broker.addUniaxialMaterial(15, "libFifteen", "makeNothing", makeNothing), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(broker.getNewUniaxialMaterial(15), nullptr);  // the newest entry answers, with null
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    for (int tag : {3, 4}) {  // both a plain motion of series, under the class tag asked
        std::unique_ptr<GroundMotion> motion(broker.getPtrGroundMotion(tag));
        ASSERT_NE(motion, nullptr) << tag;
        EXPECT_EQ(motion->getClassTag(), tag);
    }

    EXPECT_EQ(broker.getLastDomainSolver(), nullptr);
    std::unique_ptr<LinearSOE> soe(broker.getNewLinearSOE(4, 5));
    ASSERT_NE(soe, nullptr);
    EXPECT_NE(dynamic_cast<ProfileSPDLinSOE *>(soe.get()), nullptr);
    DomainSolver *solver = broker.getLastDomainSolver();
    ASSERT_NE(solver, nullptr);
    auto *substr = dynamic_cast<ProfileSPDLinSubstrSolver *>(solver);
    ASSERT_NE(substr, nullptr);
    EXPECT_EQ(dynamic_cast<void *>(substr), dynamic_cast<void *>(soe->getSolver()));  // the system's own solver
    EXPECT_EQ(broker.getLastDomainSolver(), solver);  // a query, not a new solver
}
