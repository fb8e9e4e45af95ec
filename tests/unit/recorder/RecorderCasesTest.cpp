// The response handles and the recorders case by case: what a handle holds before its first fetch,
// sensitivities and ownership in the composite; the tag numbering with the broker; what the node,
// element and envelope recorders tell their stream (descriptions, item and column orders, rows)
// before and after being sent; sampling of the envelopes; the drift and damage recorders' edges.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "../channel/ByteChannel.h"
#include "../domain/TestSpring.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/damage/DamageModel.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "analysis/NewtonRaphson.h"
#include "recorder/AlgorithmIncrements.h"
#include "recorder/CompositeResponse.h"
#include "recorder/DamageRecorder.h"
#include "recorder/DriftRecorder.h"
#include "recorder/ElementRecorder.h"
#include "recorder/ElementResponse.h"
#include "recorder/EnvelopeDriftRecorder.h"
#include "recorder/EnvelopeElementRecorder.h"
#include "recorder/EnvelopeNodeRecorder.h"
#include "recorder/FiberResponse.h"
#include "recorder/NodeRecorder.h"
#include "recorder/Response.h"

namespace recordercases {

// Keeps a trace of every description call ("<name", "<name=text>", "@attr=value", ">"), every
// setOrder list ("order a b c") and every row; its record sends nothing and succeeds, so a
// recorder holding it can be "sent".
class TraceStream : public TVL_Stream {
  public:
    explicit TraceStream(std::vector<std::string> &traceSink, std::vector<std::vector<double>> &rowSink)
        : TVL_Stream(98), trace(traceSink), rows(rowSink) {}
    int tag(const char *name, const char *value) override { return trace.push_back(std::string("<") + name + "=" + value + ">"), 0; }
    int tag(const char *name) override { return trace.push_back(std::string("<") + name), 0; }
    int endTag() override { return trace.push_back(">"), 0; }
    int attr(const char *name, const char *value) override { return trace.push_back(std::string("@") + name + "=" + value), 0; }
    int attr(const char *name, double value) override { return trace.push_back("@" + std::string(name) + "=" + std::to_string(value)), 0; }
    int attr(const char *name, int value) override { return trace.push_back("@" + std::string(name) + "=" + std::to_string(value)), 0; }
    int write(const Vector &v) override {
        rows.emplace_back();
        for (int i = 0; i < v.Size(); i++) rows.back().push_back(v(i));
        return 0;
    }
    int setOrder(const ID &order) override {
        std::string s = "order";
        for (int i = 0; i < order.Size(); i++) s += " " + std::to_string(order(i));
        trace.push_back(s);
        return 0;
    }
    int sendSelf(int, Channel &) override { return 0; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return 0; }

  private:
    std::vector<std::string> &trace;
    std::vector<std::vector<double>> &rows;
};

int count(const std::vector<std::string> &trace, const std::string &what) {
    int n = 0;
    for (const std::string &s : trace)
        n += s == what;
    return n;
}
int indexOf(const std::vector<std::string> &trace, const std::string &what) {
    for (size_t i = 0; i < trace.size(); i++)
        if (trace[i] == what)
            return static_cast<int>(i);
    return -1;
}

ID ids(std::initializer_list<int> values) {
    ID result(static_cast<int>(values.size()));
    int i = 0;
    for (int v : values) result(i++) = v;
    return result;
}

// A spring that answers "pair" with (tag, 2 tag) and describes it; "-section k deformation|force|
// stiffness" with the Vector (k, 10 k) times its displacement scale for the damage recorder.
class Answering : public domaintest::TestSpring {
  public:
    Answering(int tag, int n1, int n2) : TestSpring(tag, n1, n2, 1.0) {}
    Response *setResponse(const char **argv, int argc, TVL_Stream &s) override {
        s.tag("ElementOutput");
        s.attr("eleTag", getTag());
        Response *r = nullptr;
        if (argc > 0 && std::strcmp(argv[0], "pair") == 0) {
            s.tag("ResponseType", "a");
            s.tag("ResponseType", "b");
            r = new ElementResponse(this, 7, Vector(2));
        } else if (argc == 3 && std::strcmp(argv[0], "-section") == 0) {
            r = new ElementResponse(this, 100 + std::atoi(argv[1]), Vector(2));
        }
        s.endTag();
        return r;
    }
    int getResponse(int id, Information &info) override {
        Vector v(2);
        if (id == 7) {
            v(0) = getTag();
            v(1) = 2.0 * getTag();
        } else if (id > 100) {
            v(0) = (id - 100) * scale;
            v(1) = 10.0 * (id - 100) * scale;
        } else {
            return -1;
        }
        return info.setVector(v);
    }
    double scale = 1.0;
};

struct Chain {
    Domain domain;
    explicit Chain(int nodes = 3) {
        for (int i = 1; i <= nodes; i++) domain.addNode(new Node(i, 1, 3.0 * (i - 1), 0.0));
    }
    void setDisp(int tag, double u) { domain.getNode(tag)->setTrialDisp(u, 0); }
};

// A damage model whose index is the number of commits it has had (its trial the last deformation).
class CountingDamage : public DamageModel {
  public:
    CountingDamage() : DamageModel(1, 999) {}
    void Print(TVL_Stream &, int) override {}
    int setTrial(const Vector &t) override { return trial = t(0), 0; }
    double getDamage() override { return commits; }
    double getPosDamage() override { return commits; }
    double getNegDamage() override { return 0.0; }
    int commitState() override { return ++commits, 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return commits = 0, 0; }
    DamageModel *getCopy() override { return new CountingDamage(); }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    int commits = 0;
    double trial = 0.0;
};

// A handle whose destruction is counted and whose value is given.
int handlesAlive = 0;
class CountedHandle : public Response {
  public:
    explicit CountedHandle(const Vector &v) : Response(v) { handlesAlive++; }
    ~CountedHandle() override { handlesAlive--; }
    int getResponse() override { return 0; }
};
}  // namespace recordercases

