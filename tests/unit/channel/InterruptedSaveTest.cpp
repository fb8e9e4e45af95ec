// A save of a commit tag that is already in the store, stopped at any moment, leaves the earlier
// save of that tag whole; a save that fails leaves the store as it was and the model able to
// save in full again. A kill is simulated by a copy of the store's files taken while the save
// runs (what the system holds of them then: the process's own stream buffers are lost, as in a
// kill), and is also made real with SIGKILL on a child process.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StreamTestFiles.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "element/beamcolumn/ElasticBeam2d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"

namespace {

// A line of beams: nodes 1..numNodes along x, beams between neighbours.
void buildLine(Domain &d, int numNodes) {
    LinearCrdTransf2d transf(1);
    for (int i = 1; i <= numNodes; i++) {
        d.addNode(new Node(i, 3, 1.0 * i, 0.0));
        if (i > 1)
            d.addElement(new ElasticBeam2d(i - 1, 0.02, 2.0e8, 1.0e-4, i - 1, i, transf));
    }
}

// Every node committed at the displacement (u, -u, u/10): one value names the whole state.
void placeAll(Domain &d, double u) {
    Vector disp(3);
    disp(0) = u, disp(1) = -u, disp(2) = 0.1 * u;
    NodeIter &nodes = d.getNodes();
    for (Node *n = nodes(); n != nullptr; n = nodes()) {
        n->setTrialDisp(disp);
        n->commitState();
    }
}

// The state a restore of the store gives: the common x displacement of its nodes and their
// number; NaN when the nodes disagree (a store mixing two saves).
struct Restored {
    int rc = -1;
    int numNodes = 0;
    double u = 0.0;
};
Restored restoreFrom(const std::string &base, int commitTag) {
    FEM_ObjectBrokerAllClasses broker;
    Domain d;
    FileDatastore store(base.c_str(), d, broker);
    Restored r;
    testing::internal::CaptureStderr();
    r.rc = store.restoreState(commitTag);
    std::string messages = testing::internal::GetCapturedStderr();
    if (r.rc < 0)
        ADD_FAILURE() << "restore of " << base << " refused: " << messages;
    r.numNodes = d.getNumNodes();
    NodeIter &nodes = d.getNodes();
    bool first = true;
    for (Node *n = nodes(); n != nullptr; n = nodes()) {
        double x = n->getDisp()(0);
        if (first)
            r.u = x;
        else if (x != r.u)
            r.u = std::numeric_limits<double>::quiet_NaN();
        first = false;
    }
    return r;
}

std::string bytesOf(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file of a directory with its bytes.
std::map<std::string, std::string> filesOf(const std::string &dir) {
    std::map<std::string, std::string> files;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr)
        return files;
    while (dirent *e = readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..")
            files[name] = bytesOf(dir + "/" + name);
    }
    closedir(d);
    return files;
}

// The side files among a directory's files.
int sideFilesOf(const std::string &dir) {
    int n = 0;
    for (const auto &kv : filesOf(dir))
        n += kv.first.find(FileDatastore::replacementSuffix) != std::string::npos;
    return n;
}

// The record files a store's manifest names, with the manifest and the lock: what a save must
// not change unless it completes.
std::map<std::string, std::string> namedFilesOf(const std::string &dir, const std::string &baseName) {
    std::map<std::string, std::string> all = filesOf(dir), named;
    const std::string manifest = all[baseName + ".MANIFEST"];
    std::istringstream lines(manifest);
    std::string word, file;
    while (lines >> word)
        if (word == "file" && lines >> file)
            named[baseName + "." + file] = all[baseName + "." + file];
    for (const char *own : {".MANIFEST", ".LOCK"})
        named[baseName + own] = all[baseName + own];
    return named;
}

void copyDirectory(const std::string &from, const std::string &to) {
    std::string cmd = "rm -rf '" + to + "' && mkdir -p '" + to + "' && cp -p '" + from + "'/* '" + to + "'/";
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
}

// A file datastore that acts at its n-th record write (counted from 1 over every ID, Vector
// and Matrix written): it fails that write, or runs an action before it. It counts the renames
// that bring a save's files to their names, and runs atRename(k) before the k-th.
class StoppingDatastore : public FileDatastore {
  public:
    StoppingDatastore(const std::string &base, Domain &d, FEM_ObjectBroker &b, int at, bool failAt,
                      std::function<void()> action = nullptr)
        : FileDatastore(base.c_str(), d, b), stopAt(at), fail(failAt), atStop(std::move(action)) {}
    int writes = 0;
    // acts at the k-th record write from now
    void stopAgainAt(int k) {
        writes = 0;
        stopAt = k;
    }

