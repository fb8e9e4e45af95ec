// Saving and restoring a large model through the file database, against two comparators:
//   - the same sendSelf/recvSelf sequence streamed into one plain binary file (no tags, no
//     search: each record's payload written and read in order), and
//   - raw fwrite/fread of those bytes in one block.
// The plain-file comparator streams the whole model's records (the same sequence a save of an
// unchanged model writes) and reads them back with the model's recvSelf in one pass.
// The model: N ForceBeamColumn2d elements (default 100000), each on two nodes of its own, with 3
// Lobatto sections of 6 fibers (2 Steel02, 4 Concrete02), after a cyclic history (8 steps of
// imposed end displacements), so every material holds a non-virgin state.
// Reported: seconds, bytes per element, MB/s, record searches (reads or writes that had to seek
// away from the record after the last one) and allocations per record after warm-up.
//
// A second part saves and restores the 10-storey fiber frame of bench/frame_ground_motion after 200
// steps of its ground motion (70 force-based members, 5 sections of 20 Steel01 fibers), repeated
// to measurable times: the file database's save (each repetition a save again under one commit
// tag, into a store that holds that commit) and restore (each into a fresh Domain) against the
// same records written with fwrite by the plain-file channel and read with fread, by key, by the
// indexed-file channel. Its phases are functions of their own (frameSave, framePlainSave,
// frameRestore, framePlainRestore), so that a callgrind run gives each phase's instructions:
//   valgrind --tool=callgrind build/release/persistence --frame-only 5 /tmp
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep frame
//
// Build with -DTREMVALE_BENCH=ON; run with
//   OPENBLAS_NUM_THREADS=1 build/release/persistence [numElements] [directory]
//   OPENBLAS_NUM_THREADS=1 build/release/persistence --frame-only [repetitions] [directory]
#include <unistd.h>
#include <tcl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "channel/datastore/FileDatastore.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Steel02.h"
#include "BenchScript.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"