using namespace recordercases;

// An element handle built on a Vector of 8 holds 8 entries before its first fetch and after every
// fetch; a fiber handle and a composite answer a sensitivity request with 0 and leave their value;
// a double handle after an ID handle is refused with its message; a deleted composite deletes its
// handles.
TEST(ResponseCases, HandlesTheirShapesAndOwnership) {
    Chain c;
    auto *spring = new Answering(1, 1, 2);
    c.domain.addElement(spring);
    Vector eight(8);
    for (int i = 0; i < 8; i++) eight(i) = i + 0.5;
    ElementResponse handle(spring, 7, eight);
    ASSERT_EQ(handle.getInformation().getData().Size(), 8);
    EXPECT_EQ(handle.getInformation().getData()(7), 7.5) << "as copied at construction";

    ElasticMaterial steel(1, 1000.0);
    UniaxialFiber2d fiber(1, steel, 2.0, 0.5);
    Vector two(2);
    two(0) = 3.0;
    two(1) = 4.0;
    FiberResponse fiberHandle(&fiber, 1, two);
    EXPECT_EQ(fiberHandle.getResponseSensitivity(1), 0);
    EXPECT_EQ(fiberHandle.getInformation().getData()(1), 4.0);
    {
        CompositeResponse all;
        EXPECT_EQ(all.addResponse(new CountedHandle(two)), 1);
        EXPECT_EQ(all.addResponse(new CountedHandle(Vector(3))), 2);
        EXPECT_EQ(handlesAlive, 2);
        all.getResponse();
        const Vector before(all.getInformation().getData());
        ASSERT_EQ(before.Size(), 5);
        EXPECT_EQ(all.getResponseSensitivity(1), 0);
        for (int i = 0; i < 5; i++) EXPECT_EQ(all.getInformation().getData()(i), before(i));
    }
    EXPECT_EQ(handlesAlive, 0) << "the composite deleted its handles";

    class IdHandle : public Response {
      public:
        IdHandle() : Response(Vector(1), ID(2)) {}
        int getResponse() override { return 0; }
    };
    CompositeResponse ids;
    EXPECT_EQ(ids.addResponse(new IdHandle()), 1);
    auto *mismatch = new CountedHandle(two);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ids.addResponse(mismatch), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "WARNING: CompositeResponse::addResponse() - mismatching type, no responses will be addeed\n"),
              std::string::npos);
    EXPECT_EQ(ids.getNumResponses(), 1);
    delete mismatch;
}