    int sendID(int dbTag, int commitTag, const ID &id, ChannelAddress *a = nullptr) override {
        return stop() ? -1 : FileDatastore::sendID(dbTag, commitTag, id, a);
    }
    int sendVector(int dbTag, int commitTag, const Vector &v, ChannelAddress *a = nullptr) override {
        return stop() ? -1 : FileDatastore::sendVector(dbTag, commitTag, v, a);
    }
    int sendMatrix(int dbTag, int commitTag, const Matrix &m, ChannelAddress *a = nullptr) override {
        return stop() ? -1 : FileDatastore::sendMatrix(dbTag, commitTag, m, a);
    }
    int renames = 0;
    std::function<void(int)> atRename;

  protected:
    bool replaceFile(const std::string &from, const std::string &to) override {
        ++renames;
        if (atRename)
            atRename(renames);
        return FileDatastore::replaceFile(from, to);
    }

  private:
    bool stop() {
        if (++writes != stopAt)
            return false;
        if (fail)
            return true;
        if (atStop)
            atStop();
        return false;
    }
    int stopAt;
    bool fail;
    std::function<void()> atStop;
};

class InterruptedSaveTest : public StreamFiles {
  protected:
    std::string store() const { return dir + "/store"; }
    std::string base() const { return store() + "/db"; }
    // the store of commit 1 at u = 1 (numNodes nodes), kept as dir/saved (saved once, or again)
    void saveFirst(Domain &live, int numNodes, int times = 1) {
        ASSERT_EQ(system(("rm -rf '" + store() + "' && mkdir -p '" + store() + "'").c_str()), 0);
        buildLine(live, numNodes);
        placeAll(live, 1.0);
        FileDatastore first(base().c_str(), live, broker);
        for (int k = 0; k < times; k++)
            ASSERT_EQ(first.commitState(1), 1);
        copyDirectory(store(), dir + "/saved");
    }
    int writesOfOneSave(Domain &live) {
        copyDirectory(store(), dir + "/count");
        StoppingDatastore counter(dir + "/count/db", live, broker, 0, false);
        EXPECT_EQ(counter.commitState(1), 1);
        return counter.writes;
    }
    FEM_ObjectBrokerAllClasses broker;
};

}  // namespace

// A second save of commit 1 stopped at sixty points spread over its record writes (the model
// is large enough that the stream buffers reach the files during the save): what is on disk at
// that moment restores commit 1 at its first state, whole; the save that goes on gives the second.
// After one earlier save and after two.
TEST_F(InterruptedSaveTest, BadInputReSaveStoppedAtAnyRecordLeavesTheEarlierSaveWhole) {
  for (int earlierSaves : {1, 2}) {
    SCOPED_TRACE(std::to_string(earlierSaves) + " earlier saves");
    Domain live;
    saveFirst(live, 3000, earlierSaves);
    placeAll(live, 2.0);
    const int n = writesOfOneSave(live);
    ASSERT_GT(n, 12000);
    const auto savedFiles = filesOf(dir + "/saved");
    int reachedTheFiles = 0;  // stops at which the save had written to the files already
    for (int point = 0; point < 60; point++) {
        const int k = 1 + point * (n - 1) / 59;
        SCOPED_TRACE("stopped at record write " + std::to_string(k) + " of " + std::to_string(n));
        copyDirectory(dir + "/saved", store());
        const std::string killed = dir + "/killed";
        StoppingDatastore saving(base(), live, broker, k, false, [&] { copyDirectory(store(), killed); });
        ASSERT_EQ(saving.commitState(1), 1);
        reachedTheFiles += filesOf(killed) != savedFiles;
        Restored before = restoreFrom(killed + "/db", 1);
        EXPECT_EQ(before.rc, 0);
        EXPECT_EQ(before.numNodes, 3000);
        EXPECT_EQ(before.u, 1.0);
        Restored after = restoreFrom(base(), 1);
        EXPECT_EQ(after.rc, 0);
        EXPECT_EQ(after.u, 2.0);
    }
    EXPECT_GT(reachedTheFiles, 30);
  }
}