// every allocation through new, the arrays and the nothrow forms (Vector, ID) included
static long numAllocations = 0;
extern "C" __attribute__((noinline)) void benchAllocation() { asm volatile(""); }
static bool traceAllocations = false;
static void *counted(std::size_t n) {
    numAllocations++;
    if (traceAllocations) benchAllocation();  // a breakpoint there names each allocation of a timed save
    return std::malloc(n ? n : 1);
}
void *operator new(std::size_t n) {
    if (void *p = counted(n)) return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t n) {
    if (void *p = counted(n)) return p;
    throw std::bad_alloc();
}
void *operator new(std::size_t n, const std::nothrow_t &) noexcept { return counted(n); }
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept { return counted(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What the floors' channels share: no peer, no messages, objects sent and received through their
// own records, database tags counted up from a start.
class BenchChannel : public Channel {
  public:
    explicit BenchChannel(int firstDbTag) : nextDbTag(firstDbTag) {}
    char *getAddressText() override { return nullptr; }
    int setUpConnection() override { return 0; }
    int setNextAddress(const ChannelAddress &) override { return 0; }
    ChannelAddress *getLastSendersAddress() override { return nullptr; }
    int getDbTag() override { return ++nextDbTag; }
    int sendObj(int c, MovableObject &o, ChannelAddress *) override { return o.sendSelf(c, *this); }
    int recvObj(int c, MovableObject &o, FEM_ObjectBroker &b, ChannelAddress *) override { return o.recvSelf(c, *this, b); }
    int sendMsg(int, int, const Message &, ChannelAddress *) override { return -1; }
    int recvMsg(int, int, Message &, ChannelAddress *) override { return -1; }
    int recvMsgUnknownSize(int, int, Message &, ChannelAddress *) override { return -1; }

  private:
    int nextDbTag;
};

// The records of sendSelf in order, payload only, into one file; recvSelf reads them back in
// the same order. Counts the records and their bytes.
class PlainFileChannel : public BenchChannel {
  public:
    PlainFileChannel() : BenchChannel(0) {}
    FILE *file = nullptr;
    long records = 0;
    long long bytes = 0;

    int sendMatrix(int, int, const Matrix &m, ChannelAddress *) override {
        return put(m.noRows() * m.noCols() == 0 ? nullptr : &m(0, 0), 8 * m.noRows() * m.noCols());
    }
    int recvMatrix(int, int, Matrix &m, ChannelAddress *) override {
        return take(m.noRows() * m.noCols() == 0 ? nullptr : &m(0, 0), 8 * m.noRows() * m.noCols());
    }
    int sendVector(int, int, const Vector &v, ChannelAddress *) override {
        return put(v.Size() == 0 ? nullptr : &v(0), 8 * v.Size());
    }
    int recvVector(int, int, Vector &v, ChannelAddress *) override {
        return take(v.Size() == 0 ? nullptr : &v(0), 8 * v.Size());
    }
    int sendID(int, int, const ID &id, ChannelAddress *) override {
        return put(id.Size() == 0 ? nullptr : &id(0), 4 * id.Size());
    }
    int recvID(int, int, ID &id, ChannelAddress *) override {
        return take(id.Size() == 0 ? nullptr : &id(0), 4 * id.Size());
    }

  private:
    int put(const void *data, int n) {
        records++;
        bytes += n;
        return n == 0 || fwrite(data, static_cast<size_t>(n), 1, file) == 1 ? 0 : -1;
    }
    int take(void *data, int n) {
        records++;
        bytes += n;
        return n == 0 || fread(data, static_cast<size_t>(n), 1, file) == 1 ? 0 : -1;
    }
};

// The least a keyed store must do: each record's payload written with fwrite at the end of one
// file and its offset kept under (kind, database tag, size) in a hash map (one commit: the commit
// tag is not looked at, as on a socket); the receives read the whole file with one fread, then
// copy each payload from its offset. It takes a model's receive in any order, as a fresh Domain
// reads it.
class IndexedFileChannel : public BenchChannel {
  public:
    IndexedFileChannel() : BenchChannel(1000000) {}  // above the tags the model's components hold already
    FILE *file = nullptr;

    int sendMatrix(int d, int c, const Matrix &m, ChannelAddress *) override {
        return put(2, d, c, m.noRows() * m.noCols(), m.noRows() * m.noCols() == 0 ? nullptr : &m(0, 0), 8);
    }
    int recvMatrix(int d, int c, Matrix &m, ChannelAddress *) override {
        return take(2, d, c, m.noRows() * m.noCols(), m.noRows() * m.noCols() == 0 ? nullptr : &m(0, 0), 8);
    }
    int sendVector(int d, int c, const Vector &v, ChannelAddress *) override {
        return put(1, d, c, v.Size(), v.Size() == 0 ? nullptr : &v(0), 8);
    }
    int recvVector(int d, int c, Vector &v, ChannelAddress *) override {
        return take(1, d, c, v.Size(), v.Size() == 0 ? nullptr : &v(0), 8);
    }
    int sendID(int d, int c, const ID &id, ChannelAddress *) override {
        return put(0, d, c, id.Size(), id.Size() == 0 ? nullptr : &id(0), 4);
    }
    int recvID(int d, int c, ID &id, ChannelAddress *) override {
        return take(0, d, c, id.Size(), id.Size() == 0 ? nullptr : &id(0), 4);
    }

  private:
    struct KeyHash {
        size_t operator()(const std::array<long long, 4> &k) const {
            return std::hash<long long>()(k[0] * 1000003LL ^ k[1] * 10007LL ^ k[2] * 101LL ^ k[3]);
        }
    };
    std::unordered_map<std::array<long long, 4>, long, KeyHash> offsets;
    int put(int kind, int d, int, int n, const void *data, int width) {
        offsets[{kind, d, 0, n}] = std::ftell(file);
        return n == 0 || fwrite(data, static_cast<size_t>(n) * width, 1, file) == 1 ? 0 : -1;
    }
    int take(int kind, int d, int, int n, void *data, int width) {
        auto at = offsets.find({kind, d, 0, n});
        if (at == offsets.end())
            return -1;
        const size_t bytes = static_cast<size_t>(n) * width;
        if (n == 0)
            return 0;
        if (at->second + bytes > contents.size())
            return -1;
        std::memcpy(data, contents.data() + at->second, bytes);
        return 0;
    }

  public:
    // the file's bytes with one fread, for the receives
    void readAll() {
        std::fflush(file);
        const long size = std::ftell(file);
        contents.resize(static_cast<size_t>(size));
        std::rewind(file);
        if (size > 0 && fread(contents.data(), static_cast<size_t>(size), 1, file) != 1)
            contents.clear();
    }

  private:
    std::vector<char> contents;
};

// N elements of the benchmark on 2N nodes, after a cyclic history.
void buildModel(Domain &domain, int numElements) {
    Steel02 steel(1, 60.0, 29000.0, 0.01, 18.0, 0.925, 0.15);
    Concrete02 concrete(2, -5.0, -0.002, -1.0, -0.006, 0.1, 0.5, 250.0);
    const double ys[6] = {-9.0, -5.0, -1.5, 1.5, 5.0, 9.0};
    const double as[6] = {2.0, 60.0, 60.0, 60.0, 60.0, 2.0};
    UniaxialFiber2d *fibers[6];
    for (int k = 0; k < 6; k++)
        fibers[k] = new UniaxialFiber2d(k + 1, (k == 0 || k == 5) ? static_cast<UniaxialMaterial &>(steel)
                                                                : static_cast<UniaxialMaterial &>(concrete),
                                        as[k], ys[k]);
    FiberSection2d section(1, 6, reinterpret_cast<Fiber **>(fibers));
    SectionForceDeformation *sections[3] = {&section, &section, &section};
    LobattoBeamIntegration lobatto;
    LinearCrdTransf2d transf(1);
    for (int e = 0; e < numElements; e++) {
        domain.addNode(new Node(2 * e + 1, 3, 0.0, 0.0));
        domain.addNode(new Node(2 * e + 2, 3, 0.0, 144.0));
        domain.addElement(new ForceBeamColumn2d(e + 1, 2 * e + 1, 2 * e + 2, 3, sections, lobatto, transf));
    }
    for (auto *f : fibers) delete f;
    // cyclic history: the top end sways and shortens, step by step, committing each step
    Vector u(3);
    for (int step = 1; step <= 8; step++) {
        u(0) = 0.4 * std::sin(0.8 * step) * step / 8.0;
        u(1) = -0.01;
        u(2) = 0.002 * std::sin(0.8 * step);
        for (int e = 0; e < numElements; e++) {
            Node *top = domain.getNode(2 * e + 2);
            top->setTrialDisp(u);
            top->commitState();
        }
        ElementIter &elements = domain.getElements();
        Element *ele;
        while ((ele = elements()) != nullptr) {
            ele->update();
            ele->commitState();
        }
    }
    domain.setCommittedTime(8.0);
}

long long storeBytes(const std::string &base) {
    // the record files the manifest names (one generation of each), by the lengths it lists
    long long total = 0;
    FILE *f = fopen((base + ".MANIFEST").c_str(), "r");
    char word[64], name[4096];
    long long length;
    unsigned long crc;
    while (f != nullptr && fscanf(f, "%63s", word) == 1)
        if (strcmp(word, "file") == 0 && fscanf(f, "%4095s %lld %lu", name, &length, &crc) == 3)
            total += length;
    if (f != nullptr) fclose(f);
    return total;
}

// --- the 10-storey fiber frame ------------------------------------------------------------------

// The model script beside this source; a relative source path (the build's) is taken from the
// directory of the program, which the build puts there.
std::string frameModelFile() {
    std::string here = __FILE__;
    here = here.substr(0, here.find_last_of('/'));
    if (!here.empty() && here[0] != '/') {
        char exe[4096];
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n > 0) {
            std::string dir(exe, static_cast<size_t>(n));
            here = dir.substr(0, dir.find_last_of('/')) + "/" + here;
        }
    }
    return here + "/../tests/scripts/beams/data/frame_ground_motion.tcl";
}

// The frame in the shell's Domain after `steps` steps of its ground motion.
void buildFrame(int steps) {
    Tcl_Interp *interp = Tcl_CreateInterp();
    registerGlobalCommands(interp);
    evalOrExit(interp, "source {" + frameModelFile() + "}");
    evalOrExit(interp, "buildGroundMotionFrame forceBeamColumn");
    if (evalOrExit(interp, "analyze " + std::to_string(steps) + " 0.01") != "0") {
        std::fprintf(stderr, "the frame's ground motion failed\n");
        std::exit(1);
    }
}

// Each phase saves or restores the model `repetitions` times; the seconds it took. The saves
// save again under one commit tag, so that each finds the store as a single save left it.
__attribute__((noinline)) double frameSave(FileDatastore &store, int repetitions) {
    double t = now();
    for (int k = 1; k <= repetitions; k++)
        if (store.commitState(100) != 100) std::exit(1);
    return now() - t;
}
// Saves under new commit tags, one after the other into one store: the seconds of the first and
// of the last tenth of them (a save reads the store's list of files, which grows with its commits).
__attribute__((noinline)) void frameSaveNewTags(FileDatastore &store, int repetitions, double &first, double &last) {
    const int tenth = std::max(1, repetitions / 10);
    first = last = 0.0;
    for (int k = 1; k <= repetitions; k++) {
        const double t = now();
        if (store.commitState(100 + k) != 100 + k) std::exit(1);
        const double dt = now() - t;
        if (k <= tenth) first += dt;
        if (k > repetitions - tenth) last += dt;
    }
    first /= tenth;
    last /= tenth;
}
// On one channel, as the file database saves on one store: the first send carries the component
// lists, the later ones what a save of the unchanged model does.
__attribute__((noinline)) double framePlainSave(const std::string &name, int repetitions, long long &bytes) {
    PlainFileChannel plain;
    plain.file = fopen("/dev/null", "wb");
    if (theDomain.sendSelf(1, plain) != 1) std::exit(1);
    fclose(plain.file);
    if (repetitions == 1) {
        PlainFileChannel first;
        first.file = fopen(name.c_str(), "wb");
        if (theDomain.sendSelf(1, first) != 1) std::exit(1);
        fclose(first.file);
        bytes = first.bytes;
        return 0.0;
    }
    double t = now();
    for (int k = 1; k <= repetitions; k++) {
        plain.file = fopen(name.c_str(), "wb");
        plain.bytes = 0;
        if (theDomain.sendSelf(1, plain) != 1) std::exit(1);
        fclose(plain.file);
    }
    bytes = plain.bytes;
    return now() - t;
}
__attribute__((noinline)) double frameRestore(const std::string &base, int repetitions,
                                              FEM_ObjectBrokerAllClasses &broker) {
    double t = now();
    for (int k = 1; k <= repetitions; k++) {
        Domain restored;
        FileDatastore reader(base.c_str(), restored, broker);
        if (reader.restoreState(100) != 0 || restored.getNumElements() != theDomain.getNumElements())
            std::exit(1);
    }
    return now() - t;
}
__attribute__((noinline)) double framePlainRestore(IndexedFileChannel &indexed, int repetitions,
                                                   FEM_ObjectBrokerAllClasses &broker) {
    double t = now();
    for (int k = 1; k <= repetitions; k++) {
        indexed.readAll();
        Domain restored;
        if (restored.recvSelf(1, indexed, broker) != 0 || restored.getNumElements() != theDomain.getNumElements())
            std::exit(1);
    }
    return now() - t;
}

void frameBench(const std::string &dir, int repetitions) {
    FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
    const std::string base = dir + "/persistence_bench_frame";
    const std::string plainName = dir + "/persistence_bench_frame_plain";
    std::system(("rm -f " + base + ".* " + plainName).c_str());
    double t0 = now();
    buildFrame(200);
    std::printf("frame: %d force-based fiber members, %d nodes, 200 steps of its ground motion in %.2f s\n",
                theDomain.getNumElements(), theDomain.getNumNodes(), now() - t0);
    // the plain-file records once (a first send carries the component lists), then the timed ones
    long long plainBytes = 0;
    const double tPlainSave = framePlainSave(plainName, repetitions, plainBytes);
    // the whole model with its lists (a fresh channel's first send) into the keyed file, which a
    // fresh Domain reads as it reads the store
    IndexedFileChannel indexed;
    indexed.file = fopen(plainName.c_str(), "w+b");
    if (theDomain.sendSelf(1, indexed) != 1) std::exit(1);
    fflush(indexed.file);
    const long long fullBytes = std::ftell(indexed.file);
    const double tPlainRestore = framePlainRestore(indexed, repetitions, broker);
    fclose(indexed.file);
    double tSave, tRestore;
    long long dbBytes;
    {
        FileDatastore store(base.c_str(), theDomain, broker);
        if (store.commitState(100) != 100) std::exit(1);  // warm-up: entries, buffer, database tags
        const long allocsBefore = numAllocations;
        traceAllocations = std::getenv("TREMVALE_BENCH_TRACE_ALLOCATIONS") != nullptr;
        tSave = frameSave(store, repetitions);
        traceAllocations = false;
        std::printf("allocations per frame save: %.1f\n",
                    static_cast<double>(numAllocations - allocsBefore) / repetitions);
        dbBytes = storeBytes(base);
    }
    tRestore = frameRestore(base, repetitions, broker);
    double tFirstNew = 0.0, tLastNew = 0.0;
    {
        FileDatastore store(base.c_str(), theDomain, broker);
        frameSaveNewTags(store, repetitions, tFirstNew, tLastNew);
    }
    // raw fwrite/fread of the plain bytes in one block, as often
    std::vector<char> raw(static_cast<size_t>(plainBytes), 1);
    double tRawWrite = now();
    for (int k = 0; k < repetitions; k++) {
        FILE *f = fopen(plainName.c_str(), "wb");
        fwrite(raw.data(), 1, raw.size(), f);
        fclose(f);
    }
    tRawWrite = now() - tRawWrite;
    double tRawRead = now();
    for (int k = 0; k < repetitions; k++) {
        FILE *f = fopen(plainName.c_str(), "rb");
        if (fread(raw.data(), 1, raw.size(), f) != raw.size()) std::exit(1);
        fclose(f);
    }
    tRawRead = now() - tRawRead;
    const double mb = 1.0e-6, per = 1.0e3 / repetitions;
    std::printf("frame record: %.2f MB in the store a save, %.2f MB through the plain-file channel (%.2f MB the "
                "first time, with the lists)\n",
                dbBytes * mb, plainBytes * mb, fullBytes * mb);
    std::printf("%-34s %12s\n", "", "ms a time");
    std::printf("%-34s %12.3f\n", "save, file database", tSave * per);
    std::printf("%-34s %12.3f\n", "save, fwrite of the records", tPlainSave * per);
    std::printf("%-34s %12.3f\n", "write, one raw fwrite", tRawWrite * per);
    std::printf("%-34s %12.3f\n", "restore, file database", tRestore * per);
    std::printf("%-34s %12.3f\n", "restore, keyed fread of the records", tPlainRestore * per);
    std::printf("%-34s %12.3f\n", "read, one raw fread", tRawRead * per);
    std::printf("frame save / fwrite of the records: %.2f (aim 1.5); restore / fread of the records: %.2f (aim 3)\n",
                tSave / tPlainSave, tRestore / tPlainRestore);
    std::printf("saves under new commit tags into one store: %.3f ms each for the first tenth, %.3f ms for the "
                "last tenth of %d\n",
                tFirstNew * 1e3, tLastNew * 1e3, repetitions);
    std::system(("rm -f " + base + ".* " + plainName).c_str());
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--frame-only") == 0) {
        frameBench(argc > 3 ? argv[3] : "/tmp", argc > 2 ? std::max(1, std::atoi(argv[2])) : 50);
        return 0;
    }
    int numElements = argc > 1 ? std::atoi(argv[1]) : 100000;
    std::string dir = argc > 2 ? argv[2] : "/tmp";
    if (numElements < 1) numElements = 1;
    FEM_ObjectBrokerAllClasses &broker = FEM_ObjectBrokerAllClasses::instance();
    std::string base = dir + "/persistence_bench_db";
    std::system(("rm -f " + base + ".* " + dir + "/persistence_bench_plain").c_str());

    Domain domain;
    double t0 = now();
    buildModel(domain, numElements);
    printf("model: %d ForceBeamColumn2d (3 Lobatto sections of 6 fibers: 2 Steel02, 4 Concrete02), %d nodes, "
           "built with history in %.2f s\n",
           numElements, 2 * numElements, now() - t0);

    // bytes per element: the element records alone through the plain channel
    PlainFileChannel counter;
    std::string plainName = dir + "/persistence_bench_plain";
    counter.file = fopen("/dev/null", "wb");
    ElementIter &elements = domain.getElements();
    Element *ele;
    while ((ele = elements()) != nullptr)
        if (ele->sendSelf(1, counter) < 0) return 1;
    fclose(counter.file);
    const long plainRecords = counter.records;
    const double plainPerElement = static_cast<double>(counter.bytes) / numElements;
    const double tagBytesPerElement = 4.0 * plainRecords / numElements;

    // plain-file channel: the whole model's sendSelf sequence (a first send carries the
    // component lists; the timed second one carries what a save of an unchanged model does),
    // then the same sequence read back by the model's recvSelf
    PlainFileChannel plain;
    plain.file = fopen("/dev/null", "wb");
    if (domain.sendSelf(1, plain) != 1) return 1;
    fclose(plain.file);
    plain.file = fopen(plainName.c_str(), "wb");
    plain.records = 0;
    plain.bytes = 0;
    double tPlainSave = now();
    if (domain.sendSelf(1, plain) != 1) return 1;
    fflush(plain.file);
    fclose(plain.file);
    tPlainSave = now() - tPlainSave;
    const long long plainBytes = plain.bytes;
    plain.file = fopen(plainName.c_str(), "rb");
    double tPlainRestore = now();
    if (domain.recvSelf(1, plain, broker) != 0) return 1;
    tPlainRestore = now() - tPlainRestore;
    fclose(plain.file);

    // raw fwrite/fread of the same bytes
    std::vector<char> raw(static_cast<size_t>(plainBytes), 1);
    double tRawWrite = now();
    FILE *f = fopen(plainName.c_str(), "wb");
    fwrite(raw.data(), 1, raw.size(), f);
    fclose(f);
    tRawWrite = now() - tRawWrite;
    double tRawRead = now();
    f = fopen(plainName.c_str(), "rb");
    size_t got = fread(raw.data(), 1, raw.size(), f);
    fclose(f);
    tRawRead = now() - tRawRead;
    if (got != raw.size()) return 1;
    raw = std::vector<char>();

    // the file database: a warm-up save (entries, buffer, database tags), then the timed save
    FileDatastore store(base.c_str(), domain, broker);
    if (store.commitState(1) != 1) return 1;
    long allocsBefore = numAllocations;
    double tSave = now();
    if (store.commitState(1) != 1) return 1;
    tSave = now() - tSave;
    long saveAllocs = numAllocations - allocsBefore;
    const long long dbBytes = storeBytes(base);

    // restore into a fresh Domain in a second datastore: one receive, every file checked against the manifest
    Domain restored;
    FileDatastore reader(base.c_str(), restored, broker);
    double tRestore = now();
    if (reader.restoreState(1) != 0) return 1;
    tRestore = now() - tRestore;
    if (restored.getNumElements() != numElements) return 1;

    const double mb = 1.0e-6;
    const double dbPerElement = plainPerElement + tagBytesPerElement;
    printf("records per element: %.1f; bytes per element: %.1f with tags (database), %.1f without (plain file)\n",
           static_cast<double>(plainRecords) / numElements, dbPerElement, plainPerElement);
    printf("store on disk: %.1f MB for the whole model (nodes and Domain lists included)\n", dbBytes * mb);
    printf("%-34s %9s %9s\n", "", "seconds", "MB/s");
    printf("%-34s %9.3f %9.1f\n", "save, file database", tSave, dbBytes * mb / tSave);
    printf("%-34s %9.3f %9.1f\n", "save, plain-file channel", tPlainSave, plainBytes * mb / tPlainSave);
    printf("%-34s %9.3f %9.1f\n", "write, raw fwrite", tRawWrite, plainBytes * mb / tRawWrite);
    printf("%-34s %9.3f %9.1f\n", "restore, file database", tRestore, dbBytes * mb / tRestore);
    printf("%-34s %9.3f %9.1f\n", "restore, plain-file channel", tPlainRestore, plainBytes * mb / tPlainRestore);
    printf("%-34s %9.3f %9.1f\n", "read, raw fread", tRawRead, plainBytes * mb / tRawRead);
    printf("save / plain-file save: %.2f; restore / plain-file restore: %.2f\n", tSave / tPlainSave,
           tRestore / tPlainRestore);
    printf("allocations in the timed save: %ld (%.4f per element record)\n", saveAllocs,
           static_cast<double>(saveAllocs) / plainRecords);
    std::system(("rm -f " + base + ".* " + plainName).c_str());
    frameBench(dir, 50);
    return 0;
}