// Tags count up across every recorder made, an empty one of the broker's too; the broker makes
// the node, element and their envelope recorders (class tags 1 to 4) and nothing else; every
// recorder's domainChanged answers 0.
TEST(RecorderCases, TagsBrokerAndDomainChanged) {
    Chain c;
    std::vector<std::string> trace;
    std::vector<std::vector<double>> rows;
    ID dofs = ids({0});
    NodeRecorder before(dofs, nullptr, 0, "disp", c.domain, *new TraceStream(trace, rows));
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<Recorder> made(broker.getNewRecordr(2));
    ASSERT_NE(made, nullptr);
    NodeRecorder after(dofs, nullptr, 0, "disp", c.domain, *new TraceStream(trace, rows));
    EXPECT_EQ(made->getTag(), before.getTag() + 1);
    EXPECT_EQ(after.getTag(), before.getTag() + 2);
    for (int classTag : {1, 3, 4}) {
        std::unique_ptr<Recorder> r(broker.getNewRecordr(classTag));
        EXPECT_NE(r, nullptr) << classTag;
        EXPECT_EQ(r->getClassTag(), classTag);
    }
    testing::internal::CaptureStderr();
    for (int classTag : {7, 9, 12, 13, 15})
        EXPECT_EQ(std::unique_ptr<Recorder>(broker.getNewRecordr(classTag)), nullptr) << classTag;
    testing::internal::GetCapturedStderr();

    c.domain.addElement(new Answering(1, 1, 2));
    const char *words[] = {"pair"};
    ID eles = ids({1}), iNodes = ids({1}), jNodes = ids({2});
    std::vector<std::unique_ptr<Recorder>> all;
    all.emplace_back(new NodeRecorder(dofs, nullptr, 0, "disp", c.domain, *new TraceStream(trace, rows)));
    all.emplace_back(new ElementRecorder(&eles, words, 1, false, c.domain, *new TraceStream(trace, rows), 0.0));
    all.emplace_back(new EnvelopeNodeRecorder(dofs, nullptr, "disp", c.domain, *new TraceStream(trace, rows), 0.0, false));
    all.emplace_back(new EnvelopeElementRecorder(&eles, words, 1, c.domain, *new TraceStream(trace, rows), 0.0, false));
    all.emplace_back(new DriftRecorder(iNodes, jNodes, 0, 0, c.domain, *new TraceStream(trace, rows), false));
    all.emplace_back(new EnvelopeDriftRecorder(iNodes, jNodes, 0, 0, c.domain, *new TraceStream(trace, rows), false));
    for (auto &r : all) {
        r->setDomain(c.domain);
        EXPECT_EQ(r->domainChanged(), 0) << r->getClassTag();
        r->record(0, 1.0);
        EXPECT_EQ(r->domainChanged(), 0) << r->getClassTag() << " initialised";
    }
}

// The node recorder never sent writes no "TimeOutput" and gives no order; once sent (columnInfo 1)
// it writes "TimeOutput" and gives the item order (0, then the positions of the found nodes in the
// list) before the descriptions and the column order (the position once per dof) after them.
TEST(RecorderCases, NodeRecorderOrdersOnceSent) {
    for (bool sent : {false, true}) {
        SCOPED_TRACE(sent ? "sent" : "never sent");
        Chain c;
        std::vector<std::string> trace;
        std::vector<std::vector<double>> rows;
        ID dofs = ids({0, 0}), nodes = ids({1, 9, 3});
        NodeRecorder r(dofs, &nodes, 0, "disp", c.domain, *new TraceStream(trace, rows), 0.0, true);
        if (sent) {
            ByteChannel channel;
            ASSERT_EQ(r.sendSelf(0, channel), 0);
        }
        testing::internal::CaptureStderr();
        ASSERT_EQ(r.record(0, 1.0), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(count(trace, "<NodeOutput"), 2) << "the missing node is not described";
        if (!sent) {
            EXPECT_EQ(count(trace, "<TimeOutput"), 0);
            for (const std::string &s : trace) EXPECT_NE(s.rfind("order", 0), 0u) << s;
        } else {
            EXPECT_EQ(count(trace, "<TimeOutput"), 1);
            const int items = indexOf(trace, "order 0 1 3"), columns = indexOf(trace, "order 0 1 1 3 3");
            EXPECT_GE(items, 0);
            EXPECT_GT(columns, items);
            EXPECT_LT(items, indexOf(trace, "<NodeOutput"));
            EXPECT_GT(columns, indexOf(trace, "<NodeOutput"));
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].size(), 5u) << "time and two dofs of two nodes";
    }
}