// A save that fails at any record (a class that refuses, a full disk) removes what it wrote:
// the store is the earlier one, byte for byte, and restores. Its model had changed (a node and
// a beam more), so its component lists went to the refused save; the next save sends them again.
// After a second save the failed one writes beside the files the manifest names: what it wrote
// is removed, the rest of the store is as it was.
TEST_F(InterruptedSaveTest, BadInputFailedSaveLeavesTheStoreAsItWasAndTheNextSaveWhole) {
  for (int earlierSaves : {1, 2}) {
    SCOPED_TRACE(std::to_string(earlierSaves) + " earlier saves");
    Domain live;
    saveFirst(live, 6, earlierSaves);
    const auto savedFiles = filesOf(store());
    const auto namedFiles = namedFilesOf(store(), "db");
    LinearCrdTransf2d transf(1);
    live.addNode(new Node(7, 3, 7.0, 0.0));
    live.addElement(new ElasticBeam2d(6, 0.02, 2.0e8, 1.0e-4, 6, 7, transf));
    placeAll(live, 3.0);
    const int n = writesOfOneSave(live);
    for (int k = 1; k <= n; k++) {
        SCOPED_TRACE("failed at record write " + std::to_string(k) + " of " + std::to_string(n));
        copyDirectory(dir + "/saved", store());
        StoppingDatastore saving(base(), live, broker, k, true);
        testing::internal::CaptureStderr();
        EXPECT_LT(saving.commitState(1), 0);
        testing::internal::GetCapturedStderr();
        if (earlierSaves == 1) {
            EXPECT_EQ(filesOf(store()), savedFiles);
        } else {
            EXPECT_EQ(namedFilesOf(store(), "db"), namedFiles);
            for (const auto &kv : filesOf(store())) {
                auto before = savedFiles.find(kv.first);
                EXPECT_TRUE(before != savedFiles.end() && before->second == kv.second) << kv.first << " left behind";
            }
        }
        Restored kept = restoreFrom(base(), 1);
        EXPECT_EQ(kept.numNodes, 6);
        EXPECT_EQ(kept.u, 1.0);

        ASSERT_EQ(saving.commitState(1), 1);  // past the failing write: the whole model
        Restored next = restoreFrom(base(), 1);
        EXPECT_EQ(next.rc, 0);
        EXPECT_EQ(next.numNodes, 7);
        EXPECT_EQ(next.u, 3.0);
    }
  }
}