// The element recorder: the item order (positions of the found elements) before the descriptions,
// the column order after them, empty unless the recorder was sent; restart zeroes the row and the
// next record fills it again; a recorder without words (their total length 0) cannot be sent.
TEST(RecorderCases, ElementRecorderOrdersRestartAndEmptyWords) {
    for (bool sent : {false, true}) {
        SCOPED_TRACE(sent ? "sent" : "never sent");
        Chain c;
        c.domain.addElement(new Answering(1, 1, 2));
        c.domain.addElement(new Answering(3, 2, 3));
        std::vector<std::string> trace;
        std::vector<std::vector<double>> rows;
        const char *words[] = {"pair"};
        ID eles = ids({1, 2, 3});
        ElementRecorder r(&eles, words, 1, true, c.domain, *new TraceStream(trace, rows), 0.0);
        if (sent) {
            ByteChannel channel;
            ASSERT_EQ(r.sendSelf(0, channel), 0);
        }
        testing::internal::CaptureStderr();
        ASSERT_EQ(r.record(0, 1.0), 0);
        testing::internal::GetCapturedStderr();
        const int items = indexOf(trace, sent ? "order 0 1 3" : "order 1 3");
        const int columns = indexOf(trace, sent ? "order 0 1 1 3 3" : "order");
        EXPECT_GE(items, 0);
        EXPECT_LT(items, indexOf(trace, "<ElementOutput"));
        EXPECT_GT(columns, items);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], (std::vector<double>{1.0, 1.0, 2.0, 3.0, 6.0}));
        EXPECT_EQ(r.restart(), 0);
        ASSERT_EQ(r.record(1, 2.0), 0);
        EXPECT_EQ(rows[1], (std::vector<double>{2.0, 1.0, 2.0, 3.0, 6.0})) << "refilled after restart";
    }
    Chain c;
    std::vector<std::string> trace;
    std::vector<std::vector<double>> rows;
    ElementRecorder r(nullptr, nullptr, 0, false, c.domain, *new TraceStream(trace, rows), 0.0);
    ByteChannel channel;
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.sendSelf(0, channel), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ElementRecorder::sendSelf() - no data to send!!\n"),
              std::string::npos);
}

// The envelope node recorder: a listed node that is missing is neither described nor recorded
// (sent: item order 1 3); "eigen2" on nodes holding one mode reads zeros, labelled E2 and the dof
// position; with dT 0.5 the calls at 0.1, 0.3 and 0.6 sample 0.1 and 0.6; restart starts afresh.
TEST(RecorderCases, EnvelopeNodeRecorder) {
    {
        Chain c;
        std::vector<std::string> trace;
        std::vector<std::vector<double>> rows;
        ID dofs = ids({0}), nodes = ids({1, 9, 3});
        auto *r = new EnvelopeNodeRecorder(dofs, &nodes, "disp", c.domain, *new TraceStream(trace, rows), 0.5, false);
        ByteChannel channel;
        ASSERT_EQ(r->sendSelf(0, channel), 0);
        testing::internal::CaptureStderr();
        const double at[3] = {0.1, 0.3, 0.6}, u[3] = {1.0, 5.0, -2.0};
        for (int k = 0; k < 3; k++) {
            c.setDisp(1, u[k]);
            c.setDisp(3, 10.0 * u[k]);
            ASSERT_EQ(r->record(k, at[k]), 0);
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(count(trace, "<NodeOutput"), 2);
        EXPECT_GE(indexOf(trace, "order 1 3"), 0);
        delete r;
        ASSERT_EQ(rows.size(), 3u);
        // the 5.0 of 0.3 was not sampled
        EXPECT_EQ(rows[0], (std::vector<double>{-2.0, -20.0}));
        EXPECT_EQ(rows[1], (std::vector<double>{1.0, 10.0}));
        EXPECT_EQ(rows[2], (std::vector<double>{2.0, 20.0}));
    }
    {
        Chain c;
        for (int n = 1; n <= 3; n++) {
            c.domain.getNode(n)->setNumEigenvectors(1);
            Vector phi(1);
            phi(0) = 0.3 * n;
            c.domain.getNode(n)->setEigenvectors(1, phi);
        }
        std::vector<std::string> trace;
        std::vector<std::vector<double>> rows;
        ID dofs = ids({0}), nodes = ids({2});
        auto *r = new EnvelopeNodeRecorder(dofs, &nodes, "eigen2", c.domain, *new TraceStream(trace, rows), 0.0, false);
        ASSERT_EQ(r->record(0, 1.0), 0);
        EXPECT_GE(indexOf(trace, "<ResponseType=E21>"), 0);
        EXPECT_EQ(r->restart(), 0);
        c.setDisp(2, 4.0);
        ASSERT_EQ(r->record(1, 2.0), 0);
        delete r;
        ASSERT_EQ(rows.size(), 3u);
        for (const auto &row : rows) EXPECT_EQ(row, (std::vector<double>{0.0})) << "one mode held: zeros";
    }
    {
        Chain c;
        std::vector<std::string> trace;
        std::vector<std::vector<double>> rows;
        ID dofs = ids({0}), nodes = ids({2});
        auto *r = new EnvelopeNodeRecorder(dofs, &nodes, "disp", c.domain, *new TraceStream(trace, rows), 0.0, false);
        c.setDisp(2, 9.0);
        r->record(0, 1.0);
        EXPECT_EQ(r->restart(), 0);
        c.setDisp(2, 2.0);
        r->record(1, 2.0);
        c.setDisp(2, 3.0);
        r->record(2, 3.0);
        delete r;
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], (std::vector<double>{2.0})) << "the 9 before the restart is gone";
        EXPECT_EQ(rows[1], (std::vector<double>{3.0}));
        EXPECT_EQ(rows[2], (std::vector<double>{3.0}));
    }
}

// The envelope element recorder: elements (5, 7, 9) with 7 missing give the item order (1, 3) and
// columns of 5 and 9 only; with time columns each element's description is wrapped in
// "EnvelopeElementOutput" and followed by one "TimeOutput" per value; dT 1.0 with calls at 0.5, 1.0
// and 1.5 samples 0.5 and 1.5; a setDomain after initialisation keeps the handles.
TEST(RecorderCases, EnvelopeElementRecorder) {
    Chain c(4);
    c.domain.addElement(new Answering(5, 1, 2));
    c.domain.addElement(new Answering(9, 3, 4));
    std::vector<std::string> trace;
    std::vector<std::vector<double>> rows;
    const char *words[] = {"pair"};
    ID eles = ids({5, 7, 9});
    auto *r = new EnvelopeElementRecorder(&eles, words, 1, c.domain, *new TraceStream(trace, rows), 1.0, true);
    testing::internal::CaptureStderr();
    ASSERT_EQ(r->record(0, 0.5), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(indexOf(trace, "order 1 3"), 0);
    EXPECT_EQ(count(trace, "<EnvelopeElementOutput"), 2);
    EXPECT_EQ(count(trace, "<TimeOutput"), 4);
    const int wrap = indexOf(trace, "<EnvelopeElementOutput"), own = indexOf(trace, "<ElementOutput"),
              time = indexOf(trace, "<TimeOutput");
    EXPECT_LT(wrap, own);
    EXPECT_LT(own, time);
    r->setDomain(c.domain);
    ASSERT_EQ(r->record(1, 1.0), 0);
    ASSERT_EQ(r->record(2, 1.5), 0);
    EXPECT_EQ(count(trace, "<ElementOutput"), 2) << "no new handles after setDomain";
    delete r;
    ASSERT_EQ(rows.size(), 3u);
    // (time, value) pairs of the four values: 5, 10, 9, 18; each first and last seen at 0.5, the
    // values never change, so the times stay those of the first update
    EXPECT_EQ(rows[0], (std::vector<double>{0.5, 5.0, 0.5, 10.0, 0.5, 9.0, 0.5, 18.0}));
    EXPECT_EQ(rows[2], rows[0]);

    // sent first: the column order holds each element's position once per column, the time
    // columns included
    std::vector<std::string> sentTrace;
    std::vector<std::vector<double>> sentRows;
    auto *sent = new EnvelopeElementRecorder(&eles, words, 1, c.domain, *new TraceStream(sentTrace, sentRows), 0.0, true);
    ByteChannel channel;
    ASSERT_EQ(sent->sendSelf(0, channel), 0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(sent->record(0, 0.5), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(indexOf(sentTrace, "order 1 1 1 1 3 3 3 3"), indexOf(sentTrace, "order 1 3"));
    delete sent;
}

// The drift recorder: with time, the first column is the Domain's time, not the time stamp given;
// lists of 2 and 3 nodes are refused at the first record with -1; the envelope drift recorder does
// nothing on a restart before its first record and, deleted before it, writes and closes nothing.
TEST(RecorderCases, DriftRecorderEdges) {
    Chain c;
    c.domain.setCurrentTime(4.5);
    std::vector<std::string> trace;
    std::vector<std::vector<double>> rows;
    ID iNodes = ids({1}), jNodes = ids({2});
    DriftRecorder drift(iNodes, jNodes, 0, 0, c.domain, *new TraceStream(trace, rows), true);
    c.setDisp(2, 0.3);
    ASSERT_EQ(drift.record(0, 99.0), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], 4.5);
    EXPECT_NEAR(rows[0][1], 0.1, 1e-16);

    ID two = ids({1, 2}), three = ids({1, 2, 3});
    DriftRecorder bad(two, three, 0, 0, c.domain, *new TraceStream(trace, rows), false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(bad.record(0, 1.0), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("DriftRecorder::initialize() - error node arrays differ in size\n"), std::string::npos) << said;
    EXPECT_NE(said.find("DriftRecorder::record() - failed in initialize()\n"), std::string::npos) << said;

    std::vector<std::string> envTrace;
    std::vector<std::vector<double>> envRows;
    {
        EnvelopeDriftRecorder env(iNodes, jNodes, 0, 0, c.domain, *new TraceStream(envTrace, envRows), true);
        EXPECT_EQ(env.restart(), 0);
    }
    EXPECT_TRUE(envRows.empty());
    EXPECT_TRUE(envTrace.empty()) << "no element opened or closed";
}

// The damage recorder: each section's model copy is committed once per sampled step only (dT 0.5
// with calls at 0.1, 0.2 and 0.7: two commits), the call between samples repeats the last row; with
// time and two sections each row holds three entries.
TEST(RecorderCases, DamageRecorderSampledCommits) {
    Chain c;
    auto *spring = new Answering(1, 1, 2);
    c.domain.addElement(spring);
    std::vector<std::string> trace;
    std::vector<std::vector<double>> rows;
    CountingDamage model;
    ID sections = ids({1, 2});
    DamageRecorder *r =
        DamageRecorder::create(1, sections, 0, model, c.domain, true, 0.5, new TraceStream(trace, rows));
    ASSERT_NE(r, nullptr);
    for (double t : {0.1, 0.2, 0.7}) ASSERT_EQ(r->record(0, t), 0);
    delete r;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<double>{0.1, 1.0, 1.0}));
    EXPECT_EQ(rows[1], rows[0]) << "the call between samples repeats the row";
    EXPECT_EQ(rows[2], (std::vector<double>{0.7, 2.0, 2.0})) << "two commits: the sampled steps only";
}

// The increments plotter of an algorithm that has no linear system yet: record answers 0 and writes
// nothing, not even its file.
TEST(RecorderCases, IncrementsWithoutALinearSystem) {
    NewtonRaphson newton;
    const std::string name =
        (std::filesystem::current_path() / ("tremvale_increments_" + std::to_string(getpid()) + ".out")).string();
    std::filesystem::remove(name);
    AlgorithmIncrements plotter(&newton, "IncrementsUnit", 0, 0, 50, 50, true, name.c_str());
    ASSERT_TRUE(plotter.isValid());
    EXPECT_EQ(plotter.record(0, 0.0), 0);
    EXPECT_FALSE(std::filesystem::exists(name));
}

// Every dof negative: each is reported and left out, the envelope has no columns, and its three
// records are empty.
TEST(RecorderCases, EnvelopeNodeRecorderWithoutDofs) {
    Chain c;
    std::vector<std::string> trace;
    std::vector<std::vector<double>> rows;
    ID dofs = ids({-1, -2}), nodes = ids({2});
    testing::internal::CaptureStderr();
    auto *r = new EnvelopeNodeRecorder(dofs, &nodes, "disp", c.domain, *new TraceStream(trace, rows), 0.0, false);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("EnvelopeNodeRecorder::EnvelopeNodeRecorder - invalid dof  -1 will be ignored\n"), std::string::npos)
        << said;
    EXPECT_EQ(r->record(0, 1.0), 0);
    delete r;
    ASSERT_EQ(rows.size(), 3u);
    for (const auto &row : rows) EXPECT_TRUE(row.empty());
}