// A store of an earlier format (1 or 2), written by earlier builds whose records are laid out
// otherwise, is refused by a restore and by a save, which leave its files as they were.
TEST_F(InterruptedSaveTest, BadInputStoreOfAnEarlierFormatIsRefusedAndLeftAsItWas) {
    Domain live;
    saveFirst(live, 5);
    const std::string manifest = bytesOf(base() + ".MANIFEST");
    const std::string present = "tremvale-file-datastore 3\n";
    ASSERT_EQ(manifest.compare(0, present.size(), present), 0) << manifest;
    for (const char *earlier : {"tremvale-file-datastore 1\n", "tremvale-file-datastore 2\n"}) {
        SCOPED_TRACE(earlier);
        put(base() + ".MANIFEST", earlier + manifest.substr(present.size()));
        const auto before = filesOf(store());
        Domain d;
        FileDatastore reader(base().c_str(), d, broker);
        testing::internal::CaptureStderr();
        EXPECT_LT(reader.restoreState(1), 0);
        const std::string why = testing::internal::GetCapturedStderr();
        EXPECT_NE(why.find("an earlier build wrote it, whose records differ from those of format 3"),
                  std::string::npos) << why;
        EXPECT_EQ(d.getNumNodes(), 0);
        placeAll(live, 4.0);
        FileDatastore writer(base().c_str(), live, broker);
        testing::internal::CaptureStderr();
        EXPECT_LT(writer.commitState(2), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(filesOf(store()), before);
    }
}

// A re-save stopped at each of the renames that bring its files to their names, after its
// manifest names the new save: what is on disk then restores the new save whole, from the side
// files where the names still hold the earlier save. A further save into that store first
// completes the renames, and leaves no side file; the save that went on left none either.
TEST_F(InterruptedSaveTest, BadInputReSaveStoppedBetweenItsRenamesRestoresTheNewSave) {
    Domain live;
    saveFirst(live, 40);
    placeAll(live, 2.0);
    copyDirectory(store(), dir + "/count");
    int renames = 0;
    {
        StoppingDatastore counter(dir + "/count/db", live, broker, 0, false);
        ASSERT_EQ(counter.commitState(1), 1);
        renames = counter.renames;
    }
    ASSERT_GT(renames, 3);
    const std::string killed = dir + "/killed";
    for (int k = 1; k <= renames; k++) {
        SCOPED_TRACE("stopped at rename " + std::to_string(k) + " of " + std::to_string(renames));
        copyDirectory(dir + "/saved", store());
        StoppingDatastore saving(base(), live, broker, 0, false);
        saving.atRename = [&](int at) {
            if (at == k)
                copyDirectory(store(), killed);
        };
        ASSERT_EQ(saving.commitState(1), 1);
        EXPECT_EQ(sideFilesOf(killed), renames - k + 1);
        EXPECT_EQ(sideFilesOf(store()), 0);
        Restored stopped = restoreFrom(killed + "/db", 1);
        EXPECT_EQ(stopped.rc, 0);
        EXPECT_EQ(stopped.numNodes, 40);
        EXPECT_EQ(stopped.u, 2.0);
        EXPECT_EQ(restoreFrom(base(), 1).u, 2.0);

        Domain next;
        buildLine(next, 3);
        placeAll(next, 5.0);
        {
            FileDatastore after((killed + "/db").c_str(), next, broker);
            ASSERT_EQ(after.commitState(2), 2);
        }
        EXPECT_EQ(sideFilesOf(killed), 0);
        EXPECT_EQ(restoreFrom(killed + "/db", 1).u, 2.0);
        EXPECT_EQ(restoreFrom(killed + "/db", 2).u, 5.0);
    }
}

// The same with a real kill: a child process saves commit 1, saves it again at another state and
// kills itself with SIGKILL before the first, a middle and the last of that save's renames. The
// store then restores the new save whole, and takes a further save that leaves no side file.
TEST_F(InterruptedSaveTest, BadInputKilledBetweenItsRenamesLeavesTheNewSaveWhole) {
    const int numNodes = 2000;
    ASSERT_EQ(system(("mkdir -p '" + store() + "'").c_str()), 0);
    auto run = [&](int killAt) -> int {  // the renames of the second save when not killed
        pid_t child = fork();
        if (child == 0) {
            Domain d;
            buildLine(d, numNodes);
            placeAll(d, 1.0);
            FEM_ObjectBrokerAllClasses childBroker;
            StoppingDatastore s(base(), d, childBroker, 0, false);
            if (s.commitState(1) != 1)
                _exit(2);
            placeAll(d, 2.0);
            s.renames = 0;
            s.atRename = [killAt](int at) {
                if (at == killAt)
                    raise(SIGKILL);
            };
            if (s.commitState(1) != 1)
                _exit(3);
            _exit(s.renames > 0 && s.renames < 250 ? s.renames : 4);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (killAt > 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            return 0;
        }
        EXPECT_TRUE(WIFEXITED(status));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    };
    ASSERT_EQ(system(("rm -f '" + store() + "'/*").c_str()), 0);
    const int renames = run(0);
    ASSERT_GT(renames, 3);
    EXPECT_EQ(sideFilesOf(store()), 0);
    for (int killAt : {1, renames / 2, renames}) {
        SCOPED_TRACE("killed before rename " + std::to_string(killAt) + " of " + std::to_string(renames));
        ASSERT_EQ(system(("rm -f '" + store() + "'/*").c_str()), 0);
        run(killAt);
        EXPECT_EQ(sideFilesOf(store()), renames - killAt + 1);
        Restored r = restoreFrom(base(), 1);
        ASSERT_EQ(r.rc, 0);
        EXPECT_EQ(r.numNodes, numNodes);
        EXPECT_EQ(r.u, 2.0);

        Domain d;
        buildLine(d, 3);
        placeAll(d, 5.0);
        {
            FileDatastore after(base().c_str(), d, broker);
            ASSERT_EQ(after.commitState(1), 1);
        }
        EXPECT_EQ(sideFilesOf(store()), 0);
        Restored again = restoreFrom(base(), 1);
        EXPECT_EQ(again.numNodes, 3);
        EXPECT_EQ(again.u, 5.0);
    }
}

// A save by another datastore (another run on the same store) between two saves of one
// datastore changes what the store holds: the next save of the first sees it, and stopped midway
// leaves the other's save whole.
TEST_F(InterruptedSaveTest, BadInputReSaveAfterAnotherDatastoresSaveLeavesThatSaveWhole) {
    Domain live;
    ASSERT_EQ(system(("mkdir -p '" + store() + "'").c_str()), 0);
    buildLine(live, 3000);  // files beyond a save's buffers
    placeAll(live, 1.0);
    const std::string killed = dir + "/killed";
    StoppingDatastore mine(base(), live, broker, 0, false, [&] { copyDirectory(store(), killed); });
    ASSERT_EQ(mine.commitState(1), 1);
    const int n = mine.writes;
    double u = 1.0;
    for (int otherSaves : {1, 2, 1}) {
        SCOPED_TRACE(std::to_string(otherSaves) + " saves of the other datastore before u = " + std::to_string(u + 2));
        placeAll(live, u + 1);
        {
            FileDatastore other(base().c_str(), live, broker);
            for (int k = 0; k < otherSaves; k++)
                ASSERT_EQ(other.commitState(1), 1);
        }
        placeAll(live, u + 2);
        mine.stopAgainAt(3 * n / 4);
        ASSERT_EQ(mine.commitState(1), 1);
        EXPECT_EQ(restoreFrom(killed + "/db", 1).u, u + 1);
        EXPECT_EQ(restoreFrom(base(), 1).u, u + 2);
        u += 2;
    }
}

// A real kill: a child process saves commit 1 of a large model (once, or twice), then saves it
// again at another state and is killed with SIGKILL at points spread over that second save (and after it). Each
// time the store restores commit 1 whole at one of the two states, and takes a further save.
TEST_F(InterruptedSaveTest, BadInputKilledReSaveLeavesTheOldOrTheNewSaveWhole) {
    const int numNodes = 20000;
    ASSERT_EQ(system(("mkdir -p '" + store() + "'").c_str()), 0);
    // Runs the child up to its first save, lets the second run for delay seconds (none: to its
    // end) and kills it; returns the seconds the second save took when it was not killed.
    int earlierSaves = 1;
    auto run = [&](double delay) -> double {
        int ready[2];
        if (pipe(ready) != 0)
            return -1;
        pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            Domain d;
            buildLine(d, numNodes);
            placeAll(d, 1.0);
            FEM_ObjectBrokerAllClasses childBroker;
            FileDatastore s(base().c_str(), d, childBroker);
            for (int k = 0; k < earlierSaves; k++)
                if (s.commitState(1) != 1)
                    _exit(2);
            placeAll(d, 2.0);
            char a = 'A';
            if (write(ready[1], &a, 1) != 1)
                _exit(3);
            if (s.commitState(1) != 1)
                _exit(4);
            char b = 'B';
            _exit(write(ready[1], &b, 1) == 1 ? 0 : 5);
        }
        close(ready[1]);
        char got = 0;
        EXPECT_EQ(read(ready[0], &got, 1), 1);
        auto start = std::chrono::steady_clock::now();
        double took = -1;
        if (delay >= 0) {
            usleep(static_cast<useconds_t>(delay * 1.0e6));
            kill(child, SIGKILL);
        } else if (read(ready[0], &got, 1) == 1) {
            took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        if (delay < 0)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return took;
    };
    // after one earlier save and after two (the second brought to the names by its renames)
    for (earlierSaves = 1; earlierSaves <= 2; earlierSaves++) {
    ASSERT_EQ(system(("rm -f '" + store() + "'/*").c_str()), 0);
    const double saveSeconds = run(-1);
    ASSERT_GT(saveSeconds, 0.0);
    for (double fraction : {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 0.97, 1.0, 1.05, 1.3}) {
        SCOPED_TRACE("killed at " + std::to_string(fraction) + " of a save of " + std::to_string(saveSeconds) +
                     " s after " + std::to_string(earlierSaves) + " saves");
        ASSERT_EQ(system(("rm -f '" + store() + "'/*").c_str()), 0);
        run(fraction * saveSeconds);
        Restored r = restoreFrom(base(), 1);
        ASSERT_EQ(r.rc, 0);
        EXPECT_EQ(r.numNodes, numNodes);
        EXPECT_TRUE(r.u == 1.0 || r.u == 2.0) << r.u;

        // the store takes a further save after the kill, and restores it
        Domain d;
        buildLine(d, 3);
        placeAll(d, 5.0);
        {
            FileDatastore after(base().c_str(), d, broker);
            ASSERT_EQ(after.commitState(1), 1);
        }
        Restored again = restoreFrom(base(), 1);
        EXPECT_EQ(again.numNodes, 3);
        EXPECT_EQ(again.u, 5.0);
    }
    }
}
